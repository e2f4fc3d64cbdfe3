#pragma once

// The failure solver: a course that found no place is placed by taking the courses in its way out,
// putting it in the freed place and placing them again elsewhere, each possibly moving further courses.
// The depth of the chain grows by one level per pass over the failures, so short chains come first.
// Every course is noted in a journal before it is touched, so a failed branch is undone whole. The same
// search serves the search of a place reachable in N moves (mode 3).

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"
#include "placement/solver/EtatSolveur.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TCousinsGardes;
class TJeuDeContraintesCours;
class TRecherchePlace;
struct TBornesRecherche;
struct TypeDiagnostics;
struct TContextePlacement;

namespace ModeRecherche {
constexpr uint8_t Echecs = 1, Optimisation = 2, EnNDeplacements = 3;
}

// The course noted (nothing when it is already); it is left the current record.
void NoterCours(TContextePlacement& contexte, uint32_t cours);
// The course put back as its note says, the note deleted, the course left current; false without a note.
bool RestaurerCours(TContextePlacement& contexte, uint32_t cours);
// The same for each course of the list; the course table's position is kept.
void NoterListe(TContextePlacement& contexte, const std::vector<uint32_t>& liste);
void RestaurerListe(TContextePlacement& contexte, const std::vector<uint32_t>& liste);

// A fixed-seed generator for the failure searches, so that two runs on the same base move the same courses.
struct TAleaRecherche {
    uint64_t Etat;
    uint32_t Suivant()
    {
        Etat ^= Etat << 13;
        Etat ^= Etat >> 7;
        Etat ^= Etat << 17;
        return uint32_t(Etat >> 32);
    }
    uint32_t Moins(uint32_t n) { return n == 0 ? 0 : Suivant() % n; }
};

// What a run of the failure solver or of the optimiser holds from its start to every exit: the log of
// moved courses open (each course stamped changed when it closes), the normal set in calculation mode,
// then its mode and the fixed courses' option put back. The normal set must exist.
class TGardeModeCalcul {
public:
    explicit TGardeModeCalcul(TContextePlacement& contexte);
    ~TGardeModeCalcul();
    TGardeModeCalcul(const TGardeModeCalcul&) = delete;
    TGardeModeCalcul& operator=(const TGardeModeCalcul&) = delete;

private:
    TContextePlacement& Contexte;
    bool Journal;
    bool ModeCalcul;
    TJeuDeContraintesCours& Jeu;
    TEtatResolution& Resolution;
};

// What a run of passes over the courses (the failure passes, the optimisation passes, the optimiser by
// levels) holds from its start to every exit: the course table's position, the search mode, the changed
// families emptied, the timetable's recalculation suspended, the relaxation set off when asked, the
// violations' summary of the relaxation set built for the weeks, the evaluation figures kept when asked.
// On exit the summary is freed, the relaxation set put back, the levels ended, the lists of the moved and
// the failed courses emptied, the changed families handed over and the journal emptied. The course table
// and the levels must exist.
class TPassesEnCours {
public:
    struct TOptions {
        bool SansAssouplissements = false;
        // Placing a course changes none of what the figures of an evaluation read.
        bool GarderFigures = false;
    };
    TPassesEnCours(TContextePlacement& contexte, uint8_t mode, const TypeDomaineHebdomadaire& semaines,
                   TOptions options);
    ~TPassesEnCours();
    TPassesEnCours(const TPassesEnCours&) = delete;
    TPassesEnCours& operator=(const TPassesEnCours&) = delete;

    TNiveauDeResolutionOptimisation& Niveaux() { return FNiveaux; }

private:
    struct TGardes;
    TContextePlacement& FContexte;
    TNiveauDeResolutionOptimisation& FNiveaux;
    std::unique_ptr<TGardes> FGardes;
    bool FAssouplissementsActifs = false;
    bool FAssouplissementsCoupes = false;
    bool FResume = false;
};

