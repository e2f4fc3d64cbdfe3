// One evaluation of a course of a class that already holds 30 placed courses, with every availability,
// occupation, fortnight, half-day, shortened-day, substitute and site kind on: a guaranteed free day and
// half-day, half-day work and shortened days for the teachers, shortened days for the class, breaks,
// closed half-days, two sites with travel times and transition hours, rooms of one and two occurrences,
// availability rows of each resource. Through the normal set (weighing, as the placement does) and
// through the replacement set; and through the normal set again with half-board, pedagogical weights and
// hour maxima on as well. Reports the time and the allocations per evaluation, once warm.
#include "placement/solver/ContextePlacement.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Disponibilites.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsClasseMatiere.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinInfoPoids.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/TypesContraintes.h"
#include "placement/model/ValeursPlaces.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"
#include "settings/Trajets.h"
#include "startup/UnitesDuNoyau.h"

#include "CompteurAllocations.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Builds one shared base, then times single evaluations of its one unplaced course. LaBase fills
// the tables on its first call and hands back the course number and the grid dimensions. Each
// bench builds its own constraint set and value table, evaluates once untimed, then divides the
// allocations counted by FAllocations during the loop by the number of evaluations. The half-board
// bench also changes the shared settings and records, and writes them back before it returns.
constexpr uint32_t CoursPlaces = 30, NombreProfesseurs = 6;

struct Base {
    uint32_t cours = 0;
    TDimensionsGrille dimensions;
};

