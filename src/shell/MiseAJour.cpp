/*
 * Finds out whether an update server offers a newer archive than the running program. The settings
 * are read from text files, the main server's folder listing is downloaded with libcurl into an
 * unnamed temporary file, the second server being tried only if the first fails, and the listing
 * is then scanned line by line for the highest version code. Versions are compared as single
 * numbers built by CodeVersion, which the archive names carry too. The remaining functions turn
 * codes and transfer errors into texts for the user. Nothing here downloads the archive itself.
 */
#include "shell/MiseAJour.h"

#include "framework/base/Traces.h"
#include "framework/files/Disque.h"
#include "framework/base/Dictionnaire.h"
#include "platform/DossiersUtilisateur.h"
#include "platform/Installation.h"
#include "platform/LectureBornee.h"

#include <curl/curl.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>

int64_t CodeVersion(int32_t majeur, int32_t mineur, int32_t release, int32_t build)
{
    auto deuxChiffres = [](int32_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return std::stoll(std::to_string(majeur) + std::to_string(mineur) + deuxChiffres(release) + deuxChiffres(build));
}

namespace {

// The listing's columns are counted from 1.
constexpr size_t ColonneNomUnix = 56;

// Columns start at 1 as in the listing. A column of 0 or past the end of the line gives an empty
// text, and a field cut by the end of the line comes back shorter, so short lines raise no
// exception.
std::string Extrait(const std::string& ligne, size_t colonne, size_t longueur)
{
    return colonne >= 1 && colonne - 1 < ligne.size() ? ligne.substr(colonne - 1, longueur) : std::string();
}

// "Jan" gives "01" and "Oct", at index 9, gives "10" without the added zero. The comparison is
// exact, so another spelling or language gives an empty text and the date then ends with its
// slash.
std::string NumeroDuMois(const std::string& mois)
{
    static constexpr std::array<const char*, 12> noms = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (size_t i = 0; i < noms.size(); ++i)
        if (mois == noms[i])
            return (i < 9 ? "0" : "") + std::to_string(i + 1);
    return {};
}

// The seven characters of the code; 0 unless they read back the same (digits, no leading zero).
int64_t CodeDeLArchive(const std::string& chiffres)
{
    // The zero returned here can never beat the program's own code, so a badly formed name drops
    // out in the caller's comparison. The length is fixed at seven, which also keeps stoll from
    // overflowing.
    if (chiffres.size() != 7 || chiffres[0] == '0')
        return 0;
    for (char c : chiffres)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return 0;
    return std::stoll(chiffres);
}

} // namespace

TMeilleureArchive LireListeDesMisesAJour(std::istream& liste, const std::string& produit, const std::string& langue,
                                        int64_t codeProgramme)
{
    TMeilleureArchive meilleure;
    // Starting from the program's own code makes one comparison do two jobs: it rejects archives
    // that are not newer, and it keeps the highest of those that are.
    meilleure.Code = codeProgramme;
    std::string ligne;
    while (std::getline(liste, ligne)) {
        // Servers may end lines with CR LF, and getline removes only the LF.
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        const size_t p0 = ligne.find(produit);
        // The offsets assume a product code of three letters and a language code of two. In
        // vokfr1300508.zip found at p0, "fr" is at p0 + 3, the digits run from p0 + 5 to p0 + 11,
        // the dot is at p0 + 12 and "zip" at p0 + 13. As "zip" was found there, the substr below
        // cannot start past the end of the line.
        if (p0 == std::string::npos || ligne.find(langue) != p0 + 3 || ligne.find("zip") != p0 + 13)
            continue;
        const int64_t code = CodeDeLArchive(ligne.substr(p0 + 5, 7));
        // With "not greater" as the test, a second archive of the same code does not replace the
        // first one's date and size.
        if (code <= meilleure.Code)
            continue;
        meilleure.Code = code;
        meilleure.Trouvee = true;
        // p is the name's column counted from 1. Only a name exactly at column 56 is read in the
        // Unix style; any other position is read in the style that starts with the date.
        const size_t p = p0 + 1;
        if (p == ColonneNomUnix) {
            // In the Unix style the month name is at columns 43 to 45 and the day at 47 and 48, so
            // "Jan 15" becomes "15/01". A one-digit day keeps the blank that pads it.
            meilleure.Date = Extrait(ligne, 47, 2) + "/" + NumeroDuMois(Extrait(ligne, 43, 3));
            meilleure.TexteTaille = Extrait(ligne, 32, 10);
        } else {
            // Here the month is at columns 1 and 2 and the day at 4 and 5, so a line starting with
            // 01-15 also gives "15/01".
            meilleure.Date = Extrait(ligne, 4, 2) + "/" + Extrait(ligne, 1, 2);
            // The size is the ten characters that end just before the blank in front of the name:
            // for a name at column 40 they are columns 29 to 38. Below column 12 there is no room
            // for them, and p - 11, being unsigned, must not go under 1.
            meilleure.TexteTaille = p >= 12 ? Extrait(ligne, p - 11, 10) : std::string();
        }
    }
    return meilleure;
}

std::string LibelleProduit(const std::string& produit, int64_t code, char etat)
{
    // Dropping the last five digits leaves the major number: 1300508 / 100000 = 13, which gives
    // the year 2005 + 13 - 11 = 2007.
    const int64_t tete = code / 100000;
    if (produit != "vok" || tete < 11 || tete > 15)
        return produit;
    const std::string annee = "VOK " + std::to_string(2005 + tete - 11);
    return etat == '2' ? annee : annee + " V ";
}

std::string TexteVersionDisponible(const std::string& produit, int64_t code)
{
    const std::string chiffres = std::to_string(code);
    // The cutting below relies on seven digits. A code of another length is shown as it stands
    // after the label.
    if (chiffres.size() != 7)
        return LibelleProduit(produit, code, '1') + chiffres;
    // The numbers pass through stoi to lose their padding: in 1300508, "05" becomes 5 and "08"
    // becomes 8, read in base ten despite the leading zero.
    return LibelleProduit(produit, code, '1') + chiffres.substr(2, 1) + "." + std::to_string(std::stoi(chiffres.substr(3, 2))) +
           "." + std::to_string(std::stoi(chiffres.substr(5, 2)));
}

namespace {

std::string SansEspaces(std::string texte)
{
    // The cast to unsigned char is required: isspace is undefined for negative values, which
    // accented letters give where char is signed.
    while (!texte.empty() && std::isspace(static_cast<unsigned char>(texte.back())))
        texte.pop_back();
    size_t debut = 0;
    while (debut < texte.size() && std::isspace(static_cast<unsigned char>(texte[debut])))
        ++debut;
    return texte.substr(debut);
}

// libcurl takes a return value other than the number of bytes it passed as a write error and ends
// the transfer. It passes 1 as the element size, so the item count of fwrite is that number of
// bytes.
size_t EcrireDansFichier(char* donnees, size_t taille, size_t nombre, void* fichier)
{
    return std::fwrite(donnees, taille, nombre, static_cast<FILE*>(fichier));
}

// The client's messages for the journal: its own texts and the commands and answers, the password hidden.
int JournalDuClient(CURL*, curl_infotype genre, char* donnees, size_t taille, void* suivi)
{
    // The other kinds carry the listing's data or TLS records, which are no readable messages.
    if (genre != CURLINFO_TEXT && genre != CURLINFO_HEADER_IN && genre != CURLINFO_HEADER_OUT)
        return 0;
    // libcurl does not end the block with a NUL, so the length must be given.
    std::string ligne(donnees, taille);
    while (!ligne.empty() && (ligne.back() == '\n' || ligne.back() == '\r'))
        ligne.pop_back();
    if (genre == CURLINFO_HEADER_OUT && ligne.rfind("PASS ", 0) == 0)
        ligne = "PASS ****";
    static_cast<const TSuiviTransfert*>(suivi)->Journal(ligne);
    return 0;
}

// Returning anything but 0 would make libcurl abort the transfer; this call only gives the caller
// a turn while it waits.
int AttenteDuClient(void* suivi, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    static_cast<const TSuiviTransfert*>(suivi)->Patienter();
    return 0;
}

// What the user reads of a failed transfer; libcurl's own text, in English, goes to the trace.
std::string TexteEchecTransfert(CURLcode code, const char* detail)
{
    // The precise reason is traced before the switch, because several codes share one message. The
    // buffer stays empty when libcurl had nothing to add, and the general text for the code is
    // then used.
    TracerDansLeFichierDuProgramme(std::string("Mise à jour, libcurl ") + std::to_string(code) + " : " +
                                   (detail != nullptr && *detail != '\0' ? detail : curl_easy_strerror(code)));
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return TraduireCle("MiseAJourServeurInconnu");
    case CURLE_COULDNT_CONNECT: return TraduireCle("MiseAJourConnexionImpossible");
    case CURLE_OPERATION_TIMEDOUT: return TraduireCle("MiseAJourDelaiDepasse");
    case CURLE_LOGIN_DENIED:
    case CURLE_REMOTE_ACCESS_DENIED: return TraduireCle("MiseAJourAccesRefuse");
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_FTP_COULDNT_RETR_FILE:
    case CURLE_FILE_COULDNT_READ_FILE: return TraduireCle("MiseAJourListeIntrouvable");
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_USE_SSL_FAILED: return TraduireCle("MiseAJourEchecChiffrement");
    default: return TraduireCleFormat("MiseAJourEchecTransfert_D", {static_cast<int>(code)});
    }
}

// The listing of one server's folder into `fichier`; whether it came whole.
bool TelechargerListe(const std::string& serveur, const std::string& dossier, const TReglagesMiseAJour& reglages,
                      FILE* fichier, std::string& erreur, const TSuiviTransfert* suivi)
{
    // A server given without a scheme is taken as an FTP host. The slash that separates it from
    // the folder is added only where it is missing, so settings with and without a final slash
    // give the same URL.
    std::string url = serveur.find("://") == std::string::npos ? "ftp://" + serveur : serveur;
    if (!url.empty() && url.back() != '/')
        url += '/';
    // An FTP folder is listed when its URL ends with a slash; a file:// URL (tests) names the listing itself.
    url += dossier;
    if (url.rfind("file://", 0) != 0)
        url += '/';
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        erreur = TexteEchecTransfert(CURLE_FAILED_INIT, nullptr);
        return false;
    }
    // Zeroed so that an empty text can be told from a message after the transfer. libcurl writes
    // into it while the handle lives, so it must stay in scope until the cleanup.
    char tampon[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, tampon);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, EcrireDansFichier);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, fichier);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, 15L);
    // A transfer stalled for 15 seconds is given up.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 15L);
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    curl_easy_setopt(curl, CURLOPT_FTP_USE_EPSV, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp,ftps,file");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // With either one missing neither is set, and libcurl then logs in to FTP with its anonymous
    // default.
    if (!reglages.Utilisateur.empty() && !reglages.MotDePasse.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, reglages.Utilisateur.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, reglages.MotDePasse.c_str());
    }
    if (suivi != nullptr && suivi->Journal) {
        curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, JournalDuClient);
        curl_easy_setopt(curl, CURLOPT_DEBUGDATA, suivi);
        // libcurl calls the debug function only in verbose mode.
        curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    }
    if (suivi != nullptr && suivi->Patienter) {
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AttenteDuClient);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, suivi);
        // Progress calls are off by default, and without this line Patienter would never run.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    }
    if (suivi != nullptr && suivi->Journal)
        suivi->Journal("Executing Requested Command");
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    if (suivi != nullptr && suivi->Journal)
        suivi->Journal(code == CURLE_OK ? "Command Success" : "Command Failure");
    if (code != CURLE_OK) {
        erreur = TexteEchecTransfert(code, tampon);
        return false;
    }
    // Part of the listing may still sit in the stdio buffer, so a full disk can show only here;
    // the listing counts as received once this succeeds.
    return std::fflush(fichier) == 0;
}

} // namespace

