/*
 * Builds the e-mails that carry printed course lists and hands them to a sending hook. EntrerPages
 * records which pages belong to which teacher, AjouterPage copies a page's picture to the teachers
 * holding that page, PreparerMessages turns teachers with pictures into messages, and Envoyer
 * passes the batch on. The order matters: a picture that arrives before its page range is entered
 * is dropped. The free functions check addresses and clean or escape texts before they enter a
 * message.
 */
#include "printing/lists/GestionnaireEmailProfCours.h"

#include "framework/base/Dictionnaire.h"

#include <algorithm>
#include <cstdio>

namespace gestionnaire_email_prof_cours {

std::string Remplacer(std::string texte, const std::string& balise, const std::string& par)
{
    // The search resumes after the inserted text, so a replacement that itself contains the tag is
    // not expanded again and the loop ends. The tag must not be empty.
    for (size_t p = texte.find(balise); p != std::string::npos; p = texte.find(balise, p + par.size()))
        texte.replace(p, balise.size(), par);
    return texte;
}

std::string Nettoyer(const std::string& texte)
{
    // A text of blanks alone gives an empty string; past that test the last non-blank exists. "
    // a@b " has it at 3 and the first at 1, so 3 characters are kept.
    const size_t debut = texte.find_first_not_of(" \t");
    if (debut == std::string::npos)
        return {};
    return texte.substr(debut, texte.find_last_not_of(" \t") - debut + 1);
}

} // namespace gestionnaire_email_prof_cours
namespace gepc = gestionnaire_email_prof_cours;

// PreparerMessages rebuilds the tag from the same key to find it, so a text holding a different
// tag is sent as it stands.
std::string BaliseNomProfesseur()
{
    return "<<" + TraduireCle("FicImpCoursDeRessourceNomProfesseur") + ">>";
}

TOptionsEmailProfCours OptionsEmailListesCours()
{
    TOptionsEmailProfCours o;
    o.ObjetProfesseur = TraduireCle("FicImpCoursDeRessourceVotreListe");
    o.CorpsProfesseur = TraduireCle("FicImpCoursDeRessourceVeuillezTrouverVotreListe");
    o.VersionProfesseur = TraduireCle("FicImpCoursDeRessourceVotreListe");
    o.ObjetAutre = TraduireCle("FicImpCoursDeRessourceListeDesCoursDe") + " " + BaliseNomProfesseur();
    o.CorpsAutre = TraduireCle("FicImpCoursDeRessourceVeuillezTrouverListeDe") + " " + BaliseNomProfesseur();
    // Copies the finished subject, so it must follow the assignment of ObjetAutre.
    o.VersionAutre = o.ObjetAutre;
    return o;
}

bool AdresseEmailValide(const std::string& adresse)
{
    const size_t a = adresse.find('@');
    // Refuses a missing "@", an empty local part, an empty domain and a second "@". The domain is
    // therefore not empty when front() and back() read it below.
    if (a == std::string::npos || a == 0 || a + 1 >= adresse.size() || adresse.find('@', a + 1) != std::string::npos)
        return false;
    // Read as unsigned, bytes from 0x80 up pass; as signed characters they would be negative and
    // fail the comparison with the blank.
    for (const unsigned char c : adresse)
        if (c <= ' ' || c == 0x7F || std::string_view("<>,;\"()[]\\:").find(char(c)) != std::string_view::npos)
            return false;
    const std::string domaine = adresse.substr(a + 1);
    return domaine.front() != '.' && domaine.back() != '.' && domaine.find("..") == std::string::npos;
}

