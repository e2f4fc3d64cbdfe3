/*
 * Applies one choice of periods to the selected courses and answers, through hooks, whether a
 * course fits at a place. The command gathers the selection's weeks into common and partial sets
 * per calendar rank, lets a hook edit them, then runs a per-course routine that unplaces the
 * course, rewrites its weeks and places it again or rolls back. A guard opens the closed periods
 * and activates the whole year while that routine runs. Much of the code works on the course
 * table's current record, so functions that move it look the course up again before going on.
 */
#include "courses/PeriodesCours.h"
#include "model/courses/LectureCours.h"

#include "courses/SelectionCours.h"
#include "courses/WinAffCours.h"
#include "courses/WinTraiterCours.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/TextesPeriodes.h"
#include "model/courses/ChangementsSemainesCours.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/CrochetsRoutinesCours.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinAnalyseSuperposition.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/WinCrsCo.h"
#include "model/courses/WinRessourceLibre.h"
#include "model/courses/WinRubri.h"
#include "model/records/Calendriers.h"
#include "model/records/Cours.h"
#include "model/records/DonneesRessources.h"
#include "model/records/Domaines.h"
#include "model/records/FrequencesCours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <algorithm>

namespace periodes_cours {
namespace {

using S = TypeDomaineHebdomadaire;

// The overlap kinds that keep a course from a place: courses imposed, always placed, placed or failed there,
// and the room counts.
constexpr uint16_t MasquePeriodes = 143;

std::vector<uint32_t> SelectionPeriodes()
{
    // A copy, not a reference: the loops that use it read other records and the command rebuilds
    // the context's list, while this snapshot keeps the numbers as they were at the call.
    const TListeCardinaux& l = ContexteCoursCourant().Cours;
    return std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre);
}

// The rank indexes the arrays of the choice, so ranks above 2 share slot 2: rank 5 gives 2, rank 1
// stays 1.
size_t Rang(uint32_t calendrier) { return std::min<size_t>(RangDuCalendrier(calendrier), 2); }

// Any week of the frequency's alternation kind among the weeks.
bool SemainesDeSaFrequence(uint8_t periode, const S& semaines)
{
    // A frequency whose alternation kind is 0 is tested as SemaineAB; other frequencies are tested
    // with their own value.
    S genre;
    SemainesDeGenreFrequence(GenreAlternanceDeFrequence(periode) == 0 ? uint8_t(PeriodeCours::SemaineAB)
                                                                         : periode,
                             genre);
    return !(semaines & genre).EstVide();
}

void MettreAJourClesPeriodes()
{
    // The keys are updated only when one of the two columns contributes a bit kept by the mask;
    // otherwise the sort does not depend on what changed here.
    const int32_t cles = (ClesDeTriSurColonne(IndiceColonneCours("ColCoursPeriodes")) |
                          ClesDeTriSurColonne(IndiceColonneCours("ColCoursAlt"))) &
                         6;
    if (cles != 0)
        MettreAJourClesDeTriCours(cles);
}

void InformerPeriodes(const std::string& texte)
{
    AfficherMessage(true, texte, std::string(), true, 0, BoutonsMessage::OK, 3);
}

} // namespace
} // namespace periodes_cours

using namespace periodes_cours;

// Checks the bounds of the week first, then asks the overlap analysis for conflicts of the kinds
// in MasquePeriodes; a zero result means the place is free. Courses that are not of the
// Enseignement status are refused outright.
bool PlacementPossibleCoursCourant(uint32_t place, uint32_t duree, uint8_t periode, const TypeDomaineHebdomadaire& semaines)
{
    TCours* h = TableCoursCourante();
    const uint32_t cours = CoursCourant();
    if (!h || cours == 0 || h->StatutCours != StatutCours::Enseignement)
        return false;
    // A negative number of places counts as 0, which refuses every place. With 100 places a week,
    // place 96 with length 4 ends at 100 and passes, while place 98 with length 4 ends at 102 and
    // is refused.
    const uint32_t parSemaine = uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0));
    if (place >= parSemaine || place + duree > parSemaine)
        return false;
    TAnalyseurSuperposition analyseur(1);
    TOccupationCours occupation;
    occupation.Place = place;
    occupation.Duree = duree;
    occupation.Periode = periode;
    occupation.Semaines = semaines;
    const bool libre = analyseur.Analyser(cours, occupation, MasquePeriodes) == 0;
    // The analysis may read other courses, so the tested one is made current again before
    // returning to callers that go on using the table's handle.
    ChercherCours(cours);
    return libre;
}

