#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "datafile/FichiersBase.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Crochets.h"
#include "framework/files/VclFichi.h"
#include "model/courses/EtatsCours.h"
#include "model/records/RaisonsEchec.h"
#include "model/courses/WinCompactageCours.h"
#include "model/records/Classes.h"
#include "model/records/Disponibilites.h"
#include "model/records/WinMatiere.h"
#include "placement/model/Assouplissements.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/solver/RechercheConflits.h"
#include "placement/solver/RechercheEjections.h"
#include "placement/solver/ResolutionEchecs.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/model/WinGestionViolation.h"
#include "placement/moves/RecherchePlace.h"
#include "placement/moves/WinCoursVolatils.h"
#include "placement/moves/WinEvaluation.h"
#include "placement/solver/WinOptim.h"
#include "support/BaseDeTest.h"
#include "support/ControleEmploiDuTemps.h"
#include "support/DossierTemporaire.h"
#include "support/EcoleCalcul.h"
#include "placement/solver/ContextePlacement.h"
#include "settings/PreferencesUtilisateur.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include <stdexcept>
#include <string>
#include <vector>

namespace test_resolution_echecs {

using namespace vok::test;

// Chains of known length on the placement school: each course has a teacher of its own, free at the
// places given only, and meets the courses in its way through a class they share.
class ResolutionEchecs : public EcoleCalcul {
protected:
    void SetUp() override
    {
        EcoleCalcul::SetUp();
        Installer(ContextePlacement().Recherche, TEtatRecherche{});
        Installer(ContextePlacement().Resolution.PlacerEtAmenagerEnCours, false);
        Installer(ContextePlacement().Resolution.DeplacerCoursFixes, false);
        Installer(InfosBase().OptionsSolveur, uint64_t{0});
        ContextePlacement().Niveaux.get()->ToutReinitialiser();
    }
    void TearDown() override
    {
        ContextePlacement().Niveaux.get()->ToutReinitialiser();
        ContextePlacement().Niveaux.get()->Terminer();
        EcoleCalcul::TearDown();
    }

    uint32_t NouvelleClasse() { return Classe("K" + std::to_string(++FClasses)); }

    // A course of 2 places of a teacher of its own, free only at the starts given (any start when none),
    // with the classes given; extracted, in the period, not placed.
    uint32_t CoursLibreA(std::initializer_list<uint32_t> debuts, std::initializer_list<uint32_t> classes)
    {
        const uint32_t prof = Professeur("P" + std::to_string(++FProfs));
        const uint32_t cours = Cours(2, {{GProf, prof}});
        for (uint32_t classe : classes)
            EXPECT_TRUE(AjouterRessourceAuCours(cours, classe, GClasse, S::Toutes()));
        Modifier(cours, [](TCours& c) {
            c.DansDomaine = 1;
            c.EstExtrait = 1;
        });
        if (debuts.size() > 0) {
            std::vector<bool> libre(40, false);
            for (uint32_t d : debuts)
                libre[d] = libre[d + 1] = true;
            for (uint32_t p = 0; p < 40;) {
                if (libre[p]) {
                    ++p;
                    continue;
                }
                uint32_t fin = p;
                while (fin + 1 < 40 && !libre[fin + 1])
                    ++fin;
                EXPECT_TRUE(CreerDisponibilite(0, prof, 2, S::Toutes(), fin, p));
                p = fin + 1;
            }
        }
        return cours;
    }
    static void Echouer(uint32_t cours)
    {
        Modifier(cours, [](TCours& c) {
            c.Etat = EtatCours::EnEchec;
            c.Place = NONPLACE();
            c.RaisonEchec = 5;
        });
    }
    static void Poser(uint32_t cours, uint32_t place, uint8_t etat = EtatCours::Pose)
    {
        Placer(cours, place, S::Toutes());
        Modifier(cours, [etat](TCours& c) { c.Etat = etat; });
    }

    struct Image {
        uint32_t Place;
        uint8_t Etat;
        uint8_t Periode;
        TypeDomaineHebdomadaire Semaines;
    };
    static std::vector<Image> ImageTable()
    {
        std::vector<Image> image;
        for (uint32_t cours = 1; cours <= NombreCours(); ++cours) {
            const TCours c = Lire(cours);
            image.push_back({c.Place, c.Etat, c.Periode, c.DomaineCours});
        }
        return image;
    }
    static void ImagesEgales(const std::vector<Image>& avant)
    {
        const std::vector<Image> apres = ImageTable();
        ASSERT_EQ(avant.size(), apres.size());
        for (size_t i = 0; i < avant.size(); ++i) {
            EXPECT_EQ(avant[i].Place, apres[i].Place) << "cours " << i + 1;
            EXPECT_EQ(avant[i].Etat, apres[i].Etat) << "cours " << i + 1;
            if (avant[i].Etat >= EtatCours::Impose && avant[i].Etat <= EtatCours::Pose) {
                EXPECT_EQ(avant[i].Periode, apres[i].Periode) << "cours " << i + 1;
                EXPECT_TRUE(avant[i].Semaines == apres[i].Semaines) << "cours " << i + 1;
            }
        }
    }
    static bool Resoudre(uint32_t cours, uint32_t passes = 1)
    {
        return ResoudreEchecs(ContextePlacement(), S::Toutes(), cours, passes);
    }

