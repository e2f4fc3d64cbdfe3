#pragma once

// The solver's state that the placement's context holds: the choice of method and the counters of the
// automatic run, the search state of the failure solver and its journal of moves, the level keeper of the
// searches and the values of a run of the failure solver and the optimisation; and the state of the
// optimisation passes and of the optimiser by levels (placement/optimiser), which the context holds too.

#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"

#include <any>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The failure solver's choice of method, which the run forces to the advanced method at its first level
// around each integrated solving and puts back afterwards.
struct TChoixResoluteur {
    bool MethodeAvancee = false;
    uint8_t NiveauMethodeAvancee = 0; // 0 first level, 2 second, 1 third
};

// The progress counters of a run: courses of status 0 in the period, simple and complex, per state.
struct TCompteursCalcul {
    uint32_t TotalExtraits = 0;
    uint32_t ResteExtraits = 0;
    std::array<uint32_t, 5> Tous{};
    std::array<uint32_t, 5> Extraits{};
    bool OptimisationDemandee = false;
    uint32_t Seuil1 = 0, Seuil2 = 0;
};

// The most courses a place of the N-moves results names.
constexpr uint32_t CoursParResultatMax = 20;

// The courses taken out of one place by the solution recorded there (mode 3).
struct TResultatPlace {
    uint8_t Nombre = 0;
    std::array<uint32_t, CoursParResultatMax> Cours{};
};

// The searches of a failure that ended without a solution, by the course they place and a key of what
// surrounds it (the two courses placed just before, the moves that left it its places, and the courses
// waiting behind it), with the shallowest depth at which it failed: met again at that depth or deeper in the
// same failure's search, the search gives it up at once. A fixed table cleared by a stamp, so that marking
// and looking up allocate nothing.
class TEchecsConnus {
public:
    struct Echec {
        uint32_t Tampon = 0, Cours = 0, Precedent = 0, Profondeur = 0, Bloquant = 0;
        bool ProfondeurAtteinte = false;
    };
    // A new failure's search: what the last one learnt holds no more.
    void Commencer();
    // The failure's search is over: nothing is kept or found until the next one starts.
    void Terminer() { FActif = false; }
    const Echec* Chercher(uint32_t cours, uint32_t precedent) const;
    void Noter(uint32_t cours, uint32_t precedent, uint32_t profondeur, uint32_t bloquant, bool profondeurAtteinte);

private:
    static constexpr size_t Taille = size_t{1} << 14;
    size_t Indice(uint32_t cours, uint32_t precedent) const;
    std::vector<Echec> FEchecs;
    uint32_t FTampon = 0;
    bool FActif = false;
};

// The solver's state of a base.
struct TEtatRecherche {
    uint8_t ModeRecherche = 0;
    // A search call ran at the depth limit of the pass.
    bool ProfondeurAtteinte = false;
    // A save of the base is due (the solver windows' timer raises it every 30 minutes).
    bool SauvegardeDue = false;
    uint32_t NombreEchecs = 0;
    // The options of the solver window, the optimisation window and place-and-arrange: fixed courses may
    // move. A run copies one into ContextePlacement().Resolution.DeplacerCoursFixes.
    bool DeplacerFixesResoluteur = false;
    bool DeplacerFixesOptimisation = false;
    bool DeplacerFixesPlacerAmenager = false;
    // The family heads of the courses placed or taken off by the run, sorted.
    std::vector<uint32_t> FamillesModifiees;
    // The range of starts of a search in range mode and the last place the position found covers.
    uint32_t PremierePlacePlage = 0, DernierePlacePlage = 0, FinPlaceTrouvee = 0;
    // Mode 3: the number of moves, and per place the solutions of N moves found, week A and week B.
    uint32_t NombreDeplacementsMax = 0;
    std::array<std::vector<TResultatPlace>, 2> Resultats;
    // The failure solver's searches known to fail in the failure's search under way, and the two courses the
    // next call follows (the last placed just before it).
    TEchecsConnus EchecsConnus;
    uint32_t CoursPrecedent = 0, CoursAvantPrecedent = 0;
};

