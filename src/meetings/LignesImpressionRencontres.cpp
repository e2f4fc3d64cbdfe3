/*
 * Builds the rows of two prints, the lists of meetings and the teachers' rooms, with page breaks
 * made of blank rows so that the row count modulo the page size gives the place on the page.
 * TLignesImpRencontres reads the current meetings list table, repeats the headings on each page a
 * list runs onto and ends the list on a full page, so the next one starts on a new page. For the
 * rooms, ProfesseursSallesSession gathers and orders the teachers, and LignesImpSallesProfesseurs
 * lays them out, relying on teachers of one room being neighbours.
 */
#include "meetings/LignesImpressionRencontres.h"

#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/LignesRencontres.h"
#include "meetings/WinRelationSessionRencontreProfSalle.h"
#include "meetings/WinSessionRencontre.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"

#include <algorithm>

namespace lignes_impression_rencontres {

using G = GenreLigneImpRencontre;

// The room check leaves this many rows blank at the bottom of a page rather than start a meeting there.
constexpr uint32_t RangsLibresEnBas = 3;
// Applied to the finished title, translated words included, so the cut falls on the end of the
// text.
constexpr size_t LongueurTitre = 100;

} // namespace lignes_impression_rencontres
namespace lir = lignes_impression_rencontres;

std::string NomCompletResponsableImpression(uint32_t responsable)
{
    std::string nom;
    // A blank is added only before a part that follows another, so a missing civility or first
    // name leaves no double or leading blank.
    for (const std::string& partie : {LibelleCiviliteResponsable(responsable), PrenomsResponsable(responsable),
                                      NomResponsable(responsable)})
        if (!partie.empty())
            nom += (nom.empty() ? "" : " ") + partie;
    return nom;
}

// Without first names the form is 7 and `initiale` has no effect.
int32_t FormeNomProfesseurImpression(bool prenom, bool initiale) { return !prenom ? 7 : initiale ? 6 : 5; }

TLigneImpRencontre LigneImpDeRencontre(const TLigneRencontre& l, int32_t formeProfesseur)
{
    namespace C = ColonneRencontre;
    TLigneImpRencontre ligne;
    ligne.Genre = lir::G::Rencontre;
    // An unplaced meeting has no time of day, so a text replaces it instead of the marker value
    // being formatted as hours.
    ligne.Heure = l.Place == PlaceRencontreAucune ? TraduireCle("FicImpListerencontreNonPlace")
                                                  : TOutilDuree::MinutesEnHeuresEtMinutes(l.Place);
    ligne.Duree = std::to_string(l.Duree) + " " + TraduireCle("WinConstAbreviationMinute");
    ligne.Professeur = NomCompletProfesseur(l.Professeur, formeProfesseur);
    ligne.Eleve = TexteCelluleRencontre(C::NomEleve, l);
    ligne.Responsables = TexteCelluleRencontre(C::Responsable, l);
    ligne.Matiere = TexteCelluleRencontre(C::Matiere, l);
    ligne.Salle = TexteCelluleRencontre(C::Salle, l);
    ligne.VoeuProfesseur = l.VoeuProfesseur;
    ligne.VoeuParents = l.VoeuEleve;
    ligne.Etat = l.Etat;
    ligne.Priorite = l.Priorite;
    return ligne;
}

std::string TitreListeRencontresProfesseur(uint32_t professeur)
{
    return (TraduireCle("FicImpListeRencontreRencontreDe") + " " + NomCompletProfesseur(professeur, 9))
        .substr(0, lir::LongueurTitre);
}

std::string TitreListeRencontresFamille(uint32_t responsable1, uint32_t responsable2, uint32_t eleve)
{
    // The first guardian named is responsable1, or responsable2 when the first is 0; the second is
    // added only when both are given, so one guardian is never named twice.
    std::string texte = TraduireCle("FicImpListeRencontreRencontreDe") + " " +
                        NomCompletResponsableImpression(responsable1 != 0 ? responsable1 : responsable2);
    if (responsable1 != 0 && responsable2 != 0)
        texte += " " + TraduireCle("FicImpListeRencontreEtDe") + " " + NomCompletResponsableImpression(responsable2);
    texte += "   -   " + TraduireCle("WinConstEleve") + " : " + NomPrenomEleve(eleve);
    return texte.substr(0, lir::LongueurTitre);
}

