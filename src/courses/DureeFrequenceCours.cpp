/*
 * Changes the length or the week frequency of the selected courses, from a chooser dialog down to
 * the course record. The chooser turns a row into values, the command wraps a per-course routine
 * and runs it over the selection, and the routine tests the change, takes the course out of the
 * context, the grids and its place, writes it and puts it back. The per-course functions share one
 * record buffer and its current course, so calls that may load another course are followed by
 * ChercherCours to come back. A routine that returns false marks its course as refused, and
 * refused courses are selected again after the run.
 */
#include "courses/DureeFrequenceCours.h"
#include "model/courses/LectureCours.h"

#include "courses/CrochetsCommandesCours.h"
#include "courses/SelectionCours.h"
#include "courses/WinAffCours.h"
#include "courses/WinTraiterCours.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Periodes.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinAnalyseSuperposition.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/WinCrsCo.h"
#include "model/courses/WinRepartitionCoursComplexe.h"
#include "model/courses/WinRubri.h"
#include "model/records/Calendriers.h"
#include "model/records/Cours.h"
#include "model/records/DonneesRessources.h"
#include "model/records/Domaines.h"
#include "model/records/FrequencesCours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/moves/ContextePlacementDeplacements.h"
#include "placement/moves/RecherchePlace.h"
#include "placement/moves/WinCoursVolatils.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"

#include <algorithm>
#include <exception>

