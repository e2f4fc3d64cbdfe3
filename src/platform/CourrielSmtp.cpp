/*
 * Composes an HTML mail with attachments as MIME text and sends it over SMTP through libcurl. A
 * session checks the addresses, cuts overlong lines and passes each command or message to
 * Executer, which sets the options of one curl handle kept between calls so that its connection is
 * reused. Each run clears the previous code, text and reply, and a debug callback picks the
 * server's last line out of the dialogue. EnvoyerCourriel chains the whole path for a single mail.
 */
#include "platform/CourrielSmtp.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <random>

namespace courrielsmtp {

// A header value kept on one line: a CR or LF given by a caller cannot start a header of its own.
std::string SurUneLigne(const std::string& texte)
{
    std::string r = texte;
    // Each character is replaced by itself, so a CR LF pair leaves two spaces.
    std::replace_if(r.begin(), r.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return r;
}

// The text as an RFC 2047 word when it holds other than printable ASCII.
std::string MotEnTete(const std::string& texte)
{
    const bool ascii = std::all_of(texte.begin(), texte.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x7F;
    });
    if (ascii)
        return texte;
    // Width 0 keeps the Base64 free of line breaks, which would cut the header. The two UTF-8
    // bytes of "é" give =?UTF-8?B?w6k=?=.
    return "=?UTF-8?B?" + EncoderBase64(texte, 0) + "?=";
}

// The upload's cursor: the text is borrowed and must outlive the transfer.
struct TLectureMessage {
    const std::string* Octets = nullptr;
    size_t Position = 0;
};

// libcurl's read callback. It copies what fits, at most taille * nombre bytes, and returns 0 once
// the text is used up, which ends the upload.
size_t LireMessage(char* tampon, size_t taille, size_t nombre, void* donnees)
{
    auto* lecture = static_cast<TLectureMessage*>(donnees);
    const size_t n = std::min(taille * nombre, lecture->Octets->size() - lecture->Position);
    std::memcpy(tampon, lecture->Octets->data() + lecture->Position, n);
    lecture->Position += n;
    return n;
}

// The time is taken in UTC, hence the fixed +0000. The English names come from tables because
// those of strftime follow the locale, while mail headers require English.
std::string DateCourante()
{
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char tampon[64];
    static const char* const jours[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const mois[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::snprintf(tampon, sizeof tampon, "%s, %02d %s %04d %02d:%02d:%02d +0000", jours[tm.tm_wday], tm.tm_mday,
                  mois[tm.tm_mon], tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return tampon;
}

} // namespace courrielsmtp

// Turns each group of three bytes into four characters. `largeurLigne` is the number of characters
// per line, 0 meaning a single line.
std::string EncoderBase64(const std::string& octets, size_t largeurLigne)
{
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string r;
    r.reserve((octets.size() + 2) / 3 * 4 + octets.size() / 38 + 4);
    size_t colonne = 0;
    // The break comes before the character that would overflow, so the result never ends with one.
    // At width 76, 57 bytes fill one line exactly, and 60 bytes give 76 characters, a break, then
    // 4.
    const auto poser = [&](char c) {
        if (largeurLigne != 0 && colonne == largeurLigne) {
            r += "\r\n";
            colonne = 0;
        }
        r += c;
        ++colonne;
    };
    for (size_t i = 0; i < octets.size(); i += 3) {
        // Going through unsigned char avoids a sign extension that would spoil the other bits of
        // the group. Missing bytes count as 0 and their characters become "=": "M" gives "TQ==".
        const uint32_t a = static_cast<unsigned char>(octets[i]);
        const uint32_t b = i + 1 < octets.size() ? static_cast<unsigned char>(octets[i + 1]) : 0;
        const uint32_t c = i + 2 < octets.size() ? static_cast<unsigned char>(octets[i + 2]) : 0;
        const uint32_t n = (a << 16) | (b << 8) | c;
        poser(Alphabet[(n >> 18) & 63]);
        poser(Alphabet[(n >> 12) & 63]);
        poser(i + 1 < octets.size() ? Alphabet[(n >> 6) & 63] : '=');
        poser(i + 2 < octets.size() ? Alphabet[n & 63] : '=');
    }
    return r;
}

// Takes what lies between the first "<" and the last ">": "Nom <x>" gives "x". Without such a pair
// in that order the text comes back unchanged.
std::string AdresseNue(const std::string& destinataire)
{
    const size_t debut = destinataire.find('<');
    const size_t fin = destinataire.rfind('>');
    if (debut != std::string::npos && fin != std::string::npos && fin > debut)
        return destinataire.substr(debut + 1, fin - debut - 1);
    return destinataire;
}

// The result depends only on the arguments. The caller must choose a `frontiere` that appears in
// no part, and give HTML in plain ASCII, since it is declared us-ascii and inserted without
// conversion.
std::string ComposerCourriel(const TServeurSmtp& serveur, const TCourrielHtml& courriel, const std::string& frontiere,
                             const std::string& date)
{
    using namespace courrielsmtp;
    std::string m;
    const auto ligne = [&m](const std::string& texte) { m += texte + "\r\n"; };
    ligne("Date: " + date);
    const std::string expediteur = "<" + SurUneLigne(serveur.AdresseExpediteur) + ">";
    // Line breaks are replaced before the encoding test, so a name that is otherwise ASCII stays
    // readable instead of becoming an encoded word.
    ligne("From: " + (serveur.NomExpediteur.empty() ? expediteur
                                                    : MotEnTete(SurUneLigne(serveur.NomExpediteur)) + " " + expediteur));
    std::string a;
    for (const std::string& d : courriel.Destinataires)
        a += (a.empty() ? "" : ", ") + std::string("<") + SurUneLigne(AdresseNue(d)) + ">";
    ligne("To: " + a);
    ligne("Subject: " + MotEnTete(SurUneLigne(courriel.Sujet)));
    ligne("MIME-Version: 1.0");
    ligne("X-Mailer: " + SurUneLigne(courriel.VersionLogiciel.empty() ? courriel.NomLogiciel : courriel.VersionLogiciel));
    ligne("Content-Type: multipart/mixed; boundary=\"" + frontiere + "\"");
    // This empty line ends the message headers; each part below separates its own headers from its
    // content in the same way.
    ligne("");
    ligne("--" + frontiere);
    ligne("Content-Type: text/html; charset=us-ascii");
    ligne("Content-Transfer-Encoding: 7bit");
    ligne("");
    m += courriel.Html;
    // The next delimiter must start on a line of its own, so a CRLF is added when the HTML lacks
    // one. Testing the size first keeps size() - 2 from wrapping around.
    if (courriel.Html.size() < 2 || courriel.Html.compare(courriel.Html.size() - 2, 2, "\r\n") != 0)
        m += "\r\n";
    for (const TPieceJointe& p : courriel.PiecesJointes) {
        ligne("--" + frontiere);
        ligne("Content-Type: " + SurUneLigne(p.TypeContenu));
        ligne("Content-Transfer-Encoding: base64");
        if (!p.EnTete.empty())
            ligne(SurUneLigne(p.EnTete));
        ligne("");
        // 76 characters is the longest line MIME allows for Base64.
        ligne(EncoderBase64(p.Octets, 76));
    }
    // The trailing "--" marks the end of the last part.
    ligne("--" + frontiere + "--");
    return m;
}

// Expects a bare address, as AdresseNue returns it. Spaces, line breaks and angle brackets are
// refused, which lets VerifierExpediteur put the address directly into a command.
bool EstAdresseSimple(std::string_view adresse)
{
    // RFC 5321's dot-atoms: letters, digits and the signs below, dots only between them.
    const auto atome = [](std::string_view partie, bool domaine) {
        if (partie.empty() || partie.front() == '.' || partie.back() == '.' || partie.find("..") != std::string_view::npos)
            return false;
        for (const char c : partie) {
            const auto u = static_cast<unsigned char>(c);
            const bool alnum = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
            if (alnum || c == '.' || c == '-')
                continue;
            // The extra signs are allowed before the "@" only; a domain is limited to letters,
            // digits, dots and hyphens, so a bracketed IP address or an accented domain is
            // refused.
            if (domaine || std::string_view("!#$%&'*+/=?^_`{|}~").find(c) == std::string_view::npos)
                return false;
        }
        return true;
    };
    // The last "@" splits the address; an earlier one falls into the local part and is refused
    // there. Its position equals the length of the local part, which is what the limit of 64
    // applies to.
    const size_t arobase = adresse.rfind('@');
    return adresse.size() <= 254 && arobase != std::string_view::npos && arobase <= 64 &&
           atome(adresse.substr(0, arobase), false) && atome(adresse.substr(arobase + 1), true);
}

// Cuts lines longer than 998 characters, the SMTP limit without the CRLF: a line of 2000 becomes
// 998, 998 and 4. A last line without CRLF receives one.
std::string CouperLignesSmtp(std::string_view message)
{
    constexpr size_t Longueur = 998;
    std::string r;
    r.reserve(message.size() + message.size() / Longueur * 2 + 2);
    size_t position = 0;
    while (position < message.size()) {
        // Only a full CRLF ends a line here; a lone CR or LF counts as an ordinary character.
        const size_t fin = message.find("\r\n", position);
        const size_t ligne = (fin == std::string_view::npos ? message.size() : fin) - position;
        // A line of exactly 998 passes uncut. After a cut, the rest of the line is measured again
        // on the next turn.
        if (ligne > Longueur) {
            r.append(message.substr(position, Longueur)).append("\r\n");
            position += Longueur;
            continue;
        }
        r.append(message.substr(position, ligne)).append("\r\n");
        // For a last line without CRLF this goes past the end, which also stops the loop.
        position += ligne + 2;
    }
    return r;
}

namespace courrielsmtp {

// The handle's replies seen by the debug callback: the last complete line the server sent.
struct TSuiviReponses {
    // The start of a line whose end has not arrived yet.
    std::string Morceau;
    std::string Derniere;
    // The reply to a QUIT that follows a failure says nothing of the failure.
    bool Quitte = false;
};

int SuivreDialogue(CURL*, curl_infotype type, char* donnees, size_t taille, void* suivi)
{
    auto* s = static_cast<TSuiviReponses*>(suivi);
    // Only what the server says is kept: what the program sends holds the login.
    if (type == CURLINFO_HEADER_OUT && taille >= 4 && std::memcmp(donnees, "QUIT", 4) == 0)
        s->Quitte = true;
    // The reply that explains a failure is thus kept even when the library then says goodbye to
    // the server.
    if (type != CURLINFO_HEADER_IN || s->Quitte)
        return 0;
    s->Morceau.append(donnees, taille);
    size_t fin;
    // One call may bring part of a line or several lines. "250-A\r\n25" followed by "0 B\r\n"
    // first gives "250-A", then "250 B".
    while ((fin = s->Morceau.find('\n')) != std::string::npos) {
        std::string ligne = s->Morceau.substr(0, fin);
        s->Morceau.erase(0, fin + 1);
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        if (!ligne.empty())
            s->Derniere = std::move(ligne);
    }
    return 0;
}

// Reports everything as consumed: a smaller count would make libcurl fail, and without a callback
// it would write to standard output.
size_t IgnorerReponse(char*, size_t taille, size_t nombre, void*) { return taille * nombre; }

} // namespace courrielsmtp

// The reply tracker lives beside the handle because libcurl keeps its address. The destructor's
// body runs before the members are destroyed, so the tracker is still there for the QUIT sent
// during cleanup.
struct TSessionSmtp::Poignee {
    CURL* Curl = nullptr;
    courrielsmtp::TSuiviReponses Suivi;
    ~Poignee()
    {
        if (Curl != nullptr)
            curl_easy_cleanup(Curl);
    }
};

TSessionSmtp::TSessionSmtp(TServeurSmtp serveur) : FServeur(std::move(serveur)) {}

TSessionSmtp::~TSessionSmtp() = default;

// These tests sort the code left by the last run. The -1 set by RefuserAdresse matches none of
// them.
bool TSessionSmtp::EstDelaiDepasse(int code) { return code == CURLE_OPERATION_TIMEDOUT; }

bool TSessionSmtp::EstTlsAbsent(int code) { return code == CURLE_USE_SSL_FAILED; }

bool TSessionSmtp::EstCertificatRefuse(int code) { return code == CURLE_PEER_FAILED_VERIFICATION; }

bool TSessionSmtp::EstConnexionImpossible(int code)
{
    return code == CURLE_COULDNT_CONNECT || code == CURLE_COULDNT_RESOLVE_HOST;
}

// With `texte`, sends that message to `destinataires`; without it, sends `commande` alone. The
// handle is created on first use and again after a disconnection.
bool TSessionSmtp::Executer(const char* commande, const std::vector<std::string>* destinataires,
                            const std::string* texte)
{
    using namespace courrielsmtp;
    FCode = 0;
    FTexte.clear();
    FReponse.clear();
    if (!FPoignee) {
        FPoignee = std::make_unique<Poignee>();
        FPoignee->Curl = curl_easy_init();
    }
    CURL* curl = FPoignee->Curl;
    if (curl == nullptr) {
        FCode = CURLE_FAILED_INIT;
        FTexte = curl_easy_strerror(CURLE_FAILED_INIT);
        // Dropping the empty holder lets the next call try the initialisation again.
        FPoignee.reset();
        return false;
    }
    // Without this reset, a run that gets no reply would show the one from the run before.
    FPoignee->Suivi = {};
    char tampon[CURL_ERROR_SIZE] = {};
    const std::string url =
        std::string(FServeur.SslDirect ? "smtps://" : "smtp://") + FServeur.Hote + ":" + std::to_string(FServeur.Port);
    const std::string de = "<" + AdresseNue(FServeur.AdresseExpediteur) + ">";
    curl_slist* pour = nullptr;
    if (destinataires != nullptr)
        for (const std::string& d : *destinataires)
            pour = curl_slist_append(pour, ("<" + AdresseNue(d) + ">").c_str());
    TLectureMessage lecture{texte, 0};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, tampon);
    // libcurl calls the debug callback only in verbose mode, and the callback replaces the usual
    // trace on standard error.
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, SuivreDialogue);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &FPoignee->Suivi);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, IgnorerReponse);
    // The delay applies to the connection and to each wait for a reply, not to the whole transfer,
    // so a large message may take longer.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, FServeur.DelaiSecondes);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, FServeur.DelaiSecondes);
    // Keeps libcurl from using signals for its timeouts, which matters in a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!FServeur.FichierAutorites.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, FServeur.FichierAutorites.c_str());
    // CURLUSESSL_ALL makes a missing STARTTLS an error, the one EstTlsAbsent recognises. With
    // SslDirect the connection is encrypted from its start and needs no upgrade.
    curl_easy_setopt(curl, CURLOPT_USE_SSL,
                     static_cast<long>(FServeur.StartTls && !FServeur.SslDirect ? CURLUSESSL_ALL : CURLUSESSL_NONE));
    if (!FServeur.Utilisateur.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, FServeur.Utilisateur.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, FServeur.MotDePasse.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, de.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, pour);
    if (texte != nullptr) {
        // Options persist on the reused handle, so each branch cancels the mode the other may have
        // left.
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, nullptr);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, LireMessage);
        curl_easy_setopt(curl, CURLOPT_READDATA, &lecture);
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(texte->size()));
    } else {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 0L);
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, commande);
    }
    const CURLcode code = curl_easy_perform(curl);
    // libcurl keeps the pointers it is given, not copies: the recipient list is about to be freed
    // and the error buffer is local, so both are detached before returning.
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, nullptr);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_slist_free_all(pour);
    FReponse = FPoignee->Suivi.Derniere;
    FCode = code;
    // The library closes the connection after any failed step.
    FConnectee = code == CURLE_OK;
    // The buffer holds the detailed message when libcurl wrote one; otherwise the generic text of
    // the code is used.
    if (code != CURLE_OK)
        FTexte = tampon[0] != '\0' ? tampon : curl_easy_strerror(code);
    return code == CURLE_OK;
}