    // X wants start 16 alone; each course of `occupants` sits at 16 and shares a class with X.
    uint32_t CoursBloque(size_t occupants, std::vector<uint32_t>& places)
    {
        std::vector<uint32_t> classes;
        for (size_t i = 0; i < occupants; ++i)
            classes.push_back(NouvelleClasse());
        const uint32_t x = CoursLibreA({16}, {});
        for (uint32_t classe : classes) {
            EXPECT_TRUE(AjouterRessourceAuCours(x, classe, GClasse, S::Toutes()));
            const uint32_t y = CoursLibreA({}, {classe});
            Poser(y, 16);
            places.push_back(y);
        }
        Echouer(x);
        return x;
    }

private:
    int FClasses = 0, FProfs = 0;
};

TEST_F(ResolutionEchecs, AnEmptyListSucceedsWithoutTouchingTheBase)
{
    const auto avant = ImageTable();
    CreerJournal(ContextePlacement());
    std::vector<uint32_t> liste, bloques;
    uint32_t deplacements = 7, bloquant = 7;
    EXPECT_TRUE(ChercherSolution(ContextePlacement(), 1, liste, false, bloques, deplacements, bloquant, S::Toutes()));
    EXPECT_EQ(deplacements, 0u);
    EXPECT_EQ(bloquant, 0u);
    EXPECT_TRUE(liste.empty());
    LibererJournal(ContextePlacement());
    ImagesEgales(avant);
}

TEST_F(ResolutionEchecs, WeeksOutsideThePeriodFailWithoutAMove)
{
    const uint32_t x = CoursLibreA({}, {});
    Modifier(x, [](TCours& c) { c.DomainePotentiel = S::DeA(1, 10); });
    Echouer(x);
    const auto avant = ImageTable();
    CreerJournal(ContextePlacement());
    std::vector<uint32_t> liste{x}, bloques;
    uint32_t deplacements = 0, bloquant = 0;
    EXPECT_FALSE(
        ChercherSolution(ContextePlacement(), 1, liste, false, bloques, deplacements, bloquant, S::DeA(20, 30)));
    EXPECT_EQ(liste, std::vector<uint32_t>{x});
    LibererJournal(ContextePlacement());
    ImagesEgales(avant);
}

TEST_F(ResolutionEchecs, ACourseWithAFreePlaceIsPlacedWithoutMovingAnother)
{
    const uint32_t x = CoursLibreA({20}, {NouvelleClasse()});
    Echouer(x);
    auto avant = ImageTable();
    EXPECT_TRUE(Resoudre(x));
    const TCours c = Lire(x);
    EXPECT_EQ(c.Etat, EtatCours::Pose);
    EXPECT_EQ(c.Place, 20u);
    avant[x - 1] = {20, EtatCours::Pose, c.Periode, c.DomaineCours};
    ImagesEgales(avant);
    EXPECT_EQ(ContextePlacement().Journal.get()->Nombre(), 0u);
}

TEST_F(ResolutionEchecs, TheOccupantMovesAndTheCourseTakesItsPlace)
{
    std::vector<uint32_t> occupants;
    const uint32_t x = CoursBloque(1, occupants);
    EXPECT_TRUE(Resoudre(x));
    EXPECT_EQ(Lire(x).Place, 16u);
    EXPECT_EQ(Lire(x).Etat, EtatCours::Pose);
    EXPECT_TRUE(CoursEstPlace(Lire(occupants[0])));
    EXPECT_NE(Lire(occupants[0]).Place, 16u);
    EXPECT_EQ(ContextePlacement().Recherche.NombreEchecs, 0u);
}

// The family heads the run moved reach the course model once, at the end, and are forgotten.
TEST_F(ResolutionEchecs, TheRunHandsTheFamiliesItMovedToTheCourseModel)
{
    std::vector<uint32_t> occupants;
    const uint32_t x = CoursBloque(1, occupants);
    std::vector<std::vector<uint32_t>> remises;
    // What the course model's hand-over receives, recorded on the way to it.
    TInstallationCrochet<decltype(CrochetsResolution::RemettreFamilles)> remise{
        CrochetsDeLaResolution().RemettreFamilles,
        [&, reelle = CrochetsDeLaResolution().RemettreFamilles](const std::vector<uint32_t>& tetes) {
            remises.push_back(tetes);
            return reelle(tetes);
        }};
    PreparerResolution(ContextePlacement(), false);
    EXPECT_TRUE(ResoudreEchecs(ContextePlacement(), S::Toutes(), 0, 0));
    ASSERT_EQ(remises.size(), 1u);
    EXPECT_NE(std::find(remises[0].begin(), remises[0].end(), x), remises[0].end());
    EXPECT_NE(std::find(remises[0].begin(), remises[0].end(), occupants[0]), remises[0].end());
    EXPECT_TRUE(std::is_sorted(remises[0].begin(), remises[0].end()));
    EXPECT_TRUE(ContextePlacement().Recherche.FamillesModifiees.empty());
}

// A run stopped by an error on its way still hands over the families it moved, and leaves no summary, list,
// journal nor level behind.
TEST_F(ResolutionEchecs, ARunStoppedByAnErrorHandsOverWhatItMovedAndPutsTheRestBack)
{
    std::vector<uint32_t> premiers, seconds;
    const uint32_t x = CoursBloque(1, premiers);
    CoursBloque(1, seconds);
    std::vector<std::vector<uint32_t>> remises;
    // What the course model's hand-over receives, recorded on the way to it.
    TInstallationCrochet<decltype(CrochetsResolution::RemettreFamilles)> remise{
        CrochetsDeLaResolution().RemettreFamilles,
        [&, reelle = CrochetsDeLaResolution().RemettreFamilles](const std::vector<uint32_t>& tetes) {
            remises.push_back(tetes);
            return reelle(tetes);
        }};
    // The solver window fails at its third showing of the counters: within the light search the list meets
    // before its first pass.
    int appels = 0;
    TInstallationCrochet<decltype(CrochetsResolution::AfficherCompteurs)> compteurs{
        CrochetsDeLaResolution().AfficherCompteurs, [&](uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {
            if (++appels == 3)
                throw std::runtime_error("fenêtre fermée");
        }};
    PreparerResolution(ContextePlacement(), false);
    TCours* c = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(c, premiers[0]));
    EXPECT_THROW(ResoudreEchecs(ContextePlacement(), S::Toutes(), 0, 0), std::runtime_error);
    EXPECT_EQ(XiNumeroCourant(c), premiers[0]);
    ASSERT_EQ(remises.size(), 1u);
    EXPECT_NE(std::find(remises[0].begin(), remises[0].end(), x), remises[0].end());
    EXPECT_TRUE(ContextePlacement().Recherche.FamillesModifiees.empty());
    EXPECT_EQ(ContextePlacement().Resolution.CoursDeplaces.Nombre, 0u);
    EXPECT_TRUE(!ContextePlacement().Journal || ContextePlacement().Journal->Nombre() == 0u);
    EXPECT_EQ(ContextePlacement().Niveaux.get()->Niveau(), 0u);
    EXPECT_FALSE(ContextePlacement().JeuNormal->EnModeCalcul);
    EXPECT_EQ(NiveauSuspensionRecalcul(), 0);
}

// One pass of level 7 runs at depth limit 3: a chain of four courses stays failed with reason 0 and is
// found at the second pass; a course whose occupant cannot move anywhere gets reason 9 at once.
TEST_F(ResolutionEchecs, TheDepthLimitDecidesBetweenReasonsZeroAndNine)
{
    const uint32_t k1 = NouvelleClasse(), k2 = NouvelleClasse(), k3 = NouvelleClasse();
    const uint32_t x = CoursLibreA({16}, {k1});
    const uint32_t y = CoursLibreA({16, 24}, {k1, k2});
    const uint32_t z = CoursLibreA({24, 32}, {k2, k3});
    const uint32_t w = CoursLibreA({}, {k3});
    Poser(y, 16);
    Poser(z, 24);
    Poser(w, 32);
    Echouer(x);
    const auto avant = ImageTable();
    EXPECT_FALSE(Resoudre(x, 1));
    EXPECT_EQ(Lire(x).Etat, EtatCours::EnEchec);
    EXPECT_EQ(Lire(x).RaisonEchec, 0);
    ImagesEgales(avant);

    EXPECT_TRUE(Resoudre(x, 2));
    EXPECT_EQ(Lire(x).Place, 16u);
    EXPECT_EQ(Lire(y).Place, 24u);
    EXPECT_EQ(Lire(z).Place, 32u);
    EXPECT_TRUE(CoursEstPlace(Lire(w)));
    EXPECT_NE(Lire(w).Place, 32u);

    // Nothing can move the occupant of the only place.
    const uint32_t k4 = NouvelleClasse();
    const uint32_t a = CoursLibreA({0}, {k4});
    const uint32_t b = CoursLibreA({0}, {k4});
    Poser(b, 0);
    Echouer(a);
    EXPECT_FALSE(Resoudre(a, 1));
    EXPECT_EQ(Lire(a).RaisonEchec, RaisonAucuneSolution);
    EXPECT_EQ(Lire(b).Place, 0u);
}

TEST_F(ResolutionEchecs, ThreeOccupantsNeedTheAdvancedMethod)
{
    std::vector<uint32_t> occupants;
    const uint32_t x = CoursBloque(3, occupants);
    const auto avant = ImageTable();
    EXPECT_FALSE(Resoudre(x));
    ImagesEgales(avant);
    EXPECT_EQ(Lire(x).RaisonEchec, RaisonAucuneSolution);

    ContextePlacement().Choix.MethodeAvancee = true;
    EXPECT_TRUE(Resoudre(x));
    EXPECT_EQ(Lire(x).Place, 16u);
    for (uint32_t y : occupants) {
        EXPECT_TRUE(CoursEstPlace(Lire(y))) << y;
        EXPECT_NE(Lire(y).Place, 16u) << y;
    }
}

TEST_F(ResolutionEchecs, AnImposedOccupantMovesOnlyForPlaceAndArrangeWhenAllowed)
{
    std::vector<uint32_t> occupants;
    const uint32_t x = CoursBloque(1, occupants);
    const uint32_t y = occupants[0];
    Modifier(y, [](TCours& c) { c.Etat = EtatCours::Impose; });
    const auto avant = ImageTable();
    EXPECT_FALSE(Resoudre(x));
    ImagesEgales(avant);

    ContextePlacement().Resolution.PlacerEtAmenagerEnCours = true;
    PreferencesUtilisateur().NePasDepositionnerCoursVerrouilles = true;
    EXPECT_FALSE(Resoudre(x));
    ImagesEgales(avant);

    PreferencesUtilisateur().NePasDepositionnerCoursVerrouilles = false;
    EXPECT_TRUE(Resoudre(x));
    EXPECT_EQ(Lire(x).Place, 16u);
    // It keeps its state at its new place.
    EXPECT_EQ(Lire(y).Etat, EtatCours::Impose);
    EXPECT_NE(Lire(y).Place, 16u);
}

// The occupant's second occupant is moved for it, then the other occupant finds no place: both go back.
TEST_F(ResolutionEchecs, AChainOfTwoLevelsIsUndoneWhole)
{
    const uint32_t k1 = NouvelleClasse(), k2 = NouvelleClasse(), k3 = NouvelleClasse();
    const uint32_t x = CoursLibreA({16}, {k1, k2});
    const uint32_t y1 = CoursLibreA({16}, {k1});
    const uint32_t y2 = CoursLibreA({16, 24}, {k2, k3});
    const uint32_t z = CoursLibreA({}, {k3});
    Poser(y1, 16);
    Poser(y2, 16);
    Poser(z, 24);
    Echouer(x);
    const auto avant = ImageTable();
    EXPECT_FALSE(Resoudre(x));
    ImagesEgales(avant);
    EXPECT_EQ(Lire(x).Etat, EtatCours::EnEchec);
}

// The courses in the way come from the cousins the searches keep per course: they follow the courses that
// moved since, and the relations added since, as a full analysis does.
TEST_F(ResolutionEchecs, TheCoursesInTheWayFollowTheCoursesMovedAndTheRelationsAddedSince)
{
    const uint32_t k1 = NouvelleClasse(), k2 = NouvelleClasse();
    const uint32_t x = CoursLibreA({}, {k1});
    const uint32_t y = CoursLibreA({}, {k1});
    const uint32_t z = CoursLibreA({}, {k2});
    Poser(y, 16);
    Poser(z, 24);
    Echouer(x);
    const auto genants = [x](uint32_t place) {
        std::vector<uint32_t> g;
        TRecherchePlace carte(ContextePlacement(), 8, 0, S::Toutes(), 5);
        EXPECT_FALSE(ChercherCoursGenantsALaPlace(ContextePlacement(), g, carte, x, place, PeriodeCours::SemaineAB,
                                                  S::Toutes(), 2, 3, 0));
        return g;
    };
    using L = std::vector<uint32_t>;
    EXPECT_EQ(genants(16), L{y});
    EXPECT_EQ(genants(24), L{});
    Poser(y, 24);
    EXPECT_EQ(genants(16), L{});
    EXPECT_EQ(genants(24), L{y});
    ASSERT_TRUE(AjouterRessourceAuCours(z, k1, GClasse, S::Toutes()));
    EXPECT_EQ(genants(24), (L{std::min(y, z), std::max(y, z)}));
}

TEST_F(ResolutionEchecs, AStopPutsBackEveryCourseOfTheUnfinishedBranches)
{
    const uint32_t k1 = NouvelleClasse(), k2 = NouvelleClasse(), k3 = NouvelleClasse();
    const uint32_t x = CoursLibreA({16}, {k1});
    const uint32_t y = CoursLibreA({16, 24}, {k1, k2});
    const uint32_t z = CoursLibreA({24, 32}, {k2, k3});
    const uint32_t w = CoursLibreA({}, {k3});
    Poser(y, 16);
    Poser(z, 24);
    Poser(w, 32);
    Echouer(x);
    const auto avant = ImageTable();
    // The calculation window's resolution time runs out after a number of questions.
    uint64_t questions = 0, limite = 0;
    Installer(CrochetsDuCalcul().FicheCalculEnCours, [] { return true; });
    Installer(CompteurTicks(), std::function<uint64_t()>([&] { return ++questions > limite ? uint64_t(1) << 40 : 0; }));
    ContextePlacement().Calcul.EnCours = true;
    for (limite = 1; limite <= 6; ++limite) {
        SCOPED_TRACE(limite);
        questions = 0;
        EXPECT_FALSE(Resoudre(x, 2));
        EXPECT_TRUE(ContextePlacement().Calcul.CalculInterrompu);
        ImagesEgales(avant);
        EXPECT_EQ(Lire(x).RaisonEchec, 0);
    }
    ContextePlacement().Calcul.EnCours = false;
}

TEST_F(ResolutionEchecs, ACourseTheAnalysisRulesOutKeepsItsReason)
{
    std::vector<uint32_t> occupants;
    const uint32_t x = CoursBloque(1, occupants);
    Modifier(x, [](TCours& c) { c.DomainePotentiel = S::DeA(30, 52); });
    const auto avant = ImageTable();
    // The searched weeks miss the course's own: the analysis says no move can help and writes why.
    EXPECT_FALSE(ResoudreEchecs(ContextePlacement(), S::DeA(1, 10), x, 1));
    EXPECT_EQ(Lire(x).RaisonEchec, RaisonEchecCours::DomaineCloture);
    ImagesEgales(avant);
    // The placement's count of analysed failures reads the solver's threshold.
    EXPECT_EQ(CrochetsDesEtatsCours().SeuilRaisonEchec(), SeuilRaisonEchecAnalysee);
}

// A complex course holds its class over its whole length where no son holds the class itself: here its
// sons hold its two teachers only, and the school's own complex course holds its class while its sons, one
// each fortnight, hold a part each over some of its places. A course of the class, or of a part, finds those
// places taken, whoever places it: the failure solver no longer puts a failed course of the class on the
// father's place beside it (the class twice in the timetable), it moves the father away first.
TEST_F(ResolutionEchecs, ACourseOfTheClassIsNotPutWhereAComplexCourseHoldsIt)
{
    const uint32_t k = NouvelleClasse();
    const uint32_t ta = Professeur("TA"), tb = Professeur("TB");
    const uint32_t complexe = Cours(3, {{GClasse, k}, {GProf, ta}, {GProf, tb}});
    const uint32_t f1 = Cours(2, {{GProf, ta}});
    const uint32_t f2 = Cours(1, {{GProf, tb}});
    Famille(complexe, f1, 0);
    Famille(complexe, f2, 1);
    for (uint32_t c : {complexe, f1, f2})
        Modifier(c, [](TCours& t) {
            t.DansDomaine = 1;
            t.EstExtrait = 1;
        });
    PlacerCours(ContextePlacement(), complexe, EtatCours::Pose, true, 16, PeriodeCours::SemaineAB, S::Toutes(), true);
    ASSERT_EQ(Lire(complexe).Place, 16u);
    const uint32_t x = CoursLibreA({16}, {k});
    Echouer(x);
    EXPECT_TRUE(Resoudre(x, 2));
    EXPECT_EQ(Lire(x).Place, 16u);
    EXPECT_TRUE(CoursEstPlace(Lire(complexe)));
    EXPECT_NE(Lire(complexe).Place, 16u);
    EXPECT_EQ(ParcourirEmploiDuTemps(dimensions).Total(), 0u) << ParcourirEmploiDuTemps(dimensions).Details;

    // The school's complex course on Monday from place 4: its sons hold the first part over places 4-5 in
    // weeks A and the second over 5-6 in weeks B.
    PlacerCours(ContextePlacement(), pere, EtatCours::Pose, true, 4, PeriodeCours::SemaineAB, S::Toutes(), true);
    ASSERT_EQ(Lire(pere).Place, 4u);
    struct Cas {
        const char* Quoi;
        uint8_t Genre;
        uint32_t Ressource;
    };
    const Cas cas[] = {{"un cours de la classe", GClasse, classe1},
                       {"un cours de la seconde partie", GPartie, partie2},
                       {"un cours de la classe du cours complexe à deux professeurs", GClasse, k}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        const uint32_t z = CoursSeul(1);
        ASSERT_TRUE(AjouterRessourceAuCours(z, c.Ressource, c.Genre, S::Toutes()));
        EvaluerPlacesCours(ContextePlacement(), z, ModeEvaluationCours::Normal, false, S::Toutes(), {});
        const uint32_t debut = Lire(c.Ressource == k ? complexe : pere).Place;
        for (const int32_t semaine : {1, 2}) {
            for (uint32_t p = debut; p < debut + 3; ++p)
                EXPECT_FALSE(ContextePlacement().Valeurs->EstPossible(semaine, p)) << p << " en semaine " << semaine;
            EXPECT_TRUE(ContextePlacement().Valeurs->EstPossible(semaine, debut + 3)) << semaine;
        }
    }
}

// All failures at once: the count prepared, every failure treated, the others left.
TEST_F(ResolutionEchecs, ARunOverAllFailuresTreatsEachOnce)
{
    std::vector<uint32_t> occupants;
    const uint32_t x = CoursBloque(1, occupants);
    const uint32_t k = NouvelleClasse();
    const uint32_t a = CoursLibreA({0}, {k});
    const uint32_t b = CoursLibreA({0}, {k});
    Poser(b, 0);
    Echouer(a);
    PreparerResolution(ContextePlacement(), false);
    EXPECT_EQ(ContextePlacement().Recherche.NombreEchecs, 2u);
    EXPECT_EQ(Lire(x).RaisonEchec, 0);
    EXPECT_FALSE(ResoudreEchecs(ContextePlacement(), S::Toutes(), 0, 0));
    EXPECT_EQ(Lire(x).Place, 16u);
    EXPECT_EQ(Lire(a).RaisonEchec, RaisonAucuneSolution);
    EXPECT_EQ(ContextePlacement().Recherche.NombreEchecs, 1u);
    EXPECT_FALSE(ContextePlacement().JeuNormal->EnModeCalcul);
    EXPECT_FALSE(ContextePlacement().Resolution.DeplacerCoursFixes);
}

TEST_F(ResolutionEchecs, TheJournalKeepsTheFirstStateOfEachCourseAndRestoringDeletesIt)
{
    CreerJournal(ContextePlacement());
    // The course is read by its number, whatever record is current.
    ASSERT_TRUE(ChercherCours(pere));
    NoterCours(ContextePlacement(), c1);
    EXPECT_EQ(CoursCourant(), c1);
    Modifier(c1, [](TCours& c) { c.Place = 5; });
    NoterCours(ContextePlacement(), c1);
    ASSERT_EQ(ContextePlacement().Journal.get()->Nombre(), 1u);
    EXPECT_EQ(ContextePlacement().Journal.get()->Chercher(c1)->Place, 2u);
    EXPECT_EQ(ContextePlacement().Journal.get()->Chercher(c1)->Etat, EtatCours::Pose);
    // A father with volatile sons keeps its sons' arrangement.
    Modifier(pere, [](TCours& c) { c.CoursFilsVolatiles = 1; });
    ASSERT_TRUE(ChercherCours(c1));
    NoterCours(ContextePlacement(), pere);
    ASSERT_TRUE(ChercherCours(pere));
    EXPECT_EQ(ContextePlacement().Journal.get()->Chercher(pere)->Arrangement, ArrangementCourant());
    EXPECT_FALSE(ContextePlacement().Journal.get()->Chercher(pere)->Arrangement.empty());
    Modifier(pere, [](TCours& c) { c.CoursFilsVolatiles = 0; });
    ContextePlacement().Journal.get()->Supprimer(pere);

    ASSERT_TRUE(ChercherCours(pere));
    EXPECT_TRUE(RestaurerCours(ContextePlacement(), c1));
    EXPECT_EQ(Lire(c1).Place, 2u);
    EXPECT_EQ(ContextePlacement().Journal.get()->Nombre(), 0u);
    EXPECT_FALSE(RestaurerCours(ContextePlacement(), c1));
    LibererJournal(ContextePlacement());
}

// What a failure's search learns of the one-course searches that failed: found again after the same moves
// only, the shallowest depth kept, forgotten when the next failure's search starts.
TEST(EchecsConnus, AFailureIsKnownAfterTheSameMovesUntilTheNextSearch)
{
    TEchecsConnus connus;
    connus.Noter(7, 11, 3, 5, true);
    EXPECT_EQ(connus.Chercher(7, 11), nullptr) << "nothing is kept before a search starts";
    connus.Commencer();
    connus.Noter(7, 11, 3, 5, true);
    const TEchecsConnus::Echec* e = connus.Chercher(7, 11);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Profondeur, 3u);
    EXPECT_EQ(e->Bloquant, 5u);
    EXPECT_TRUE(e->ProfondeurAtteinte);
    EXPECT_EQ(connus.Chercher(7, 12), nullptr);
    EXPECT_EQ(connus.Chercher(8, 11), nullptr);
    connus.Noter(7, 11, 4, 6, false);
    EXPECT_EQ(connus.Chercher(7, 11)->Profondeur, 3u) << "a deeper failure teaches nothing more";
    connus.Noter(7, 11, 2, 6, false);
    EXPECT_EQ(connus.Chercher(7, 11)->Profondeur, 2u);
    EXPECT_FALSE(connus.Chercher(7, 11)->ProfondeurAtteinte);
    // Many failures at once: each is found, or lost, never mistaken for another.
    for (uint32_t c = 1; c <= 20000; ++c)
        connus.Noter(c, c * 3, 2, c, false);
    uint32_t trouves = 0;
    for (uint32_t c = 1; c <= 20000; ++c)
        if (const TEchecsConnus::Echec* x = connus.Chercher(c, c * 3)) {
            ++trouves;
            EXPECT_EQ(x->Bloquant, c);
        }
    EXPECT_GT(trouves, 10000u);
    connus.Commencer();
    EXPECT_EQ(connus.Chercher(20000, 60000), nullptr);
    EXPECT_EQ(connus.Chercher(7, 11), nullptr);
    // Between two failures' searches nothing is learnt.
    connus.Noter(7, 11, 3, 5, true);
    connus.Terminer();
    EXPECT_EQ(connus.Chercher(7, 11), nullptr);
}