bool PeriodePossibleCoursCourant(uint8_t periode, const TypeDomaineHebdomadaire& semaines, uint32_t place)
{
    TCours* h = TableCoursCourante();
    if (!h || CoursCourant() == 0)
        return false;
    // A place outside the week stands for a course that is not placed, so there is nothing to
    // overlap and the answer is true without an analysis.
    if (place >= uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0)))
        return true;
    return PlacementPossibleCoursCourant(place, h->Duree, periode, semaines);
}

void RetirerCoursFilsSelection()
{
    TCours* h = TableCoursCourante();
    if (!h)
        return;
    std::vector<uint32_t> gardes;
    {
        // The guard's block ends before the selection is rebuilt, so the table's position is put
        // back first. Courses that can no longer be read are dropped along with the sons.
        XiPositionGuard garde(h);
        for (uint32_t c : SelectionPeriodes())
            if (XiLireArticle(h, c) && h->Parente != ParenteCours::Fils)
                gardes.push_back(c);
    }
    RestaurerSelectionCours(gardes, &ContexteCoursCourant());
    if (const auto& actualiser = CrochetsDesCommandesCours().ActualiserAffichages)
        actualiser();
}

// One pass keeps two disjoint sets per rank. Weeks 1-10 then 5-15 give common 5-10 and partial 1-4
// and 11-15; a third course on 5-7 moves 8-10 to partial. The common set only shrinks, so a week
// that has become partial does not come back to it. Unreadable courses are skipped.
TChoixPeriodesCours CumulerSemainesCours(const std::vector<uint32_t>& cours)
{
    TChoixPeriodesCours choix;
    for (uint32_t c : cours) {
        TCours k{};
        if (!LireCours(c, k))
            continue;
        const size_t r = Rang(k.Calendrier);
        const S d = k.DomainePotentiel;
        if (d == S::Toutes())
            choix.AnneeComplete[r] = true;
        // The first course of a rank sets the common weeks. Intersecting it with the initial empty
        // set instead would leave nothing in common for the whole rank.
        if (!choix.Utilise[r]) {
            choix.Utilise[r] = true;
            choix.Communes[r] = d;
            continue;
        }
        // The partial weeks must be extended before the common ones are reduced: the difference is
        // taken against the common set as it stood before this course.
        choix.Partielles[r] = choix.Partielles[r] | (d - choix.Communes[r]) | (choix.Communes[r] - d);
        choix.Communes[r] = choix.Communes[r] & d;
    }
    return choix;
}

uint8_t CouverturePeriodeSelection(uint32_t rang, const TypeDomaineHebdomadaire& semaines)
{
    uint32_t duRang = 0, touchant = 0;
    for (uint32_t c : SelectionPeriodes()) {
        TCours k{};
        if (!LireCours(c, k) || Rang(k.Calendrier) != rang)
            continue;
        ++duRang;
        if (!(k.DomainePotentiel & semaines).EstVide())
            ++touchant;
    }
    // Testing for 0 first makes a rank without selected courses answer 0 and not 2. With three
    // courses of the rank, two of them meeting the weeks give 1, and three give 2.
    return touchant == 0 ? 0 : touchant < duRang ? 1 : 2;
}