// Reports a refusal made before any exchange: -1 is not a libcurl code, and the text is the
// refused address.
bool TSessionSmtp::RefuserAdresse(const std::string& adresse)
{
    FCode = -1;
    FTexte = adresse;
    FReponse.clear();
    return false;
}

// Costs nothing when the last exchange succeeded. Otherwise NOOP, which changes nothing on the
// server, makes libcurl connect and log in.
bool TSessionSmtp::Connecter()
{
    return FConnectee || Executer("NOOP", nullptr, nullptr);
}

bool TSessionSmtp::VerifierExpediteur()
{
    const std::string adresse = AdresseNue(FServeur.AdresseExpediteur);
    if (!EstAdresseSimple(adresse))
        return RefuserAdresse(FServeur.AdresseExpediteur);
    const std::string commande = "MAIL FROM:<" + adresse + ">";
    if (!Executer(commande.c_str(), nullptr, nullptr))
        return false;
    // The transaction opened only for the check is closed; the check's reply stays the one to show.
    const std::string reponse = FReponse;
    Executer("RSET", nullptr, nullptr);
    // The outcome of RSET is hidden from the caller, but Executer has updated FConnectee, so after
    // a failed RSET the next Connecter connects again.
    FCode = 0;
    FTexte.clear();
    FReponse = reponse;
    return true;
}