bool DecouperAdressesEmail(const std::string& liste, std::vector<std::string>& adresses)
{
    adresses.clear();
    size_t debut = 0;
    // Equality is allowed for a list ending in a separator: the last item is then the empty text
    // at the end.
    while (debut <= liste.size()) {
        const size_t fin = liste.find_first_of(";,", debut);
        const std::string a = gepc::Nettoyer(liste.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
        if (!a.empty()) {
            if (!AdresseEmailValide(a))
                return false;
            adresses.push_back(a);
        }
        if (fin == std::string::npos)
            break;
        debut = fin + 1;
    }
    return true;
}

// Without carriage returns and line feeds a name or subject cannot begin another header line. Tabs
// go too, and nothing is put in place of a removed character.
std::string TexteEnTeteEmail(const std::string& texte)
{
    std::string t;
    t.reserve(texte.size());
    for (const unsigned char c : texte)
        if (c >= ' ' && c != 0x7F)
            t += char(c);
    return t;
}

std::string CorpsHtmlEmail(const std::string& texte)
{
    std::string t;
    t.reserve(texte.size() + 16);
    for (size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        switch (c) {
        case '&': t += "&amp;"; break;
        case '<': t += "&lt;"; break;
        case '>': t += "&gt;"; break;
        case '"': t += "&quot;"; break;
        case '\r':
            // A carriage return and line feed pair counts as one break, so the line feed is
            // skipped.
            if (i + 1 < texte.size() && texte[i + 1] == '\n')
                ++i;
            t += "<BR>";
            break;
        case '\n': t += "<BR>"; break;
        default: t += c;
        }
    }
    return t;
}

TGestionnaireEmailProfCours::TGestionnaireEmailProfCours(TOptionsEmailProfCours options)
    : FOptions(std::move(options))
{
    // A kind that was not proposed cannot stay chosen; PreparerMessages tests GenresChoisis alone.
    FOptions.GenresChoisis &= FOptions.GenresProposes;
}

// The teacher's number is the key. A further call for the same number adds its pages to the set
// and keeps the name and address entered first.
void TGestionnaireEmailProfCours::EntrerPages(const TProfesseurEmail& professeur, uint32_t premiere, uint32_t derniere)
{
    auto it = std::find_if(FPages.begin(), FPages.end(),
                           [&](const TPagesProfesseur& p) { return p.Professeur.Professeur == professeur.Professeur; });
    if (it == FPages.end()) {
        FPages.push_back({professeur, {}, {}});
        it = std::prev(FPages.end());
    }
    // Page 0 is skipped since pages count from 1, and a range whose end is below its start adds
    // nothing.
    for (uint32_t p = std::max<uint32_t>(premiere, 1); p <= derniere; ++p)
        it->Pages.insert(p);
}

void TGestionnaireEmailProfCours::AjouterPage(int32_t page, const uint8_t* octets, size_t taille)
{
    if (octets == nullptr || page <= 0)
        return;
    const std::string nom = NomImagePage(page);
    // The search goes through all teachers, so a page shared by several is copied to each.
    for (size_t i = 0; i < FPages.size(); ++i) {
        TPagesProfesseur& p = FPages[i];
        if (!p.Pages.count(uint32_t(page)))
            continue;
        // Tested before the picture is added, so each teacher enters the order once, at the first
        // picture. An index is kept because FPages may move its elements as it grows.
        if (p.Images.empty())
            FOrdreImages.push_back(i);
        p.Images.push_back({nom, std::vector<uint8_t>(octets, octets + taille)});
    }
}

// Rebuilds the batch from nothing, so it can be called again. Teachers are taken in the order of
// their first picture, and one without a picture gets no message. For each teacher the message to
// the others comes before the teacher's own.
void TGestionnaireEmailProfCours::PreparerMessages()
{
    namespace G = GenreDestinataireEmail;
    namespace S = SorteDestinataireEmail;
    FMessages.clear();
    const auto nouveau = [&](const TPagesProfesseur& p) {
        TMessageEmail m;
        m.Images = p.Images;
        m.ImagesDansCorps = FOptions.AvecImageCorps;
        m.AvecVersionImprimable = FOptions.AvecVersionImprimable;
        return m;
    };
    // Drops a message with no recipient, as when the three lists of the others are empty or
    // unusable.
    const auto garder = [&](TMessageEmail m) {
        if (!m.Destinataires.empty())
            FMessages.push_back(std::move(m));
    };
    for (const size_t i : FOrdreImages) {
        const TPagesProfesseur& p = FPages[i];
        if ((FOptions.GenresChoisis & G::Autres) != 0) {
            TMessageEmail m = nouveau(p);
            const std::pair<const std::string*, uint8_t> listes[] = {
                {&FOptions.Direct, S::Direct}, {&FOptions.EnCopie, S::EnCopie}, {&FOptions.EnCopieCachee, S::EnCopieCachee}};
            for (const auto& [liste, sorte] : listes) {
                // A fresh vector for each list: one faulty list loses its own addresses, not those
                // of the other two.
                std::vector<std::string> adresses;
                // A list holding something else than addresses gives nobody.
                if (DecouperAdressesEmail(*liste, adresses))
                    for (const std::string& a : adresses)
                        m.Destinataires.push_back({sorte, {}, {}, a});
            }
            const std::string nom = TexteEnTeteEmail(p.Professeur.Nom + " " + p.Professeur.Prenom);
            const std::string balise = BaliseNomProfesseur();
            m.Objet = TexteEnTeteEmail(gepc::Remplacer(FOptions.ObjetAutre, balise, nom));
            // The tag is replaced before escaping, because its "<<" would become "&lt;&lt;" and no
            // longer be found. The inserted name is escaped along with the rest.
            m.Corps = CorpsHtmlEmail(gepc::Remplacer(FOptions.CorpsAutre, balise, nom));
            m.NomVersionImprimable = TexteEnTeteEmail(gepc::Remplacer(FOptions.VersionAutre, balise, nom));
            garder(std::move(m));
        }
        const std::string adresse = gepc::Nettoyer(p.Professeur.Adresse);
        // The address is checked after trimming, so blanks around it do not cost the teacher the
        // message.
        if ((FOptions.GenresChoisis & G::Professeurs) != 0 && AdresseEmailValide(adresse)) {
            TMessageEmail m = nouveau(p);
            m.Destinataires.push_back({S::Direct, TexteEnTeteEmail(p.Professeur.Prenom),
                                       TexteEnTeteEmail(p.Professeur.Nom), adresse});
            m.Objet = TexteEnTeteEmail(FOptions.ObjetProfesseur);
            m.Corps = CorpsHtmlEmail(FOptions.CorpsProfesseur);
            m.NomVersionImprimable = TexteEnTeteEmail(FOptions.VersionProfesseur);
            garder(std::move(m));
        }
    }
}

bool TGestionnaireEmailProfCours::Envoyer()
{
    if (FMessages.empty())
        return false;
    // The hook is tested first because calling an empty std::function throws.
    if (const auto& envoyer = CrochetsDEmailListes().EnvoyerMessages)
        envoyer(FMessages);
    return true;
}

CrochetsEmailListes& CrochetsDEmailListes()
{
    // One instance for the whole program, created at the first call; a hook set through the
    // returned reference is the one Envoyer reads.
    static CrochetsEmailListes crochets;
    return crochets;
}

std::string NomImagePage(int32_t page)
{
    // Page 7 gives "REPORT007.gif" and page 1234 "REPORT1234.gif": three digits are a minimum. The
    // longest 32-bit number still fits the buffer.
    char nom[32];
    std::snprintf(nom, sizeof nom, "REPORT%.3d.gif", page);
    return nom;
}
