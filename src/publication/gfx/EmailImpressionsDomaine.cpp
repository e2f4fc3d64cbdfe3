/*
 * Turns the page images of a report into mails for teachers or guardians. Each manager is first
 * told which pages belong to whom, then receives the images and files them in Images under that
 * person, and last composes the mails person by person. A person can yield two mails: one to the
 * typed addresses, with the tags replaced by that person's data, and one to the person's own
 * address. EnvoyerPagesDuRapport drives the export, the composing and the sending in that order.
 * Pages must be assigned before the export, since an image without owner is dropped.
 */
#include "publication/gfx/EmailImpressionsDomaine.h"

#include "framework/base/Dictionnaire.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/lists/VclQrReport.h"
#include "framework/base/Streams.h"

#include <algorithm>

namespace email_impressions_domaine {

// One bit for each kind of addressee, so kind 2 gives 4. The kind must stay below 8, or the bit is
// lost in the conversion to eight bits.
uint8_t Bit(uint8_t genre) { return uint8_t(1u << genre); }

// The typed addresses' mail of a resource's pictures, its tags replaced, then the resource's own when it has
// an address; each only for a chosen kind.
void CourriersDeRessource(TGestionnaireEmail& g, uint32_t ressource, uint8_t genre, const std::string& prenom,
                          const std::string& nom, const std::string& adresse)
{
    namespace G = GenreDestinataireImp;
    // A kind counts when it is both chosen and allowed, so a leftover choice that the report does
    // not allow has no effect.
    const uint8_t choisis = g.Options().Destinataires & g.Options().GenresAutorises;
    TTableRessourcesImp balises;
    balises.Ajouter(ressource, genre);
    if ((choisis & Bit(G::Autre)) != 0) {
        const TypeTextesMail t = g.Options().TextesMail(G::Autre);
        std::string objet, contenu, titre;
        TBaliseImp::RemplacerBalises(t.Objet, &balises, objet);
        TBaliseImp::RemplacerBalises(t.Contenu, &balises, contenu);
        TBaliseImp::RemplacerBalises(t.Titre, &balises, titre);
        // Images, addressees and texts are gathered for one mail, which TerminerCourrier closes.
        // The second mail below therefore adds the same images again.
        g.AjouterImages(g.Images.ImagesCourantes());
        g.AjouterDestinatairesSaisis();
        g.DefinirTextes(objet, contenu, titre);
        g.TerminerCourrier();
    }
    // Tested after AdresseRognee, in the same form in which the address is then used. Without an
    // address this mail is skipped, while the one to the typed addresses is made all the same.
    if ((choisis & Bit(G::Professeur)) != 0 && !AdresseRognee(adresse).empty()) {
        const TypeTextesMail t = g.Options().TextesMail(G::Professeur);
        g.AjouterImages(g.Images.ImagesCourantes());
        g.AjouterDestinataire(prenom, nom, 0, AdresseRognee(adresse));
        g.DefinirTextes(t.Objet, t.Contenu, t.Titre);
        g.TerminerCourrier();
    }
}

} // namespace email_impressions_domaine
namespace eid = email_impressions_domaine;

// Both kinds are allowed but the teacher alone is chosen at first. The texts for typed addresses
// end with a tag, which is replaced for each teacher when the mails are composed, so that their
// reader can tell whose pages came; the teacher's own texts need none.
TOptionsEmailVS::TOptionsEmailVS()
{
    namespace G = GenreDestinataireImp;
    GenresAutorises = eid::Bit(G::Professeur) | eid::Bit(G::Autre);
    Destinataires = eid::Bit(G::Professeur);
    const std::string balise = TexteBaliseImp(1);
    const std::string vos = TraduireCle("EmailVSVosEtatsDeServices");
    DefinirTextesMail(G::Professeur, vos, vos, TraduireCle("EmailVSVeuillezTrouverVosEtats"));
    const std::string de = TraduireCle("EmailVSEtatsDeServicesDe") + " " + balise;
    DefinirTextesMail(G::Autre, de, de, TraduireCle("EmailVSVeuillezTrouverEtatsDe") + " " + balise);
}

// Pages count from 1, so a first page of 0 is raised: 0 to 3 enters pages 1, 2 and 3. An empty
// range such as 4 to 3, or 0 to 0 after the raise, is refused, as is a teacher already entered.
bool TGestionnaireEmailVS::EntrerPages(const TProfesseurEmail& professeur, uint32_t premiere, uint32_t derniere)
{
    premiere = std::max<uint32_t>(premiere, 1);
    if (derniere < premiere || Chercher(professeur.Professeur) != nullptr)
        return false;
    TPagesProfesseur p{professeur, {}};
    // Filled in ascending order, which the binary search in RecevoirPage relies on.
    for (uint32_t page = premiere; page <= derniere; ++page)
        p.Pages.push_back(page);
    FPagesParProfesseur.push_back(std::move(p));
    return true;
}