// The static local is built on the first call only. The const covers just the returned numbers:
// the records live in the program's tables and the settings in InfosBase, so a bench that changes
// them changes them for the next one too.
const Base& LaBase()
{
    static const Base base = [] {
        InscrireUnitesDuNoyau();
        // The bench's base is not the main one: nothing opens its placement context but this.
        OuvrirContextePlacement();
        // Base 3 becomes the current one before its header, settings and tables are initialised,
        // and the records below are created only after that.
        NumeroBaseCourante = 3;
        InitialiserVersionDuProgramme(EnteteBaseCourante());
        InitialiserInfosBase(3);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        TypeInfosBase& infos = InfosBase();
        Base b;
        DimensionsGrille(infos, b.dimensions);
        const uint32_t parJour = uint32_t(b.dimensions.NombrePlacesParJour);
        const uint32_t jours = uint32_t(b.dimensions.NombreJours);
        // Lunch takes the single place in the middle of the day and the afternoon starts at the
        // next one: with 20 places a day, places 10 and 11.
        infos.MiJournee.DebutMiJournee = parJour / 2;
        infos.MiJournee.DebutApresMidi = parJour / 2 + 1;
        infos.ApresMidisFermes[2] = true;
        infos.RecreationMatin = true;
        infos.PlaceRecreationMatin = 4;
        // Sets the lowest bit and leaves the other options as they were.
        infos.OptionsQuinzaine |= 1;
        infos.ParametresSites.ModeSites = 2;
        infos.ParametresSites.Pause1Active = true;
        infos.ParametresSites.PlacePause1 = int32_t(parJour / 2);

        CreerSite("Nord");
        // A new record is the current one of its table, so its number is read before the next
        // creation moves the cursor.
        const uint32_t nord = XiNumeroCourant(HandleSites());
        CreerSite("Sud");
        const uint32_t sud = XiNumeroCourant(HandleSites());
        // A journey has a direction, so each way needs its own record; both last the length of one
        // place.
        CreerTrajet(nord, sud, infos.DureePlace);
        CreerTrajet(sud, nord, infos.DureePlace);

        std::vector<uint32_t> professeurs, salles;
        for (uint32_t i = 0; i < NombreProfesseurs; ++i) {
            CreerProfesseur("Professeur " + std::to_string(i), "");
            // The fields are changed in the table's current record and XiModifier writes them
            // back; the same pattern serves for rooms, classes and courses.
            auto* p = cadre::Article<TProfesseur>(TableProfesseur);
            p->JoursLibresGarantis = 1;
            p->DemiJoursLibresGarantis = 1;
            p->TravailEnDemiJournee = i % 2;
            p->NombreMatinsEcourtes = 1;
            p->HeureMatinsEcourtes = 2;
            XiModifier(p);
            professeurs.push_back(XiNumeroCourant(p));
            // The last place is given before the first. Teacher 0 is unavailable on places 0 to 1,
            // teacher 1 on 3 to 4 and teacher 5 on 15 to 16, so no two teachers are blocked at the
            // same places.
            CreerDisponibilite(GA_Professeur, professeurs.back(), GD_IndisponibiliteDure,
                               TypeDomaineHebdomadaire::Toutes(), i * 3 + 1, i * 3);
            // Both replacement priorities cover the whole week, from place 0 to the last one,
            // parJour * jours - 1.
            CreerDisponibilite(GA_Professeur, professeurs.back(), GD_RemplacementPriorite1,
                               TypeDomaineHebdomadaire::Toutes(), parJour * jours - 1, 0);
            CreerDisponibilite(GA_Professeur, professeurs.back(), GD_RemplacementPriorite2,
                               TypeDomaineHebdomadaire::Toutes(), parJour * jours - 1, 0);
        }
        for (uint32_t i = 0; i < 4; ++i) {
            CreerSalle("Salle " + std::to_string(i));
            auto* s = cadre::Article<TSalle>(TableSalle);
            // Rooms 0 and 2 have one occurrence and stand on the south site, rooms 1 and 3 have
            // two and stand on the north site, so consecutive courses change site.
            s->NombreDOccurences = 1 + i % 2;
            s->Site = i % 2 ? nord : sud;
            XiModifier(s);
            salles.push_back(XiNumeroCourant(s));
        }
        CreerClasse("3A");
        auto* k = cadre::Article<TClasse>(TableClasse);
        k->NombreJoursEcourtesMatin = 2;
        k->PasJoursEcourtesMatin = 1;
        XiModifier(k);
        const uint32_t classe = XiNumeroCourant(k);
        CreerDisponibilite(GA_Classe, classe, GD_Voeu, TypeDomaineHebdomadaire::Toutes(), 3, 2);
        CreerDisponibilite(GA_Classe, classe, GD_IndisponibiliteSouple, TypeDomaineHebdomadaire::Toutes(), 9, 8);

        // This record is never stored: it only supplies the default weighting for CreerCours.
        TCours modele{};
        InitialiserCours(modele);
        const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Toutes();
        // Creates course i with a teacher, the class and a room, still unplaced, and returns its
        // number. Teachers turn by six and rooms by four: course 7 gets teacher 1 and room 3.
        auto cours = [&](uint32_t i, uint8_t periode) {
            CreerCours(StatutCours::Enseignement, MatiereSansNom(), modele.Ponderation);
            const uint32_t numero = CoursCourant();
            AjouterRessourceAuCours(numero, professeurs[i % NombreProfesseurs], GenreRessource::Professeur, toutes);
            AjouterRessourceAuCours(numero, classe, GenreRessource::Classe, toutes);
            AjouterRessourceAuCours(numero, salles[i % salles.size()], GenreRessource::Salle, toutes);
            TCours* t = TableCoursCourante();
            // The record is read again once the resources are attached, so the fields below are
            // written over its present state.
            XiLireArticle(t, numero);
            // Even courses last one place and odd ones two.
            t->Duree = 1 + i % 2;
            t->Periode = periode;
            t->ChoixSemaine = 3;
            t->AvecInterClasse = 1;
            // Only the week A courses are held to the weeks of SemainesQ1; the evaluated course,
            // of period SemaineQ, keeps all weeks.
            t->DomainePotentiel = periode == PeriodeCours::SemaineA ? infos.SemainesQ1 : toutes;
            XiModifier(t);
            return numero;
        };
        // Thirty courses of the class laid out over the week, a few of them fortnightly.
        for (uint32_t i = 0; i < CoursPlaces; ++i) {
            // Courses 0, 10 and 20 are the fortnightly ones.
            const uint32_t numero = cours(i, i % 10 == 0 ? PeriodeCours::SemaineA : PeriodeCours::SemaineAB);
            TCours* t = TableCoursCourante();
            XiLireArticle(t, numero);
            // Courses are dealt out day by day, and rang counts those already on that day. With
            // five days, course 12 falls on day 2 with rang 2, seven places after the start of the
            // day. Steps of three leave at least one free place between courses of at most two.
            const uint32_t jour = i % jours, rang = i / jours;
            t->Etat = EtatCours::Pose;
            t->Place = jour * parJour + 1 + rang * 3;
            t->DomaineCours = t->DomainePotentiel;
            XiModifier(t);
        }
        // Course 30 is left unplaced. It takes teacher 0, who already has courses 0, 6, 12, 18 and
        // 24, and room 2, which has one occurrence, so teacher, class and room are all partly
        // taken.
        b.cours = cours(CoursPlaces, PeriodeCours::SemaineQ);
        return b;
    }();
    return base;
}

