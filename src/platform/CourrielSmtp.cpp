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
    return "=?UTF-8?B?" + EncoderBase64(texte, 0) + "?=";
}

struct TLectureMessage {
    const std::string* Octets = nullptr;
    size_t Position = 0;
};

size_t LireMessage(char* tampon, size_t taille, size_t nombre, void* donnees)
{
    auto* lecture = static_cast<TLectureMessage*>(donnees);
    const size_t n = std::min(taille * nombre, lecture->Octets->size() - lecture->Position);
    std::memcpy(tampon, lecture->Octets->data() + lecture->Position, n);
    lecture->Position += n;
    return n;
}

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

std::string EncoderBase64(const std::string& octets, size_t largeurLigne)
{
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string r;
    r.reserve((octets.size() + 2) / 3 * 4 + octets.size() / 38 + 4);
    size_t colonne = 0;
    const auto poser = [&](char c) {
        if (largeurLigne != 0 && colonne == largeurLigne) {
            r += "\r\n";
            colonne = 0;
        }
        r += c;
        ++colonne;
    };
    for (size_t i = 0; i < octets.size(); i += 3) {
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

std::string AdresseNue(const std::string& destinataire)
{
    const size_t debut = destinataire.find('<');
    const size_t fin = destinataire.rfind('>');
    if (debut != std::string::npos && fin != std::string::npos && fin > debut)
        return destinataire.substr(debut + 1, fin - debut - 1);
    return destinataire;
}

std::string ComposerCourriel(const TServeurSmtp& serveur, const TCourrielHtml& courriel, const std::string& frontiere,
                             const std::string& date)
{
    using namespace courrielsmtp;
    std::string m;
    const auto ligne = [&m](const std::string& texte) { m += texte + "\r\n"; };
    ligne("Date: " + date);
    const std::string expediteur = "<" + SurUneLigne(serveur.AdresseExpediteur) + ">";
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
    ligne("");
    ligne("--" + frontiere);
    ligne("Content-Type: text/html; charset=us-ascii");
    ligne("Content-Transfer-Encoding: 7bit");
    ligne("");
    m += courriel.Html;
    if (courriel.Html.size() < 2 || courriel.Html.compare(courriel.Html.size() - 2, 2, "\r\n") != 0)
        m += "\r\n";
    for (const TPieceJointe& p : courriel.PiecesJointes) {
        ligne("--" + frontiere);
        ligne("Content-Type: " + SurUneLigne(p.TypeContenu));
        ligne("Content-Transfer-Encoding: base64");
        if (!p.EnTete.empty())
            ligne(SurUneLigne(p.EnTete));
        ligne("");
        ligne(EncoderBase64(p.Octets, 76));
    }
    ligne("--" + frontiere + "--");
    return m;
}

ResultatEnvoiSmtp EnvoyerCourriel(const TServeurSmtp& serveur, const TCourrielHtml& courriel)
{
    using namespace courrielsmtp;
    ResultatEnvoiSmtp resultat;
    std::random_device alea;
    const std::string frontiere = "----=_VOK_" + std::to_string(alea()) + "_" + std::to_string(alea());
    const std::string message = ComposerCourriel(serveur, courriel, frontiere, DateCourante());
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        resultat.Erreur = "curl_easy_init";
        return resultat;
    }
    char tampon[CURL_ERROR_SIZE] = {};
    const std::string url =
        std::string(serveur.SslDirect ? "smtps://" : "smtp://") + serveur.Hote + ":" + std::to_string(serveur.Port);
    const std::string de = "<" + AdresseNue(serveur.AdresseExpediteur) + ">";
    curl_slist* pour = nullptr;
    for (const std::string& d : courriel.Destinataires)
        pour = curl_slist_append(pour, ("<" + AdresseNue(d) + ">").c_str());
    TLectureMessage lecture{&message, 0};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, tampon);
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, de.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, pour);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, LireMessage);
    curl_easy_setopt(curl, CURLOPT_READDATA, &lecture);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(message.size()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, serveur.DelaiSecondes);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, serveur.DelaiSecondes);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    if (serveur.StartTls && !serveur.SslDirect)
        curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (!serveur.Utilisateur.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, serveur.Utilisateur.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, serveur.MotDePasse.c_str());
    }
    const CURLcode code = curl_easy_perform(curl);
    curl_slist_free_all(pour);
    curl_easy_cleanup(curl);
    resultat.Envoye = code == CURLE_OK;
    if (!resultat.Envoye)
        resultat.Erreur = tampon[0] != '\0' ? tampon : curl_easy_strerror(code);
    return resultat;
}
