// The placement on the generated schools (a collège of about 500 courses, lycées of about 1,000 and
// 2,000, a collège of about 900 cut into parts; seed 2026): one warm pass of the evaluation of every course
// with the other courses at their hidden places, counting the allocations of the pass; the automatic run over
// the whole school, from no course placed: courses to place, placed and left unplaced, time, peak memory, the
// record engine's reads per evaluation and their share of the run (and on the collège cut into parts the same
// run with the parts' grouping weighing nothing); the same run
// followed by the failure solver over every failure left, with a walk of the result that tells whether a
// hard constraint is broken; the failure solver on 20 failures made on the lycée of about 1,000; and one
// optimisation pass of the teachers' timetables on that lycée once placed. On the three tight schools
// (EcoleSerree), in one run each: the automatic run alone, the failure solver after it, and the run with
// the integrated solving of the calculation dialog at 2 passes. On the 1,855-course lycée and the collège cut
// into parts, the courses run + solver leaves set against the school's hidden timetable (EchecsRestants).
#include "datafile/Xi.h"
#include "datafile/XiLectures.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/Disponibilites.h"
#include "model/records/WinRelationCoursRessource.h"
#include "datafile/CadreTables.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/model/ContraintesMatieres.h"
#include "placement/model/ContraintesCumulDemiJournees.h"
#include "placement/model/ContexteContraintesCours.h"
#include "placement/moves/WinCousi.h"
#include "model/courses/WinAnalyseSuperposition.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/optimiser/OptimisationPasses.h"
#include "placement/solver/PlacementAutomatique.h"
#include "placement/solver/RechercheConflits.h"
#include "placement/solver/RechercheEjections.h"
#include "placement/model/OccupationRessources.h"
#include "placement/moves/PlacementCours.h"
#include "placement/moves/RecherchePlace.h"
#include "placement/model/Diagnostics.h"
#include "placement/solver/ResolutionEchecs.h"
#include "placement/model/StatistiquesPlacement.h"
#include "placement/model/TypesContraintes.h"
#include "placement/model/ValeursPlaces.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/moves/WinEvaluation.h"
#include "placement/solver/WinOptim.h"
#include "settings/InfosBase.h"

#include "CompteurAllocations.h"
#include "ecoles/EcolesGenerees.h"
#include "support/ControleEmploiDuTemps.h"
#include "placement/solver/ContextePlacement.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/time.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

void MesurerEvaluationDeChaqueCours(benchmark::State& state, bool sansMaxima, bool sousGarde = false)
{
    const ecoles::TEcoleGeneree& ecole = ecoles::EcoleDeBanc(state.range(0));
    // Without the maxima: the classes' day maxima (kind 5) taken off for the measure and put back after it.
    std::vector<TContrainteMatiereClasse> maxima;
    if (sansMaxima) {
        TContrainteMatiereClasse* k = HandleContraintesMatieres();
        for (bool ok = XiPremier(k, 0); ok; ok = XiSuivant(k, 0))
            if (k->Classe != 0 && k->Incompatibilite == TypeContrainteMatiere::MaxHeuresJour)
                maxima.push_back(*k);
        for (const TContrainteMatiereClasse& m : maxima)
            if (ChercherContrainteMatiere(m.Classe, m.Matiere1, m.Matiere2, m.Incompatibilite))
                SupprimerContrainteMatiereCourante();
        state.counters["maxima_retires"] = double(maxima.size());
    }
    ecoles::PoserEmploiDuTempsCache(ecole);
    uint64_t trouvees = 0, evaluations = 0;
    TContextePlacement& contexte = ContextePlacement();
    auto passe = [&] {
        for (const ecoles::TCoursCache& k : ecole.Cours) {
            if (k.Fils)
                continue;
            EvaluerPlacesCours(contexte, k.Cours, ModeEvaluationCours::Normal, false, TypeDomaineHebdomadaire::Toutes(),
                               {});
            trouvees += TableCoursCourante()->MeilleurePlace < uint32_t(ecole.Dimensions.NombrePlacesParSemaine);
            ++evaluations;
        }
    };
    // Under a figure keeper, as the run and the solver evaluate.
    std::optional<TGardeFiguresEvaluation> garde;
    if (sousGarde)
        garde.emplace(ContextePlacement());
    passe();
    const uint64_t avant = FAllocations.load(), evaluationsAvant = evaluations;
    for (auto _ : state)
        passe();
    const double n = double(evaluations - evaluationsAvant);
    benchmark::DoNotOptimize(trouvees);
    state.counters["cours"] = double(evaluations - evaluationsAvant) / double(state.iterations());
    state.counters["temps/cours"] = benchmark::Counter(n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations/cours"] = double(FAllocations.load() - avant) / (n ? n : 1);
    garde.reset();
    ecoles::RetirerTousLesCours(ecole);
    // A pair's two records come back from the first of them.
    for (const TContrainteMatiereClasse& m : maxima)
        if (!ChercherContrainteMatiere(m.Classe, m.Matiere1, m.Matiere2, m.Incompatibilite))
            DefinirContrainteMatieresClasse(m.Classe, m.Matiere1, m.Matiere2, false, false, m.MaxHeures,
                                            m.Incompatibilite);
}
void EvaluationDeChaqueCours(benchmark::State& state) { MesurerEvaluationDeChaqueCours(state, false); }
BENCHMARK(EvaluationDeChaqueCours)->Arg(0)->Arg(1)->Arg(2)->Arg(7)->Unit(benchmark::kMillisecond);
// The same pass with the day maxima taken off: what they cost the evaluation.
void EvaluationSansMaximaDuJour(benchmark::State& state) { MesurerEvaluationDeChaqueCours(state, true); }
BENCHMARK(EvaluationSansMaximaDuJour)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);
// Both passes under a figure keeper, as the optimiser's run and the failure solver evaluate.
void EvaluationDeChaqueCoursSousGarde(benchmark::State& state) { MesurerEvaluationDeChaqueCours(state, false, true); }
BENCHMARK(EvaluationDeChaqueCoursSousGarde)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);
void EvaluationSansMaximaSousGarde(benchmark::State& state) { MesurerEvaluationDeChaqueCours(state, true, true); }
BENCHMARK(EvaluationSansMaximaSousGarde)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);