namespace duree_frequence_cours {
namespace {

using S = TypeDomaineHebdomadaire;

// Given to both superposition analyses below, the one that tries a longer course and the one that
// tries additional weeks, so that both judge a conflict on the same criteria.
constexpr uint16_t MasqueDuree = 143;

// A setting of zero or less counts as 1, because DureeMaximaleCoursCourant divides by this value.
uint32_t PlacesParJour() { return uint32_t(std::max(InfosBase().NombrePlacesParJour, 1)); }

// The weeks of an alternation kind: 0 every week, 1 the Q1 weeks, 2 the Q2 weeks.
S SemainesDeGenre(uint8_t genre)
{
    const TypeInfosBase& infos = InfosBase();
    // A kind other than 1 or 2 falls through to every week, so an unexpected value widens the
    // weeks instead of emptying them.
    return genre == 1 ? infos.SemainesQ1 : genre == 2 ? infos.SemainesQ2 : S::Toutes();
}

std::vector<uint32_t> SelectionDuree()
{
    // A copy and not a view: the commands remove courses from the context's list while their
    // callers still hold the earlier selection.
    const TListeCardinaux& l = ContexteCoursCourant().Cours;
    return std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre);
}

// The command run on the selection. The run leaves selected the courses it changed; those that could not take
// the change stay selected with them, so that the next length or frequency given applies to them too.
void ExecuterEnGardantLesRefus(TCommandeSurPeriodes& c)
{
    std::vector<uint32_t> refuses;
    // The former routine is copied into the capture before c.Routine is replaced, so the wrapper
    // calls that one and not itself. The refusals are held by reference to a local list, so
    // c.Routine must not be run again once this function has returned.
    c.Routine = [&refuses, routine = c.Routine] {
        // The number is read before the routine runs, since the routine may end with another
        // course current.
        const uint32_t cours = CoursCourant();
        const bool fait = routine && routine();
        if (!fait && cours != 0)
            refuses.push_back(cours);
        return fait;
    };
    ExecuterCommandeSurPeriodes(c);
    if (refuses.empty())
        return;
    // With 4, 7 and 9 selected and 7 refused, the run leaves 4 and 9, and the list handed back is
    // 4, 9, 7: the refused courses come last, not in sorted order.
    std::vector<uint32_t> selection = SelectionDuree();
    selection.insert(selection.end(), refuses.begin(), refuses.end());
    RestaurerSelectionCours(selection, &ContexteCoursCourant());
}

// The course's blocks taken out of the grids before it changes (put back by the refresh).
void SortirDesGrilles(uint32_t cours)
{
    if (const auto& grilles = CrochetsDuPlacement().MettreAJourCoursDansLesGrilles)
        grilles(cours);
}

void ReinitialiserGrilles()
{
    if (const auto& reinitialiser = CrochetsDesCommandesCours().ReinitialiserGrilles)
        reinitialiser();
}

// A son's place from its father's start, as its record holds it.
uint32_t PlaceRelative(uint32_t fils)
{
    TCours f{};
    // A son that cannot be read counts as starting with its father.
    return LireCours(fils, f) ? uint32_t(f.Place) : 0;
}

// A father needs de-personalisation when one of its sons would leave it for that duration and shift.
bool DepersonnalisationNecessaire(uint32_t cours, uint32_t duree, int32_t decalage)
{
    if (ParenteCoursDe(cours) != ParenteCours::Pere)
        return false;
    for (uint32_t f : ListerCoursFils(cours)) {
        // Signed 64-bit, because a negative shift may bring the place below zero. Take a son at
        // place 2 lasting 2 places: for a father cut to 3 with no shift, 3 < 2 + 2, so it no
        // longer fits; with a shift of -1 it ends at 3 and fits; with a shift of -3 it would start
        // at -1 and leaves its father.
        const int64_t place = int64_t(PlaceRelative(f)) + decalage;
        if (place < 0 || int64_t(duree) < place + int64_t(DureeCours(f)))
            return true;
    }
    return false;
}

bool Depersonnaliser(uint32_t cours)
{
    try {
        // The generator reports a failure by an exception. It is turned into false here so that
        // the caller can drop this father and go on with the others.
        TGenerateurSeancesCoursComplexe::Depersonnaliser(cours);
    } catch (const std::exception&) {
        return false;
    }
    FixerModeRepartitionCours(cours, 0);
    FixerModeRepartitionReelCours(cours, 0);
    // Success is judged on the resulting record and not on the mere lack of an exception: the
    // course must have become a simple one.
    return ParenteCoursDe(cours) == ParenteCours::Simple;
}

bool DemanderDepersonnalisation(bool unCours)
{
    // The question is put whatever the confirmation preference says; the parameter chooses only
    // between the singular and the plural wording.
    return AfficherMessage(true,
                           TraduireCle(unCours ? "WinAffCoursConfirmerDepersoSurModifDureeCours"
                                               : "WinAffCoursConfirmerDepersoSurModifDureeTabCours"),
                           std::string(), true, 0, BoutonsMessage::Oui | BoutonsMessage::Non,
                           1) == ResultatMessage::Oui;
}

// For a son: its father's print flag of one block cleared when the sessions no longer allow it.
void VerifierImpressionPere(const TCours& fils)
{
    if (fils.Parente != ParenteCours::Fils)
        return;
    const uint32_t courant = CoursCourant();
    const uint32_t pere = fils.CoursPere;
    if ((ImpressionCours(pere) & 1) != 0 && ChercherCours(pere)) {
        // Only the lowest bit is cleared and the other print flags stay: 5 becomes 4. The father
        // must be the current course here, since both calls work on the current record.
        if (!ImpressionMonoBlocPossibleCoursCourant())
            FixerImpressionCoursCourant(uint8_t(ImpressionCoursCourant() & ~1u));
    }
    ChercherCours(courant);
}

// The checks after a change of length or frequency: a father's volatile sons when they have too many
// arrangements, a simple course's distribution mode when it no longer fits.
void VerifierModes()
{
    const TCours* h = TableCoursCourante();
    // Run this once the new length or frequency is written, and with the changed course current:
    // the number of arrangements is judged on the record as it now stands.
    if (h->Parente == ParenteCours::Pere && h->CoursFilsVolatiles && TropDeCombinaisonsCoursVolatils())
        FixerCoursFilsVolatilesCoursCourant(false);
    ValiderModeRepartitionCoursCourant();
}

void PersonnaliserFamille(const TCours& avant)
{
    // The kinship comes from the copy made by the caller before its changes. A son passes the mode
    // to its father, a father takes it itself, and a simple course has no family to mark.
    if (avant.Parente == ParenteCours::Fils)
        FixerModeRepartitionReelCours(avant.CoursPere, 5);
    else if (avant.Parente == ParenteCours::Pere)
        FixerModeRepartitionReelCoursCourant(5);
}

// The course's place in the week (a son's from its father's).
uint32_t PlaceAbsolue(const TCours& c)
{
    // Both fields are read before PlaceCours is asked about another course, because c can be the
    // shared record buffer itself. A son at place 2 of a father at place 30 stands at place 32 of
    // the week.
    const uint32_t place = c.Place, pere = c.CoursPere;
    if (c.Parente != ParenteCours::Fils)
        return place;
    return place + PlaceCours(pere);
}

// One course's frequency set on its modifiable weeks.
void AffecterFrequenceSurSemaines(uint8_t periode, uint8_t choixSemaine)
{
    TCours* h = TableCoursCourante();
    const TCours avant = *h;
    const S w = SemainesDuTraitement(RangDuCalendrier(h->Calendrier));
    // The run's weeks are expressed in the course's own calendar before the separation, since
    // courses of one selection may follow different calendars.
    const S d = DomaineSemainesCalendrier(w, h->Calendrier);
    // With no week in common nothing is separated, and the frequency is written on the course as
    // it stands.
    if (!d.EstVide())
        IsolerCoursSurSemaines(d);
    FixerPeriodeCoursCourant(periode);
    FixerChoixSemaineCoursCourant(choixSemaine);
    PersonnaliserFamille(avant);
    SignalerModificationCoursCourant();
}

} // namespace
} // namespace duree_frequence_cours