void LireReglagesMiseAJour(const std::string& texte, TReglagesMiseAJour& reglages)
{
    std::istringstream lignes(texte);
    std::string ligne;
    while (std::getline(lignes, ligne)) {
        const size_t egal = ligne.find('=');
        // The '#' is looked for after trimming, so an indented comment line is skipped too, even
        // when it contains an equals sign.
        if (egal == std::string::npos || SansEspaces(ligne).rfind('#', 0) == 0)
            continue;
        const std::string nom = SansEspaces(ligne.substr(0, egal));
        // Only the first '=' separates, so a value may contain others. An empty value is stored
        // like any other: "serveur-secours=" in a later text clears the server set by an earlier
        // one.
        const std::string valeur = SansEspaces(ligne.substr(egal + 1));
        if (nom == "serveur-principal")
            reglages.ServeurPrincipal = valeur;
        else if (nom == "serveur-secours")
            reglages.ServeurSecours = valeur;
        else if (nom == "utilisateur")
            reglages.Utilisateur = valeur;
        else if (nom == "mot-de-passe")
            reglages.MotDePasse = valeur;
        else if (nom == "page-ameliorations")
            reglages.PageAmeliorations = valeur;
    }
}

TReglagesMiseAJour LireReglagesMiseAJour()
{
    TReglagesMiseAJour reglages;
    // The order makes the rule: the user's file is read second into the same settings, so the
    // names it gives replace the shipped ones and the others stay. A file that gives no text is
    // passed over.
    for (const std::filesystem::path& fichier :
         {DossierDonneesInstallation() / "securite" / "mise-a-jour.txt",
          DossierConfigurationUtilisateur() / "mise-a-jour.txt"})
        if (const std::optional<std::string> texte = LireFichierBorne(fichier, TailleMaxReglageSecurite))
            LireReglagesMiseAJour(*texte, reglages);
    return reglages;
}