// Where the processor time goes, sampled every millisecond of it: how many samples fell while the record
// engine copied a record into a work record (XiLectureEnCours).
struct TEchantillonsLecture {
    static inline volatile std::sig_atomic_t Echantillons = 0, EnLecture = 0;
    TEchantillonsLecture()
    {
        Echantillons = 0;
        EnLecture = 0;
        struct sigaction action {};
        action.sa_handler = [](int) {
            Echantillons = Echantillons + 1;
            EnLecture = EnLecture + XiLectureEnCours;
        };
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGPROF, &action, &FAvant);
        itimerval periode{{0, 1000}, {0, 1000}};
        setitimer(ITIMER_PROF, &periode, nullptr);
    }
    ~TEchantillonsLecture()
    {
        itimerval arret{};
        setitimer(ITIMER_PROF, &arret, nullptr);
        // A tick already sent may still be pending (valgrind delivers late): ignoring the signal drops it, so
        // that the default action put back afterwards cannot end the program.
        signal(SIGPROF, SIG_IGN);
        sigaction(SIGPROF, &FAvant, nullptr);
    }
    TEchantillonsLecture(const TEchantillonsLecture&) = delete;
    TEchantillonsLecture& operator=(const TEchantillonsLecture&) = delete;

private:
    struct sigaction FAvant {};
};

// The automatic run of the calculation dialog over the whole school, placement weight 1 (the grouping of the
// parts' courses) as the school has it or at `poidsRegroupement`.
void MesurerPlacementAutomatique(benchmark::State& state, int32_t poidsRegroupement)
{
    const ecoles::TEcoleGeneree& ecole = ecoles::EcoleDeBanc(state.range(0));
    int32_t& poids = InfosBase().CriteresPlacement[1];
    const int32_t poidsEcole = poids;
    if (poidsRegroupement >= 0)
        poids = poidsRegroupement;
    uint64_t aPlacer = 0, places_ = 0, nonPlaces = 0, horsRegles = 0;
    uint64_t lectures = 0, evaluations = 0, echantillons = 0, enLecture = 0;
    uint32_t empreinte = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ecoles::RetirerTousLesCours(ecole);
        const uint64_t lecturesAvant = XiLecturesFaites, evaluationsAvant = ContextePlacement().EvaluationsFaites;
        std::optional<TEchantillonsLecture> echantillonnage(std::in_place);
        state.ResumeTiming();
        const TBilanPlacement bilan = LancerPlacementAutomatique(ContextePlacement());
        state.PauseTiming();
        echantillons += uint64_t(TEchantillonsLecture::Echantillons);
        enLecture += uint64_t(TEchantillonsLecture::EnLecture);
        echantillonnage.reset();
        lectures += XiLecturesFaites - lecturesAvant;
        evaluations += ContextePlacement().EvaluationsFaites - evaluationsAvant;
        aPlacer += bilan.Extraits;
        places_ += bilan.Places;
        nonPlaces += bilan.NonPlaces;
        horsRegles += vok::test::ParcourirEmploiDuTemps(ecole.Dimensions).Total();
        empreinte = ecoles::EmpreintePlacement(ecole);
        state.ResumeTiming();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double n = double(state.iterations());
    state.counters["a_placer"] = double(aPlacer) / n;
    state.counters["places"] = double(places_) / n;
    state.counters["non_places"] = double(nonPlaces) / n;
    // The timetable walked in the records: resources held beyond their occurrences, class and part
    // together, closed half-days, hard unavailabilities.
    state.counters["hors_regles"] = double(horsRegles) / n;
    // Where the last run left the courses (the same print from one build to another).
    state.counters["empreinte"] = double(empreinte);
    state.counters["memoire_max_Mo"] = double(usage.ru_maxrss) / 1024.0;
    // The record engine's reads by number (into a work record) per course evaluated, and the share of the
    // run's samples taken during one.
    state.counters["evaluations"] = double(evaluations) / n;
    state.counters["lectures/evaluation"] = double(lectures) / double(evaluations ? evaluations : 1);
    state.counters["part_lectures_pc"] = 100.0 * double(enLecture) / double(echantillons ? echantillons : 1);
    poids = poidsEcole;
    ecoles::RetirerTousLesCours(ecole);
}
void PlacementAutomatiqueDeLEcole(benchmark::State& state) { MesurerPlacementAutomatique(state, -1); }
BENCHMARK(PlacementAutomatiqueDeLEcole)->Arg(0)->Arg(1)->Arg(2)->Arg(6)->Arg(10)->Unit(benchmark::kMillisecond);
// The same run with the grouping of the parts' courses weighing nothing: what that criterion costs.
void PlacementAutomatiqueSansRegroupement(benchmark::State& state) { MesurerPlacementAutomatique(state, 0); }
BENCHMARK(PlacementAutomatiqueSansRegroupement)->Arg(6)->Arg(10)->Unit(benchmark::kMillisecond);


// Every placed course evaluated at its own place: the courses whose place the hard constraints (double
// bookings, unavailabilities, closed half-days, holidays) forbid in one of their weeks.
uint32_t CoursEnInfraction(const ecoles::TEcoleGeneree& ecole)
{
    uint32_t infractions = 0;
    TCours* c = TableCoursCourante();
    for (const ecoles::TCoursCache& k : ecole.Cours) {
        if (k.Fils || !XiLireArticle(c, k.Cours) || !CoursEstPlace(*c))
            continue;
        const uint32_t place = c->Place;
        const TypeDomaineHebdomadaire semaines = c->DomaineCours & InfosBase().SemainesAnnee;
        EvaluerPlacesCours(ContextePlacement(), k.Cours, ModeEvaluationCours::Normal, false, semaines, {});
        if (!ContextePlacement().Valeurs->SemainesPossibles(MotSemaines(semaines), place))
            ++infractions;
    }
    return infractions;
}

uint32_t CoursNonPlaces(const ecoles::TEcoleGeneree& ecole)
{
    uint32_t n = 0;
    TCours* c = TableCoursCourante();
    for (const ecoles::TCoursCache& k : ecole.Cours)
        if (!k.Fils && XiLireArticle(c, k.Cours) && !CoursEstPlace(*c))
            ++n;
    return n;
}