using namespace duree_frequence_cours;

// ---- Duration ----------------------------------------------------------------------------------------

bool TousCoursDeDuree(const std::vector<uint32_t>& cours, uint32_t duree)
{
    // A course that no longer exists does not count against the answer, and an empty list gives
    // true, so ModifierDureeCours starts no command for an empty selection.
    return std::all_of(cours.begin(), cours.end(),
                       [&](uint32_t c) { return !CoursExiste(c) || DureeCours(c) == duree; });
}

uint32_t DureeMaximaleCoursCourant()
{
    const TCours* h = TableCoursCourante();
    if (!h || CoursCourant() == 0)
        return 0;
    // A son may grow up to its father's end: in a father of 6 places, a son starting at 4 may last
    // 2. One that starts at or past that end keeps its present length as its limit.
    if (h->Parente == ParenteCours::Fils) {
        const uint32_t pere = DureeCours(h->CoursPere);
        return pere > h->Place ? pere - h->Place : h->Duree;
    }
    // An unplaced course meets no other course, so the length of a day is its only limit.
    if (!CoursEstPlace(*h))
        return PlacesParJour();
    const uint32_t cours = CoursCourant();
    const uint32_t debut = h->Place, periode = h->Periode, duree = std::max<uint32_t>(h->Duree, 1);
    const bool pere = h->Parente == ParenteCours::Pere;
    const S semaines = h->DomaineCours;
    const uint32_t placesParJour = PlacesParJour(), jour = debut / placesParJour;
    // With 20 places a day, a course at place 47 is on day 2 at offset 7, and the day ends before
    // place 60, which leaves it 13 places at most.
    const uint32_t finJour = (jour + 1) * placesParJour;
    // The placement's own map of the starts the course may not take (past the end of the day, on a hard
    // unavailability of the course or of its resources): the course grown by one place is its own length
    // started one place later. A father's sons keep their offsets, so only its closed places count.
    const TRecherchePlace carte(ContexteDeplacementsInstalle(), placesParJour, cours, semaines,
                                uint32_t(std::max(InfosBase().NombreJours, 1)));
    uint32_t maximum = h->Duree;
    // The course grows one place at a time from its present length and stops at the first
    // obstacle. The result is therefore never below the present length, even when the course
    // already stands in conflict.
    while (debut + maximum < finJour) {
        if (PlaceDansDemiJourneeFermee(debut + maximum))
            break;
        // The first comparison keeps the unsigned subtraction that follows from wrapping below
        // zero. For a course of 2 places tried at 3, the start looked up is its own offset plus 3
        // - 2, one place later.
        if (!pere && maximum + 1 >= duree &&
            carte.EstExclue(semaines, jour, debut % placesParJour + maximum + 1 - duree))
            break;
        TAnalyseurSuperposition analyseur(1);
        TOccupationCours o;
        o.Place = debut;
        o.Duree = maximum + 1;
        o.Periode = uint8_t(periode);
        o.Semaines = semaines;
        // A result other than 0 means that the grown course would meet something on its weeks, so
        // the last length that passed is kept.
        if (analyseur.Analyser(cours, o, MasqueDuree) != 0)
            break;
        ++maximum;
    }
    ChercherCours(cours);
    return maximum;
}