// The minimum keeps the page size above zero, since every place on a page is a remainder of a
// division by it.
TLignesImpRencontres::TLignesImpRencontres(uint32_t lignesParPage, int32_t formeProfesseur)
    : FParPage(std::max(lignesParPage, LignesMinimumListeRencontres)), FForme(formeProfesseur)
{
}

// The added rows are default ones, whose Genre is Blanche.
void TLignesImpRencontres::AjouterBlanches(uint32_t n) { FLignes.resize(FLignes.size() + n); }

void TLignesImpRencontres::AjouterTitre(const std::string& titre)
{
    // The text is set before the blank row is added, because growing the vector may invalidate
    // this reference. The title takes two rows in all.
    TLigneImpRencontre& l = FLignes.emplace_back();
    l.Genre = lir::G::Titre;
    l.Heure = titre;
    AjouterBlanches(1);
}

void TLignesImpRencontres::AjouterTitresColonnes()
{
    TLigneImpRencontre t1;
    t1.Genre = lir::G::Titres1;
    t1.Heure = TraduireCle("FicImpListerencontreHeure");
    t1.Duree = TraduireCle("WinConstDuree");
    t1.Professeur = TraduireCle("WinConstProfesseur");
    t1.Eleve = TraduireCle("WinConstEleve");
    t1.Responsables = TraduireCle("FicImpListerencontreResponsables");
    t1.Matiere = TraduireCle("FicImpDesiderataParentsElevesMatiere");
    t1.Salle = TraduireCle("FicImpListerencontreSalle");
    FLignes.push_back(std::move(t1));
    TLigneImpRencontre t2;
    t2.Genre = lir::G::Titres2;
    // Only the teacher and guardian columns have a second title row; the other cells stay empty.
    t2.Professeur = t2.Responsables = TraduireCle("WinConstNom");
    FLignes.push_back(std::move(t2));
}

void TLignesImpRencontres::VerifierPlace(const std::string& titre)
{
    // Rows already used on the current page; 0 means the page is exactly full or nothing is
    // written yet. With 40 rows a page, 36 used rows let a meeting go on row 37, while 37 used
    // rows send it to the next page.
    const uint32_t reste = uint32_t(FLignes.size()) % FParPage;
    if (reste != 0 && reste + lir::RangsLibresEnBas < FParPage)
        return;
    // At a page boundary no blanks are needed: filling by FParPage - 0 would leave a whole empty
    // page.
    if (reste != 0)
        AjouterBlanches(FParPage - reste);
    // The repeated title carries the continuation word; a list without a title gets only its
    // column titles again.
    if (!titre.empty())
        AjouterTitre((titre + " " + TraduireCle("FicImpListeRencontreSuite")).substr(0, lir::LongueurTitre));
    AjouterTitresColonnes();
}

void TLignesImpRencontres::AjouterRencontre(const TLigneRencontre& ligne)
{
    FLignes.push_back(LigneImpDeRencontre(ligne, FForme));
}

void TLignesImpRencontres::FinDeListe()
{
    // The blank and the legend fit in the three rows VerifierPlace keeps free: with 40 rows a page
    // and the last meeting on row 37, they take rows 38 and 39, and row 40 is filled below.
    AjouterBlanches(1);
    TLigneImpRencontre& legende = FLignes.emplace_back();
    legende.Genre = lir::G::Legende;
    legende.Heure = TraduireCle("FicImpListeRencontreLegendePriorite");
    if (const uint32_t reste = uint32_t(FLignes.size()) % FParPage; reste != 0)
        AjouterBlanches(FParPage - reste);
}

void TLignesImpRencontres::AjouterListe(const std::string& titre)
{
    if (!titre.empty())
        AjouterTitre(titre);
    AjouterTitresColonnes();
    // The rows come from the shared meetings list table, numbered from 1, so it must hold the
    // wanted list before this call. An empty table still gives titles and legend.
    const uint32_t n = NombreLignesRencontres();
    for (uint32_t position = 1; position <= n; ++position) {
        // Checked before each meeting, since the check may close the page and write the headings
        // the meeting goes under.
        VerifierPlace(titre);
        AjouterRencontre(LigneRencontre(position));
    }
    FinDeListe();
}