// VOK_BANC_ETAT: the timetable a solving leaves written to that file, a course a line: its record, its start
// (-1 unplaced), its hidden start, then each resource as kind:record (what an analysis outside the program reads).
void EcrireEtat(const ecoles::TEcoleGeneree& ecole)
{
    const char* chemin = std::getenv("VOK_BANC_ETAT");
    if (!chemin)
        return;
    std::FILE* f = std::fopen(chemin, "w");
    if (!f)
        return;
    XiPositionGuard gardeCours(TableCoursCourante()), gardeRelations(cadre::Handle(TableRelationCoursRessource));
    std::map<uint32_t, std::string> ressources;
    auto* r = cadre::Article<TRelationCoursRessource>(TableRelationCoursRessource);
    for (bool ok = XiPremier(r, 0); ok; ok = XiSuivant(r, 0))
        ressources[uint32_t(r->Cours)] += " " + std::to_string(int(r->GenreRessource)) + ":" + std::to_string(uint32_t(r->Ressource));
    TCours* c = TableCoursCourante();
    for (const ecoles::TCoursCache& k : ecole.Cours)
        if (!k.Fils && XiLireArticle(c, k.Cours))
            std::fprintf(f, "%u %d %u%s\n", k.Cours, CoursEstPlace(*c) ? int(c->Place) : -1, k.Place,
                         ressources[k.Cours].c_str());
    std::fclose(f);
}

// The failures the solver gave up as having no solution (not taken up by a later pass).
uint32_t EchecsSansSolution(const ecoles::TEcoleGeneree& ecole)
{
    uint32_t n = 0;
    TCours* c = TableCoursCourante();
    for (const ecoles::TCoursCache& k : ecole.Cours)
        if (!k.Fils && XiLireArticle(c, k.Cours) && !CoursEstPlace(*c) && c->RaisonEchec == RaisonAucuneSolution)
            ++n;
    return n;
}

// The automatic run, then the failure solver over every failure it left, no maximum of passes.
void PlacementEtResolutionDeLEcole(benchmark::State& state)
{
    const ecoles::TEcoleGeneree& ecole = ecoles::EcoleDeBanc(state.range(0));
    uint64_t places_ = 0, nonPlaces = 0, infractions = 0, echecsApresCalcul = 0, horsRegles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ecoles::RetirerTousLesCours(ecole);
        state.ResumeTiming();
        const TBilanPlacement bilan = LancerPlacementAutomatique(ContextePlacement());
        echecsApresCalcul += bilan.NonPlaces;
        if (bilan.NonPlaces > 0) {
            // As the solver window starts it: the failures counted, the levels from the start.
            PreparerResolution(ContextePlacement(), false);
            ContextePlacement().Niveaux.get()->Reinitialiser(3);
            ResoudreEchecs(ContextePlacement(), SemainesPeriodeActive(), 0, 0);
        }
        state.PauseTiming();
        const uint32_t restants = CoursNonPlaces(ecole);
        nonPlaces += restants;
        places_ += bilan.Extraits - restants;
        infractions += CoursEnInfraction(ecole);
        horsRegles += vok::test::ParcourirEmploiDuTemps(ecole.Dimensions).Total();
        state.ResumeTiming();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double n = double(state.iterations());
    state.counters["places"] = double(places_) / n;
    state.counters["echecs_du_calcul"] = double(echecsApresCalcul) / n;
    state.counters["non_places"] = double(nonPlaces) / n;
    // The run keeps the relaxation switch off: no relaxation is used.
    state.counters["assouplissements"] = 0;
    state.counters["cours_en_infraction"] = double(infractions) / n;
    state.counters["hors_regles"] = double(horsRegles) / n;
    state.counters["memoire_max_Mo"] = double(usage.ru_maxrss) / 1024.0;
    ecoles::RetirerTousLesCours(ecole);
}
BENCHMARK(PlacementEtResolutionDeLEcole)->Arg(0)->Arg(1)->Arg(2)->Arg(6)->Arg(10)->Unit(benchmark::kMillisecond);

double TempsProcesseur()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The processor time a solving may take (VOK_BANC_BUDGET seconds, 60 by default); past it the bench
// stops the solver as the window's stop button does.
double BudgetResolution()
{
    const char* texte = std::getenv("VOK_BANC_BUDGET");
    const double budget = texte ? std::atof(texte) : 0;
    return budget > 0 ? budget : 60;
}
double FinBudget = std::numeric_limits<double>::infinity();
bool BudgetDepasse()
{
    if (TempsProcesseur() <= FinBudget)
        return false;
    ContextePlacement().Calcul.CalculInterrompu = true;
    return true;
}

// What one measure of a tight school gives.
struct TMesureSerree {
    uint32_t Places = 0, Echecs = 0, HorsRegles = 0;
    double Secondes = 0;
    uint32_t Empreinte = 0;
    // The soft figures of what it leaves: teachers' and classes' gaps (places) and free half-days.
    TFiguresQualite Professeurs, Classes;
};
TMesureSerree Mesurer(const ecoles::TEcoleGeneree& ecole, uint32_t extraits, double debut)
{
    TMesureSerree m;
    m.Secondes = TempsProcesseur() - debut;
    m.Echecs = CoursNonPlaces(ecole);
    m.Places = extraits - m.Echecs;
    m.Empreinte = ecoles::EmpreintePlacement(ecole);
    // The statistics' table made for them and freed after: the solver that follows prepares otherwise with one.
    CreerTableStatistiques(ContextePlacement());
    CalculerFiguresQualite(ContextePlacement(), m.Professeurs, m.Classes);
    LibererTableStatistiques(ContextePlacement());
    const vok::test::TInfractionsEmploiDuTemps parcours = vok::test::ParcourirEmploiDuTemps(ecole.Dimensions);
    const uint32_t evaluees = CoursEnInfraction(ecole);
    m.HorsRegles = evaluees + parcours.Total();
    // VOK_BANC_DETAILS: what breaks a hard constraint, as the walk words it.
    if (m.HorsRegles > 0 && std::getenv("VOK_BANC_DETAILS"))
        std::fprintf(stderr, "%u cours refusés à leur place, %u places au-delà des occurrences :\n%s\n", evaluees,
                     parcours.Doubles, parcours.Details.c_str());
    return m;
}