// The failure passes over the failed courses of the calculation (the given one alone when not 0), at
// most `maximumPasses` passes (0 for no maximum); true when every course handled was placed.
bool ResoudreEchecs(TContextePlacement& contexte, const TypeDomaineHebdomadaire& semaines, uint32_t cours,
                    uint32_t maximumPasses);
// false: counts the failed courses of the calculation into NombreEchecs and clears their failure reason;
// true: takes the reference quality figures, and the next ResoudreEchecs optimises.
void PreparerResolution(TContextePlacement& contexte, bool optimisation);
bool ResoudreEchecsParPasses(TContextePlacement& contexte, const TypeDomaineHebdomadaire& semaines, uint32_t cours,
                             uint32_t maximumPasses);

// The recursive search: places the last course of the list (taken out and put back at its end). After
// a success outside mode 3 and range mode the list also holds every course the chain moved.
bool ChercherSolution(TContextePlacement& contexte, uint32_t profondeur, std::vector<uint32_t>& liste, bool modePlage,
                      std::vector<uint32_t>& coursBloques, uint32_t& nombreDeplacements, uint32_t& coursBloquant,
                      const TypeDomaineHebdomadaire& semaines);

// Mode 3 for the course given: a place reachable by moving at most NombreDeplacementsMax courses.
// The base's ignored kinds and the caller's current record are put back on every exit.
bool ChercherPlaceEnNDeplacements(TContextePlacement& contexte, uint32_t cours, const TypeDomaineHebdomadaire& semaines);

// Place-and-arrange: the course put at the place and period given (the places of the week for any place),
// the courses in its way placed again elsewhere, level by level up to 10. A given place that a hard
// unavailability, a closed period or the end of the day forbids gives no solution. True when placed.
bool PlacerEtAmenagerCours(TContextePlacement& contexte, uint32_t cours, uint32_t place, uint8_t periode,
                           const TypeDomaineHebdomadaire& semaines);
// What place-and-arrange shows in its window while it runs: the level searched (the gauge emptied), the
// gauge reset to a maximum, then advanced. Each call is also when the window takes its stop button.
struct CrochetsSuiviAmenagement {
    std::function<void(uint32_t niveau)> Niveau;
    VOK_PAR_INTERFACE(Niveau, "placement/ui/FenetresPlacement", "la fenêtre du placement avec aménagement");
    std::function<void(int32_t maximum)> RemettreJauge;
    VOK_PAR_INTERFACE(RemettreJauge, "placement/ui/FenetresPlacement", "la fenêtre du placement avec aménagement");
    std::function<void(int32_t pas)> AvancerJauge;
    VOK_PAR_INTERFACE(AvancerJauge, "placement/ui/FenetresPlacement", "la fenêtre du placement avec aménagement");
};
VOK_CROCHETS(CrochetsSuiviAmenagement, Niveau, RemettreJauge, AvancerJauge);
CrochetsSuiviAmenagement& CrochetsDuSuiviAmenagement();
// The recursive search of place-and-arrange for the course; the waiting list holds the courses taken out
// and still to place again. The caller's current record is put back.
bool ChercherAmenagement(TContextePlacement& contexte, uint32_t cours, std::vector<uint32_t> attente,
                         uint32_t profondeur, uint32_t place, const TypeDomaineHebdomadaire& semaines,
                         uint8_t periode);
// The courses in the way may all move (at most 4 at depth 1, 3 deeper; an imposed one only at depth 1 with
// "Ne pas dépositionner les cours verrouillés" off; none locked for the weeks nor moved earlier in the
// chain): they are then noted in the journal.
bool VerifierEtNoterGenants(TContextePlacement& contexte, const std::vector<uint32_t>& genants, uint32_t profondeur,
                            const TypeDomaineHebdomadaire& semaines);

// The course may not move for these weeks: moving it would move it in weeks outside them. The course is
// left the current record.
bool CoursVerrouilleHorsPeriode(TContextePlacement& contexte, uint32_t cours, const TypeDomaineHebdomadaire& semaines);