// ---- The teachers' rooms ---------------------------------------------------------------------------------------

std::vector<TLigneImpSalleRencontre> LignesImpSallesProfesseurs(const std::vector<TProfesseurSalleImp>& professeurs,
                                                       const TOptionsImpSalles& options, uint32_t lignesParPage,
                                                       const std::function<uint32_t(uint32_t salle)>& affectations)
{
    using GS = GenreLigneImpSalle;
    const uint32_t c = std::max(lignesParPage, LignesMinimumSallesRencontre);
    const bool parSalle = options.UneListeParSalle;
    // One room per page has an effect only with one list per room; the plain table ignores it.
    const bool parPage = parSalle && options.UneListeParPage;
    std::vector<TLigneImpSalleRencontre> lignes;
    const auto blanches = [&](uint32_t n) { lignes.resize(lignes.size() + n); };
    // Rows used on the current page, 0 at a page boundary. It is computed afresh at each call, as
    // the steps below add rows between tests.
    const auto reste = [&] { return uint32_t(lignes.size()) % c; };
    for (size_t i = 0; i < professeurs.size(); ++i) {
        const TProfesseurSalleImp& p = professeurs[i];
        // Only the previous teacher is compared, so teachers of one room must be neighbours or the
        // room gets several headings.
        const bool change = parSalle && (i == 0 || p.Salle != professeurs[i - 1].Salle);
        // A name with its blank row below is one cell: never cut by the end of a page.
        if (parSalle && !change && reste() != 0 && reste() + 2 > c)
            blanches(c - reste());
        // A full page also asks for a heading, so a room that runs on, or the plain table, repeats
        // it at the top of the next page.
        if (reste() == 0 || change) {
            // A new room stays on the page only if its blank, heading and two rows per teacher
            // fit. With 40 rows and 30 used, 4 teachers give 30 + 8 + 1 = 39 and stay, filling the
            // page exactly; 5 give 41 and start a new page. `affectations` is not called at a page
            // boundary or with one room per page, but may be called with room 0.
            if (change && reste() != 0 &&
                (parPage || reste() + 2 * affectations(p.Salle) + 1 >= c))
                blanches(c - reste());
            blanches(1);
            TLigneImpSalleRencontre& entete = lignes.emplace_back();
            entete.Genre = GS::Entete;
            if (!parSalle) {
                entete.Nom = TraduireCle("WinConstNom");
                entete.Salle = TraduireCle("WinConstSalle");
            } else
                entete.Nom = p.Salle != 0 ? TraduireCle("WinConstSalle") + " " + p.NomSalle
                                          : TraduireCle("FicAffPlanningRencontreSansSalle");
            if (parPage)
                blanches(1);
        }
        // In the plain table a teacher takes one row; with a list per room a blank follows, which
        // is why the sums above count two.
        lignes.push_back({GS::Professeur, p.Professeur, p.Nom, p.NomSalle});
        if (parSalle)
            blanches(1);
    }
    return lignes;
}

std::vector<TProfesseurSalleImp> ProfesseursSallesSession(const std::vector<uint32_t>& professeursParNom,
                                                          uint32_t session, bool parSalle, int32_t formeNom)
{
    std::vector<TProfesseurSalleImp> professeurs;
    for (uint32_t p : professeursParNom) {
        TProfesseurSalleImp& t = professeurs.emplace_back();
        t.Professeur = p;
        t.Nom = NomCompletProfesseur(p, formeNom);
        // The placeholder room is no room.
        if (ExisteRelationProfesseurSession(p, session)) {
            // The name decides: when it is empty Salle stays 0, so these teachers join those
            // without a relation to the session under the same heading.
            t.NomSalle = NomSalleDuProfesseurDansSession(p, session);
            if (!t.NomSalle.empty())
                t.Salle = SalleDuProfesseurDansSession(p, session);
        }
    }
    // Sorting by room name makes the neighbours the layout needs, and empty names come first. The
    // stable sort keeps the given name order inside a room.
    if (parSalle)
        std::stable_sort(professeurs.begin(), professeurs.end(),
                         [](const TProfesseurSalleImp& a, const TProfesseurSalleImp& b) {
                             return a.NomSalle < b.NomSalle;
                         });
    return professeurs;
}