uint32_t DureeMinimaleCoursCourant()
{
    const TCours* h = TableCoursCourante();
    if (!h || CoursCourant() == 0 || h->Parente != ParenteCours::Pere)
        return 1;
    // The father must reach the end of its last session: sons at 0 lasting 2 and at 3 lasting 2
    // give a minimum of 5. A father without sons may go down to 1.
    uint32_t minimum = 1;
    for (uint32_t f : ListerCoursFils(CoursCourant()))
        minimum = std::max(minimum, PlaceRelative(f) + DureeCours(f));
    return minimum;
}

bool ConfirmerDepersonnalisationDuree(std::vector<uint32_t>& cours, uint32_t duree, int32_t decalage)
{
    // The fathers concerned are gathered first so that one single question covers them all, before
    // any of them is changed.
    std::vector<uint32_t> peres;
    for (uint32_t c : cours)
        if (DepersonnalisationNecessaire(c, duree, decalage))
            peres.push_back(c);
    if (peres.empty())
        return true;
    if (!DemanderDepersonnalisation(cours.size() == 1))
        return false;
    // A father whose de-personalisation fails is erased from the caller's list, and its length is
    // then left alone. The caller finds which ones went by comparing with a copy made before the
    // call.
    for (uint32_t pere : peres)
        if (!Depersonnaliser(pere))
            std::erase(cours, pere);
    return true;
}

bool ConfirmerDepersonnalisationCours(uint32_t cours, uint32_t duree, int32_t decalage)
{
    if (!DepersonnalisationNecessaire(cours, duree, decalage))
        return true;
    // The order matters: the father is touched only after a Yes.
    return DemanderDepersonnalisation(true) && Depersonnaliser(cours);
}

void AffecterDureeSurSemaines(uint32_t duree)
{
    TCours* h = TableCoursCourante();
    if (!h || CoursCourant() == 0 || h->StatutCours != StatutCours::Enseignement)
        return;
    // The weeks are limited both to the course's own and to those of the run, so the separated
    // part never takes in a week that the course does not occupy.
    const S w = SemainesCoursCourant() & SemainesDuTraitement(RangDuCalendrier(h->Calendrier));
    const S d = DomaineSemainesCalendrier(w, h->Calendrier);
    if (!d.EstVide())
        IsolerCoursSurSemaines(d);
    // Copied after the separation and before the write, because VerifierImpressionPere needs the
    // kinship and the father's number of this very course.
    const TCours avant = *h;
    // When the length is not written, the checks, the change signal and the column refresh are
    // skipped as well.
    if (!FixerDureeCoursCourant(duree))
        return;
    VerifierModes();
    VerifierImpressionPere(avant);
    SignalerModificationCoursCourant();
    MettreAJourClesSurColonnes({"ColCoursDuree", "ColCoursPeriodes", "ColCoursAlt"});
    MarquerRessourcesDuCoursCourantAMettreAJour();
}