// A tight school (3 the gymnasium, 4 the collège of full weeks, 5 the half-day lycée, 7 the lycée of day maxima,
// 8 and 9 the complete schools, 12 the one of seed 1, 13 the one started from a cycle), in one run: the
// automatic run alone; the failure solver over what it left, started as its window starts it; the run
// with the calculation dialog's integrated solving at 2 passes. Each solving stops at the budget. Peak
// memory is the process's: run one school a process to read its own.
void EcoleSerree(benchmark::State& state)
{
    const ecoles::TEcoleGeneree& ecole = ecoles::EcoleDeBanc(state.range(0));
    CrochetsCalcul& calcul = CrochetsDuCalcul();
    CrochetsResolution& resolution = CrochetsDeLaResolution();
    const CrochetsCalcul calculAvant = calcul;
    const CrochetsResolution resolutionAvant = resolution;
    // Stands for the calculation dialog (placement/ui/FicCalcu, a window the bench does not open): the
    // run's integrated solving is timed as under the dialog, and the budget stops it.
    calcul.FicheCalculEnCours = [] {
        BudgetDepasse();
        return true;
    };
    // The solver window's counters, shown at each failure taken up: where the budget stops the solver.
    // VOK_BANC_ECHECS: the solver stops after that many failures taken up, so that two builds do the same work
    // whatever their speed (with a budget large enough).
    static uint32_t comptes = 0, maximumComptes = 0;
    const char* texte = std::getenv("VOK_BANC_ECHECS");
    maximumComptes = texte ? uint32_t(std::max(std::atoi(texte), 0)) : 0;
    comptes = 0;
    resolution.AfficherCompteurs = [](uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {
        if (!BudgetDepasse() && maximumComptes > 0 && ++comptes > maximumComptes)
            ContextePlacement().Calcul.CalculInterrompu = true;
    };
    // Each pass of the solver, as its window shows it: where the time goes level by level, and what each
    // pass places. A failure the search finds without solution at a level is not taken up again.
    struct TPasse {
        uint32_t Numero = 0, Echecs = 0;
        double Secondes = 0;
    };
    static std::vector<TPasse> passes;
    static const ecoles::TEcoleGeneree* ecoleDesPasses = nullptr;
    static double debutDesPasses = 0;
    passes.clear();
    ecoleDesPasses = &ecole;
    resolution.AfficherPasse = [](uint32_t passe) {
        passes.push_back({passe, CoursNonPlaces(*ecoleDesPasses), TempsProcesseur() - debutDesPasses});
    };
    // VOK_BANC_VERIFIER: every kept answer of the three phases computed again and compared (slow); the
    // differences are counted per kind of answer.
    const bool verifier = std::getenv("VOK_BANC_VERIFIER") != nullptr;
    auto armer = [verifier](auto& v) -> auto& {
        v = {};
        v.Active = verifier;
        return v;
    };
    TVerificationsPlacement& verifications = ContextePlacement().Verifications;
    ArmerVerifications(verifications, verifier);
    TVerificationCousinsGardes& cousins = armer(VerificationCousinsGardes());
    TVerificationParcoursEnPlace& enPlace = armer(VerificationParcoursEnPlace());
    // Each question of the courses in a place's way answered by the relation walk too.
    const TVerificationOccupationRessources& occupation = verifications.OccupationRessources;
    TMesureSerree seul, solveur, integre;
    uint32_t extraits = 0, sansSolution = 0;
    size_t passesSolveur = 0;
    for (auto _ : state) {
        // A school with a start timetable starts from it, the others from no course placed.
        ecoles::PoserDepart(ecole);
        ContextePlacement().Calcul.NiveauResolutionIntegree = 0;
        double debut = TempsProcesseur();
        extraits = LancerPlacementAutomatique(ContextePlacement()).Extraits;
        seul = Mesurer(ecole, extraits, debut);

        // VOK_BANC_PHASES: the phases measured after the run alone, "si" by default (s the solver, i the
        // run with integrated solving), so that a profile takes one phase.
        const char* phases = std::getenv("VOK_BANC_PHASES");
        const std::string_view choisies = phases ? phases : "si";
        debut = TempsProcesseur();
        FinBudget = debut + BudgetResolution();
        if (choisies.find('s') != std::string_view::npos) {
            PreparerResolution(ContextePlacement(), false);
            // VOK_BANC_METHODE: the solver window's advanced method ("avancee", "avancee1", "avancee2": its level
            // of accomplices 0, 1 or 2), the standard one by default, as the window opens.
            const char* methode = std::getenv("VOK_BANC_METHODE");
            const std::string_view choix = methode ? methode : "";
            TChoixResoluteur& solveurChoisi = ContextePlacement().Choix;
            solveurChoisi.MethodeAvancee = choix.starts_with("avancee");
            solveurChoisi.NiveauMethodeAvancee =
                choix.size() == 8 && (choix[7] == '1' || choix[7] == '2') ? uint8_t(choix[7] - '0') : 0;
            ContextePlacement().Niveaux.get()->Reinitialiser(3);
            debutDesPasses = debut;
            // Stands for the solver window (placement/ui/FicSolut), shown while its run goes.
            CrochetsPlacement& placement = CrochetsDuPlacement();
            const auto fenetreAvant = placement.FenetreDesEchecsAffichee;
            placement.FenetreDesEchecsAffichee = [] { return true; };
            ResoudreEchecs(ContextePlacement(), SemainesPeriodeActive(), 0, 0);
            placement.FenetreDesEchecsAffichee = fenetreAvant;
            solveur = Mesurer(ecole, extraits, debut);
            EcrireEtat(ecole);
            sansSolution = EchecsSansSolution(ecole);
            passesSolveur = passes.size();
            // Each line: the pass, the processor time and the failures left when it starts.
            for (const TPasse& p : passes)
                std::fprintf(stderr, "école %d, passe %u : %.2f s, %u cours en échec\n", int(state.range(0)), p.Numero,
                             p.Secondes, p.Echecs);
            std::fprintf(stderr, "école %d, fin : %.2f s, %u cours en échec dont %u sans solution\n",
                         int(state.range(0)), solveur.Secondes, solveur.Echecs, sansSolution);
            solveurChoisi = TChoixResoluteur{};
        }
        FinBudget = std::numeric_limits<double>::infinity();
        if (choisies.find('i') == std::string_view::npos)
            continue;

        ecoles::PoserDepart(ecole);
        ContextePlacement().Calcul.NiveauResolutionIntegree = 2;
        comptes = 0;
        debut = TempsProcesseur();
        FinBudget = debut + BudgetResolution();
        LancerPlacementAutomatique(ContextePlacement());
        integre = Mesurer(ecole, extraits, debut);
        FinBudget = std::numeric_limits<double>::infinity();
        ContextePlacement().Calcul.NiveauResolutionIntegree = 0;
        ContextePlacement().Calcul.CalculInterrompu = false;
    }
    calcul = calculAvant;
    resolution = resolutionAvant;
    std::fprintf(stderr,
                 "école %d, occupation des ressources : %llu questions, %llu vérifiées, %llu différentes, %llu "
                 "constructions, %llu cours relus\n",
                 int(state.range(0)), static_cast<unsigned long long>(occupation.Questions),
                 static_cast<unsigned long long>(occupation.Verifiees),
                 static_cast<unsigned long long>(occupation.Differentes),
                 static_cast<unsigned long long>(occupation.Constructions),
                 static_cast<unsigned long long>(occupation.CoursRelus));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["a_placer"] = extraits;
    state.counters["classes"] = double(ecole.Classes.size());
    state.counters["parties"] = ecole.Parties;
    state.counters["professeurs"] = double(ecole.Professeurs.size());
    state.counters["seul_places"] = seul.Places;
    state.counters["seul_echecs"] = seul.Echecs;
    state.counters["seul_s"] = seul.Secondes;
    state.counters["seul_hors_regles"] = seul.HorsRegles;
    state.counters["solveur_places"] = solveur.Places;
    state.counters["solveur_echecs"] = solveur.Echecs;
    state.counters["solveur_s"] = solveur.Secondes;
    state.counters["solveur_hors_regles"] = solveur.HorsRegles;
    state.counters["solveur_passes"] = double(passesSolveur);
    state.counters["solveur_sans_solution"] = sansSolution;
    state.counters["integre_places"] = integre.Places;
    state.counters["integre_echecs"] = integre.Echecs;
    state.counters["integre_s"] = integre.Secondes;
    state.counters["integre_hors_regles"] = integre.HorsRegles;
    state.counters["matieres_gardees"] = double(verifications.MatieresGardees.Gardees);
    state.counters["matieres_calculees"] = double(verifications.MatieresGardees.Calculees);
    if (verifier) {
        const std::pair<const char*, std::pair<uint64_t, uint64_t>> verifiees[] = {
            {"matieres", {verifications.MatieresGardees.Verifiees, verifications.MatieresGardees.Differentes}},
            {"feeds", {verifications.FeedsRepris.Verifies, verifications.FeedsRepris.Differents}},
            {"lignes", {verifications.LignesEffacees.Verifiees, verifications.LignesEffacees.Differentes}},
            {"tables", {verifications.TablesTenues.Verifiees, verifications.TablesTenues.Differentes}},
            {"bornes", {verifications.BornesRemises.Verifiees, verifications.BornesRemises.Differentes}},
            {"retenus",
             {verifications.CoursRetenus.Verifies + verifications.CoursRetenus.FamillesVerifiees +
                  verifications.CoursRetenus.VisitesVerifiees,
              verifications.CoursRetenus.Differents + verifications.CoursRetenus.FamillesDifferentes +
                  verifications.CoursRetenus.VisitesDifferentes}},
            {"cumuls",
             {verifications.Cumuls.Verifies + verifications.Cumuls.OccupesVerifies,
              verifications.Cumuls.Differents + verifications.Cumuls.OccupesDifferents}},
            {"cousins", {cousins.Verifiees, cousins.Differentes}},
            {"parcours", {enPlace.Verifies, enPlace.Differents}},
            {"occupation", {occupation.Verifiees, occupation.Differentes}}};
        uint64_t differences = 0;
        for (const auto& [nom, v] : verifiees) {
            std::fprintf(stderr, "école %d, vérifiées %s : %llu, différentes %llu\n", int(state.range(0)), nom,
                         static_cast<unsigned long long>(v.first), static_cast<unsigned long long>(v.second));
            differences += v.second;
        }
        state.counters["verifier_differences"] = double(differences);
    }
    for (auto* actif : {&cousins.Active, &enPlace.Active})
        *actif = false;
    ArmerVerifications(verifications, false);
    // Where every course stands after each phase, printed whole (a counter would round it).
    std::fprintf(stderr, "école %d, empreintes : seul %08x, solveur %08x, intégré %08x\n", int(state.range(0)),
                 seul.Empreinte, solveur.Empreinte, integre.Empreinte);
    // The soft figures after each phase: gaps (places) and free half-days, of the teachers then of the classes.
    for (const auto& [nom, m] : {std::pair<const char*, const TMesureSerree*>{"seul", &seul}, {"solveur", &solveur},
                                 {"intégré", &integre}})
        std::fprintf(stderr, "école %d, %s : trous %u / %u, demi-journées libres %u / %u\n", int(state.range(0)), nom,
                     m->Professeurs.DureeTrous, m->Classes.DureeTrous, m->Professeurs.DemiJourneesLibres,
                     m->Classes.DemiJourneesLibres);
    state.counters["memoire_max_Mo"] = double(usage.ru_maxrss) / 1024.0;
    ecoles::RetirerTousLesCours(ecole);
}
BENCHMARK(EcoleSerree)->Arg(3)->Arg(4)->Arg(5)->Arg(7)->Arg(8)->Arg(9)->Arg(11)->Arg(12)->Arg(13)->Iterations(1)->Unit(benchmark::kSecond);
// The same three phases on the other generated schools: what the integrated solving leaves beside run + solver.
BENCHMARK(EcoleSerree)->Name("EcoleSerreeAutres")->Arg(0)->Arg(1)->Arg(2)->Arg(6)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);