// The threshold of the failure reasons that count as analysed: those written by the analysis or the
// solver.
constexpr uint8_t SeuilRaisonEchecAnalysee = 1;

// The failure reason of a course no search can place.
constexpr uint8_t RaisonAucuneSolution = 9;

// What the failure passes show in the windows built after the solver.
struct CrochetsResolution {
    // The solver window: its counters (failures at the start, failures now, courses to treat, treated,
    // without solution) and the pass under way. Empty: nothing shown.
    std::function<void(uint32_t initiaux, uint32_t courants, uint32_t aTraiter, uint32_t traites,
                       uint32_t sansSolution)>
        AfficherCompteurs;
        VOK_PAR_INTERFACE(AfficherCompteurs, "placement/ui/FicSolut", "l'interface (FicSolut)");
    std::function<void(uint32_t passe)> AfficherPasse;
    VOK_PAR_INTERFACE(AfficherPasse, "placement/ui/FicSolut", "l'interface (FicSolut)");
    // The calculation dialog, for one course: the pass over the maximum, then its time gauge filled.
    // Empty: nothing shown.
    std::function<void(uint32_t passe, uint32_t maximum)> AfficherPasseCalcul;
    VOK_PAR_INTERFACE(AfficherPasseCalcul, "placement/ui/FicCalcu", "l'interface (FicCalcu)");
    std::function<void()> RemplirJaugeCalcul;
    VOK_PAR_INTERFACE(RemplirJaugeCalcul, "placement/ui/FicCalcu", "l'interface (FicCalcu)");
    // The family heads of the courses a run placed or took off, handed to the course model, which brings
    // each father and its sons back in line after the moves. Empty: nothing to bring in line.
    std::function<bool(const std::vector<uint32_t>& tetes)> RemettreFamilles;
    // The optimisation passes, a library above the solver (optimiser/OptimisationPasses): the reference
    // figures measured before a run, whether a trial's timetable is good enough to keep, and the passes over
    // the placed courses. Empty: no optimisation, and no trial kept in its mode.
    std::function<void(TContextePlacement& contexte)> PreparerOptimisation;
    std::function<bool(TContextePlacement& contexte)> QualiteAcceptable;
    std::function<void(TContextePlacement& contexte, const TypeDomaineHebdomadaire& semaines)> OptimiserParPasses;
    // The search by ejections (solver/RechercheEjections, the light search of solver/RechercheConflits before
    // it), run after the first pass over what it left (a list's failures met the light search before the
    // pass too, below): the
    // courses of the list placed within the weeks, the list left with those it could not place; it ends after
    // that many steps without progress, and shows the courses still to place through the last argument.
    // Empty: the passes go deeper instead.
    std::function<void(TContextePlacement& contexte, std::vector<uint32_t>& aPlacer,
                       const TypeDomaineHebdomadaire& semaines, uint32_t pasSansProgres,
                       const std::function<void(uint32_t restants)>& suivi)>
        PlacerParEjections;
    // The light search of the whole timetable alone (solver/RechercheConflits), run over a list of failures
    // before its first pass: it places most of them at once, the pass and the ejections take the rest. Same
    // arguments. Empty: the first pass takes them all.
    std::function<void(TContextePlacement& contexte, std::vector<uint32_t>& aPlacer,
                       const TypeDomaineHebdomadaire& semaines, uint32_t pasSansProgres,
                       const std::function<void(uint32_t restants)>& suivi)>
        PlacerParConflits;
};
VOK_CROCHETS(CrochetsResolution, AfficherCompteurs, AfficherPasse, AfficherPasseCalcul, RemplirJaugeCalcul,
             RemettreFamilles, PreparerOptimisation, QualiteAcceptable, OptimiserParPasses, PlacerParEjections,
             PlacerParConflits);
CrochetsResolution& CrochetsDeLaResolution();
// The run's changed families handed over (RemettreFamilles) and forgotten; never throws, since runs call it
// on their way out.
void RemettreFamillesModifiees(TContextePlacement& contexte) noexcept;