// The pointer leads into the vector, so it must not be kept across a call of EntrerPages, which
// can move the elements.
const TGestionnaireEmailVS::TPagesProfesseur* TGestionnaireEmailVS::Chercher(uint32_t professeur) const
{
    for (const TPagesProfesseur& p : FPagesParProfesseur)
        if (p.Professeur.Professeur == professeur)
            return &p;
    return nullptr;
}

void TGestionnaireEmailVS::RecevoirPage(int32_t page, std::string_view gif)
{
    if (page <= 0 || gif.empty())
        return;
    const std::string nom = NomImagePage(page);
    // The loop does not stop at the first match: a page entered for two teachers is filed for
    // both.
    for (const TPagesProfesseur& p : FPagesParProfesseur)
        if (std::binary_search(p.Pages.begin(), p.Pages.end(), uint32_t(page)))
            Images.AjouterImage(p.Professeur.Professeur, ProfesseurImp, "", nom, gif, gif);
}

void TGestionnaireEmailVS::ComposerCourriers()
{
    // False when no image was filed. Otherwise the first resource is already current, hence the
    // loop that tests at its end.
    if (!Images.Premier())
        return;
    do {
        // The name and address used are those given to EntrerPages, not read again from the
        // teacher's record.
        if (const TPagesProfesseur* p = Chercher(Images.RessourceCourante()))
            eid::CourriersDeRessource(*this, p->Professeur.Professeur, ProfesseurImp, p->Professeur.Prenom,
                                      p->Professeur.Nom, p->Professeur.Adresse);
    } while (Images.Suivant());
}

TOptionsEmailRencontreProfesseur::TOptionsEmailRencontreProfesseur() { DefinirDefauts(); }

// Run by the constructor. The tag again goes into the texts for typed addresses alone, and the
// last text of both kinds is left empty.
void TOptionsEmailRencontreProfesseur::DefinirDefauts()
{
    namespace G = GenreDestinataireImp;
    GenresAutorises = eid::Bit(G::Professeur) | eid::Bit(G::Autre);
    Destinataires = eid::Bit(G::Professeur);
    const std::string objet = TraduireCle("FicImpGrilleRencontreProfesseurObjetEmail");
    DefinirTextesMail(G::Professeur, objet, objet, "");
    const std::string autres = TraduireCle("FicImpGrilleRencontreProfesseurObjetEmailAutres") + " " + TexteBaliseImp(1);
    DefinirTextesMail(G::Autre, autres, autres, "");
}

// The array is indexed by page number, with 0 meaning no teacher. Giving page 5 to an empty array
// makes six slots, of which 0 to 4 stay at 0. A page holds one teacher here, so a second call for
// the same page replaces the first.
void TGestionnaireEmailProfesseur::AssocierPage(uint32_t page, uint32_t professeur)
{
    if (page == 0)
        return;
    if (FPagesProfesseurs.size() <= page)
        FPagesProfesseurs.resize(size_t(page) + 1, 0);
    FPagesProfesseurs[page] = professeur;
}

void TGestionnaireEmailProfesseur::RecevoirPage(int32_t page, std::string_view gif)
{
    // A page outside the array or that no teacher claimed goes nowhere.
    if (page <= 0 || size_t(page) >= FPagesProfesseurs.size() || FPagesProfesseurs[size_t(page)] == 0 || gif.empty())
        return;
    Images.AjouterImage(FPagesProfesseurs[size_t(page)], ProfesseurImp, "", NomImagePage(page), gif, gif);
}

void TGestionnaireEmailProfesseur::ComposerCourriers()
{
    if (!Images.Premier())
        return;
    do {
        const uint32_t p = Images.RessourceCourante();
        // Name and address are read from the teacher's record at this moment, so a change made
        // since the pages were assigned is taken into account.
        eid::CourriersDeRessource(*this, p, ProfesseurImp, PrenomProfesseur(p), NomProfesseur(p), EMailProfesseur(p));
    } while (Images.Suivant());
}

TOptionsEmailRencontre::TOptionsEmailRencontre() { DefinirDefauts(); }