bool AffecterDureeCoursCourant(uint32_t duree)
{
    TCours* h = TableCoursCourante();
    const uint32_t cours = CoursCourant();
    if (!h || cours == 0)
        return false;
    // A course that already has the length counts as done and not as refused, so it is not added
    // to the refusals. Below, the maximum is asked only for a longer length and the minimum only
    // for a shorter one.
    if (h->Duree == duree)
        return true;
    // A course that cannot take the length stays as it is, selected: the next length given applies to it.
    if (duree == 0 || (duree > h->Duree && duree > DureeMaximaleCoursCourant()) ||
        (duree < h->Duree && duree < DureeMinimaleCoursCourant())) {
        ChercherCours(cours);
        return false;
    }
    ChercherCours(cours);
    ContexteCours& principal = ContexteCoursCourant();
    // The course leaves the context with its old length and is filled in again at the end with the
    // new one, so that the context does not mix the two.
    RetirerCoursDuContexte(cours, false, principal, SemainesCourantes());
    ChercherCours(cours);
    ReinitialiserGrilles();
    // State, period, place and extraction flag are saved now because unplacing the course
    // overwrites them in the record, and they are needed to put it back as it was.
    const uint8_t etat = h->Etat, periode = h->Periode;
    const uint32_t place = h->Place;
    const bool extrait = h->EstExtrait != 0, etaitPlace = CoursEstPlace(*h);
    const TCours avant = *h;
    SortirDesGrilles(cours);
    // The length is changed while the course holds no place, so that the placement releases the
    // old length and later books the new one. An unplaced course skips both steps.
    if (etaitPlace)
        PlacerCoursCourantParCrochet(EtatCours::NonPlace, NONPLACE(), extrait, periode, SemainesCoursCourant());
    ChercherCours(cours);
    AffecterDureeSurSemaines(duree);
    PersonnaliserFamille(avant);
    if (etaitPlace) {
        // The saved state is given back, not a plain placed state, so a locked course is still
        // locked afterwards.
        PlacerCoursCourantParCrochet(etat, place, extrait, periode, SemainesCoursCourant());
        // Taken out of the grids above: it comes back at its place with its new length.
        if (const auto& remettre = CrochetsDesCommandesCours().RemettreCoursDansGrilles)
            remettre(cours);
    }
    ChercherCours(cours);
    MettreAJourClesSurColonnes({"ColCoursEtat"});
    MarquerRessourcesDuCoursCourantAMettreAJour();
    RemplirContexteRessourcesCours(cours, false, principal, SemainesCourantes());
    ChercherCours(cours);
    InvaliderDureesCours();
    return true;
}

void ModifierDureeCours(uint32_t duree)
{
    if (TousCoursDeDuree(SelectionDuree(), duree))
        return;
    TCommandeSurPeriodes c;
    // Returning false stops the command when the user says No. The fathers dropped by the
    // confirmation are also removed from the context's sorted list, so that the list being run and
    // the displayed selection agree.
    c.AvantTraitement = [duree](std::vector<uint32_t>& selection) {
        const std::vector<uint32_t> avant = selection;
        if (!ConfirmerDepersonnalisationDuree(selection, duree, 0))
            return false;
        for (uint32_t x : avant)
            if (std::find(selection.begin(), selection.end(), x) == selection.end())
                RetirerDeListeTriee(x, ContexteCoursCourant().Cours);
        return true;
    };
    c.Routine = [duree] { return AffecterDureeCoursCourant(duree); };
    c.Redessiner = true;
    ExecuterEnGardantLesRefus(c);
}

void ChoisirDureeCours()
{
    const auto& choisir = CrochetsDesCommandesCours().Choisir;
    TDemandeChoixCours d;
    d.Titre = TraduireCle("WinCoursDurees");
    d.TexteAnnuler = TraduireCle("WinAffCoursAnnuler");
    d.Colonnes = {{"1", 140}};
    // Each length as the list writes it ("1h00"), not as its count of places.
    for (uint32_t n = 1; n <= PlacesParJour(); ++n)
        d.Lignes.push_back({TOutilDuree::NombreDePasEnChaine(double(n))});
    TReponseChoixCours r;
    if (!choisir || !choisir(d, r) || r.Ligne <= 0)
        return;
    // The rows were built from 1 place upwards, so the row number is the length itself: the third
    // row gives 3 places. Zero or less means that nothing was chosen.
    ModifierDureeCours(uint32_t(r.Ligne));
    PreparerContexteCoursCourant(ContexteCoursCourant());
}

// ---- Frequency ---------------------------------------------------------------------------------------

bool TousCoursDeFrequence(const std::vector<uint32_t>& cours, uint8_t periode, uint8_t choixSemaine)
{
    if (!TableCoursCourante())
        return false;
    // A course that cannot be read counts as matching, so it does not cause a command to start on
    // its own.
    return std::all_of(cours.begin(), cours.end(), [&](uint32_t c) {
        TCours k{};
        return !LireCours(c, k) || (k.Periode == periode && k.ChoixSemaine == choixSemaine);
    });
}