bool TSessionSmtp::Reinitialiser()
{
    return Executer("RSET", nullptr, nullptr);
}

// All addresses are checked before anything is sent: one bad recipient refuses the message for
// everyone.
bool TSessionSmtp::Envoyer(const std::vector<std::string>& destinataires, std::string_view message)
{
    if (!EstAdresseSimple(AdresseNue(FServeur.AdresseExpediteur)))
        return RefuserAdresse(FServeur.AdresseExpediteur);
    for (const std::string& d : destinataires)
        if (!EstAdresseSimple(AdresseNue(d)))
            return RefuserAdresse(d);
    const std::string texte = CouperLignesSmtp(message);
    return Executer(nullptr, &destinataires, &texte);
}

// The session remains usable: the next exchange creates a new handle. The last code, text and
// reply are kept.
void TSessionSmtp::Deconnecter()
{
    // Freeing the handle sends QUIT on the connection it keeps.
    FPoignee.reset();
    FConnectee = false;
}

ResultatEnvoiSmtp EnvoyerCourriel(const TServeurSmtp& serveur, const TCourrielHtml& courriel)
{
    using namespace courrielsmtp;
    ResultatEnvoiSmtp resultat;
    std::random_device alea;
    // The random numbers make it unlikely that the boundary also occurs in the content.
    const std::string frontiere = "----=_VOK_" + std::to_string(alea()) + "_" + std::to_string(alea());
    const std::string message = ComposerCourriel(serveur, courriel, frontiere, DateCourante());
    TSessionSmtp session(serveur);
    resultat.Envoye = session.Envoyer(courriel.Destinataires, message);
    // The server's own words, when there are any, follow the library's text in parentheses.
    if (!resultat.Envoye)
        resultat.Erreur = session.TexteErreur() + (session.DerniereReponse().empty() ? "" : " (" + session.DerniereReponse() + ")");
    session.Deconnecter();
    return resultat;
}