bool ChoixPeriodesValide(const TChoixPeriodesCours& choix)
{
    if (!TableCoursCourante())
        return false;
    for (uint32_t c : SelectionPeriodes()) {
        TCours k{};
        if (!LireCours(c, k))
            continue;
        const size_t r = Rang(k.Calendrier);
        // Only an empty common set can leave a course without weeks, since common weeks go to
        // every course of the rank. The course then needs at least one week of its own among the
        // partial ones.
        if (choix.Utilise[r] && choix.Communes[r].EstVide() && (k.DomainePotentiel & choix.Partielles[r]).EstVide())
            return false;
    }
    return true;
}

std::vector<TLigneChoixPeriode> LignesChoixPeriodes()
{
    std::vector<TLigneChoixPeriode> lignes;
    const S& annee = SemainesDeLAnneeScolaire();
    std::string libelleAnnee;
    int32_t couleurAnnee = 0;
    // The label and colour of the whole year are read once and reused for both ranks; they stay
    // empty and 0 when that period is not found.
    if (TPeriode* p = HandlePeriodes()) {
        XiPositionGuard garde(p);
        if (ChercherPeriodeAnneeComplete()) {
            libelleAnnee = LibellePeriodeCourante();
            couleurAnnee = p->Couleur;
        }
    }
    for (int32_t rang = 1; rang <= 2; ++rang) {
        TLignePeriode* table = nullptr;
        ListerPeriodesDuCalendrierDeRang(rang, table, ModeLignesPeriodes);
        std::vector<TLigneChoixPeriode> periodes;
        PourChaqueLigne(table, [&](TLignePeriode& l) {
            TLigneChoixPeriode ligne;
            ligne.Rang = uint32_t(rang);
            ligne.Libelle = LibelleLigne(l);
            // Weeks outside the school year are cut here, so a period lying wholly outside it
            // gives a row with no weeks, whose state is 0.
            ligne.Semaines = l.Semaines & annee;
            ligne.Couleur = l.Couleur;
            periodes.push_back(std::move(ligne));
            return 0;
        });
        LibererTableTemporaire(table);
        // A rank without periods gets no row at all, not even the one for its whole year.
        if (periodes.empty())
            continue;
        // Rows are ordered by their first week; the stable sort leaves periods starting in the
        // same week in the order they were listed.
        std::stable_sort(periodes.begin(), periodes.end(), [](const TLigneChoixPeriode& a, const TLigneChoixPeriode& b) {
            return TMethodesDomaine::PremiereSemaine(a.Semaines) < TMethodesDomaine::PremiereSemaine(b.Semaines);
        });
        TLigneChoixPeriode entiere;
        entiere.Rang = uint32_t(rang);
        entiere.AnneeComplete = true;
        entiere.Libelle = libelleAnnee;
        entiere.Semaines = annee;
        entiere.Couleur = couleurAnnee;
        lignes.push_back(std::move(entiere));
        for (TLigneChoixPeriode& l : periodes)
            lignes.push_back(std::move(l));
    }
    return lignes;
}

uint8_t EtatLigneChoixPeriode(const TChoixPeriodesCours& choix, const TLigneChoixPeriode& ligne)
{
    const size_t r = std::min<size_t>(ligne.Rang, 2);
    const S& w = ligne.Semaines;
    // An empty row must leave here: nothing minus the common weeks is also empty, so the next test
    // would report it as ticked.
    if (w.EstVide())
        return 0;
    // With common weeks 1-10 and partial 11-20, a row on 2-8 gives 2, a row on 5-12 gives 1
    // because 11 and 12 are not common, and a row on 30-35 gives 0.
    if ((w - choix.Communes[r]).EstVide())
        return 2;
    return (w & (choix.Communes[r] | choix.Partielles[r])).EstVide() ? 0 : 1;
}