void InscrireResolutionEchecs(TContextePlacement& contexte);

// ---- What the optimiser by levels shares with the search ----

// Room for the searches of the courses in the way (the overlap analyser, the lists of resources and of
// rooms' occupants, the journal and the modified families) within the base's bounds, before a run.
void PreparerRecherchesPlaces(TContextePlacement& contexte, const TBornesRecherche& bornes);
// The occupants of the place that must leave for the course to go there (family heads, sorted, in
// `genants`); true when the place is given up: more than `limite`, or one may not move (imposed, locked
// outside the weeks, failed in the pass or already moved), whose overlapping starts the map then excludes.
// With `cousins`, the walk of the course's cousins is kept there for the next place of the same search.
bool ChercherCoursGenantsALaPlace(TContextePlacement& contexte, std::vector<uint32_t>& genants, TRecherchePlace& carte,
                                  uint32_t cours, uint32_t place, uint8_t periode,
                                  const TypeDomaineHebdomadaire& semaines, uint32_t duree, uint32_t limite,
                                  uint32_t engages, TCousinsGardes* cousins = nullptr);
// The accomplices of the place at level 1 (by place) or 2 (by day): the course, its hindering courses off,
// is evaluated there in diagnostic mode with the violations of the place gathered; when it is forbidden
// only by accomplice kinds, the combinations of the accomplices within the budget left are tried in their
// order, and the first whose courses may all move (not imposed, locked outside the weeks, failed in the
// pass, already moved nor, by day, in `bloquesJour`) is noted in the journal, taken off, added to the moved
// courses and merged into the hindering courses. A refused course excludes the place for its weeks. True
// when a combination joined.
bool AjouterComplices(TContextePlacement& contexte, std::vector<uint32_t>& genants, uint32_t cours, uint32_t place,
                      uint8_t periode, const TypeDomaineHebdomadaire& semainesPeriode,
                      const TypeDomaineHebdomadaire& semaines, uint32_t budget, uint8_t niveau,
                      const std::vector<uint32_t>& bloquesJour, TypeDiagnostics ignores, TRecherchePlace& carte);
// The places of a day of the open base (at least 1), and the weeks of a period within the weeks: 0 weeks A,
// 1 weeks B, 2 every week of the year.
uint32_t PlacesParJourResolutionEchecs();
TypeDomaineHebdomadaire SemainesDePeriodeResolution(uint8_t periode, const TypeDomaineHebdomadaire& semaines);
// The course put at the place (its family noted as changed), left the current record; true when it stands
// there.
bool PoserCours(TContextePlacement& contexte, uint32_t cours, uint8_t etat, uint32_t place, uint8_t periode,
                const TypeDomaineHebdomadaire& semaines);
// The course taken off for the weeks, failed or unplaced, left the current record.
void DeposerCours(TContextePlacement& contexte, uint32_t cours, uint8_t etat, const TypeDomaineHebdomadaire& semaines);
// The courses of the list still placed taken off for the weeks; the course table's position is kept.
void DeposerCoursGenants(TContextePlacement& contexte, const std::vector<uint32_t>& genants,
                         const TypeDomaineHebdomadaire& semaines);
// A father with volatile sons takes this arrangement of its sons at the place.
void DonnerArrangementPlace(TContextePlacement& contexte, uint32_t pere, const std::string& arrangement, uint32_t place,
                            uint8_t periode);
// The arrangement of the place taken from the texts of both periods an evaluation left (one per place of the
// week), as the search gives it.
void DonnerArrangementPlaceDesTextes(TContextePlacement& contexte, uint32_t pere, const std::string (&textes)[2],
                                     uint32_t place, uint8_t periode, size_t placesSemaine);
// A modified base with a name of its own saved when a save is due (SauvegardeDue, then cleared).
void SauvegarderBaseSiDue(TContextePlacement& contexte);