// The allowed kinds here are guardian and typed addresses, with the guardian chosen at first. The
// tag added for typed addresses is replaced in ComposerCourriers by the guardian's data.
void TOptionsEmailRencontre::DefinirDefauts()
{
    namespace G = GenreDestinataireImp;
    GenresAutorises = eid::Bit(G::Responsable) | eid::Bit(G::Autre);
    Destinataires = eid::Bit(G::Responsable);
    const std::string objet = TraduireCle("EmailRencontreParentsObjet");
    DefinirTextesMail(G::Responsable, objet, objet, "");
    const std::string autres = objet + " " + TraduireCle("WinConstDe") + " " + TexteBaliseImp(3);
    DefinirTextesMail(G::Autre, autres, autres, "");
}

// Works like its teacher counterpart: slots skipped while growing hold 0, and passing guardian 0
// leaves the page without owner.
void TGestionnaireEmailRencontre::AssocierPage(uint32_t page, uint32_t responsable)
{
    if (page == 0)
        return;
    if (FPagesResponsables.size() <= page)
        FPagesResponsables.resize(size_t(page) + 1, 0);
    FPagesResponsables[page] = responsable;
}

void TGestionnaireEmailRencontre::RecevoirPage(int32_t page, std::string_view gif)
{
    // Unchecked, a page no block claimed went to guardian 0 and a page past the array read beyond it.
    if (page <= 0 || size_t(page) >= FPagesResponsables.size() || FPagesResponsables[size_t(page)] == 0 ||
        gif.empty())
        return;
    Images.AjouterImage(FPagesResponsables[size_t(page)], 0, "", NomImagePage(page), gif, gif);
}

// Follows the same two steps as CourriersDeRessource but has its own loop, because the tags are
// replaced through the guardian's number and not through a table of resources.
void TGestionnaireEmailRencontre::ComposerCourriers()
{
    namespace G = GenreDestinataireImp;
    const uint8_t choisis = Options().Destinataires & Options().GenresAutorises;
    if (!Images.Premier())
        return;
    do {
        const uint32_t r = Images.RessourceCourante();
        if ((choisis & eid::Bit(G::Autre)) != 0) {
            const TypeTextesMail t = Options().TextesMail(G::Autre);
            std::string objet, contenu, titre;
            TBaliseImp::RemplacerBaliseResponsable(t.Objet, r, objet);
            TBaliseImp::RemplacerBaliseResponsable(t.Contenu, r, contenu);
            TBaliseImp::RemplacerBaliseResponsable(t.Titre, r, titre);
            AjouterImages(Images.ImagesCourantes());
            AjouterDestinatairesSaisis();
            DefinirTextes(objet, contenu, titre);
            TerminerCourrier();
        }
        const std::string adresse = AdresseRognee(EMailResponsable(r));
        // The address decides on this mail alone: a guardian without one still had the mail to the
        // typed addresses made above.
        if ((choisis & eid::Bit(G::Responsable)) != 0 && !adresse.empty()) {
            const TypeTextesMail t = Options().TextesMail(G::Responsable);
            AjouterImages(Images.ImagesCourantes());
            AjouterDestinataire(AdresseRognee(PrenomsResponsable(r)), AdresseRognee(NomResponsable(r)), 0, adresse);
            DefinirTextes(t.Objet, t.Contenu, t.Titre);
            TerminerCourrier();
        }
    } while (Images.Suivant());
}

// Returns the number of mails composed, not a count of those that were sent; 0 means that nothing
// was handed to EnvoyerTout.
size_t EnvoyerPagesDuRapport(TQRVCLReport& rapport, TGestionnaireEmail& gestionnaire)
{
    {
        // Frees the report's pages at the end of the block, also when the export or a receiver
        // throws. The block closes before the composing, so the pages are not held during
        // composing and sending.
        struct TPages {
            TQRVCLReport& r;
            ~TPages() { r.LibererPages(); }
        } pages{rapport};
        // The view borrows the stream's memory without copying it, so a receiver must not keep it
        // beyond the call.
        rapport.ExporterPagesImages([&](int32_t page, TMemoryStream& flux) {
            gestionnaire.RecevoirPage(
                page, std::string_view(reinterpret_cast<const char*>(flux.Memory()), size_t(flux.Size())));
        });
    }
    // Must wait for the whole export, because one person's pages can arrive at different moments
    // and belong in the same mail.
    gestionnaire.ComposerCourriers();
    const size_t composes = gestionnaire.NombreComposes();
    if (composes > 0)
        gestionnaire.EnvoyerTout();
    return composes;
}