void BasculerLigneChoixPeriode(TChoixPeriodesCours& choix, const TLigneChoixPeriode& ligne)
{
    const size_t r = std::min<size_t>(ligne.Rang, 2);
    const S& w = ligne.Semaines;
    S& communes = choix.Communes[r];
    S& partielles = choix.Partielles[r];
    // Each branch removes the row's weeks from one set when it adds them to the other, which keeps
    // common and partial disjoint. Rows share weeks, so a click can also change the state of the
    // rows that overlap this one.
    switch (EtatLigneChoixPeriode(choix, ligne)) {
    case 2:
        communes = communes - w;
        // The coverage is taken from the weeks stored in the selected courses, not from the choice
        // being edited. A row that only some courses meet therefore goes from ticked to kept to
        // unticked, while one that all or none meet skips the kept state.
        if (CouverturePeriodeSelection(ligne.Rang, w) == 1)
            partielles = partielles | w;
        else
            partielles = partielles - w;
        break;
    case 1:
        communes = communes - w;
        partielles = partielles - w;
        break;
    default:
        communes = communes | w;
        partielles = partielles - w;
        break;
    }
}

TypeDomaineHebdomadaire NouvellesSemainesCours(const TChoixPeriodesCours& choix, uint32_t rang,
                                               const TypeDomaineHebdomadaire& semaines)
{
    const size_t r = std::min<size_t>(rang, 2);
    // With common weeks 5-10 and partial 1-4 and 11-15, a course on 1-10 keeps 1-10: its own weeks
    // 1-4 are partial, and 11-15 are not added because it did not have them.
    S n = choix.Communes[r] | (semaines & choix.Partielles[r]);
    const S& annee = SemainesDeLAnneeScolaire();
    // This comparison comes before the cut: a choice of exactly the school year is stored as the
    // full set, the value that CumulerSemainesCours recognises as a complete year. A set that is
    // already full is left uncut for the same reason.
    if (n == annee)
        return S::Toutes();
    if (n != S::Toutes())
        n = n & annee;
    return n;
}

std::map<uint32_t, TypeDomaineHebdomadaire> SauverSemainesRessourcesCours()
{
    std::map<uint32_t, S> semaines;
    const uint32_t cours = CoursCourant();
    // A father's sons are included because their relations are distinct records. The map is keyed
    // by relation number, so the return needs neither the course nor its family.
    std::vector<uint32_t> familles{cours};
    if (TableCoursCourante() && TableCoursCourante()->Parente == ParenteCours::Pere)
        for (uint32_t f : ListerCoursFils(cours))
            familles.push_back(f);
    for (uint32_t c : familles)
        for (uint32_t relation : RelationsDuCours(c)) {
            S s;
            DomaineRelationDeRelation(relation, s);
            semaines[relation] = s;
        }
    ChercherCours(cours);
    return semaines;
}

void RestaurerSemainesRessourcesCours(const std::map<uint32_t, TypeDomaineHebdomadaire>& semaines)
{
    void* relations = cadre::Handle(TableRelationCoursRessource);
    if (!relations)
        return;
    XiPositionGuard garde(relations);
    for (const auto& [relation, s] : semaines)
        if (XiLireArticle(relations, relation))
            ModifierSemainesRelationCourante(s);
}

