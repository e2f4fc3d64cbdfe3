/*
 * Turns a composed HTML mail into what the SMTP client needs: a full message text with its
 * headers, and a flat list of recipients. The helpers build the pieces, namely a display address,
 * folded address headers and a date with its time zone offset. PreparerClient puts them together
 * and fills the client, whose sender and reply address must already be set.
 */
#include "publication/CourrierHtml.h"

#include "framework/base/DateUtils.h"
#include "platform/TexteAscii.h"
#include "publication/ClientSmtp.h"

#include <algorithm>
#include <ctime>

namespace courrierhtml {

// A header value kept on its line: a line end given by a caller cannot start a header of its own.
std::string SurUneLigne(std::string texte)
{
    std::replace_if(texte.begin(), texte.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return texte;
}

} // namespace courrierhtml

TCourrierHtml::TCourrierHtml(const std::string& frontiere) : TDocumentMhtml(frontiere)
{
    PartieUnique = true;
}

std::string FormerAdresse(const std::string& prenom, const std::string& nom, const std::string& adresse)
{
    // "Jean" and "Dupont" give "Jean Dupont"; when one is empty the other stands alone, without a
    // stray space.
    const std::string affiche = prenom.empty() ? nom : nom.empty() ? prenom : prenom + " " + nom;
    const std::string enTete = "<" + adresse + ">";
    if (affiche.empty())
        return enTete;
    // A name outside US-ASCII becomes an encoded word with its quotes; one in US-ASCII stays a quoted string.
    const bool ascii = std::all_of(affiche.begin(), affiche.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return "\"" + (ascii ? ChaineEntreGuillemets(affiche) : affiche) + "\" " + enTete;
}

std::vector<std::string> EcrireEnteteAdresses(const std::string& nom, const std::vector<std::string>& adresses)
{
    std::vector<std::string> lignes;
    // Each address has its own line, and the leading tab marks a continuation of the same header:
    // "TO" with a and b gives "TO: a," then a tab and "b". An empty list gives no line, so no
    // empty header is written.
    for (size_t i = 0; i < adresses.size(); ++i)
        lignes.push_back((i == 0 ? nom + ": " : "\t") + courrierhtml::SurUneLigne(adresses[i]) +
                         (i + 1 < adresses.size() ? "," : ""));
    return lignes;
}

std::string DateRfc822(double dateHeure)
{
    // Fixed English names, since the mail date format requires them whatever the user's language.
    static const char* const Jours[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const Mois[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    uint16_t a = 0, m = 0, j = 0, h = 0, n = 0, s = 0, ms = 0;
    DecodeDate(dateHeure, a, m, j);
    DecodeTime(dateHeure, h, n, s, ms);
    std::tm tm{};
    tm.tm_year = a - 1900;
    tm.tm_mon = m - 1;
    tm.tm_mday = j;
    tm.tm_hour = h;
    tm.tm_min = n;
    tm.tm_sec = s;
    // A negative value lets mktime decide whether daylight saving applies on that date, so a
    // winter mail and a summer mail each get their own offset.
    tm.tm_isdst = -1;
    std::string decalage = "-0000";
    if (std::mktime(&tm) != static_cast<std::time_t>(-1)) {
        // The sign is written apart from the absolute value: -210 minutes gives "-0330". If mktime
        // fails, "-0000" remains, which says that the local offset is unknown.
        const long minutes = tm.tm_gmtoff / 60;
        char texte[8];
        std::snprintf(texte, sizeof texte, "%c%02ld%02ld", minutes < 0 ? '-' : '+', std::labs(minutes) / 60,
                      std::labs(minutes) % 60);
        decalage = texte;
    }
    char texte[64];
    // DayOfWeek counts from 1 for Sunday, hence the shift by one.
    std::snprintf(texte, sizeof texte, "%s, %d %s %04d %02d:%02d:%02d %s", Jours[DayOfWeek(dateHeure) - 1], j,
                  Mois[m - 1], a, h, n, s, decalage.c_str());
    return texte;
}

void TCourrierHtml::PreparerClient(TClientSmtp& client) const
{
    using courrierhtml::SurUneLigne;
    std::vector<std::string> lignes{"From: " + SurUneLigne(client.Expediteur())};
    if (!client.AdresseReponse().empty())
        lignes.push_back("Reply-To: " + SurUneLigne(client.AdresseReponse()));
    // Only the first two lists are named in the headers; the recipients below are taken from every
    // list, so an address in a further list gets the mail without being shown.
    for (const auto& [nom, liste] : {std::pair{"TO", &Adresses[0]}, std::pair{"CC", &Adresses[1]}})
        for (std::string& l : EcrireEnteteAdresses(nom, *liste))
            lignes.push_back(std::move(l));
    lignes.push_back("Subject: " + SurUneLigne(Objet));
    lignes.push_back("Date: " + DateRfc822(DateEnvoi));
    lignes.push_back("X-Mailer: " + SurUneLigne(XMailer));
    lignes.push_back("Message-Id: <" + SurUneLigne(IdentifiantMessage) + ">");
    client.Texte = Ecrire(lignes, true);
    std::vector<std::string> tous;
    for (const std::vector<std::string>& liste : Adresses)
        tous.insert(tous.end(), liste.begin(), liste.end());
    const auto cle = [](const std::string& a) { return MinusculesAscii(a); };
    std::stable_sort(tous.begin(), tous.end(), [&](const std::string& a, const std::string& b) { return cle(a) < cle(b); });
    tous.erase(std::unique(tous.begin(), tous.end(), [&](const std::string& a, const std::string& b) { return cle(a) == cle(b); }),
               tous.end());
    client.Destinataires = std::move(tous);
}