// The automatic run hands a failure to the solver at once when its integrated solver is on.
TEST_F(ResolutionEchecs, TheRunHandsItsFailureToTheSolver)
{
    std::vector<uint32_t> occupants;
    const uint32_t x = CoursBloque(1, occupants);
    const uint32_t y = occupants[0];
    // The occupant stays where it is unless the solver moves it.
    Modifier(y, [](TCours& c) {
        c.EstExtrait = 0;
        c.Etat = EtatCours::ToujoursPose;
    });
    ContextePlacement().Calcul.NiveauResolutionIntegree = 2;
    // The start-up's solver, counted.
    int appels = 0;
    Installer(CrochetsDuCalcul().ResoudreEchecs,
              [&appels, solveur = CrochetsDuCalcul().ResoudreEchecs](uint32_t cours, int32_t n) {
                  ++appels;
                  return solveur(cours, n);
              });
    LancerPlacementAutomatique(ContextePlacement());
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(Lire(x).Place, 16u);
    EXPECT_TRUE(CoursEstPlace(Lire(x)));
    EXPECT_EQ(Lire(y).Etat, EtatCours::ToujoursPose);
    EXPECT_NE(Lire(y).Place, 16u);
    // The run put the solver's method back.
    EXPECT_FALSE(ContextePlacement().Choix.MethodeAvancee);
}

// A save falls due every 30 minutes of a run over all failures: a modified base that has a file of its own is
// saved, whatever its name (even the name a new base is shown under), one never saved is not.
TEST_F(ResolutionEchecs, ADueSaveWritesAModifiedBaseThatHasAFileOfItsOwn)
{
    DossierTemporaire dossier{"vok-resolution"};
    struct Nom {
        ~Nom() { FixerNomBaseCourante(""); }
    } remise;
    EntreeFichierGardee garde(NumeroBaseCourante);
    struct Cas {
        const char* Nom;
        bool Enregistree;
    };
    for (const Cas& cas : {Cas{"Sans_Nom.vok", true}, Cas{"Lycee.vok", true}, Cas{"Jamais.vok", false}}) {
        SCOPED_TRACE(cas.Nom);
        std::vector<uint32_t> occupants;
        CoursBloque(1, occupants);
        const std::filesystem::path chemin = dossier / cas.Nom;
        FixerNomBaseCourante(chemin.string());
        garde.Entree.SetRepertoire(cas.Enregistree ? dossier.Chemin().string() : "");
        garde.Entree.SetNomFichier(cas.Enregistree ? cas.Nom : "");
        garde.Entree.SetModifie(true);
        ContextePlacement().Recherche.SauvegardeDue = true;
        PreparerResolution(ContextePlacement(), false);
        ResoudreEchecs(ContextePlacement(), S::Toutes(), 0, 0);
        EXPECT_FALSE(ContextePlacement().Recherche.SauvegardeDue);
        EXPECT_EQ(std::filesystem::exists(chemin), cas.Enregistree);
    }
}