// Sons are refused, as their weeks follow the father's. The order matters: leave the context,
// unplace, save the relations, change the weeks, test the old place, then place again and refill
// the context. False means that the course was not eligible, that its weeks would not change, or
// that the old weeks were put back.
bool AffecterPeriodesCoursCourant(const TChoixPeriodesCours& choix)
{
    TCours* h = TableCoursCourante();
    const uint32_t cours = CoursCourant();
    if (!h || cours == 0 || h->Parente == ParenteCours::Fils || h->StatutCours != StatutCours::Enseignement)
        return false;
    const CrochetsCommandesCours& c = CrochetsDesCommandesCours();
    ContexteCours& principal = ContexteCoursCourant();
    // The course leaves the context with its weeks still unchanged; it is added again near the
    // end, once the final weeks are known.
    RetirerCoursDuContexte(cours, false, principal, SemainesCourantes());
    ChercherCours(cours);
    if (c.ReinitialiserGrilles)
        c.ReinitialiserGrilles();
    const S avant = h->DomainePotentiel;
    const S nouvelles = NouvellesSemainesCours(choix, RangDuCalendrier(h->Calendrier), avant);
    if (nouvelles == avant)
        return false;
    // Place, state and the rest are copied now because the unplacing below rewrites the current
    // record, and they are needed to put the course back.
    const uint32_t place = h->Place, duree = h->Duree;
    const uint8_t etat = h->Etat, periode = h->Periode;
    const bool extrait = h->EstExtrait != 0;
    {
        // The block limits the suspension to the unplacing; recalculation is active again before
        // the weeks change.
        TSuspensionRecalcul suspension = SuspendreRecalculEmploiDuTemps();
        PlacerCoursCourantParCrochet(EtatCours::NonPlace, NONPLACE(), extrait, periode, S::Toutes());
    }
    ChercherCours(cours);
    // Saved before the potential weeks are modified, since that change can reach the relations and
    // a refusal must be able to restore them.
    const std::map<uint32_t, S> relations = SauverSemainesRessourcesCours();
    ModifierDomainePotentielCoursCourant(nouvelles, S::Toutes());
    ChercherCours(cours);
    bool traite = true;
    // The range test relies on the order of the EtatCours values from Impose to Pose; a course
    // outside it has no place to recover and just keeps its new weeks.
    if (etat >= EtatCours::Impose && etat <= EtatCours::Pose) {
        // A course on alternate weeks needs at least one week of its kind among the new ones, and
        // so does each son of a father. If one has none, the course keeps the new weeks but stays
        // unplaced, and the result is still true.
        bool semainesRestantes = SemainesDeSaFrequence(periode, h->DomainePotentiel);
        if (h->Parente == ParenteCours::Pere)
            for (uint32_t f : ListerCoursFils(cours))
                semainesRestantes = semainesRestantes && ChercherCours(f) &&
                                    SemainesDeSaFrequence(TableCoursCourante()->Periode,
                                                          TableCoursCourante()->DomainePotentiel);
        ChercherCours(cours);
        if (semainesRestantes) {
            if (!PlacementPossibleCoursCourant(place, duree, periode, TableCoursCourante()->DomainePotentiel)) {
                // On refusal the old weeks come first, then those of the relations, so that the
                // saved values have the last word. The course then goes back to its old place
                // below, in both outcomes.
                ModifierDomainePotentielCoursCourant(avant, S::Toutes());
                RestaurerSemainesRessourcesCours(relations);
                ChercherCours(cours);
                traite = false;
            }
            PlacerCoursCourantParCrochet(etat, place, extrait, periode, S::Toutes());
            ChercherCours(cours);
        }
    }
    SignalerModificationCoursCourant();
    // After a rollback the weeks equal the old ones and the alternation is left alone.
    if (TableCoursCourante()->DomainePotentiel != avant)
        ImposerAlternanceCoursCourant(AlternanceEffectiveCoursCourant());
    ChercherCours(cours);
    RemplirContexteRessourcesCours(cours, false, principal, SemainesCourantes());
    ChercherCours(cours);
    ValiderModeRepartitionCoursCourant();
    MarquerRessourcesDuCoursCourantAMettreAJour();
    InvaliderDureesCours();
    MettreAJourClesPeriodes();
    return traite;
}

// The active period and weeks are saved by the initialisers, before anything changes. Only the
// periods found closed are recorded, so the destructor does not close one that was open.
TLeveeClotures::TLeveeClotures() : FPeriode(PeriodeChoisie()), FSemaines(SemainesCourantes())
{
    if (TPeriode* h = HandlePeriodes()) {
        XiPositionGuard garde(h);
        for (bool encore = XiPremier(h, 0); encore; encore = XiSuivant(h, 0))
            if (EstClotureePeriodeCourante())
                FCloturees.push_back(XiNumeroCourant(h));
    }
    TListeCardinaux liste{};
    for (uint32_t p : FCloturees)
        AjouterDansListeTrieeSansDoublon(p, liste);
    // The list is freed by hand, so the throwing path must free it too before passing the
    // exception on.
    try {
        ModifierEstClotureePeriodes(liste, false);
    } catch (...) {
        LibererListeCardinaux(liste);
        throw;
    }
    LibererListeCardinaux(liste);
    PeriodeChoisie() = IdentPeriodeAnneeComplete();
    SemainesCourantes() = S::Toutes();
    // The calendars' weeks are recomputed last, so that they are derived from the opened periods
    // and the whole year.
    CalculerSemainesDesCalendriersCourants();
    CalculerSemainesDesCalendriers();
}