bool ConflitCoursFils(const TypeDomaineHebdomadaire& semaines)
{
    TCours* h = TableCoursCourante();
    const uint32_t fils = CoursCourant();
    if (!h || fils == 0 || h->Parente != ParenteCours::Fils)
        return false;
    // The son's bounds and period are kept aside because the loop loads each brother into the same
    // record buffer.
    const uint32_t debut = h->Place, fin = h->Place + h->Duree;
    const uint8_t periode = h->Periode;
    bool conflit = false;
    for (uint32_t frere : ListerCoursFils(h->CoursPere)) {
        if (frere == fils || !ChercherCours(frere))
            continue;
        const TCours* f = TableCoursCourante();
        // The end is excluded: a son on places 0 and 1 and a brother starting at 2 do not overlap.
        const bool chevauche = f->Place < fin && debut < f->Place + f->Duree;
        // Period 0 and period 1 fall in opposite weeks and cannot meet, whereas a weekly brother
        // can meet either of them.
        const bool quinzainesOpposees = (periode == 0 && f->Periode == 1) || (periode == 1 && f->Periode == 0);
        if (chevauche && !quinzainesOpposees && CoursOntRessourceCommune(fils, frere, 0x1F, semaines)) {
            conflit = true;
            break;
        }
    }
    ChercherCours(fils);
    return conflit;
}

bool FrequencePossibleCoursCourant(uint8_t periode, const TypeDomaineHebdomadaire& semaines, bool pourPere)
{
    TCours* h = TableCoursCourante();
    const uint32_t cours = CoursCourant();
    if (!h || cours == 0 || h->StatutCours != StatutCours::Enseignement)
        return false;
    // At least one of the weeks must be of the kind asked, or the course would take place in none
    // of them.
    if ((semaines & SemainesDeGenre(GenreAlternanceDeFrequence(periode))).EstVide())
        return false;
    if (periode != PeriodeCours::SemaineAB && GenreFrequenceDeSemaines(semaines) == periode)
        return false;
    if (periode == h->Periode)
        return true;
    const bool place = CoursEstPlace(*h);
    // A fortnight without a fixed week is kept for unplaced courses: a placed one must say which
    // weeks it occupies.
    if (place && periode == PeriodeCours::SemaineQ)
        return false;
    if (h->Parente != ParenteCours::Pere) {
        const S y = semaines & h->DomainePotentiel;
        if (place && (y & SemainesDeGenre(GenreAlternanceDeFrequence(periode))).EstVide())
            return false;
        const uint8_t ancienne = h->Periode;
        // A weekly course can only give weeks up, so nothing new has to be checked. Neither has a
        // simple course that is not placed.
        if (ancienne == PeriodeCours::SemaineAB || !(h->Parente == ParenteCours::Fils || place))
            return true;
        // The weeks the course does not occupy yet: a course in week A is tested on the Q2 weeks,
        // one in week B on the Q1 weeks, and one without a fixed week on all of them.
        const uint8_t autre = ancienne == PeriodeCours::SemaineA   ? 2
                              : ancienne == PeriodeCours::SemaineB ? 1
                                                                   : 0;
        const S z = y & SemainesDeGenre(autre);
        if (h->Parente == ParenteCours::Fils) {
            // On its own, a son may change only under a weekly father. When the father itself
            // changes, this rule is lifted, since the sons follow it.
            if (!pourPere && PeriodeCoursDe(h->CoursPere) != PeriodeCours::SemaineAB)
                return false;
            if (ConflitCoursFils(z))
                return false;
        }
        if (place && !z.EstVide()) {
            TAnalyseurSuperposition analyseur(1);
            TOccupationCours o;
            o.Place = PlaceAbsolue(*h);
            o.Duree = h->Duree;
            // The weeks are already reduced to the newly occupied ones, so a weekly period lets
            // that week domain alone decide what is compared.
            o.Periode = PeriodeCours::SemaineAB;
            o.Semaines = z;
            const bool libre = analyseur.Analyser(cours, o, MasqueDuree) == 0;
            ChercherCours(cours);
            if (!libre)
                return false;
        }
        return true;
    }
    if (periode == PeriodeCours::SemaineAB && !place)
        return true;
    bool possible = true;
    for (uint32_t f : ListerCoursFils(cours)) {
        if (!ChercherCours(f))
            continue;
        // One refusing son is enough to refuse the father. Each son is tested only on the weeks it
        // shares with the request, and the call works on the son because it was just made current.
        if (!FrequencePossibleCoursCourant(periode, semaines & TableCoursCourante()->DomainePotentiel, true)) {
            possible = false;
            break;
        }
    }
    ChercherCours(cours);
    return possible;
}