// Mode 3 records the places reachable in N moves, leaves the timetable and the base's ignored kinds as
// they were.
TEST_F(ResolutionEchecs, APlaceInNMovesLeavesTheBaseAsItWas)
{
    std::vector<uint32_t> occupants;
    const uint32_t x = CoursBloque(1, occupants);
    InfosBase().OptionsSolveur = uint64_t{1} << 30;
    const auto avant = ImageTable();
    ContextePlacement().Recherche.NombreDeplacementsMax = 1;
    // The course goes by its number: the caller's current record is another one, and stays.
    ASSERT_TRUE(ChercherCours(occupants[0]));
    EXPECT_TRUE(ChercherPlaceEnNDeplacements(ContextePlacement(), x, S::Toutes()));
    EXPECT_EQ(CoursCourant(), occupants[0]);
    EXPECT_EQ(InfosBase().OptionsSolveur, uint64_t{1} << 30);
    ImagesEgales(avant);
    const TResultatPlace& r = ContextePlacement().Recherche.Resultats[0][16];
    ASSERT_EQ(r.Nombre, 1);
    EXPECT_EQ(r.Cours[0], occupants[0]);
    EXPECT_EQ(ContextePlacement().Recherche.Resultats[1][16].Nombre, 1);
    EXPECT_EQ(ContextePlacement().Recherche.Resultats[0][24].Nombre, 0);
    EXPECT_FALSE(ContextePlacement().JeuNormal->EnModeCalcul);
}

// A room of two occurrences full at both places of x: the course holding it over both places leaves, rather
// than the two that hold it over one place each.
TEST_F(ResolutionEchecs, ARoomOfSeveralOccurrencesIsFreedByTheCourseThatFreesMost)
{
    const uint32_t x = CoursLibreA({16}, {});
    const uint32_t a = CoursLibreA({}, {});
    const uint32_t b = CoursLibreA({}, {});
    const uint32_t c = CoursLibreA({}, {});
    for (uint32_t k : {x, a, b, c})
        EXPECT_TRUE(AjouterRessourceAuCours(k, salle2, GSalle, S::Toutes()));
    for (uint32_t k : {b, c})
        Modifier(k, [](TCours& t) { t.Duree = 1; });
    Poser(a, 16);
    Poser(b, 16);
    Poser(c, 17);
    Echouer(x);
    EXPECT_TRUE(Resoudre(x));
    EXPECT_EQ(Lire(x).Place, 16u);
    EXPECT_TRUE(CoursEstPlace(Lire(a)));
    EXPECT_NE(Lire(a).Place, 16u);
    EXPECT_EQ(Lire(b).Place, 16u);
    EXPECT_EQ(Lire(c).Place, 17u);
}

// On equal scores the less urgent course leaves; imposed occupants are no candidates, and a room that
// cannot be freed gives the place up.
TEST_F(ResolutionEchecs, ARoomOfSeveralOccurrencesLetsTheLessUrgentCourseGo)
{
    const uint32_t x = CoursLibreA({16}, {});
    const uint32_t a = CoursLibreA({}, {});
    const uint32_t b = CoursLibreA({}, {});
    for (uint32_t k : {x, a, b})
        EXPECT_TRUE(AjouterRessourceAuCours(k, salle2, GSalle, S::Toutes()));
    Modifier(a, [](TCours& t) { t.NonUrgence = 9; });
    Modifier(b, [](TCours& t) { t.NonUrgence = 5; });
    Poser(a, 16);
    Poser(b, 16);
    Echouer(x);
    EXPECT_TRUE(Resoudre(x));
    EXPECT_EQ(Lire(x).Place, 16u);
    EXPECT_NE(Lire(a).Place, 16u);
    EXPECT_EQ(Lire(b).Place, 16u);

    Poser(a, 16, EtatCours::Impose);
    Poser(b, 16, EtatCours::Impose);
    Echouer(x);
    const auto avant = ImageTable();
    EXPECT_FALSE(Resoudre(x));
    ImagesEgales(avant);
}

// In N moves, a course still waiting in the list is also among the moved courses, and counts twice among
// the engaged ones. x is held at 16 by hindering courses placed again from the highest number down; the
// first, free only at 24 where z sits, needs one more move. Alone (engaged: x and itself, less one), it has
// that move within N = 2; with one course waiting behind it (engaged: that course twice, x and itself, less
// one), it has none within N = 3.
TEST_F(ResolutionEchecs, InNMovesACourseStillWaitingCountsTwiceAmongTheEngaged)
{
    const auto essayer = [&](uint32_t genants, uint32_t n) -> std::vector<uint32_t> {
        const uint32_t kz = NouvelleClasse();
        std::vector<uint32_t> classes, ys;
        for (uint32_t i = 0; i < genants; ++i)
            classes.push_back(NouvelleClasse());
        const uint32_t x = CoursLibreA({16}, {});
        for (uint32_t i = 0; i < genants; ++i) {
            EXPECT_TRUE(AjouterRessourceAuCours(x, classes[i], GClasse, S::Toutes()));
            ys.push_back(i + 1 < genants ? CoursLibreA({}, {classes[i]}) : CoursLibreA({24}, {classes[i], kz}));
            Poser(ys.back(), 16);
        }
        const uint32_t z = CoursLibreA({}, {kz});
        Poser(z, 24);
        Echouer(x);
        const auto avant = ImageTable();
        ContextePlacement().Recherche.NombreDeplacementsMax = n;
        ChercherPlaceEnNDeplacements(ContextePlacement(), x, S::Toutes());
        ImagesEgales(avant);
        const TResultatPlace& r = ContextePlacement().Recherche.Resultats[0][16];
        std::vector<uint32_t> cours(r.Cours.begin(), r.Cours.begin() + r.Nombre);
        // The next scenario's courses sit at 16 too: this one's leave.
        ys.push_back(z);
        for (uint32_t y : ys)
            Modifier(y, [](TCours& c) {
                c.Etat = EtatCours::NonPlace;
                c.Place = NONPLACE();
            });
        Modifier(x, [](TCours& c) { c.EstExtrait = 0; });
        ys.pop_back();
        EXPECT_TRUE(cours.empty() || cours == ys);
        return cours;
    };
    EXPECT_EQ(essayer(1, 2).size(), 1u) << "engaged 0 + 2 - 1: one move left for z";
    EXPECT_TRUE(essayer(2, 3).empty()) << "engaged 1 + 3 - 1: none left";
}

// With the advanced method's second or third level, a place forbidden only by a constraint that other
// courses cause (here a class's daily maximum) is freed by moving those courses.
class ResolutionAvecComplices : public ResolutionEchecs {
protected:
    void SetUp() override
    {
        ResolutionEchecs::SetUp();
        Installer(InfosBase().OptionsQuinzaine, uint8_t(4 | 8)); // strict maxima
        ContextePlacement().Assouplissements = std::make_unique<TJeuDAssouplissements>();
        ContextePlacement().CreerGestionViolations();
    }
    void TearDown() override
    {
        ContextePlacement().LibererGestionViolations();
        ContextePlacement().Assouplissements.reset();
        ResolutionEchecs::TearDown();
    }
    // A class of at most 2 places a day.
    uint32_t ClasseLimitee()
    {
        const uint32_t k = NouvelleClasse();
        auto* t = cadre::Article<TClasse>(TableClasse);
        EXPECT_TRUE(XiLireArticle(t, k));
        t->MaxHeuresParJour = 2;
        EXPECT_TRUE(XiModifier(t));
        return k;
    }
};

TEST_F(ResolutionAvecComplices, TheCoursesBehindADailyMaximumMoveAway)
{
    // x may start at 16 only (Wednesday), where y, of the same class at 18, leaves no room in the day.
    const uint32_t k = ClasseLimitee();
    const uint32_t x = CoursLibreA({16}, {k});
    const uint32_t y = CoursLibreA({}, {k});
    Poser(y, 18);
    Echouer(x);
    const auto avant = ImageTable();
    EXPECT_FALSE(Resoudre(x)) << "nothing in the way at the first level";
    ImagesEgales(avant);
    EXPECT_EQ(Lire(x).RaisonEchec, RaisonAucuneSolution);

    for (uint8_t niveau : {uint8_t(2), uint8_t(1)}) {
        SCOPED_TRACE(+niveau);
        Poser(y, 18);
        Echouer(x);
        ContextePlacement().Choix.NiveauMethodeAvancee = niveau;
        EXPECT_TRUE(Resoudre(x));
        EXPECT_EQ(Lire(x).Place, 16u);
        EXPECT_TRUE(CoursEstPlace(Lire(y)));
        EXPECT_NE(Lire(y).Place / 8, 2u) << "y left Wednesday";
        EXPECT_EQ(ContextePlacement().Journal.get()->Nombre(), 0u);
        EXPECT_EQ(NombreRelationsViolationCours(), 0u) << "the base's violations untouched";
    }

    // An imposed accomplice may not move: the course stays failed, nothing moved.
    Poser(y, 18, EtatCours::Impose);
    Echouer(x);
    const auto impose = ImageTable();
    EXPECT_FALSE(Resoudre(x));
    ImagesEgales(impose);
}

} // namespace test_resolution_echecs