TLeveeClotures::~TLeveeClotures()
{
    try {
        TListeCardinaux liste{};
        // A period that has disappeared during the guard's life is not closed again.
        for (uint32_t p : FCloturees)
            if (PeriodeExiste(p))
                AjouterDansListeTrieeSansDoublon(p, liste);
        ModifierEstClotureePeriodes(liste, true);
        LibererListeCardinaux(liste);
    } catch (...) {
        // The closures are put back as far as they can be; a guard's way out never throws.
    }
    // Outside the try block, so the active period and weeks come back even when closing the
    // periods again has failed.
    PeriodeChoisie() = FPeriode;
    SemainesCourantes() = FSemaines;
    CalculerSemainesDesCalendriersCourants();
    CalculerSemainesDesCalendriers();
}

void ModifierPeriodesCours()
{
    TCours* h = TableCoursCourante();
    if (!h)
        return;
    const CrochetsCommandesCours& c = CrochetsDesCommandesCours();
    RetirerCoursFilsSelection();
    // Taken after the sons are removed. It serves as the reference for the count of unchanged
    // courses and for restoring the selection at the end.
    const std::vector<uint32_t> selection = SelectionPeriodes();
    if (selection.empty())
        return;
    TChoixPeriodesCours choix = CumulerSemainesCours(selection);
    if (!c.ChoisirPeriodes || !c.ChoisirPeriodes(choix) || !ChoixPeriodesValide(choix))
        return;
    if (selection.size() > 1) {
        const std::string texte = TraduireCle("WinAffCoursConfirmezModificationTouteLaSelection") + "\r\n" +
                                  TraduireCle("WinCoursReInitialiser");
        // Static, so the state of the tick box is kept from one use of the command to the next
        // while the program runs.
        static bool coche = false;
        const int32_t reponse =
            c.ConfirmerAvecCase ? c.ConfirmerAvecCase(texte, std::string(), coche)
                                : AfficherMessage(true, texte, std::string(), true, 0,
                                                  BoutonsMessage::Oui | BoutonsMessage::Non, 1);
        if (reponse != ResultatMessage::Oui)
            return;
    }
    const uint32_t n0 = uint32_t(selection.size());
    {
        // The guard covers the treatment alone. It must end before the visibility test further
        // down, which compares the courses with the user's active weeks; under the guard these are
        // the whole year and no course would seem hidden.
        TLeveeClotures levee;
        TOptionsTraitementCours options;
        options.AvecJauge = true;
        TraiterCoursSelection([&choix] { return AffecterPeriodesCoursCourant(choix); }, nullptr, options,
                              SemainesUniformes(S::Toutes()));
    }
    const uint32_t modifies = ContexteCoursCourant().Cours.Nombre;
    // The courses left in the context after the treatment count as modified: 5 selected and 3 left
    // give 2, shown as 2/5. The min keeps the unsigned subtraction from wrapping if the context
    // holds more than were selected.
    const uint32_t k = n0 - std::min(n0, modifies);
    if (k == n0)
        InformerPeriodes(TraduireCle("WinAffCoursAucunCoursModifie"));
    else if (k > 0)
        InformerPeriodes(TraduireCle("WinAffCoursDesCoursPasModifies") + " " + " (" + std::to_string(k) + "/" +
                 std::to_string(n0) + ")");
    bool refuse = false;
    if (modifies > 0) {
        bool invisibles = false;
        {
            XiPositionGuard garde(h);
            for (uint32_t cours : selection)
                if (XiLireArticle(h, cours) && (h->DomainePotentiel & SemainesCourantes()).EstVide())
                    invisibles = true;
        }
        if (invisibles) {
            const bool un = selection.size() == 1;
            const std::string texte =
                TraduireCle(un ? "WinAffCoursNouvellePeriodeCoursPasActiveVerrezPasDansListe"
                               : "WinAffCoursNouvellePeriodeCoursPasActiveLesVerrezPasDansListe") +
                "\r\n" +
                TraduireCle(un ? "WinAffCoursPourVoirVoulezVousActiverAnneeComplete"
                               : "WinAffCoursPourLesVoirVoulezVousActiverAnneeComplete");
            if (AfficherMessage(true, texte, std::string(), true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 1) ==
                ResultatMessage::Oui) {
                PeriodeChoisie() = IdentPeriodeAnneeComplete();
                SemainesCourantes() = S::Toutes();
                if (const auto& changer = CrochetsDesDomaines().ChangerDomaineAffichage)
                    changer();
            } else {
                refuse = true;
            }
        }
    }
    CalculerSemainesDesCalendriers();
    MettreAJourClesPeriodes();
    if (c.ActualiserListe)
        c.ActualiserListe(true);
    RestaurerSelectionCours(selection, &ContexteCoursCourant());
    // When the user declines, the courses of the active weeks are worked out only after the
    // selection is restored, and the list is refreshed again to match.
    if (refuse) {
        CalculerCoursDansDomaine();
        if (c.ActualiserListe)
            c.ActualiserListe(true);
    }
}