// The courses the run + solver leaves on a school, set against its hidden timetable (the complete one the
// school is drawn around): whether that timetable breaks a hard constraint by the bench's own checks (the
// evaluation of every course at its place, the timetable walk), and for each course left its hidden start, the
// courses in its way there, whether it is admitted there once they are out (else the kinds that refuse it), and
// which one lesson of that day, out too, lets it in. It tells a school without a complete timetable from one
// whose last courses the solver misses.
using S = TypeDomaineHebdomadaire;
void EchecsRestants(benchmark::State& state)
{
    const ecoles::TEcoleGeneree& ecole = ecoles::EcoleDeBanc(state.range(0));
    const int rang = int(state.range(0));
    ecoles::PoserEmploiDuTempsCache(ecole);
    const uint32_t cacheRefuses = CoursEnInfraction(ecole);
    const uint32_t cacheParcours = vok::test::ParcourirEmploiDuTemps(ecole.Dimensions).Total();
    std::fprintf(stderr, "école %d, emploi du temps caché : %u cours refusés à leur place, %u au parcours\n", rang,
                 cacheRefuses, cacheParcours);
    uint32_t restants = 0;
    for (auto _ : state) {
        ecoles::RetirerTousLesCours(ecole);
        if (LancerPlacementAutomatique(ContextePlacement()).NonPlaces > 0) {
            PreparerResolution(ContextePlacement(), false);
            ContextePlacement().Niveaux.get()->Reinitialiser(3);
            ResoudreEchecs(ContextePlacement(), SemainesPeriodeActive(), 0, 0);
        }
        restants = CoursNonPlaces(ecole);
    }
    TContextePlacement& contexte = ContextePlacement();
    PreparerResolution(contexte, false);
    const uint32_t ppj = PlacesParJourResolutionEchecs();
    const uint32_t np = uint32_t(ecole.Dimensions.NombrePlacesParSemaine);
    TCours* c = TableCoursCourante();
    struct TPose {
        uint32_t Cours, Place;
        uint8_t Periode;
        S Semaines;
    };
    // The course taken off, noted to go back where it stood.
    auto sortir = [&](uint32_t cours, std::vector<TPose>& sortis) {
        if (!XiLireArticle(c, cours) || !CoursEstPlace(*c))
            return false;
        sortis.push_back({cours, c->Place, c->Periode, c->DomaineCours});
        DeposerCours(contexte, cours, EtatCours::NonPlace, c->DomaineCours);
        return true;
    };
    auto remettre = [&](std::vector<TPose>& sortis) {
        for (auto it = sortis.rbegin(); it != sortis.rend(); ++it) {
            XiLireArticle(c, it->Cours);
            PoserCours(contexte, it->Cours, EtatCours::Pose, it->Place, it->Periode, it->Semaines);
        }
        sortis.clear();
    };
    for (const ecoles::TCoursCache& k : ecole.Cours) {
        if (k.Fils || !XiLireArticle(c, k.Cours) || CoursEstPlace(*c))
            continue;
        const uint32_t duree = std::max(c->Duree, 1u), matiere = c->Matiere;
        const uint8_t periode = c->Periode == PeriodeCours::SemaineAB ? PeriodeCours::SemaineAB : k.Semaine;
        const S semaines = SemainesDePeriodeResolution(periode, c->DomainePotentiel & SemainesPeriodeActive());
        TRecherchePlace carte(contexte, ppj, k.Cours, semaines, uint32_t(std::max(InfosBase().NombreJours, 0)));
        std::vector<uint32_t> genants;
        ChercherCoursGenantsALaPlace(contexte, genants, carte, k.Cours, k.Place, periode, semaines, duree, 1000, 0);
        std::string enTravers;
        std::vector<TPose> sortis;
        for (uint32_t g : genants) {
            XiLireArticle(c, g);
            enTravers += " " + std::to_string(g) + "@" + std::to_string(c->Place);
            sortir(g, sortis);
        }
        auto admis = [&] {
            EvaluerPlacesCours(contexte, k.Cours, ModeEvaluationCours::Normal, false, semaines, {});
            return contexte.Valeurs->SemainesPossibles(MotSemaines(semaines), k.Place);
        };
        // The kinds refusing the hidden start, the course evaluated there in diagnostic mode.
        TValeursPlaces valeurs(contexte.Valeurs->Dimensions(), contexte.ReserveVI);
        TDiagnostics diagnostics(np > 0 ? np - 1 : 0, S::Toutes());
        uint64_t refus = 0;
        {
            TSubstitutionDiagnostics substitution(contexte.Diagnostics, &diagnostics);
            contexte.JeuNormal->CalculerValeursALaPlace(k.Cours, semaines, k.Place, true, {}, valeurs);
            refus = diagnostics.DiagnosticsALaPlace(semaines, k.Place, 0).Mot();
        }
        const bool seul = admis();
        std::string liberent;
        for (const ecoles::TCoursCache& h : ecole.Cours) {
            if (seul || h.Fils || !XiLireArticle(c, h.Cours) || !CoursEstPlace(*c) || c->Place / ppj != k.Place / ppj)
                continue;
            const uint32_t m = c->Matiere;
            std::vector<TPose> jour;
            sortir(h.Cours, jour);
            if (admis())
                liberent += " " + std::to_string(h.Cours) + " (matière " + std::to_string(m) + ")";
            remettre(jour);
        }
        remettre(sortis);
        std::fprintf(stderr,
                     "école %d, cours %u (matière %u, durée %u) : départ caché %u, %zu cours en travers (cours@place"
                     "%s) ; eux sortis, admis là : %s (types refusant %llx)%s%s\n",
                     rang, k.Cours, matiere, duree, k.Place, genants.size(), enTravers.c_str(), seul ? "oui" : "non",
                     static_cast<unsigned long long>(refus), liberent.empty() ? "" : " ; un cours du jour sorti en plus l'y admet :",
                     liberent.c_str());
    }
    state.counters["non_places"] = restants;
    state.counters["cache_hors_regles"] = cacheRefuses + cacheParcours;
    ecoles::RetirerTousLesCours(ecole);
}
BENCHMARK(EchecsRestants)->Arg(2)->Arg(6)->Iterations(1)->Unit(benchmark::kSecond);