namespace test_placer_et_amenager {

using namespace vok::test;

// Place-and-arrange runs as its window runs it.
class PlacerEtAmenager : public test_resolution_echecs::ResolutionEchecs {
protected:
    void SetUp() override
    {
        ResolutionEchecs::SetUp();
        ContextePlacement().Resolution.PlacerEtAmenagerEnCours = true;
    }
    static bool PlacerA(uint32_t cours, uint32_t place)
    {
        return PlacerEtAmenagerCours(ContextePlacement(), cours, place, PeriodeCours::SemaineAB, S::Toutes());
    }
};

TEST_F(PlacerEtAmenager, AFreeGivenPlaceIsTakenWithNothingElseMoved)
{
    const uint32_t x = CoursLibreA({}, {NouvelleClasse()});
    auto avant = ImageTable();
    EXPECT_TRUE(PlacerA(x, 12));
    EXPECT_EQ(Lire(x).Place, 12u);
    EXPECT_EQ(Lire(x).Etat, EtatCours::Pose);
    avant[x - 1].Place = 12;
    avant[x - 1].Etat = EtatCours::Pose;
    avant[x - 1].Semaines = Lire(x).DomaineCours;
    avant[x - 1].Periode = Lire(x).Periode;
    ImagesEgales(avant);
}

TEST_F(PlacerEtAmenager, TheOccupantsOfTheGivenPlaceArePlacedElsewhere)
{
    std::vector<uint32_t> occupants;
    const uint32_t x = CoursBloque(4, occupants);
    EXPECT_TRUE(PlacerA(x, 16));
    EXPECT_EQ(Lire(x).Place, 16u);
    for (uint32_t y : occupants) {
        EXPECT_TRUE(CoursEstPlace(Lire(y))) << y;
        EXPECT_NE(Lire(y).Place, 16u) << y;
    }
}

// More than 4 courses in the way, a stop, a failed level: the timetable stays as it was.
TEST_F(PlacerEtAmenager, FiveOccupantsGiveNoSolutionAtAnyLevel)
{
    std::vector<uint32_t> occupants;
    const uint32_t x = CoursBloque(5, occupants);
    const auto avant = ImageTable();
    EXPECT_FALSE(PlacerA(x, 16));
    ImagesEgales(avant);
    EXPECT_EQ(ContextePlacement().Niveaux.get()->NiveauCourant(), 0);
}

TEST_F(PlacerEtAmenager, AnImposedCourseMovesAtTheFirstLevelOnlyWithThePreferenceOff)
{
    std::vector<uint32_t> occupants;
    const uint32_t x = CoursBloque(1, occupants);
    const uint32_t y = occupants[0];
    Modifier(y, [](TCours& c) { c.Etat = EtatCours::Impose; });
    auto avant = ImageTable();
    PreferencesUtilisateur().NePasDepositionnerCoursVerrouilles = true;
    EXPECT_FALSE(PlacerA(x, 16));
    ImagesEgales(avant);
    PreferencesUtilisateur().NePasDepositionnerCoursVerrouilles = false;
    EXPECT_TRUE(PlacerA(x, 16));
    EXPECT_EQ(Lire(y).Etat, EtatCours::Impose);
    EXPECT_NE(Lire(y).Place, 16u);

    // Deeper, never: the occupant's only other place holds an imposed course.
    const uint32_t k1 = NouvelleClasse(), k2 = NouvelleClasse();
    const uint32_t a = CoursLibreA({}, {k1});
    const uint32_t b = CoursLibreA({0, 8}, {k1, k2});
    const uint32_t d = CoursLibreA({}, {k2});
    Poser(b, 0);
    Poser(d, 8, EtatCours::Impose);
    avant = ImageTable();
    EXPECT_FALSE(PlacerA(a, 0));
    ImagesEgales(avant);
}

// A given place that no move can free gives no solution and changes nothing.
TEST_F(PlacerEtAmenager, AGivenPlaceForbiddenForGoodGivesNoSolution)
{
    const uint32_t x = CoursLibreA({20}, {NouvelleClasse()});
    const auto avant = ImageTable();
    // The teacher's hard unavailability, then the end of the day.
    EXPECT_FALSE(PlacerA(x, 12));
    ImagesEgales(avant);
    const uint32_t y = CoursLibreA({}, {NouvelleClasse()});
    const auto avantY = ImageTable();
    EXPECT_FALSE(PlacerA(y, 7));
    ImagesEgales(avantY);
}

} // namespace test_placer_et_amenager

