/*
 * Checks the optimisation passes at two levels: a table of cases for the quality rule that accepts
 * or refuses a move, then whole runs on a small school. The fixture leaves two courses of one
 * teacher in the calculation, two places apart, so the right outcome is known before a run starts.
 * Each run prepares the solver for optimisation and then enters the solver's ordinary failure
 * resolution. Tests observe it from inside through the pass and progress hooks, which record
 * levels or lists and raise the interruption flag to keep runs short. The placement context is
 * shared, so the fixture resets the search state, the levels and the statistics table around each
 * test.
 */
#include <gtest/gtest.h>

#include "framework/base/Dictionnaire.h"
#include "model/records/ParcoursRessources.h"
#include "placement/model/Assouplissements.h"
#include "placement/solver/EtatFenetresSolveur.h"
#include "placement/optimiser/OptimisationPasses.h"
#include "placement/solver/ResolutionEchecs.h"
#include "placement/model/StatistiquesPlacement.h"
#include "placement/solver/WinOptim.h"
#include "support/EcoleCalcul.h"
#include "placement/solver/ContextePlacement.h"

#include <string>
#include <vector>

namespace test_optimisation_passes {

using namespace vok::test;

// ---- The quality check, as a table ------------------------------------------------------------------

struct CasQualite {
    const char* Nom;
    TReglesQualite Regles;
    // Courante and Nouvelle are the optimised genre before and after a move. NouvelleControlee is
    // the other genre after it, judged against the one reference given to every row.
    TFiguresQualite Courante, Nouvelle, NouvelleControlee;
    bool Acceptee;
};

// Figures of one genre: free half-days, isolated courses, gap length in whole hours and rest.
TFiguresQualite F(uint32_t libres, uint32_t isoles, uint32_t heures, uint32_t reste)
{
    TFiguresQualite f;
    f.DemiJourneesLibres = libres;
    f.CoursIsoles = isoles;
    f.DureeTrousHeures = heures;
    f.DureeTrousReste = reste;
    // The total is derived, so a row cannot give one that contradicts its parts: F(10, 4, 6, 2)
    // has a total gap length of 8.
    f.DureeTrous = heures + reste;
    return f;
}

// The defaults tolerate no loss for the controlled genre and count a free half-day as a gain; a
// row names a further argument only where it tests that rule.
TReglesQualite Regles(std::array<uint8_t, 3> priorites, int32_t perte = 0, bool etaler = false, bool rares = false)
{
    return {priorites, perte, etaler, rares};
}

// Gaps first, then isolated courses, then free half-days.
constexpr std::array<uint8_t, 3> TrousIsolesLibres = {1, 2, 0};
// The codes are 0 for free half-days, 1 for gaps and 2 for isolated courses, so this order is free
// half-days, gaps, isolated courses. The row won by the third criterion alone shows it: isolated
// courses fall from 3 to 2 and nothing else changes.
constexpr std::array<uint8_t, 3> Standard = {0, 1, 2};

// A gain on the first criterion does not excuse everything. With gaps first, one gap place less is
// accepted at the cost of a free half-day, the last criterion, but refused at the cost of an
// isolated course, the second. An unchanged timetable is refused too, so a move must gain
// something.
TEST(QualiteAcceptable, DecidesInPriorityOrderAndKeepsTheControlledGenreWithinItsLoss)
{
    // The controlled genre starts from these figures and the optimised one from the next; they
    // differ so that mixing up the two genres changes the verdicts.
    const TFiguresQualite reference = F(10, 4, 6, 2);
    const TFiguresQualite courante = F(8, 3, 4, 1);
    // The 25 % row sits on the limit: isolated courses go from 4 to 5 and the total gap from 8 to
    // 10, both exactly a quarter more, while free half-days lose a fifth, from 10 to 8. The same
    // step from 4 to 5 is too much at 10 %. In the last two rows the total gap falls from 5 to 4,
    // but the rest rises from 1 to 2, and that rise alone blocks the move unless the rare failures
    // rule is on.
    const CasQualite cas[] = {
        {"un trou de moins pour une demi-journée libre", Regles(TrousIsolesLibres), courante, F(7, 3, 4, 0), reference,
         true},
        {"un trou de moins pour un cours isolé", Regles(TrousIsolesLibres), courante, F(8, 4, 4, 0), reference, false},
        {"trous égaux, un cours isolé de plus", Regles(TrousIsolesLibres), courante, F(8, 4, 4, 1), reference, false},
        {"rien ne change", Regles(Standard), courante, courante, reference, false},
        {"le troisième critère seul gagne", Regles(Standard), courante, F(8, 2, 4, 1), reference, true},
        {"perte 0 : plus de trous chez l'autre genre", Regles(Standard), courante, F(9, 0, 0, 0), F(10, 4, 6, 3),
         false},
        {"perte 0 : plus de cours isolés chez l'autre genre", Regles(Standard), courante, F(9, 0, 0, 0),
         F(10, 5, 6, 2), false},
        {"perte 0 : moins de demi-journées libres chez l'autre genre", Regles(Standard), courante, F(9, 3, 4, 1),
         F(9, 4, 6, 2), false},
        {"perte 25 % tolérée", Regles(Standard, 25), courante, F(9, 3, 4, 1), F(8, 5, 7, 3), true},
        {"perte 10 % dépassée", Regles(Standard, 10), courante, F(9, 3, 4, 1), F(10, 5, 6, 2), false},
        {"étaler : moins de demi-journées libres est un gain", Regles(Standard, 0, true), courante, F(7, 3, 4, 1),
         F(6, 4, 6, 2), true},
        {"étaler : plus de demi-journées libres est une perte", Regles(Standard, 0, true), courante, F(9, 2, 3, 0),
         reference, false},
        {"heures en moins, reste en plus : refusé sans échecs rares", Regles(TrousIsolesLibres), courante,
         F(8, 3, 2, 2), reference, false},
        {"heures en moins, reste en plus : accepté avec échecs rares", Regles(TrousIsolesLibres, 0, false, true),
         courante, F(8, 3, 2, 2), reference, true},
    };
    for (const CasQualite& c : cas)
        EXPECT_EQ(QualiteAcceptableEntre(c.Regles, reference, c.Courante, c.Nouvelle, c.NouvelleControlee), c.Acceptee)
            << c.Nom;
}

// ---- The passes on the placement school ---------------------------------------------------------------

// A teacher of its own with two one-place courses in the Monday morning, at places 0 and 3: a gap of two
// places. The school's other courses stay where they are, out of the calculation.
class Optimisation : public EcoleCalcul {
protected:
    void SetUp() override
    {
        EcoleCalcul::SetUp();
        TypeInfosBase& infos = InfosBase();
        // Half-days of 4 places make days of 8, so places 0 and 3 are the two ends of Monday
        // morning.
        Installer(infos.MiJournee.DebutMiJournee, 4);
        Installer(infos.MiJournee.DebutApresMidi, 4);
        Installer(infos.CompterTrousAutourDPProfesseurs, false);
        Installer(infos.CompterTrousAutourDPClasses, false);
        Installer(infos.EtalerCours, false);
        Installer(infos.OptionsSolveur, uint64_t{0});
        Installer(ContextePlacement().Recherche, TEtatRecherche{});
        Installer(ContextePlacement().Optimisation, TEtatOptimisation{});
        Installer(ContextePlacement().Fenetres.Optimisation, TEtatFicheOptimisation{});
        Installer(ContextePlacement().Resolution.OptimiserProfesseurs, true);
        Installer(ContextePlacement().Resolution.OptimisationEnCours, true);
        Installer(ContextePlacement().Resolution.MesureOptimisation, false);
        Installer(ContextePlacement().Resolution.PerteQualiteToleree, 0);
        ContextePlacement().Niveaux.get()->ToutReinitialiser();
        // This must run before the two courses are created: it takes every existing course out of
        // the calculation, and the two are then put in explicitly.
        for (uint32_t cours = 1; cours <= NombreCours(); ++cours)
            Modifier(cours, [](TCours& c) { c.EstExtrait = 0; });
        prof = Professeur("OPTIM");
        a = Cours(1, {{GProf, prof}});
        b = Cours(1, {{GProf, prof}});
        for (uint32_t cours : {a, b})
            Modifier(cours, [](TCours& c) {
                c.DansDomaine = 1;
                c.EstExtrait = 1;
            });
        Placer(a, 0, S::Toutes());
        Placer(b, 3, S::Toutes());
        CreerTableStatistiques(ContextePlacement());
    }
    void TearDown() override
    {
        ContextePlacement().Niveaux.get()->ToutReinitialiser();
        ContextePlacement().Niveaux.get()->Terminer();
        LibererTableStatistiques(ContextePlacement());
        EcoleCalcul::TearDown();
    }
    // Recomputes the teacher's figures before reading them, so the result reflects the current
    // places and not those of the last run. Courses at 0 and 3 give 2, for places 1 and 2. Without
    // a record it returns 99, which no test expects.
    uint32_t TrousDuProf()
    {
        EXPECT_TRUE(CalculerStatistiquesRessource(ContextePlacement(), GenreRessource::Professeur, prof));
        const TStatistiquesRessource* f = StatistiquesDeRessource(ContextePlacement(), GenreRessource::Professeur, prof);
        return f ? f->DureeTrousHeures + f->DureeTrousReste : 99;
    }
    // The preparation must come first: its true argument raises MesureOptimisation, which makes
    // the resolution that follows an optimisation run. The flag is down again once the run ends,
    // so each run needs its own preparation.
    static void Optimiser()
    {
        PreparerResolution(ContextePlacement(), true);
        ResoudreEchecs(ContextePlacement(), S::Toutes(), 0, 0);
    }
    uint32_t prof = 0, a = 0, b = 0;
};

TEST_F(Optimisation, APassClosesTheGapAndAPassWithManyMovesIsFollowedByOneAtTheSameDepth)
{
    ASSERT_EQ(TrousDuProf(), 2u);
    std::vector<uint32_t> profondeurs;
    std::vector<std::string> textes;
    // The hook reads the level while the pass is being announced, the moment when its depth is
    // already set; after the run the level is back to 0.
    Installer(CrochetsDeLOptimisation().AfficherPasse, [&](const std::string& texte) {
        textes.push_back(texte);
        profondeurs.push_back(ContextePlacement().Niveaux.get()->Niveau());
    });
    Optimiser();
    EXPECT_EQ(TrousDuProf(), 0u);
    EXPECT_GE(ContextePlacement().Optimisation.Deplacements, 1u);
    // The first pass moved a course out of two: the second runs at the same depth; it moves nothing, so
    // the third goes one level deeper.
    ASSERT_GE(profondeurs.size(), 3u);
    EXPECT_EQ(profondeurs[0], 1u);
    EXPECT_EQ(profondeurs[1], 1u);
    EXPECT_EQ(profondeurs[2], 2u);
    EXPECT_EQ(textes[0], TraduireCle("WinOptim1erPasse"));
    // The first pass has a text of its own; the later ones put their number before a common text.
    EXPECT_EQ(textes[1], "2" + TraduireCle("WinOptimEmePasse"));
    // Both courses stay placed, the run's flags are down and the level is left.
    for (uint32_t cours : {a, b})
        EXPECT_EQ(Lire(cours).Etat, EtatCours::Pose) << cours;
    EXPECT_FALSE(ContextePlacement().Resolution.MesureOptimisation);
    EXPECT_EQ(ContextePlacement().Niveaux.get()->NiveauCourant(), 0);
    EXPECT_EQ(ContextePlacement().Recherche.ModeRecherche, ModeRecherche::Optimisation);
}

// One move among 42 courses is about 2.4 %, under the twentieth (5 %) that keeps the depth, so the
// second pass already runs at level 2. The added courses sit at places 4 to 7 of each day, in the
// afternoon, away from the gap to close.
TEST_F(Optimisation, APassMovingFewerThanOneCourseInTwentyLetsTheNextGoDeeper)
{
    // Forty lone courses of teachers of their own, which no move improves: one move out of 42 courses.
    for (uint32_t i = 0; i < 40; ++i)
        Placer(CoursSeul(1), 8 * (i % 5) + 4 + i % 4, S::Toutes());
    std::vector<uint32_t> profondeurs;
    Installer(CrochetsDeLOptimisation().AfficherPasse, [&](const std::string&) {
        profondeurs.push_back(ContextePlacement().Niveaux.get()->Niveau());
        // The first two depths are all the test needs, so the run is stopped when the third pass
        // is announced.
        if (profondeurs.size() > 2)
            ContextePlacement().Calcul.CalculInterrompu = true;
    });
    Optimiser();
    EXPECT_EQ(TrousDuProf(), 0u);
    EXPECT_EQ(ContextePlacement().Optimisation.Deplacements, 1u);
    ASSERT_GE(profondeurs.size(), 2u);
    EXPECT_EQ(profondeurs[0], 1u);
    EXPECT_EQ(profondeurs[1], 2u);
}

TEST_F(Optimisation, TheFiguresOfTheTouchedResourcesAloneEqualTheWholeBaseComputedAgain)
{
    // Every course of the school in the calculation: classes, parts, groups and rooms move with them.
    for (uint32_t cours = 1; cours <= NombreCours(); ++cours)
        Modifier(cours, [](TCours& c) { c.EstExtrait = 1; });
    ContextePlacement().Fenetres.Optimisation.OrdrePriorites = {1, 2, 0};
    // A wide tolerance lets the other genre refuse fewer moves, so more kinds of resources are
    // touched and compared.
    ContextePlacement().Resolution.PerteQualiteToleree = 100;
    size_t comparaisons = 0;
    Installer(CrochetsDeLOptimisation().AfficherProgression, [&](uint32_t traites, uint32_t) {
        // The call with 0 comes before any course has been treated, so there is nothing to compare
        // yet.
        if (traites == 0)
            return;
        TFiguresQualite optimisee, controlee, optimiseeComplete, controleeComplete;
        // The partial update is taken before the full computation, so that nothing the latter
        // computes can hide a resource the update missed.
        ActualiserFiguresQualite(ContextePlacement(), optimisee, controlee);
        CalculerFiguresQualite(ContextePlacement(), optimiseeComplete, controleeComplete);
        EXPECT_EQ(optimisee, optimiseeComplete) << traites;
        EXPECT_EQ(controlee, controleeComplete) << traites;
        ++comparaisons;
    });
    // Two passes are enough: the deeper ones only repeat the comparison, slowly.
    Installer(CrochetsDeLOptimisation().AfficherPasse, [](const std::string&) {
        if (ContextePlacement().Optimisation.Passes > 2)
            ContextePlacement().Calcul.CalculInterrompu = true;
    });
    Optimiser();
    // The comparisons live inside a hook: without this count, a hook never called would let the
    // test pass.
    EXPECT_GT(comparaisons, 5u);
    EXPECT_GE(ContextePlacement().Optimisation.Deplacements, 1u);
}

TEST_F(Optimisation, AnEmptyBaseEndsAtOnce)
{
    for (uint32_t cours : {a, b})
        Modifier(cours, [](TCours& c) { c.EstExtrait = 0; });
    bool passe = false;
    Installer(CrochetsDeLOptimisation().AfficherPasse, [&](const std::string&) { passe = true; });
    Optimiser();
    EXPECT_FALSE(passe);
    EXPECT_EQ(ContextePlacement().Optimisation.Passes, 0u);
    EXPECT_EQ(Lire(b).Place, 3u);
    // Prepared then left: the solver's next preparation makes its run a failure run again.
    PreparerResolution(ContextePlacement(), true);
    // Preparation alone raises the flag, before any resolution, and preparing with false lowers
    // it.
    EXPECT_TRUE(ContextePlacement().Resolution.MesureOptimisation);
    PreparerResolution(ContextePlacement(), false);
    EXPECT_FALSE(ContextePlacement().Resolution.MesureOptimisation);
}

TEST_F(Optimisation, ACourseWithoutBetterPlaceIsPutBackAndKeptAsWithoutSolution)
{
    // Together already: neither course can do better.
    Placer(b, 1, S::Toutes());
    std::vector<std::vector<uint32_t>> sansSolution;
    Installer(CrochetsDeLOptimisation().AfficherProgression, [&](uint32_t traites, uint32_t) {
        if (traites == 0)
            return;
        const TListeCardinaux& l = ContextePlacement().Resolution.CoursEnEchec;
        // The list is copied at each call because it keeps growing during the run; the pointers
        // would not preserve its successive states.
        sansSolution.emplace_back(l.Elements, l.Elements + l.Nombre);
    });
    Installer(CrochetsDeLOptimisation().AfficherPasse, [&](const std::string&) {
        // The stop is raised when the second pass is announced, so the snapshots are those of the
        // first pass: one for each of the two courses.
        if (ContextePlacement().Optimisation.Passes > 1)
            ContextePlacement().Calcul.CalculInterrompu = true;
    });
    Optimiser();
    EXPECT_EQ(Lire(a).Place, 0u);
    EXPECT_EQ(Lire(b).Place, 1u);
    ASSERT_EQ(sansSolution.size(), 2u);
    // An optimisation run uses the failure list for courses that found no better place. It ends
    // with both, in ascending number.
    EXPECT_EQ(sansSolution.back(), (std::vector<uint32_t>{std::min(a, b), std::max(a, b)}));
    EXPECT_EQ(ContextePlacement().Optimisation.Deplacements, 0u);
}

TEST_F(Optimisation, TheRelaxationSwitchIsOffForTheRunAndComesBack)
{
    TInstallationCrochet<std::unique_ptr<TJeuDAssouplissements>> jeu(ContextePlacement().Assouplissements,
                                                                      std::make_unique<TJeuDAssouplissements>());
    ContextePlacement().Assouplissements->Actif = true;
    InfosBase().OptionsSolveur = uint64_t{1} << 30;
    std::vector<bool> actif;
    std::vector<uint64_t> ignores;
    Installer(CrochetsDeLOptimisation().AfficherPasse, [&](const std::string&) {
        actif.push_back(ContextePlacement().Assouplissements->Actif);
        ignores.push_back(InfosBase().OptionsSolveur);
    });
    Optimiser();
    // Both counts below would also hold on empty lists, so at least one pass must have been seen.
    ASSERT_FALSE(actif.empty());
    EXPECT_EQ(std::count(actif.begin(), actif.end(), true), 0);
    EXPECT_EQ(std::count(ignores.begin(), ignores.end(), uint64_t{0}), std::ptrdiff_t(ignores.size()));
    EXPECT_TRUE(ContextePlacement().Assouplissements->Actif);
    EXPECT_EQ(InfosBase().OptionsSolveur, uint64_t{1} << 30);
}

// The window's run keeps its level under 1 for teachers and 2 for the other genre, the criteria
// window's run under 4 and 5. The clock is in days and moved by hand: a level kept at 1000 can be
// resumed at 1000 but not at 1008.
TEST_F(Optimisation, TheWindowsLevelsResumeWithinSevenDaysTheCriteriaWindowsNever)
{
    double maintenant = 1000;
    Installer(ContextePlacement().Niveaux.get()->Maintenant, [&] { return maintenant; });
    for (bool professeurs : {true, false}) {
        ContextePlacement().Resolution.OptimiserProfesseurs = professeurs;
        Placer(a, 0, S::Toutes());
        Placer(b, 3, S::Toutes());
        ContextePlacement().Resolution.OptimisationEnCours = true;
        Optimiser();
        const int32_t niveau = professeurs ? 1 : 2;
        EXPECT_TRUE(ContextePlacement().Niveaux.get()->Reprenable(niveau)) << niveau;
        maintenant += 8;
        EXPECT_FALSE(ContextePlacement().Niveaux.get()->Reprenable(niveau)) << niveau;
        // The previous run closed the gap, so the courses go back to 0 and 3 to give this one
        // something to improve.
        Placer(a, 0, S::Toutes());
        Placer(b, 3, S::Toutes());
        ContextePlacement().Resolution.OptimisationEnCours = false;
        Optimiser();
        const int32_t critere = professeurs ? 4 : 5;
        // Passes were done under this level, so the refusal to resume that follows is not that of
        // a level never used. The clock has not moved since the run, so age is not the reason
        // either.
        EXPECT_GT(ContextePlacement().Niveaux.get()->PassesFaites(critere), 0u) << critere;
        EXPECT_FALSE(ContextePlacement().Niveaux.get()->Reprenable(critere)) << critere;
    }
}

TEST_F(Optimisation, SortValuesComeFromTheTeachersFiguresAndAOnePlaceDayDividesByNothing)
{
    // Gaps first: the teacher's gap length, negated, on both of its courses.
    ContextePlacement().Fenetres.Optimisation.OrdrePriorites = {1, 2, 0};
    // The sort values are read from the teacher's figures, so the statistics must be computed
    // first.
    CalculerStatistiquesDetaillees(ContextePlacement());
    CalculerValeursTri(ContextePlacement(), S::Toutes());
    EXPECT_EQ(Lire(a).ValeurTri1, -2);
    EXPECT_EQ(Lire(b).ValeurTri1, -2);
    // Free half-days first on a grid of one place a day: half a day of one place rounds up to it.
    ContextePlacement().Fenetres.Optimisation.OrdrePriorites = {0, 1, 2};
    Installer(InfosBase().NombrePlacesParJour, 1);
    Installer(InfosBase().NombrePlacesParSemaine, 5);
    Installer(InfosBase().NombrePlacesParHeure, 1);
    TStatistiquesRessource* f = const_cast<TStatistiquesRessource*>(StatistiquesDeRessource(ContextePlacement(), GenreRessource::Professeur, prof));
    ASSERT_NE(f, nullptr);
    // The figure is set by hand and written back; the statistics are not computed again
    // afterwards, which would overwrite it.
    f->DemiJourneesLibres = 1;
    ASSERT_TRUE(XiModifier(f));
    auto* p = cadre::Article<TProfesseur>(TableProfesseur);
    ASSERT_TRUE(XiLireArticle(p, prof));
    p->QuotiteService = 0.125; // three hours
    ASSERT_TRUE(XiModifier(p));
    // Here 500 - 300 = 200, divided by a half-day of 1 place and negated, gives -200. Half of a
    // one-place day rounded down would be 0, and the division would fail.
    CalculerValeursTri(ContextePlacement(), S::Toutes());
    // (5 places x 100 - 300 hundredths of an hour x 1 place an hour) div 1.
    EXPECT_EQ(Lire(a).ValeurTri1, -200);
    // Gaps are now the second criterion, so the -2 found first above moves to the second sort
    // value.
    EXPECT_EQ(Lire(a).ValeurTri2, -2);
}

} // namespace test_optimisation_passes