// The allocations of the failure solver's two searches on a tight school, counted between the signs each
// gives at fixed steps (the light search every 16,384 steps, the ejections every 16): each from the run
// alone, prepared as the solver window prepares it, over every failure it left, with the bounds the solver
// gives them. A light search's interval that holds the end of a round also holds the making of the next
// model and the commit; the ejections' first 64 intervals are left out as warming. With VOK_BANC_PILES
// naming a file, the call stack of every allocation of the counted intervals is written there. Each search
// has a budget of its own.
void AllocationsDesRecherches(benchmark::State& state)
{
    const ecoles::TEcoleGeneree& ecole = ecoles::EcoleDeBanc(state.range(0));
    const char* piles = std::getenv("VOK_BANC_PILES");
    const int fichierPiles = piles ? open(piles, O_WRONLY | O_CREAT | O_TRUNC, 0644) : -1;
    struct TIntervalles {
        uint64_t Avant = 0, Nombre = 0, AvecAllocations = 0, Allocations = 0, MaximumIntervalle = 0;
        // Per interval, to tell an allocation that warming ends from one that stays.
        std::vector<uint64_t> ParIntervalle;
        uint32_t Signes = 0, Chaudes = 0;
        int Piles = -1;
        void Signe()
        {
            const uint64_t maintenant = FAllocations.load();
            if (Signes++ >= Chaudes) {
                const uint64_t a = maintenant - Avant;
                ++Nombre;
                AvecAllocations += a != 0;
                Allocations += a;
                MaximumIntervalle = std::max(MaximumIntervalle, a);
                ParIntervalle.push_back(a);
            }
            if (Signes >= Chaudes)
                FPiles.store(Piles);
            BudgetDepasse();
            // The list's own growth is not the search's.
            if (ParIntervalle.size() == ParIntervalle.capacity())
                ParIntervalle.reserve(ParIntervalle.size() * 2 + 1024);
            Avant = FAllocations.load();
        }
    };
    TIntervalles legere, ejections;
    TBilanConflits bilanLeger;
    TBilanEjections bilanEjections;
    uint32_t echecs = 0;
    // The run alone, prepared as the solver window prepares it; its failures.
    auto echecsDuPlacement = [&ecole] {
        ecoles::RetirerTousLesCours(ecole);
        ContextePlacement().Calcul.NiveauResolutionIntegree = 0;
        LancerPlacementAutomatique(ContextePlacement());
        PreparerResolution(ContextePlacement(), false);
        std::vector<uint32_t> aPlacer;
        TCours* c = TableCoursCourante();
        for (uint32_t cours = 1; cours <= NombreCours(); ++cours)
            if (XiLireArticle(c, cours) && c->StatutCours == StatutCours::Enseignement && c->EstExtrait &&
                c->DansDomaine && c->Parente != ParenteCours::Fils && c->Etat == EtatCours::EnEchec)
                aPlacer.push_back(cours);
        FinBudget = TempsProcesseur() + BudgetResolution();
        return aPlacer;
    };
    uint32_t restantsLegere = 0, restantsEjections = 0;
    for (auto _ : state) {
        const TypeDomaineHebdomadaire semaines = SemainesPeriodeActive();
        std::vector<uint32_t> aPlacer = echecsDuPlacement();
        echecs = uint32_t(aPlacer.size());
        // The bounds the solver gives the searches over a list of failures.
        const uint32_t pasSansProgres = std::min<uint32_t>(200 * echecs, 50000);
        {
            TGardeModeCalcul mode(ContextePlacement());
            TPassesEnCours passes(ContextePlacement(), ModeRecherche::Echecs, semaines, {.GarderFigures = true});
            TOptionsConflits options;
            options.PasSansProgres = std::min<uint64_t>(options.PasSansProgres, uint64_t{pasSansProgres} * 400);
            options.Tours = 8;
            legere = {};
            legere.Piles = fichierPiles;
            options.Suivi = [&legere](uint32_t) { legere.Signe(); };
            legere.Avant = FAllocations.load();
            bilanLeger = PlacerParConflits(ContextePlacement(), aPlacer, semaines, options);
            FPiles.store(-1);
        }
        restantsLegere = uint32_t(aPlacer.size());
        ContextePlacement().Calcul.CalculInterrompu = false;
        // The ejections over every failure of the run, so that they have work on each school.
        aPlacer = echecsDuPlacement();
        {
            TGardeModeCalcul mode(ContextePlacement());
            TPassesEnCours passes(ContextePlacement(), ModeRecherche::Echecs, semaines, {.GarderFigures = true});
            TOptionsEjections options;
            options.PasSansProgres = pasSansProgres;
            options.GenantsMax = 2;
            ejections = {};
            ejections.Chaudes = 64;
            ejections.Piles = fichierPiles;
            options.Suivi = [&ejections](uint32_t) { ejections.Signe(); };
            bilanEjections = PlacerParEjections(ContextePlacement(), aPlacer, semaines, options);
            FPiles.store(-1);
        }
        restantsEjections = uint32_t(aPlacer.size());
        FinBudget = std::numeric_limits<double>::infinity();
        ContextePlacement().Calcul.CalculInterrompu = false;
    }
    if (fichierPiles >= 0)
        close(fichierPiles);
    state.counters["echecs"] = echecs;
    state.counters["legere_restants"] = restantsLegere;
    state.counters["ejections_restants"] = restantsEjections;
    state.counters["legere_pas"] = double(bilanLeger.Pas);
    state.counters["legere_tours"] = bilanLeger.Tours;
    state.counters["legere_intervalles"] = double(legere.Nombre);
    state.counters["legere_intervalles_alloues"] = double(legere.AvecAllocations);
    state.counters["legere_allocations"] = double(legere.Allocations);
    state.counters["ejections_pas"] = bilanEjections.Pas;
    state.counters["ejections_intervalles"] = double(ejections.Nombre);
    state.counters["ejections_intervalles_alloues"] = double(ejections.AvecAllocations);
    state.counters["ejections_allocations_par_pas"] =
        ejections.Nombre ? double(ejections.Allocations) / double(ejections.Nombre * 16) : 0.0;
    state.counters["ejections_allocations_max_intervalle"] = double(ejections.MaximumIntervalle);
    // The last half of the intervals: what a warm search still allocates.
    const size_t moitie = ejections.ParIntervalle.size() / 2;
    uint64_t dernieres = 0;
    for (size_t i = moitie; i < ejections.ParIntervalle.size(); ++i)
        dernieres += ejections.ParIntervalle[i];
    state.counters["ejections_allocations_par_pas_seconde_moitie"] =
        moitie ? double(dernieres) / double((ejections.ParIntervalle.size() - moitie) * 16) : 0.0;
    ecoles::RetirerTousLesCours(ecole);
}
BENCHMARK(AllocationsDesRecherches)->Arg(3)->Arg(4)->Arg(5)->Iterations(1)->Unit(benchmark::kSecond);