void ReimposerAlternanceEffective()
{
    const uint32_t cours = CoursCourant();
    if (cours == 0)
        return;
    ImposerAlternanceCoursCourant(AlternanceEffectiveCoursCourant());
    ChercherCours(cours);
}

void ChangerFrequenceCoursCourant(uint8_t periode, uint8_t choixSemaine)
{
    TCours* h = TableCoursCourante();
    const uint32_t cours = CoursCourant();
    if (!h || cours == 0 || h->StatutCours != StatutCours::Enseignement)
        return;
    const uint32_t place = h->Place;
    const uint8_t etat = h->Etat;
    const bool extrait = h->EstExtrait != 0, etaitPlace = CoursEstPlace(*h);
    // An unplaced course that is not a son cannot hold Q1 or Q2: period 0 or 1 asked for it is
    // written as a fortnight without a fixed week. A placed course is first taken off its place,
    // on its old period.
    if (etaitPlace)
        PlacerCoursCourantParCrochet(EtatCours::NonPlace, NONPLACE(), extrait, h->Periode, SemainesCoursCourant());
    else if (h->Parente != ParenteCours::Fils && periode != PeriodeCours::SemaineAB)
        periode = PeriodeCours::SemaineQ;
    ChercherCours(cours);
    const TCours avant = *h;
    AffecterFrequenceSurSemaines(periode, choixSemaine);
    if (TableCoursCourante()->Parente == ParenteCours::Pere) {
        // Sons always need a definite week: under a father without a fixed fortnight they are
        // written in week A, otherwise they take the father's period.
        const uint8_t pourFils = periode == PeriodeCours::SemaineQ ? PeriodeCours::SemaineA : periode;
        ParcourirCoursFilsDuCoursCourant([&] {
            AffecterFrequenceSurSemaines(pourFils, choixSemaine);
            return 0;
        });
    }
    ChercherCours(cours);
    // Checked after the sons are written, because the arrangements of a father depend on them.
    VerifierModes();
    if (etaitPlace)
        PlacerCoursCourantParCrochet(etat, place, extrait, periode, SemainesCoursCourant());
    ChercherCours(cours);
    ReimposerAlternanceEffective();
    MettreAJourClesSurColonnes({"ColCoursPeriodes", "ColCoursFrequence", "ColCoursAlt"});
    MarquerRessourcesDuCoursCourantAMettreAJour();
    VerifierImpressionPere(avant);
    InvaliderDureesCours();
}

uint8_t FrequenceSurDemiGrille(uint32_t cours, uint8_t demi)
{
    return SurCours(cours, demi, [demi] {
        // Read before the test, which may load other courses into the shared record.
        const uint8_t propre = TableCoursCourante()->Periode;
        return FrequencePossibleCoursCourant(demi, SemainesCoursCourant()) ? demi : propre;
    });
}