// One course as it stood before the search first touched it.
struct TNoteDeplacement {
    uint32_t Cours = 0;
    uint32_t Place = 0; // the places of the week when unplaced
    uint8_t Etat = 0;
    uint8_t Periode = 0;
    TypeDomaineHebdomadaire Semaines{}; // placed weeks when placed, else its potential weeks
    std::string Arrangement;            // a father with volatile sons: its sons' arrangement
};

// The journal of moves: one note per course touched, sorted on the course, found by bisection.
class TJournalDeplacements {
public:
    const TNoteDeplacement* Chercher(uint32_t cours) const;
    TNoteDeplacement* Chercher(uint32_t cours);
    // The first note of a course stays: a second touch notes nothing.
    void Noter(TNoteDeplacement note);
    bool Supprimer(uint32_t cours);
    size_t Nombre() const { return FNotes.size(); }
    void Vider() { FNotes.clear(); }
    void Reserver(size_t notes) { FNotes.reserve(notes); }

private:
    std::vector<TNoteDeplacement> FNotes;
};

// The levels of the searches (0 to 11), each a counter (the depth limit of its current pass) and the
// time (in days) its last pass started. Levels 1 and 2 optimise from the optimisation window, 4 and 5 from
// the criteria window, 3 solves every failure, 7 one failure, 6 places and arranges, 10 searches a place in
// N moves, 11 belongs to the optimiser by levels and the study-hall minimiser; the others to the councils.
class TNiveauDeResolutionOptimisation {
public:
    static constexpr int32_t NombreNiveaux = 12;
    static constexpr std::array<uint32_t, NombreNiveaux> Initiaux = {0, 1, 1, 3, 1, 1, 1, 3, 3, 4, 1, 1};
    static constexpr double DureeReprise = 7; // days

    TNiveauDeResolutionOptimisation();

    // The counter of the current level.
    uint32_t Niveau() const { return FCompteurs[FNiveau]; }
    uint8_t NiveauCourant() const { return FNiveau; }
    // The level becomes current: resumable, its time renewed; otherwise back to its first counter. Gives
    // the passes already done; with `decrementer` the counter is then lowered by one when above 0, so the
    // next PasseSuivante brings it back and a resumed run repeats its last pass.
    uint32_t Commencer(int32_t niveau, bool decrementer);
    // The counter above the first one, else 0.
    uint32_t PassesFaites(int32_t niveau) const;
    void Reinitialiser(int32_t niveau);
    // Only levels 1, 2, 3 and 11, above their first counter and started less than 7 days ago.
    bool Reprenable(int32_t niveau) const;
    // The current level one deeper, its time stamped now.
    void PasseSuivante();
    void Terminer() { FNiveau = 0; }
    void ToutReinitialiser();

    // The clock, in days; tests put their own.
    std::function<double()> Maintenant;

private:
    static bool Valide(int32_t niveau) { return niveau >= 0 && niveau < NombreNiveaux; }
    uint8_t FNiveau = 0;
    std::array<uint32_t, NombreNiveaux> FCompteurs{};
    std::array<double, NombreNiveaux> FDebuts{};
};

// The values of a run of the failure solver and the optimisation. The extended search and the use of
// relaxations are the solver's choice of method (the context's Choix), the integrated solver's depth is
// the calculation's (its Calcul).
struct TEtatResolution {
    bool PasseSupplementaire = false;   // a further pass may succeed
    bool OptimiserProfesseurs = true;   // the teachers' timetables rather than the classes'
    bool PlacerEtAmenagerEnCours = false;
    bool CoursPlacesCandidats = true;   // the automatic placement's pass takes placed courses too
    bool OptimisationEnCours = false;
    bool MesureOptimisation = false;    // meaningful once the reference measures are taken
    int32_t PerteQualiteToleree = 0;    // per cent
    bool DeplacerCoursFixes = false;    // the solver's copy of its window's option
    TListeCardinaux CoursEnEchec;       // of the pass
    TListeCardinaux CoursDeplaces;
};

// ---- The optimisers' state ----