// On the complete hidden timetable of the lycée of about 1,000 courses, 20 courses spread over the school
// are taken off and made failures: every start they could take is closed by an unavailability of the
// course, so that each needs other courses moved. The solver then runs over them (two passes).
void ResolutionDeVingtEchecs(benchmark::State& state)
{
    const ecoles::TEcoleGeneree& ecole = ecoles::EcoleDeBanc(1);
    const uint32_t np = uint32_t(ecole.Dimensions.NombrePlacesParSemaine);
    std::vector<uint32_t> echecs;
    {
        std::vector<uint32_t> candidats;
        TCours* c = TableCoursCourante();
        for (const ecoles::TCoursCache& k : ecole.Cours)
            if (!k.Fils && k.Semaine == 2 && XiLireArticle(c, k.Cours) && c->Parente == ParenteCours::Simple)
                candidats.push_back(k.Cours);
        for (size_t i = 0; i < 20 && !candidats.empty(); ++i)
            echecs.push_back(candidats[i * candidats.size() / 20]);
    }
    ContextePlacement().JeuNormal->ModeCalcul(true);
    uint64_t resolus = 0, allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ecoles::PoserEmploiDuTempsCache(ecole);
        TCours* c = TableCoursCourante();
        for (uint32_t cours : echecs) {
            XiLireArticle(c, cours);
            c->Etat = EtatCours::EnEchec;
            c->Place = np;
            c->RaisonEchec = 0;
            c->EstExtrait = 1;
            c->DansDomaine = 1;
            XiModifier(c);
        }
        for (uint32_t cours : echecs) {
            EvaluerPlacesCours(ContextePlacement(), cours, ModeEvaluationCours::Normal, false,
                               TypeDomaineHebdomadaire::Toutes(), {});
            std::vector<uint32_t> libres;
            for (uint32_t p = 0; p < np; ++p)
                if (ContextePlacement().Valeurs->SemainesPossibles(MotSemaines(InfosBase().SemainesAnnee), p))
                    libres.push_back(p);
            for (uint32_t p : libres)
                CreerDisponibilite(GA_Cours, cours, 2, TypeDomaineHebdomadaire::Toutes(), p, p);
        }
        PreparerResolution(ContextePlacement(), false);
        const uint64_t avant = FAllocations.load();
        state.ResumeTiming();
        ResoudreEchecs(ContextePlacement(), SemainesPeriodeActive(), 0, 2);
        state.PauseTiming();
        allocations += FAllocations.load() - avant;
        for (uint32_t cours : echecs) {
            resolus += XiLireArticle(c, cours) && CoursEstPlace(*c);
            SupprimerDisponibilitesDeGenre(GA_Cours, cours, 2);
        }
        ecoles::RetirerTousLesCours(ecole);
        state.ResumeTiming();
    }
    ContextePlacement().JeuNormal->ModeCalcul(false);
    const double n = double(state.iterations());
    state.counters["echecs"] = double(echecs.size());
    state.counters["resolus"] = double(resolus) / n;
    state.counters["allocations"] = double(allocations) / n;
}
BENCHMARK(ResolutionDeVingtEchecs)->Unit(benchmark::kMillisecond);