bool AffecterFrequenceCoursCourant(uint8_t periode, uint8_t choixSemaine)
{
    TCours* h = TableCoursCourante();
    const uint32_t cours = CoursCourant();
    if (!h || cours == 0)
        return false;
    // A course locked at its place is refused unless the preference allows locked courses to move.
    if (!PreferencesUtilisateur().DeplacerCoursVerrouilles && h->Etat == EtatCours::Impose)
        return false;
    // A course that does not take the frequency stays as it is, selected, as for the length.
    const uint8_t ancienne = h->Periode;
    // Says whether there is anything to change. A course without a fixed fortnight may become
    // weekly, or take another week choice; asked for period 0 with the same week choice, it counts
    // as unchanged and the routine returns false.
    const bool change = (ancienne < PeriodeCours::SemaineQ && ancienne != periode) ||
                        (ancienne == PeriodeCours::SemaineQ && periode == PeriodeCours::SemaineAB) ||
                        choixSemaine != h->ChoixSemaine;
    const bool possible = change && FrequencePossibleCoursCourant(periode, SemainesCoursCourant());
    ChercherCours(cours);
    if (!possible)
        return false;
    ContexteCours& principal = ContexteCoursCourant();
    // Same order as for the length: out of the context and the grids with the old weeks, changed,
    // then filled in again with the new ones.
    RetirerCoursDuContexte(cours, false, principal, SemainesCourantes());
    ChercherCours(cours);
    ReinitialiserGrilles();
    SortirDesGrilles(cours);
    ChangerFrequenceCoursCourant(periode, choixSemaine);
    RemplirContexteRessourcesCours(cours, false, principal, SemainesCourantes());
    ChercherCours(cours);
    return true;
}

void ModifierFrequenceCours(uint8_t periode, uint8_t choixSemaine)
{
    if (TousCoursDeFrequence(SelectionDuree(), periode, choixSemaine))
        return;
    TCommandeSurPeriodes c;
    c.Routine = [periode, choixSemaine] { return AffecterFrequenceCoursCourant(periode, choixSemaine); };
    c.Redessiner = true;
    ExecuterEnGardantLesRefus(c);
}

std::vector<TLigneFrequence> LignesFrequence(bool tousPlaces)
{
    // The order must stay that of the labels built in ChoisirFrequenceCours, since the chosen row
    // number indexes this list directly.
    if (tousPlaces)
        return {{2, 3}, {0, 3}, {1, 3}, {0, 1}, {1, 2}};
    return {{2, 3}, {3, 3}, {0, 1}, {1, 2}};
}

void ChoisirFrequenceCours()
{
    TCours* h = TableCoursCourante();
    if (!h)
        return;
    bool tousPlaces = true;
    {
        XiPositionGuard garde(h);
        // A place equal to or above the number of places in a week is no real place, so one such
        // course is enough to switch to the shorter list.
        const uint32_t nonPlace = uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0));
        for (uint32_t c : SelectionDuree())
            if (XiLireArticle(h, c) && h->Place >= nonPlace) {
                tousPlaces = false;
                break;
            }
    }
    const std::vector<TLigneFrequence> lignes = LignesFrequence(tousPlaces);
    TDemandeChoixCours d;
    d.Titre = TraduireCle("WinCoursPeriode");
    d.TexteAnnuler = TraduireCle("WinAffCoursAnnuler");
    d.Colonnes = {{"1", 210}};
    const std::string a = TraduireCle("FicCoursSemaineEspaceA"), b = TraduireCle("FicCoursSemaineEspaceB");
    if (tousPlaces)
        d.Lignes = {{TraduireCle("FicCoursHebdomadaire")},
                    {"Q1 " + TraduireCle("FicCoursEnQuinzaine")},
                    {"Q2 " + TraduireCle("FicCoursEnQuinzaine")},
                    {"Q1 " + a},
                    {"Q2 " + b}};
    else
        d.Lignes = {{TraduireCle("FicCoursHebdomadaire")}, {TraduireCle("FicCoursQuinzaine")}, {"Q1 " + a}, {"Q2 " + b}};
    TReponseChoixCours r;
    const auto& choisir = CrochetsDesCommandesCours().Choisir;
    if (!choisir || !choisir(d, r) || r.Ligne <= 0 || size_t(r.Ligne) > lignes.size())
        return;
    // Rows count from 1. When some course is unplaced, the third row gives period 0 with week
    // choice 1. The bound tested above keeps the index inside the list.
    const TLigneFrequence& choisie = lignes[size_t(r.Ligne) - 1];
    ModifierFrequenceCours(choisie.Periode, choisie.ChoixSemaine);
    PreparerContexteCoursCourant(ContexteCoursCourant());
    MettreAJourClesSurColonnes({"ColCoursFrequence"});
    if (const auto& actualiser = CrochetsDesCommandesCours().ActualiserListe)
        actualiser(true);
}