// The quality of one genre's timetables (teachers, or classes with their parts), from the statistics.
struct TFiguresQualite {
    uint32_t DemiJourneesLibres = 0;
    uint32_t CoursIsoles = 0;
    uint32_t DureeTrous = 0;       // in places: the next two together
    uint32_t DureeTrousHeures = 0; // each gap cut down to whole hours
    uint32_t DureeTrousReste = 0;
    uint32_t NombreTrous = 0;
    uint32_t NombreTrousLongs = 0; // over half an hour
    bool operator==(const TFiguresQualite&) const = default;
};

// The optimisation passes' state; the genre optimised, the tolerated loss, the priorities and
// whether the optimisation window runs are those of the context's Resolution and Fenetres.Optimisation.
struct TEtatOptimisation {
    // The failed and unplaced courses make less than 3 per cent of the courses.
    bool EchecsRares = false;
    // Taken by PreparerResolution(true): the optimised genre's and the controlled genre's.
    TFiguresQualite ReferenceOptimisee, ReferenceControlee;
    // Taken before each course is tried.
    TFiguresQualite CouranteOptimisee, CouranteControlee;
    // The last run: passes made and courses moved.
    uint32_t Passes = 0;
    uint32_t Deplacements = 0;
    // Quality checks made since the run began.
    uint64_t Essais = 0;
};

// One pass of a run, for the progress and the measures.
struct TBilanPasse {
    uint32_t Niveau = 0;
    uint32_t CoursEssayes = 0;
    uint32_t Ameliorations = 0;
    double Secondes = 0;
    double SecondesProcesseur = 0; // of the process
};

// The optimiser by levels' state of a run.
struct TEtatOptimiseur {
    // A search reached the depth of the pass, or a course was improved: a further pass may help.
    bool AmeliorationPossible = false;
    // The stop seen once stays seen until the run ends.
    bool Arret = false;
    uint32_t Passe = 0;
    std::vector<TBilanPasse> Passes;
};

// ---- What the solver's windows remember (EtatFenetresSolveur) ----

// The pedagogical weights display (its selections are those of the weights model, WinPoidsMa).
struct TEtatFichePoidsMatieres {
    bool AffichageEntre = false; // between its Entrer and its Sortir
};

// The optimisation window: the order in which the comparison of two timetables looks at the measures
// (0 free half-days, 1 gaps, 2 isolated courses), and a save of the base due during a run.
struct TEtatFicheOptimisation {
    std::array<uint8_t, 3> OrdrePriorites = {0, 1, 2};
    bool SauvegardePeriodique = false;
};

// The results window: the text in front of the origin base's name, and the wish to run the automatic
// placement again once it has closed.
struct TEtatFicheResultats {
    std::string PrefixeBaseOrigine;
    bool Relancer = false;
};

// The classes-without-lessons display: its settings when it was last left.
struct TReglagesAffClasseLibre {
    bool Memorise = false;
    int32_t Semaine = 0;
    uint8_t OptionsCours = 0;  // 1 courses not replaced, 2 study halls, 4 places without course
    uint8_t OptionsPlages = 0; // 1 start and end, 2 unavailabilities, 4 half-board
    bool operator==(const TReglagesAffClasseLibre&) const = default;
};

// The four windows' state, as a context holds it; and, of types the solver does not know, each empty until
// its unit first keeps it: the settings of two windows of the interface (placement/ui: the study-hall
// minimiser's, TReglagesMinimiseurPermanence, and the display of the students in study hall's,
// TReglagesPermanenceEleve), and the results' state (placement/results: the multi-calculation's criteria,
// TCriteresMultiCalcul, its series under way, TEtatMultiCalcul, and the table of results with its file,
// TResultatsCalcul).
struct TEtatFenetresSolveur {
    TEtatFichePoidsMatieres PoidsMatieres;
    TEtatFicheOptimisation Optimisation;
    TEtatFicheResultats Resultats;
    TReglagesAffClasseLibre AffClasseLibre;
    std::any ReglagesMinimiseurPermanence;
    std::any ReglagesPermanenceEleve;
    std::any CriteresMultiCalcul;
    std::any SerieMultiCalcul;
    std::any ResultatsCalcul;
};