std::string DossierDesMisesAJour(const std::string& produit, int32_t majeur, int32_t mineur)
{
    return produit + "/v" + std::to_string(majeur) + "." + std::to_string(mineur);
}

// The two ways of finding nothing differ: nullopt means that no listing could be read, while a
// listing without a newer archive gives a value whose Trouvee is false and whose Code is
// codeProgramme.
std::optional<TMeilleureArchive> ChercherMiseAJour(const TReglagesMiseAJour& reglages, const std::string& dossier,
                                                   const std::string& produit, const std::string& langue,
                                                   int64_t codeProgramme, std::string* erreur,
                                                   const TSuiviTransfert* suivi)
{
    // Private to the user (mkstemp gives 0600) and removed whatever happens.
    std::string modele = (std::filesystem::temp_directory_path() / "vok-maj-XXXXXX").string();
    // mkstemp replaces the six X in place, so it needs the writable buffer of `modele`, and the
    // unlink below uses the resulting name. Once unlinked, the file lives only as long as its
    // descriptor, and the system frees it even if the program stops midway.
    const int descripteur = ::mkstemp(modele.data());
    if (descripteur < 0) {
        if (erreur != nullptr)
            *erreur = TexteErreurSystemeTracee(errno);
        return std::nullopt;
    }
    ::unlink(modele.c_str());
    FILE* fichier = ::fdopen(descripteur, "w+");
    if (fichier == nullptr) {
        ::close(descripteur);
        return std::nullopt;
    }
    std::string raison;
    bool lu = false;
    for (const std::string* serveur : {&reglages.ServeurPrincipal, &reglages.ServeurSecours}) {
        if (serveur->empty())
            continue;
        // Before each attempt the file is emptied, so that half a listing from the main server
        // does not stay in front of, or behind, the second one's. Rewinding comes first because it
        // also flushes what stdio still holds; flushed after the truncation, those bytes would
        // come back.
        std::rewind(fichier);
        if (::ftruncate(descripteur, 0) != 0)
            break;
        if ((lu = TelechargerListe(*serveur, dossier, reglages, fichier, raison, suivi)))
            break;
    }
    std::optional<TMeilleureArchive> resultat;
    if (lu) {
        // A stdio stream that was written must be repositioned before it is read, and the reading
        // has to start at the first byte.
        std::rewind(fichier);
        std::string texte;
        char bloc[4096];
        size_t n = 0;
        // A listing is a few kilobytes; more is not a listing of ours.
        while ((n = std::fread(bloc, 1, sizeof bloc, fichier)) > 0 && texte.size() < 4 * 1024 * 1024)
            texte.append(bloc, n);
        std::istringstream liste(texte);
        resultat = LireListeDesMisesAJour(liste, produit, langue, codeProgramme);
    } else if (erreur != nullptr) {
        *erreur = raison;
    }
    // This also closes the descriptor, which the stream took over at fdopen; closing it separately
    // would be a mistake.
    std::fclose(fichier);
    return resultat;
}