void RecalculerSemainesCoursDuCalendrier(uint32_t calendrier)
{
    TCours* h = TableCoursCourante();
    if (!h || calendrier == 0)
        return;
    XiPositionGuard garde(h);
    // The numbers are collected before any course is modified, so the changes cannot disturb the
    // walk through the table.
    std::vector<uint32_t> cours;
    for (bool encore = XiPremier(h, 0); encore; encore = XiSuivant(h, 0))
        if (h->StatutCours == StatutCours::Enseignement && h->Parente != ParenteCours::Fils &&
            h->Calendrier == calendrier)
            cours.push_back(XiNumeroCourant(h));
    for (uint32_t c : cours) {
        if (!XiLireArticle(h, c))
            continue;
        const S avant = h->DomainePotentiel;
        const S apres = DomaineSemainesCalendrier(avant, calendrier);
        // An empty result is ignored and the course keeps its former weeks; an unchanged one is
        // skipped, so no needless modification is signalled.
        if (!apres.EstVide() && apres != avant) {
            ModifierDomainePotentielCoursCourant(apres, S::Toutes());
            SignalerModificationCoursCourant();
        }
    }
}

void InscrirePeriodesCours()
{
    VOK_UNITE_INSCRITE();
    CrochetsDesCours().RecalculerSemainesCoursDuCalendrier = RecalculerSemainesCoursDuCalendrier;
    CrochetsOperationsCours& operations = CrochetsDesOperationsCours();
    operations.CoursPlacable = PlacementPossibleCoursCourant;
    // The occupation of a course over weeks is its separation on them: the course then holds those weeks
    // alone and the rest of its year lies in a copy.
    operations.RecalculerOccupationCours = [](const TypeDomaineHebdomadaire& semaines) {
        IsolerCoursSurSemaines(semaines);
    };
    // True when the father's present place has no overlap on the weeks it is placed on
    // (DomaineCours, not its potential weeks). A father that cannot be read or is not placed has
    // nothing to overlap and also gives true.
    CrochetsDesRoutinesCours().DepersonnalisationSansSuperposition = [](uint32_t pere) {
        TCours h{};
        if (!LireCours(pere, h) || !CoursEstPlace(h))
            return true;
        TCasesMarquees sansMarques(false);
        TAnalyseurSuperposition analyseur(0);
        TOccupationCours occupation;
        occupation.Place = h.Place;
        occupation.Duree = h.Duree;
        occupation.Periode = h.Periode;
        occupation.Semaines = h.DomaineCours;
        return analyseur.Analyser(pere, occupation, MasquePeriodes) == 0;
    };
}