// The lycée of about 1,000 courses placed by the automatic run, then one optimisation pass of the teachers'
// timetables (depth 1: each placed course tried at every other place, kept when the teachers' figures get
// better without the classes' getting worse). Reported: the moves, the teachers' total gap length (in
// places) and free half-days before and after, and the time of one whole recomputation of the statistics,
// which each trial would pay without the update of the resources it touched.
void OptimisationDuLycee(benchmark::State& state)
{
    const ecoles::TEcoleGeneree& ecole = ecoles::EcoleDeBanc(1);
    auto& k = CrochetsDeLOptimisation();
    k.AfficherPasse = [](const std::string&) {
        if (ContextePlacement().Optimisation.Passes > 1)
            ContextePlacement().Calcul.CalculInterrompu = true;
    };
    ContextePlacement().Resolution.OptimiserProfesseurs = true;
    ContextePlacement().Resolution.OptimisationEnCours = true;
    ContextePlacement().Resolution.PerteQualiteToleree = 0;
    CreerTableStatistiques(ContextePlacement());
    double trousAvant = 0, trousApres = 0, libresAvant = 0, libresApres = 0, deplacements = 0, complet = 0, essais = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ecoles::RetirerTousLesCours(ecole);
        LancerPlacementAutomatique(ContextePlacement());
        ContextePlacement().Niveaux.get()->Reinitialiser(1);
        const auto debut = std::chrono::steady_clock::now();
        PreparerResolution(ContextePlacement(), true);
        complet += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
        trousAvant += ContextePlacement().Optimisation.ReferenceOptimisee.DureeTrous;
        libresAvant += ContextePlacement().Optimisation.ReferenceOptimisee.DemiJourneesLibres;
        state.ResumeTiming();
        ResoudreEchecs(ContextePlacement(), SemainesPeriodeActive(), 0, 0);
        state.PauseTiming();
        TFiguresQualite professeurs, classes;
        CalculerFiguresQualite(ContextePlacement(), professeurs, classes);
        trousApres += professeurs.DureeTrous;
        libresApres += professeurs.DemiJourneesLibres;
        deplacements += ContextePlacement().Optimisation.Deplacements;
        essais += double(ContextePlacement().Optimisation.Essais);
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["deplacements"] = deplacements / n;
    state.counters["essais"] = essais / n;
    state.counters["trous_avant"] = trousAvant / n;
    state.counters["trous_apres"] = trousApres / n;
    state.counters["demi_journees_libres_avant"] = libresAvant / n;
    state.counters["demi_journees_libres_apres"] = libresApres / n;
    state.counters["recalcul_complet_ms"] = complet / n;
    k.AfficherPasse = nullptr;
    ContextePlacement().Resolution.OptimisationEnCours = false;
    ecoles::RetirerTousLesCours(ecole);
}
BENCHMARK(OptimisationDuLycee)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