namespace test_recherche_ejections {

using namespace vok::test;

// The search by ejections as the failure passes run it, in place of their deeper levels; the hook is
// wrapped to count its runs.
class RechercheEjections : public test_resolution_echecs::ResolutionAvecComplices {
protected:
    void SetUp() override
    {
        ResolutionAvecComplices::SetUp();
        Installer(CrochetsDeLaResolution().PlacerParEjections,
                  [this, reelle = CrochetsDeLaResolution().PlacerParEjections](
                      TContextePlacement& contexte, std::vector<uint32_t>& aPlacer, const S& semaines,
                      uint32_t pasSansProgres, const std::function<void(uint32_t)>& suivi) {
                      ++FRecherches;
                      FEnRecherche = true;
                      reelle(contexte, aPlacer, semaines, pasSansProgres, suivi);
                      FEnRecherche = false;
                  });
        Installer(CrochetsDeLaResolution().PlacerParConflits,
                  [this, reelle = CrochetsDeLaResolution().PlacerParConflits](
                      TContextePlacement& contexte, std::vector<uint32_t>& aPlacer, const S& semaines,
                      uint32_t pasSansProgres, const std::function<void(uint32_t)>& suivi) {
                      ++FConflitsAvantPasse;
                      FEtapes.push_back("conflits " + std::to_string(aPlacer.size()));
                      reelle(contexte, aPlacer, semaines, pasSansProgres, suivi);
                  });
    }
    // x wants start 16 alone; a chain of `longueur` courses leads from it to a free place, each course
    // free at its own start and the next one's only, and in the way of the one before through a class.
    uint32_t Chaine(size_t longueur, std::vector<uint32_t>& chaine)
    {
        static constexpr uint32_t Departs[] = {16, 24, 32, 0, 8, 4, 12};
        std::vector<uint32_t> classes;
        for (size_t i = 0; i <= longueur; ++i)
            classes.push_back(NouvelleClasse());
        const uint32_t x = CoursLibreA({16}, {classes[0]});
        for (size_t i = 0; i < longueur; ++i) {
            const uint32_t y = i + 1 < longueur ? CoursLibreA({Departs[i], Departs[i + 1]}, {classes[i], classes[i + 1]})
                                                : CoursLibreA({}, {classes[i]});
            Poser(y, Departs[i]);
            chaine.push_back(y);
        }
        Echouer(x);
        return x;
    }
    // The course may start at 16 alone.
    static void SeulementA16(uint32_t cours)
    {
        EXPECT_TRUE(CreerDisponibilite(GA_Cours, cours, GD_IndisponibiliteDure, S::Toutes(), 15, 0));
        EXPECT_TRUE(CreerDisponibilite(GA_Cours, cours, GD_IndisponibiliteDure, S::Toutes(), 39, 18));
    }
    int FRecherches = 0;
    int FConflitsAvantPasse = 0;
    std::vector<std::string> FEtapes;
    bool FEnRecherche = false;
};

// Five courses to move one after the other: beyond what the passes reach in two levels, which the search by
// ejections replaces.
TEST_F(RechercheEjections, AChainBeyondThePassesDepthIsPlaced)
{
    std::vector<uint32_t> chaine;
    const uint32_t x = Chaine(5, chaine);
    const auto avant = ImageTable();
    {
        TInstallationCrochet<decltype(CrochetsResolution::PlacerParEjections)> sans{
            CrochetsDeLaResolution().PlacerParEjections, nullptr};
        EXPECT_FALSE(Resoudre(x, 2)) << "the passes alone";
        ImagesEgales(avant);
    }
    Echouer(x);
    EXPECT_TRUE(Resoudre(x, 2));
    EXPECT_EQ(FRecherches, 1);
    EXPECT_EQ(Lire(x).Place, 16u);
    EXPECT_EQ(Lire(x).Etat, EtatCours::Pose);
    EXPECT_EQ(Lire(x).RaisonEchec, 0);
    const uint32_t attendues[] = {24, 32, 0, 8};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(Lire(chaine[i]).Place, attendues[i]) << i;
    EXPECT_TRUE(CoursEstPlace(Lire(chaine[4])));
    EXPECT_NE(Lire(chaine[4]).Place, 8u);
    EXPECT_EQ(ParcourirEmploiDuTemps(dimensions).Total(), 0u);
    EXPECT_EQ(ContextePlacement().Journal->Nombre(), 0u);
    EXPECT_EQ(ContextePlacement().Resolution.CoursDeplaces.Nombre, 0u);
    // One pass is the passes' first level alone.
    std::vector<uint32_t> autre;
    const uint32_t y = Chaine(5, autre);
    EXPECT_FALSE(Resoudre(y, 1));
    EXPECT_EQ(FRecherches, 1);
}

// The ejections move other courses: what they leave is taken up again by a pass of the same depth, which now
// reaches a free place (here they move the end of a chain too long for the pass), and when no such pass places
// anything, by the advanced method's (three courses in the way of the only start), the solver's method put back.
TEST_F(RechercheEjections, WhatTheEjectionsLeaveIsTakenUpByPassesThenByTheAdvancedMethod)
{
    std::vector<uint32_t> chaine;
    const uint32_t x = Chaine(4, chaine);
    // Stands for a search by ejections that moves the chain's last two courses and places none of the failures.
    TInstallationCrochet<decltype(CrochetsResolution::PlacerParEjections)> deplace{
        CrochetsDeLaResolution().PlacerParEjections,
        [&](TContextePlacement&, std::vector<uint32_t>&, const S&, uint32_t, const std::function<void(uint32_t)>&) {
            ++FRecherches;
            Poser(chaine[3], 8);
            Poser(chaine[2], 0);
        }};
    EXPECT_TRUE(Resoudre(x, 0));
    EXPECT_EQ(FRecherches, 1);
    EXPECT_EQ(Lire(x).Place, 16u);
    EXPECT_EQ(Lire(chaine[0]).Place, 24u);
    EXPECT_EQ(Lire(chaine[1]).Place, 32u);
    EXPECT_EQ(Lire(x).RaisonEchec, 0);
    EXPECT_EQ(ParcourirEmploiDuTemps(dimensions).Total(), 0u);

    std::vector<uint32_t> occupants;
    const uint32_t y = CoursBloque(3, occupants);
    TInstallationCrochet<decltype(CrochetsResolution::PlacerParEjections)> rien{
        CrochetsDeLaResolution().PlacerParEjections,
        [](TContextePlacement&, std::vector<uint32_t>&, const S&, uint32_t, const std::function<void(uint32_t)>&) {}};
    EXPECT_FALSE(Resoudre(y, 2)) << "no pass left after the ejections";
    EXPECT_EQ(Lire(y).RaisonEchec, RaisonAucuneSolution);
    Echouer(y);
    EXPECT_TRUE(Resoudre(y, 0));
    EXPECT_EQ(Lire(y).Place, 16u);
    for (uint32_t o : occupants)
        EXPECT_TRUE(CoursEstPlace(Lire(o)) && Lire(o).Place != 16u) << o;
    EXPECT_FALSE(ContextePlacement().Choix.MethodeAvancee);
    EXPECT_EQ(ParcourirEmploiDuTemps(dimensions).Total(), 0u);
}

// Nothing is in the way at the only start, yet the class's daily maximum refuses it: the course stays failed
// at every level of accomplices, the accomplice being imposed.
TEST_F(RechercheEjections, AStartTheEvaluationRefusesIsNeverTaken)
{
    const uint32_t k = ClasseLimitee();
    const uint32_t x = CoursLibreA({16}, {k});
    const uint32_t y = CoursLibreA({}, {k});
    Poser(y, 18, EtatCours::Impose);
    for (uint8_t niveau : {uint8_t(0), uint8_t(1), uint8_t(2)}) {
        SCOPED_TRACE(+niveau);
        ContextePlacement().Choix.NiveauMethodeAvancee = niveau;
        Echouer(x);
        const auto avant = ImageTable();
        FRecherches = 0;
        EXPECT_FALSE(Resoudre(x, 2));
        EXPECT_EQ(FRecherches, 1);
        ImagesEgales(avant);
        EXPECT_EQ(Lire(x).RaisonEchec, RaisonAucuneSolution);
    }
}

// The occupant of the course's only start has no other place: taking it leaves one course to place, no
// fewer, so the search ends where it began.
TEST_F(RechercheEjections, TheSearchEndsInTheBestStateItMet)
{
    std::vector<uint32_t> occupants;
    const uint32_t x = CoursBloque(1, occupants);
    const uint32_t y = occupants[0];
    SeulementA16(y);
    const auto avant = ImageTable();
    EXPECT_FALSE(Resoudre(x, 2));
    EXPECT_EQ(FRecherches, 1);
    ImagesEgales(avant);
    EXPECT_EQ(Lire(x).RaisonEchec, RaisonAucuneSolution);
    EXPECT_EQ(Lire(y).RaisonEchec, 0);
}

// Courses in the way of the only start beyond the bound of 2: the search stalls under it, then places the course
// there once it may go deeper (3 in the way) or wide (8), every occupant placed elsewhere. Without the bound that
// reaches them, or with an occupant that has no other place, nothing moves.
TEST_F(RechercheEjections, AStallUnderTheBoundGoesDeeperThenWide)
{
    const struct {
        size_t occupants;
        uint32_t approfondis, larges;
        bool occupantBloque, place;
    } cas[] = {
        {3, 0, 0, false, false}, {3, 4, 0, false, true},  {8, 4, 0, false, false},
        {8, 4, 16, false, true}, {8, 0, 16, false, true}, {8, 4, 16, true, false},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(testing::Message() << k.occupants << " in the way, bounds " << k.approfondis << ", " << k.larges
                                        << (k.occupantBloque ? ", one occupant held" : ""));
        std::vector<uint32_t> occupants;
        const uint32_t x = CoursBloque(k.occupants, occupants);
        if (k.occupantBloque)
            SeulementA16(occupants[3]);
        const auto avant = ImageTable();
        std::vector<uint32_t> aPlacer{x};
        {
            TGardeModeCalcul mode(ContextePlacement());
            TPassesEnCours passes(ContextePlacement(), ModeRecherche::Echecs, S::Toutes(), {.GarderFigures = true});
            TOptionsEjections options;
            options.PasSansProgres = 50;
            options.GenantsMax = 2;
            options.GenantsApprofondis = k.approfondis;
            options.GenantsLarges = k.larges;
            PlacerParEjections(ContextePlacement(), aPlacer, S::Toutes(), options);
        }
        if (!k.place) {
            EXPECT_EQ(aPlacer, std::vector<uint32_t>{x});
            ImagesEgales(avant);
            continue;
        }
        EXPECT_TRUE(aPlacer.empty());
        EXPECT_EQ(Lire(x).Place, 16u);
        for (uint32_t y : occupants) {
            EXPECT_TRUE(CoursEstPlace(Lire(y))) << y;
            EXPECT_NE(Lire(y).Place, 16u) << y;
        }
        EXPECT_EQ(ParcourirEmploiDuTemps(dimensions).Total(), 0u);
    }
}

// The solver window's stop, pressed while the search runs: the base as it was, the course failed and not
// given up, nothing of the search left behind.
TEST_F(RechercheEjections, AStopEndsTheSearchCleanly)
{
    std::vector<uint32_t> occupants;
    const uint32_t x = CoursBloque(1, occupants);
    SeulementA16(occupants[0]);
    int appels = 0;
    Installer(CrochetsDeLaResolution().AfficherCompteurs, [&](uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {
        if (FEnRecherche && ++appels == 3)
            ContextePlacement().Calcul.CalculInterrompu = true;
    });
    const auto avant = ImageTable();
    PreparerResolution(ContextePlacement(), false);
    EXPECT_FALSE(ResoudreEchecs(ContextePlacement(), S::Toutes(), 0, 0));
    EXPECT_EQ(FRecherches, 1);
    EXPECT_EQ(appels, 3) << "no step after the stop";
    EXPECT_TRUE(ContextePlacement().Calcul.CalculInterrompu);
    ImagesEgales(avant);
    EXPECT_EQ(Lire(x).RaisonEchec, 0);
    EXPECT_EQ(ContextePlacement().Recherche.NombreEchecs, 1u);
    EXPECT_EQ(ContextePlacement().Journal->Nombre(), 0u);
    EXPECT_EQ(ContextePlacement().Resolution.CoursDeplaces.Nombre, 0u);
}

// The solver over two failures that only the searches place, run twice from the same base: the same
// courses at the same places. The last course of each chain may take any free start of its class, so a
// search drawing from anything but its fixed seed and the base (the clock, an address) would place it
// elsewhere.
TEST_F(RechercheEjections, TheSolverGivesTheSameTimetableTwice)
{
    std::vector<uint32_t> premiere, seconde;
    const uint32_t x = Chaine(5, premiere);
    const uint32_t y = Chaine(5, seconde);
    std::vector<TCours> depart;
    for (uint32_t cours = 1; cours <= NombreCours(); ++cours)
        depart.push_back(Lire(cours));
    const auto avant = ImageTable();
    auto resoudre = [&] {
        ContextePlacement().Recherche = TEtatRecherche{};
        ContextePlacement().Niveaux.get()->ToutReinitialiser();
        PreparerResolution(ContextePlacement(), false);
        EXPECT_TRUE(ResoudreEchecs(ContextePlacement(), S::Toutes(), 0, 0));
        EXPECT_EQ(Lire(x).Place, 16u);
        EXPECT_EQ(Lire(y).Place, 16u);
        EXPECT_EQ(ParcourirEmploiDuTemps(dimensions).Total(), 0u);
    };
    resoudre();
    EXPECT_EQ(FRecherches + FConflitsAvantPasse, 1) << "placed by the searches, not by the passes";
    const auto resultat = ImageTable();
    for (uint32_t cours = 1; cours <= NombreCours(); ++cours)
        Modifier(cours, [&d = depart[cours - 1]](TCours& c) {
            c.Etat = d.Etat;
            c.Place = d.Place;
            c.Periode = d.Periode;
            c.DomaineCours = d.DomaineCours;
            c.RaisonEchec = d.RaisonEchec;
        });
    ImagesEgales(avant);
    resoudre();
    EXPECT_EQ(FRecherches + FConflitsAvantPasse, 2);
    ImagesEgales(resultat);
}

// The solver's list of failures goes to the light search before its first pass, which then has nothing left;
// one pass allowed, or one course given (the run's integrated solving), the pass comes first as before.
TEST_F(RechercheEjections, AListOfFailuresMeetsTheLightSearchBeforeTheFirstPass)
{
    // Stands for the solver window (placement/ui/FicSolut), which shows each pass.
    Installer(CrochetsDeLaResolution().AfficherPasse,
              [this](uint32_t passe) { FEtapes.push_back("passe " + std::to_string(passe)); });
    std::vector<uint32_t> premiere, seconde;
    const uint32_t x = Chaine(5, premiere);
    const uint32_t y = Chaine(5, seconde);
    PreparerResolution(ContextePlacement(), false);
    EXPECT_TRUE(ResoudreEchecs(ContextePlacement(), S::Toutes(), 0, 0));
    EXPECT_EQ(FEtapes, (std::vector<std::string>{"conflits 2"})) << "no pass needed";
    EXPECT_EQ(FRecherches, 0);
    for (uint32_t cours : {x, y}) {
        EXPECT_EQ(Lire(cours).Place, 16u);
        EXPECT_EQ(Lire(cours).RaisonEchec, 0);
    }
    EXPECT_EQ(ParcourirEmploiDuTemps(dimensions).Total(), 0u);

    std::vector<uint32_t> troisieme, quatrieme;
    Chaine(5, troisieme);
    const uint32_t z = Chaine(5, quatrieme);
    ContextePlacement().Niveaux.get()->ToutReinitialiser();
    PreparerResolution(ContextePlacement(), false);
    ResoudreEchecs(ContextePlacement(), S::Toutes(), 0, 1);
    EXPECT_EQ(FConflitsAvantPasse, 1) << "one pass: no light search first";
    ContextePlacement().Niveaux.get()->ToutReinitialiser();
    FEtapes.clear();
    EXPECT_TRUE(ResoudreEchecs(ContextePlacement(), S::Toutes(), z, 2));
    EXPECT_EQ(FConflitsAvantPasse, 1) << "one course given: its own pass first";
    EXPECT_EQ(FRecherches, 1);
}

} // namespace test_recherche_ejections

namespace test_recherche_conflits {

using namespace vok::test;

// The light search of the whole timetable, run as the failure passes run their searches: in calculation mode,
// within a run of passes.
class RechercheConflits : public test_recherche_ejections::RechercheEjections {
protected:
    // As the solver bounds one course's search: a round that cannot do better ends soon.
    static TOptionsConflits Options()
    {
        TOptionsConflits options;
        options.PasSansProgres = 20'000;
        return options;
    }
    TBilanConflits Placer(std::vector<uint32_t>& aPlacer, const TOptionsConflits& options = Options())
    {
        TGardeModeCalcul mode(ContextePlacement());
        TPassesEnCours passes(ContextePlacement(), ModeRecherche::Echecs, S::Toutes(), {.GarderFigures = true});
        // As the run's integrated solving calls it when asked.
        struct TEnCours {
            TEtatCalcul& Calcul;
            const bool Avant = Calcul.EnCours;
            ~TEnCours() { Calcul.EnCours = Avant; }
        } enCours{ContextePlacement().Calcul};
        enCours.Calcul.EnCours = FDansUnCalcul;
        return PlacerParConflits(ContextePlacement(), aPlacer, S::Toutes(), options);
    }
    // The search by ejections within a run of passes, a short bound.
    static void PlacerParEjectionsEnPasse(std::vector<uint32_t>& aPlacer)
    {
        TGardeModeCalcul mode(ContextePlacement());
        TPassesEnCours passes(ContextePlacement(), ModeRecherche::Echecs, S::Toutes(), {.GarderFigures = true});
        TOptionsEjections options;
        options.PasSansProgres = 200;
        PlacerParEjections(ContextePlacement(), aPlacer, S::Toutes(), options);
    }
    bool FDansUnCalcul = false;
};

// A round that finds nothing better than its start ends once its steps without progress reach four times the
// longest wait a progress of the search needed, rather than its whole bound: x and y want the only start 16 of
// their class, z is placed at once; every round after the first places nothing.
TEST_F(RechercheConflits, ARoundThatPlacesNothingEndsSooner)
{
    const uint32_t k = NouvelleClasse();
    const uint32_t x = CoursLibreA({16}, {k}), y = CoursLibreA({16}, {k}), z = CoursLibreA({}, {});
    TOptionsConflits options = Options();
    options.PasSansProgres = 200'000;
    options.PasVainsMin = 2'000;
    options.PasEntreChaines = 0;
    uint64_t pas[2] = {};
    for (const uint32_t facteur : {0u, 4u}) {
        SCOPED_TRACE(facteur);
        Poser(y, 16);
        Echouer(x);
        Echouer(z);
        options.FacteurPasVains = facteur;
        std::vector<uint32_t> aPlacer{x, z};
        const TBilanConflits bilan = Placer(aPlacer, options);
        EXPECT_EQ(aPlacer.size(), 1u);
        EXPECT_TRUE(CoursEstPlace(Lire(z)));
        pas[facteur != 0] = bilan.Pas;
    }
    // Three rounds: the first to its bound, then two that place nothing, to their bound or soon.
    EXPECT_GE(pas[0], 3 * options.PasSansProgres);
    EXPECT_LT(pas[1], options.PasSansProgres + 3 * options.PasVainsMin);
}

// Three lessons of a subject the class keeps to one lesson a day; the third's teacher is free at one start on
// Monday and one on Tuesday, the days the other two take (nothing holds those starts): it is placed by moving
// one of them to another day, by the search by ejections as by the light search, and the solver's road does
// the same.
TEST_F(RechercheConflits, TheLessonThatClosesADayMovesToAnotherDay)
{
    ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    const uint32_t k = NouvelleClasse();
    ASSERT_TRUE(DefinirContrainteMatieresClasse(k, maths, maths, false, false, 2, TypeContrainteMatiere::MaxHeuresJour));
    const uint32_t l1 = CoursLibreA({}, {k}), l2 = CoursLibreA({}, {k});
    const uint32_t l3 = CoursLibreA({4, 12}, {k});
    for (uint32_t l : {l1, l2, l3})
        Modifier(l, [maths](TCours& c) { c.Matiere = maths; });
    enum class Voie { Ejections, Conflits, Solveur };
    for (Voie voie : {Voie::Ejections, Voie::Conflits, Voie::Solveur}) {
        SCOPED_TRACE(int(voie));
        for (uint32_t l : {l1, l2, l3})
            Modifier(l, [](TCours& c) {
                c.Etat = EtatCours::NonPlace;
                c.Place = NONPLACE();
            });
        Poser(l1, 0);
        Poser(l2, 8);
        Echouer(l3);
        std::vector<uint32_t> aPlacer{l3};
        if (voie == Voie::Ejections) {
            PlacerParEjectionsEnPasse(aPlacer);
            EXPECT_TRUE(aPlacer.empty());
        } else if (voie == Voie::Conflits) {
            Placer(aPlacer);
            EXPECT_TRUE(aPlacer.empty());
        } else {
            EXPECT_TRUE(Resoudre(l3, 2));
        }
        EXPECT_EQ(Lire(l3).Etat, EtatCours::Pose);
        EXPECT_TRUE(Lire(l3).Place == 4u || Lire(l3).Place == 12u) << Lire(l3).Place;
        std::vector<uint32_t> jours;
        for (uint32_t l : {l1, l2, l3}) {
            ASSERT_TRUE(CoursEstPlace(Lire(l)));
            jours.push_back(Lire(l).Place / 8);
        }
        std::sort(jours.begin(), jours.end());
        EXPECT_TRUE(std::adjacent_find(jours.begin(), jours.end()) == jours.end()) << "one lesson a day";
        EXPECT_EQ(ParcourirEmploiDuTemps(dimensions).Total(), 0u);
    }
}

// The same with two subjects the class never teaches the same day, or under a day maximum over both (one
// lesson of either a day): the French lessons stand on Monday and Tuesday, where the mathematics lesson's
// teacher is free at one start each; the search by ejections moves a French lesson to another day. A lesson on
// a part of the class closes the day as one of the class does.
TEST_F(RechercheConflits, ALessonOfASubjectNeverTaughtTheSameDayMovesToAnotherDay)
{
    ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerMatiere("FRANC", "Français"));
    const uint32_t francais = XiNumeroCourant(cadre::Handle(TableMatiere));
    struct TCas {
        bool SurPartie;
        uint8_t Regle;
        uint32_t MaxHeures;
    };
    for (const TCas cas : {TCas{false, TypeContrainteMatiere::MemeJournee, 0}, TCas{true, TypeContrainteMatiere::MemeJournee, 0},
                           TCas{false, TypeContrainteMatiere::MaxHeuresJour, 2}}) {
        const bool surPartie = cas.SurPartie;
        SCOPED_TRACE(surPartie);
        SCOPED_TRACE(int(cas.Regle));
        const uint32_t k = surPartie ? classe1 : NouvelleClasse();
        ASSERT_TRUE(DefinirContrainteMatieresClasse(k, maths, francais, false, false, cas.MaxHeures, cas.Regle));
        uint32_t numero = 0;
        auto francaisSurPartie = [this, &numero] {
            const uint32_t cours = Cours(2, {{GProf, Professeur("PF" + std::to_string(++numero))}, {GPartie, partie1}});
            Modifier(cours, [](TCours& c) {
                c.DansDomaine = 1;
                c.EstExtrait = 1;
            });
            return cours;
        };
        const uint32_t f1 = surPartie ? francaisSurPartie() : CoursLibreA({}, {k});
        const uint32_t f2 = surPartie ? francaisSurPartie() : CoursLibreA({}, {k});
        const uint32_t m = CoursLibreA({4, 12}, {k});
        for (uint32_t f : {f1, f2})
            Modifier(f, [francais](TCours& c) { c.Matiere = francais; });
        Modifier(m, [maths](TCours& c) { c.Matiere = maths; });
        Poser(f1, 0);
        Poser(f2, 8);
        Echouer(m);
        std::vector<uint32_t> aPlacer{m};
        PlacerParEjectionsEnPasse(aPlacer);
        EXPECT_TRUE(aPlacer.empty());
        ASSERT_EQ(Lire(m).Etat, EtatCours::Pose);
        const uint32_t jour = Lire(m).Place / 8;
        EXPECT_TRUE(Lire(m).Place == 4u || Lire(m).Place == 12u) << Lire(m).Place;
        for (uint32_t f : {f1, f2}) {
            ASSERT_TRUE(CoursEstPlace(Lire(f)));
            EXPECT_NE(Lire(f).Place / 8, jour) << "not the same day";
        }
        EXPECT_EQ(ParcourirEmploiDuTemps(dimensions).Total(), 0u);
        for (uint32_t c : {f1, f2, m})
            Modifier(c, [](TCours& x) {
                x.Etat = EtatCours::NonPlace;
                x.Place = NONPLACE();
            });
    }
}

// Five placed courses to move at once, each to the next one's start, for the failure to take the first one's.
TEST_F(RechercheConflits, AFailureThatSeveralMovesFreeIsPlaced)
{
    std::vector<uint32_t> chaine;
    const uint32_t x = Chaine(5, chaine);
    // An imposed course of a class of its own stays where it is.
    const uint32_t impose = CoursLibreA({}, {NouvelleClasse()});
    Poser(impose, 4, EtatCours::Impose);
    std::vector<uint32_t> aPlacer{x};
    const TBilanConflits bilan = Placer(aPlacer);
    EXPECT_TRUE(aPlacer.empty());
    EXPECT_EQ(bilan.Places, 1u);
    EXPECT_FALSE(bilan.Interrompu);
    EXPECT_EQ(Lire(x).Place, 16u);
    EXPECT_EQ(Lire(x).Etat, EtatCours::Pose);
    const uint32_t attendues[] = {24, 32, 0, 8};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(Lire(chaine[i]).Place, attendues[i]) << i;
    EXPECT_TRUE(CoursEstPlace(Lire(chaine[4])));
    EXPECT_EQ(Lire(impose).Place, 4u);
    EXPECT_EQ(Lire(impose).Etat, EtatCours::Impose);
    EXPECT_EQ(ParcourirEmploiDuTemps(dimensions).Total(), 0u);
    EXPECT_TRUE(!ContextePlacement().Journal || ContextePlacement().Journal->Nombre() == 0u);
    EXPECT_EQ(ContextePlacement().Resolution.CoursDeplaces.Nombre, 0u);
}

// The search's steps give up at once (a step that leaves as many courses waiting ends it): only a chain of
// ejections moves the five courses, each to the next one's start.
TEST_F(RechercheConflits, AChainOfEjectionsPlacesAFailureTheStepsGiveUp)
{
    std::vector<uint32_t> chaine;
    const uint32_t x = Chaine(5, chaine);
    const auto avant = ImageTable();
    TOptionsConflits options = Options();
    options.PasSansProgres = 1;
    options.PasEntreChaines = 0;
    std::vector<uint32_t> aPlacer{x};
    EXPECT_EQ(Placer(aPlacer, options).Places, 0u);
    EXPECT_EQ(aPlacer, std::vector<uint32_t>{x});
    ImagesEgales(avant);

    options.PasEntreChaines = TOptionsConflits{}.PasEntreChaines;
    EXPECT_EQ(Placer(aPlacer, options).Places, 1u);
    EXPECT_TRUE(aPlacer.empty());
    EXPECT_EQ(Lire(x).Place, 16u);
    const uint32_t attendues[] = {24, 32, 0, 8};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(Lire(chaine[i]).Place, attendues[i]) << i;
    EXPECT_TRUE(CoursEstPlace(Lire(chaine[4])));
    EXPECT_EQ(ParcourirEmploiDuTemps(dimensions).Total(), 0u);
}

// Three courses at three starts, each held where it stands by the next one's class and free to take the next
// one's start: u may start at 16 only, where x stands. The steps give up at once and no chain is searched, so
// only the three moving together (x to 24, y to 32, z to 16, u beside z) place u; over two starts none does.
TEST_F(RechercheConflits, ARotationOfThreeCoursesAcrossThreeStartsPlacesAFailure)
{
    const uint32_t k0 = NouvelleClasse(), k1 = NouvelleClasse(), k2 = NouvelleClasse();
    const uint32_t u = CoursLibreA({16}, {k0});
    const uint32_t x = CoursLibreA({16, 24}, {k0, k1}), y = CoursLibreA({24, 32}, {k1, k2}), z = CoursLibreA({32, 16}, {k2});
    Poser(x, 16);
    Poser(y, 24);
    Poser(z, 32);
    Echouer(u);
    const auto avant = ImageTable();
    TOptionsConflits options = Options();
    options.PasSansProgres = 1;
    options.PasEntreChaines = 0;
    // A week of a few courses is not full.
    options.RotationsHorsSemainePleine = true;
    std::vector<uint32_t> aPlacer{u};
    for (const uint32_t places : {0u, 2u}) {
        SCOPED_TRACE(places);
        options.PlacesRotation = places;
        EXPECT_EQ(Placer(aPlacer, options).Places, 0u);
        EXPECT_EQ(aPlacer, std::vector<uint32_t>{u});
        ImagesEgales(avant);
    }
    options.PlacesRotation = 3;
    const TBilanConflits bilan = Placer(aPlacer, options);
    EXPECT_EQ(bilan.Places, 1u);
    EXPECT_EQ(bilan.Rotations, 1u);
    EXPECT_TRUE(aPlacer.empty());
    EXPECT_EQ(Lire(u).Place, 16u);
    EXPECT_EQ(Lire(u).Etat, EtatCours::Pose);
    EXPECT_EQ(Lire(x).Place, 24u);
    EXPECT_EQ(Lire(y).Place, 32u);
    EXPECT_EQ(Lire(z).Place, 16u);
    EXPECT_EQ(ParcourirEmploiDuTemps(dimensions).Total(), 0u);
}

// u may start at 16 only, behind x, which may go to 24 only, where z stands through another class; z may start
// at 16, 24 or 32 but holds a class of u too. One exchange of 16 and 24 brings z into u's way; a second, of 16 and
// 32, takes z on alone: x at 24, z at 32, u at 16. Neither the steps (they give up at once), the chains nor the
// rotations are made, so only the exchanges place u, and only two of them.
TEST_F(RechercheConflits, TwoExchangesOfStartsPlaceAFailureThatOneCannot)
{
    const uint32_t k0 = NouvelleClasse(), k1 = NouvelleClasse(), k3 = NouvelleClasse();
    const uint32_t u = CoursLibreA({16}, {k0, k3});
    const uint32_t x = CoursLibreA({16, 24}, {k0, k1}), z = CoursLibreA({16, 24, 32}, {k1, k3});
    Poser(x, 16);
    Poser(z, 24);
    Echouer(u);
    const auto avant = ImageTable();
    TOptionsConflits options = Options();
    options.PasSansProgres = 1;
    options.PasEntreChaines = 0;
    options.PlacesRotation = 0;
    // A week of a few courses is not full.
    options.RotationsHorsSemainePleine = true;
    std::vector<uint32_t> aPlacer{u};
    for (const uint32_t profondeur : {0u, 1u}) {
        SCOPED_TRACE(profondeur);
        options.ProfondeurEchanges = profondeur;
        EXPECT_EQ(Placer(aPlacer, options).Places, 0u);
        EXPECT_EQ(aPlacer, std::vector<uint32_t>{u});
        ImagesEgales(avant);
    }
    options.ProfondeurEchanges = 2;
    const TBilanConflits bilan = Placer(aPlacer, options);
    EXPECT_EQ(bilan.Places, 1u);
    EXPECT_EQ(bilan.Echanges, 1u);
    EXPECT_EQ(bilan.Rotations, 0u);
    EXPECT_TRUE(aPlacer.empty());
    EXPECT_EQ(Lire(u).Place, 16u);
    EXPECT_EQ(Lire(u).Etat, EtatCours::Pose);
    EXPECT_EQ(Lire(x).Place, 24u);
    EXPECT_EQ(Lire(z).Place, 32u);
    EXPECT_EQ(ParcourirEmploiDuTemps(dimensions).Total(), 0u);
}

// Two failures that want start 16, each behind two courses through two classes: the first's two may go
// elsewhere and go together; of the second's, one may start at 16 alone, so the other, moved first, comes
// back and nothing of that group moves.
TEST_F(RechercheConflits, TheTwoCoursesInAStartsWayMoveTogetherOrNotAtAll)
{
    std::vector<uint32_t> libres;
    const uint32_t x = CoursBloque(2, libres);
    const uint32_t k1 = NouvelleClasse(), k2 = NouvelleClasse();
    const uint32_t z = CoursLibreA({16}, {k1, k2});
    const uint32_t mobile = CoursLibreA({}, {k1}), tenu = CoursLibreA({16}, {k2});
    Poser(mobile, 16);
    Poser(tenu, 16);
    Echouer(z);
    TOptionsConflits options = Options();
    options.PasSansProgres = 1;
    std::vector<uint32_t> aPlacer{x, z};
    EXPECT_EQ(Placer(aPlacer, options).Places, 1u);
    EXPECT_EQ(aPlacer, std::vector<uint32_t>{z});
    EXPECT_EQ(Lire(x).Place, 16u);
    for (uint32_t y : libres) {
        EXPECT_TRUE(CoursEstPlace(Lire(y)));
        EXPECT_NE(Lire(y).Place, 16u);
    }
    EXPECT_EQ(Lire(mobile).Place, 16u);
    EXPECT_EQ(Lire(tenu).Place, 16u);
    EXPECT_EQ(Lire(z).Etat, EtatCours::EnEchec);
    EXPECT_EQ(ParcourirEmploiDuTemps(dimensions).Total(), 0u);
}

// The light model knows no class's daily maximum: the start it gives the course in the way is refused when
// committed, which leaves no fewer courses to place, so the base goes back as it was; the refused start is
// not proposed again.
TEST_F(RechercheConflits, AStartTheEvaluationRefusesAtCommitLeavesTheBaseAsItWas)
{
    const uint32_t k = ClasseLimitee();
    const uint32_t x = CoursLibreA({16}, {k});
    const uint32_t y = CoursLibreA({16, 20}, {k});
    Poser(y, 16);
    Echouer(x);
    const auto avant = ImageTable();
    std::vector<uint32_t> aPlacer{x};
    const TBilanConflits bilan = Placer(aPlacer);
    EXPECT_EQ(aPlacer, std::vector<uint32_t>{x});
    EXPECT_EQ(bilan.Places, 0u);
    EXPECT_EQ(bilan.Refuses, 1u);
    EXPECT_EQ(bilan.Tours, 0u);
    ImagesEgales(avant);
    EXPECT_EQ(ParcourirEmploiDuTemps(dimensions).Total(), 0u);
    EXPECT_EQ(NombreRelationsViolationCours(), 0u);
}

// The solver window's stop, taken at the search's first sign: nothing committed, every course where it stood.
TEST_F(RechercheConflits, AStopLeavesTheBaseAsItWas)
{
    std::vector<uint32_t> chaine;
    const uint32_t x = Chaine(5, chaine);
    const auto avant = ImageTable();
    TOptionsConflits options = Options();
    int appels = 0;
    options.Suivi = [&](uint32_t restants) {
        EXPECT_EQ(restants, 1u);
        ++appels;
        ContextePlacement().Calcul.CalculInterrompu = true;
    };
    std::vector<uint32_t> aPlacer{x};
    const TBilanConflits bilan = Placer(aPlacer, options);
    EXPECT_EQ(appels, 1);
    EXPECT_TRUE(bilan.Interrompu);
    EXPECT_EQ(aPlacer, std::vector<uint32_t>{x});
    ImagesEgales(avant);
    EXPECT_TRUE(!ContextePlacement().Journal || ContextePlacement().Journal->Nombre() == 0u);
}

// Two failures of one run, the model kept from the first for the second (as the integrated solving keeps it)
// or made afresh: the same answers. The course in the second failure's way was placed after the model was
// made; the kept model knows it and moves it, where a model blind to it would give its start to the failure
// and see the commit refused.
TEST_F(RechercheConflits, AModelKeptAcrossTwoFailuresKnowsTheCoursesPlacedBetween)
{
    FDansUnCalcul = true;
    for (const bool garder : {false, true}) {
        SCOPED_TRACE(garder ? "kept" : "afresh");
        // A run of its own, so that no model of another base is taken for this one.
        ++ContextePlacement().Calcul.NumeroCalcul;
        TOptionsConflits options = Options();
        options.GarderModele = garder;
        std::vector<uint32_t> chaine;
        const uint32_t x = Chaine(3, chaine);
        // Courses the run has not reached yet: neither placed nor given, out of the first model.
        const uint32_t k = NouvelleClasse();
        const uint32_t z = CoursLibreA({20, 28}, {k});
        const uint32_t w = CoursLibreA({20}, {k});
        std::vector<uint32_t> aPlacer{x};
        Placer(aPlacer, options);
        EXPECT_TRUE(aPlacer.empty());
        EXPECT_EQ(Lire(x).Place, 16u);

        Poser(z, 20);
        Echouer(w);
        aPlacer = {w};
        const TBilanConflits bilan = Placer(aPlacer, options);
        EXPECT_TRUE(aPlacer.empty());
        EXPECT_EQ(bilan.Places, 1u);
        EXPECT_EQ(bilan.Refuses, 0u);
        EXPECT_EQ(Lire(w).Place, 20u);
        EXPECT_EQ(Lire(z).Place, 28u);
        EXPECT_EQ(Lire(x).Place, 16u);
        EXPECT_EQ(ParcourirEmploiDuTemps(dimensions).Total(), 0u);
        EXPECT_EQ(NombreRelationsViolationCours(), 0u);
    }
}

// Within a run the evaluations of the model's courses are kept from one failure to the next; an imposed
// course placed between them takes a start of a kept course away, so they are made again: the model does not
// move that course to the start its commit would refuse.
TEST_F(RechercheConflits, TheEvaluationsKeptWithinARunAreMadeAgainOnceACourseOutsideTheModelIsPlaced)
{
    FDansUnCalcul = true;
    ++ContextePlacement().Calcul.NumeroCalcul;
    const uint32_t l = NouvelleClasse(), m = NouvelleClasse();
    const uint32_t a = CoursLibreA({8, 20}, {l, m});
    Poser(a, 20);
    // Made before the first failure, so that the base keeps its count of courses.
    const uint32_t impose = CoursLibreA({}, {l});
    const uint32_t second = CoursLibreA({20}, {m});
    const uint32_t premier = CoursLibreA({0}, {NouvelleClasse()});
    Echouer(premier);
    std::vector<uint32_t> aPlacer{premier};
    Placer(aPlacer);
    EXPECT_TRUE(aPlacer.empty());

    Poser(impose, 8, EtatCours::Impose);
    Echouer(second);
    aPlacer = {second};
    const TBilanConflits bilan = Placer(aPlacer);
    EXPECT_EQ(aPlacer, std::vector<uint32_t>{second});
    EXPECT_EQ(bilan.Refuses, 0u);
    EXPECT_EQ(Lire(a).Place, 20u);
    EXPECT_EQ(ParcourirEmploiDuTemps(dimensions).Total(), 0u);
}

} // namespace test_recherche_conflits