// The flag picks both the constraint set and the mode: the replacement set is evaluated in simple
// mode, the normal one in the mode that places with resources.
void Evaluation(benchmark::State& state, bool remplacements)
{
    const Base& b = LaBase();
    std::unique_ptr<TJeuDeContraintesCours> jeu;
    ConstruireJeuDeContraintesCours(jeu, b.dimensions, remplacements, ContextePlacement());
    // The values are sized from the same dimensions as the set and reused by all the evaluations,
    // so the loop does not pay for creating them.
    TValeursPlaces valeurs(b.dimensions, ContextePlacement().ReserveVI);
    const int32_t mode = remplacements ? ModeEvaluation::Simple : ModeEvaluation::PlacementAvecRessources;
    auto evaluer = [&] {
        ChercherCours(b.cours);
        jeu->CalculerValeurs(b.cours, TypeDomaineHebdomadaire::Toutes(), mode, nullptr, valeurs, {}, false);
    };
    // One evaluation runs before the counter is read, which keeps the allocations of first use out
    // of the figure.
    evaluer();
    const uint64_t avant = FAllocations.load();
    uint64_t evaluations = 0;
    for (auto _ : state) {
        evaluer();
        ++evaluations;
    }
    benchmark::DoNotOptimize(valeurs.Valeur(1, 0));
    state.counters["ressources"] = jeu->RessourcesAppliquees;
    // A loop that never ran is divided by 1 instead of 0.
    state.counters["allocations/evaluation"] =
        double(FAllocations.load() - avant) / double(evaluations ? evaluations : 1);
}
// BENCHMARK registers a function that takes only the state, so this wrapper fixes the flag.
void EvaluationNormale(benchmark::State& state) { Evaluation(state, false); }

