/*
 * Sends one POST with a libcurl easy handle made and released within the call, and turns the
 * outcome into an IssuePost. While curl_easy_perform blocks, libcurl calls RecevoirCorps to gather
 * the reply under its bound and SuivreProgression to run the caller's routine. Both work through
 * pointers to objects that outlive the transfer.
 */
#include "platform/PosteHttp.h"

#include <curl/curl.h>

namespace {

struct LectureReponse {
    std::string* Corps;
    size_t Borne;
    bool TropGrande = false;
};

size_t RecevoirCorps(char* donnees, size_t taille, size_t nombre, void* lecture)
{
    auto* l = static_cast<LectureReponse*>(lecture);
    const size_t n = taille * nombre;
    // The test comes before the append, so the body never passes the bound: with 1000 bytes held
    // and a bound of 1024, a block of 25 is refused whole.
    if (l->Corps->size() + n > l->Borne) {
        l->TropGrande = true;
        return 0; // ends the transfer
    }
    l->Corps->append(donnees, n);
    return n;
}

int SuivreProgression(void* pompe, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* p = static_cast<const std::function<bool()>*>(pompe);
    // An empty routine counts as "go on"; a non-zero answer makes libcurl end with
    // CURLE_ABORTED_BY_CALLBACK.
    return *p && (*p)() ? 1 : 0;
}

} // namespace

TResultatPost PosterHttp(const TRequetePost& requete)
{
    TResultatPost resultat;
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        resultat.Erreur = curl_easy_strerror(CURLE_FAILED_INIT);
        return resultat;
    }
    char tampon[CURL_ERROR_SIZE] = {};
    curl_slist* entetes = nullptr;
    entetes = curl_slist_append(entetes, ("Content-Type: " + requete.TypeContenu).c_str());
    if (!requete.Accepte.empty())
        entetes = curl_slist_append(entetes, ("Accept: " + requete.Accepte).c_str());
    // No "Expect: 100-continue" wait before the body.
    entetes = curl_slist_append(entetes, "Expect:");
    LectureReponse lecture{&resultat.Corps, requete.TailleMaxReponse};
    curl_easy_setopt(curl, CURLOPT_URL, requete.Url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is not followed: a 302 comes back as IssuePost::StatutHttp.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, tampon);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, requete.DelaiConnexionSecondes);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, requete.DelaiTotalSecondes);
    if (requete.Http10)
        curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_0);
    // Set even when empty: libcurl then ignores the proxy variables of the environment.
    curl_easy_setopt(curl, CURLOPT_PROXY, requete.HoteProxy.c_str());
    if (!requete.HoteProxy.empty())
        curl_easy_setopt(curl, CURLOPT_PROXYPORT, static_cast<long>(requete.PortProxy));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, entetes);
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // libcurl keeps this pointer without copying, so the request must stay unchanged until the
    // transfer ends. The explicit size lets the body hold NUL bytes.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, requete.Corps.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(requete.Corps.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, RecevoirCorps);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &lecture);
    // Without this libcurl leaves the progress function uncalled, and the caller could not stop
    // the wait.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, SuivreProgression);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &requete.Pomper);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &resultat.StatutHttp);
    resultat.Erreur = tampon[0] != '\0' ? tampon : curl_easy_strerror(code);
    curl_slist_free_all(entetes);
    curl_easy_cleanup(curl);
    // TropGrande is looked at before the codes, because libcurl reports the refused block only as
    // a general write error.
    if (code == CURLE_OK) {
        resultat.Issue = resultat.StatutHttp >= 200 && resultat.StatutHttp < 300 ? IssuePost::Reponse
                                                                              : IssuePost::StatutHttp;
        if (resultat.Issue == IssuePost::StatutHttp)
            resultat.Erreur = "HTTP " + std::to_string(resultat.StatutHttp);
    } else if (lecture.TropGrande)
        resultat.Issue = IssuePost::ReponseTropGrande;
    else if (code == CURLE_GOT_NOTHING)
        resultat.Issue = IssuePost::SansReponse;
    else if (code == CURLE_OPERATION_TIMEDOUT)
        resultat.Issue = IssuePost::DelaiDepasse;
    else if (code == CURLE_ABORTED_BY_CALLBACK)
        resultat.Issue = IssuePost::Interrompue;
    else
        resultat.Issue = IssuePost::Echec;
    // A partial body or an error page is dropped, so a non-empty Corps comes only with a 2xx
    // reply.
    if (resultat.Issue != IssuePost::Reponse)
        resultat.Corps.clear();
    return resultat;
}