// The same evaluation through the normal set with half-board (two lunch services, fixed capacities
// with their counts), the pedagogical-weight limits of the morning, afternoon and day (the class's
// subject weighing 2) and the hour maxima of the teachers and the class on; the base is put back
// afterwards.
void EvaluationDemiPensionPoidsMaxima(benchmark::State& state)
{
    const Base& b = LaBase();
    TypeInfosBase& infos = InfosBase();
    // These are copies, while infos refers to the live settings; they must be taken before the
    // first change, as the end of the function restores from them.
    const TypeMiJournee miJournee = infos.MiJournee;
    const auto joursDemiPension = infos.JoursDemiPension;
    const auto poids = infos.PoidsPedagogiques;
    const uint32_t parJour = uint32_t(b.dimensions.NombrePlacesParJour);
    TypeMiJournee& mj = infos.MiJournee;
    mj.AvecDemiPension = true;
    mj.AvecMaximaDP = true;
    // Lunch starts one place earlier than in LaBase, which gives two places to the two services.
    // With 20 places a day it starts at 9, the first service runs from 9 to 10 and the second from
    // 10 to 11.
    mj.DebutMiJournee = parJour / 2 - 1;
    mj.DebutApresMidi = parJour / 2 + 1;
    for (uint32_t i = 0; i < 2; ++i) {
        ServiceDP& s = mj.ServicesDP[i];
        s.Actif = true;
        s.Debut = mj.DebutMiJournee + i;
        s.Fin = s.Debut + 1;
        s.MaximumClasses = 30;
        // The fixed counts, 10 and 15 classes, stay below the maximum of 30.
        s.ClassesContraintes.fill(10 + 5 * i);
    }
    infos.JoursDemiPension.fill(true);
    // The first entry keeps its saved value; only the three limits after it change.
    infos.PoidsPedagogiques = {poids[0], 6, 10, 6};
    // Writes the maxima into all teachers and classes, with a margin for the classes. The call
    // with 4, 4, 6 and 2 gives teachers 4, 4 and 6 hours and the class 6, 6 and 10; the call with
    // zeros at the end writes 0 throughout.
    auto maxima = [](uint32_t matin, uint32_t apresMidi, uint32_t jour, uint32_t ajoutClasse) {
        auto* p = cadre::Article<TProfesseur>(TableProfesseur);
        for (bool ok = XiPremier(p, 0); ok; ok = XiSuivant(p, 0)) {
            p->MaxHeuresMatin = matin;
            p->MaxHeuresApresMidi = apresMidi;
            p->MaxHeuresParJour = jour;
            XiModifier(p);
        }
        auto* k = cadre::Article<TClasse>(TableClasse);
        for (bool ok = XiPremier(k, 0); ok; ok = XiSuivant(k, 0)) {
            k->MaxHeuresMatin = matin + ajoutClasse;
            k->MaxHeuresApresMidi = apresMidi + ajoutClasse;
            k->MaxHeuresParJour = jour + 2 * ajoutClasse;
            XiModifier(k);
        }
    };
    maxima(4, 4, 6, 2);
    // The class of the courses, the last one made.
    auto* k = cadre::Article<TClasse>(TableClasse);
    // The walk in maxima has moved the class table's cursor, so it is set again before the number
    // is read.
    XiDernier(k, 0);
    const uint32_t classe = XiNumeroCourant(k);
    // The class's courses teach a subject that weighs 2 for it.
    static const uint32_t maths = [] {
        CreerMatiere("MATHS", "Mathématiques");
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }();
    // Changes the subject of all the courses in the table, the evaluated one included.
    auto matiere = [](uint32_t m) {
        TCours* t = TableCoursCourante();
        for (bool ok = XiPremier(t, 0); ok; ok = XiSuivant(t, 0)) {
            t->Matiere = m;
            XiModifier(t);
        }
    };
    matiere(maths);
    // The relation stays in the base after a run, so a later call finds it and does not create it
    // twice.
    if (!ChercherRelationClasseMatiere(classe, maths))
        CreerRelationClasseMatiere(classe, maths, 2);
    // The weight is read back and reported, so the output shows which weight the relation really
    // gives.
    uint32_t poidsRelation = 0;
    PoidsRelationClasseMatiere(classe, maths, poidsRelation);
    state.counters["poids"] = poidsRelation;
    // Weights cached before the change of subject and relation would be out of date, so the cache
    // is emptied before the first evaluation.
    ReinitialiserCachePoids();

    std::unique_ptr<TJeuDeContraintesCours> jeu;
    // Built after the settings are changed, so that whatever the set reads from them at that
    // moment is already the half-board state.
    ConstruireJeuDeContraintesCours(jeu, b.dimensions, false, ContextePlacement());
    TValeursPlaces valeurs(b.dimensions, ContextePlacement().ReserveVI);
    auto evaluer = [&] {
        ChercherCours(b.cours);
        jeu->CalculerValeurs(b.cours, TypeDomaineHebdomadaire::Toutes(), ModeEvaluation::PlacementAvecRessources, nullptr,
                             valeurs, {}, false);
    };
    evaluer();
    const uint64_t avant = FAllocations.load();
    uint64_t evaluations = 0;
    for (auto _ : state) {
        evaluer();
        ++evaluations;
    }
    benchmark::DoNotOptimize(valeurs.Valeur(1, 0));
    uint32_t refusees = 0;
    // Counts the places refused in week 1 by the last evaluation, which shows whether the added
    // constraints have an effect.
    for (uint32_t p = 0; p < valeurs.NombrePlaces(); ++p)
        refusees += !valeurs.EstPossible(1, p);
    state.counters["ressources"] = jeu->RessourcesAppliquees;
    state.counters["places refusees (semaine 1)"] = refusees;
    state.counters["allocations/evaluation"] =
        double(FAllocations.load() - avant) / double(evaluations ? evaluations : 1);

    // The tables and settings are shared with the other benches, so they are written back once the
    // counters have been taken.
    maxima(0, 0, 0, 0);
    matiere(MatiereSansNom());
    infos.MiJournee = miJournee;
    infos.JoursDemiPension = joursDemiPension;
    infos.PoidsPedagogiques = poids;
}
// Benches run in the order they are registered, so this one comes first and the two below work on
// the base as it leaves it.
BENCHMARK(EvaluationDemiPensionPoidsMaxima)->Unit(benchmark::kMicrosecond);
void EvaluationRemplacements(benchmark::State& state) { Evaluation(state, true); }
BENCHMARK(EvaluationNormale)->Unit(benchmark::kMicrosecond);
BENCHMARK(EvaluationRemplacements)->Unit(benchmark::kMicrosecond);

} // namespace
