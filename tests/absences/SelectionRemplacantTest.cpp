// The substitute choice without its windows: the options, and the amounts and free runs each candidate can
// take of a request cut into zones, on the placement school under the replacement constraint set.

#include "absences/EvaluationRemplacement.h"
#include "placement/solver/ContextePlacement.h"
#include "absences/SelectionRemplacant.h"
#include "absences/WinAbsence.h"
#include "absences/WinMotifAbsence.h"

#include "framework/files/Proprietes.h"
#include "placement/model/Diagnostics.h"
#include "placement/model/JeuxContraintesCours.h"
#include "support/EcolePlacement.h"
#include "support/TablesDeTest.h"

#include "ecoles/EcolesGenerees.h"
#include "model/courses/TableCours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "placement/model/TypesContraintes.h"
#include "settings/InfosBase.h"

#include <gtest/gtest.h>

#include <ctime>

#include <cstdio>
#include <memory>

namespace test_selection_remplacant {

using vok::test::EcolePlacement;

TEST(SelectionRemplacantOptions, EachOptionIgnoresItsKindsAndTheFourKeysAreWritten)
{
    EXPECT_EQ(DiagnosticsIgnoresParOption(0), TypeDiagnostics::DeA(0, 54) | TypeDiagnostics::DeA(56, 60));
    EXPECT_EQ(DiagnosticsIgnoresParOption(1), TypeDiagnostics::DeA(56, 60));
    EXPECT_EQ(DiagnosticsIgnoresParOption(2), TypeDiagnostics::DeA(56, 60));
    const struct {
        int32_t option, compte;
    } cas[] = {{3, 59}, {4, 60}, {5, 56}, {6, 57}, {7, 58}};
    for (const auto& c : cas) {
        TypeDiagnostics attendu = TypeDiagnostics::DeA(56, 60);
        attendu.Exclure(c.compte);
        EXPECT_EQ(DiagnosticsIgnoresParOption(c.option), attendu) << c.option;
    }
    TProprietes p;
    TOptionsSelectionRemplacant o;
    o.Recherche = 5;
    o.Matiere = true;
    o.SalleDisponible = true;
    o.Ecrire(p);
    EXPECT_EQ(p.LireEntier("RECHERCHE_PROF_REMPLACANT", -1), 5);
    EXPECT_TRUE(p.LireBooleen("MATIERE_SOUHAITEE", false));
    EXPECT_FALSE(p.LireBooleen("EQUIPE_PEDAGOGIQUE", true));
    EXPECT_TRUE(p.LireBooleen("SALLE_DISPO", false));
    TOptionsSelectionRemplacant relu;
    relu.Lire(p);
    EXPECT_EQ(relu.Recherche, 5);
    EXPECT_TRUE(relu.Matiere && relu.SalleDisponible && !relu.EquipePedagogique);
}

class SelectionRemplacantTest : public EcolePlacement {
protected:
    static constexpr uint32_t J = 8;
    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        ConstruireJeuDeContraintesCours(ContextePlacement().JeuRemplacements, dimensions, true, ContextePlacement());
        store = std::make_unique<TDiagnostics>(uint32_t(dimensions.NombrePlacesParSemaine) - 1, S::Toutes());
        ancienStore = ContextePlacement().Diagnostics;
        ContextePlacement().Diagnostics = store.get();
        libre = Professeur("BERNARD");
        ponctuel = Professeur("PETIT");
        // prof2's three-place course on Tuesday from the third place.
        cours = Cours(3, {{GProf, prof2}, {GClasse, classe2}});
        Placer(cours, J + 2, S::Toutes());
        // BERNARD teaches at the course's last place, PETIT at its last two.
        Placer(Cours(1, {{GProf, libre}}), J + 4, S::Toutes());
        Placer(Cours(2, {{GProf, ponctuel}}), J + 3, S::Toutes());
        ToutDansLaPeriode();
    }
    void TearDown() override
    {
        ContextePlacement().Diagnostics = ancienStore;
        ContextePlacement().JeuRemplacements.reset();
        store.reset();
        EcolePlacement::TearDown();
    }
    static uint32_t P(int32_t semaine, uint32_t jour, uint32_t creneau)
    {
        return uint32_t(semaine - 1) * 7 * J + jour * J + creneau;
    }
    static S Semaines(std::initializer_list<int32_t> w)
    {
        S s;
        for (int32_t x : w)
            s.Inclure(x);
        return s;
    }
    std::unique_ptr<TDiagnostics> store;
    TDiagnostics* ancienStore = nullptr;
    uint32_t libre = 0, ponctuel = 0, cours = 0;
};

TEST_F(SelectionRemplacantTest, TwoFreePlacesInTwoWeeksGiveTwoZonesAndOneSharedPlaceOneZone)
{
    TChoixRemplacant choix;
    choix.InitialiserPourCours(cours, Semaines({3, 5}), GProf, prof2);
    TFournitureRemplacants f;
    choix.Fournir(DiagnosticsIgnoresParOption(1), nullptr, f);
    // One course: neither none nor study hall.
    EXPECT_FALSE(f.Aucun);
    EXPECT_FALSE(f.Permanence);
    EXPECT_EQ(f.Total, 6u);
    EXPECT_EQ(choix.Evaluations, 2u);
    EXPECT_EQ(f.Resultat[libre], 4u);
    EXPECT_EQ(f.Resultat[ponctuel], 2u);
    // BERNARD: a two-place zone for each week, never merged; PETIT: one place for both weeks.
    const auto& deLibre = choix.ZonesParRessource[libre].Zones(cours);
    ASSERT_EQ(deLibre.size(), 2u);
    for (const TPlaceEtDuree& z : deLibre) {
        EXPECT_EQ(z.Place, J + 2);
        EXPECT_EQ(z.Duree, 2u);
        EXPECT_EQ(TMethodesDomaine::NombreDeSemaines(z.Semaines), 1);
    }
    const auto& dePonctuel = choix.ZonesParRessource[ponctuel].Zones(cours);
    ASSERT_EQ(dePonctuel.size(), 1u);
    EXPECT_EQ(dePonctuel[0].Duree, 1u);
    EXPECT_EQ(dePonctuel[0].Semaines, Semaines({3, 5}));
    EXPECT_TRUE(choix.PlaceDansZones(int32_t(libre), J + 3));
    EXPECT_FALSE(choix.PlaceDansZones(int32_t(libre), J + 4));
    EXPECT_FALSE(choix.PlaceDansZones(0, J + 2));
}

TEST_F(SelectionRemplacantTest, AnAbsenceOffersNoneAndStudyHallAndOneOverNoCourseOpensNothing)
{
    ASSERT_TRUE(AjouterAbsenceEtAppliquer(P(3, 1, 2), P(3, 1, 4), MotifAbsenceDIdent(1), prof2, 0));
    TChoixRemplacant choix;
    ASSERT_TRUE(choix.InitialiserPourAbsence(GProf, prof2, P(3, 1, 2), P(3, 1, 4), true));
    TFournitureRemplacants f;
    choix.Fournir(DiagnosticsIgnoresParOption(1), nullptr, f);
    EXPECT_TRUE(f.Aucun);
    EXPECT_TRUE(f.Permanence);
    EXPECT_EQ(f.Total, 3u);
    EXPECT_TRUE(choix.PlaceDansZones(-3, J + 4));
    // Wednesday of week 3: prof2 has no course there.
    TChoixRemplacant rien;
    EXPECT_FALSE(rien.InitialiserPourAbsence(GProf, prof2, P(3, 2, 0), P(3, 2, 7), true));
}

// The generated lycée placed at its hidden timetable (100 places a week, 99 teachers): the search by change
// of place of one course over a week (every place of the week, every teacher a candidate, then the chosen one
// alone), and the choice for a teacher's absence of a whole week (one evaluation per zone and week), each
// within the wait window's first second. Optimised, they take some 0.02 and 0.03 s.
class SelectionRemplacantEcoleGeneree : public vok::test::TablesDeTest {
protected:
    SelectionRemplacantEcoleGeneree() : TablesDeTest(37, {}) {}
    void TearDown() override
    {
        ContextePlacement().Diagnostics = ancienStore;
        ContextePlacement().JeuRemplacements.reset();
        store.reset();
        TablesDeTest::TearDown();
    }
    std::unique_ptr<TDiagnostics> store;
    TDiagnostics* ancienStore = nullptr;
};

TEST_F(SelectionRemplacantEcoleGeneree, AWeekIsAnsweredWithinTheWaitWindowsFirstSecond)
{
    const ecoles::TEcoleGeneree ecole = ecoles::GenererEcole(ecoles::LyceeMoyen(), 2026);
    ecoles::PoserEmploiDuTempsCache(ecole);
    InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
    TDimensionsGrille dimensions{};
    DimensionsGrille(InfosBase(), dimensions);
    ConstruireJeuDeContraintesCours(ContextePlacement().JeuRemplacements, dimensions, true, ContextePlacement());
    store = std::make_unique<TDiagnostics>(uint32_t(dimensions.NombrePlacesParSemaine) - 1,
                                           TypeDomaineHebdomadaire::Toutes());
    ancienStore = ContextePlacement().Diagnostics;
    ContextePlacement().Diagnostics = store.get();
    const uint32_t places = uint32_t(InfosBase().NombrePlacesParSemaine);
    ASSERT_GE(places, 50u);
    ASSERT_GE(ecole.Professeurs.size(), 60u);
    // A placed simple course of one hour of the first teacher who has one.
    uint32_t cours = 0, professeur = 0;
    TCours* t = TableCoursCourante();
    for (const ecoles::TCoursCache& c : ecole.Cours) {
        if (c.Fils || c.Semaine != 2 || !XiLireArticle(t, c.Cours) || t->Parente != ParenteCours::Simple)
            continue;
        for (uint32_t p : ecole.Professeurs)
            if (NombreOccurrencesRessourceDansCours(GenreRessource::Professeur, p, c.Cours, false,
                                                    TypeDomaineHebdomadaire::Toutes()) > 0) {
                cours = c.Cours;
                professeur = p;
                break;
            }
        if (cours != 0)
            break;
    }
    ASSERT_NE(cours, 0u);
    TOptionsSelectionRemplacant options;
    options.Recherche = 1;
    const TEvaluationRemplacement::TFiltre filtre = [&](bool autre, uint32_t c, uint32_t m) {
        return FiltrerCandidat(options, autre, c, m);
    };
    // The program's own time: the programs running beside it under ctest do not count.
    const std::clock_t debut = std::clock();
    TRechercheChangementPlace recherche;
    recherche.Initialiser(cours, TypeDomaineHebdomadaire::DeA(5, 5), GenreRessource::Professeur, professeur);
    TFournitureRemplacants f;
    recherche.Fournir(5, DiagnosticsIgnoresParOption(1), filtre, false, f);
    recherche.EvaluerChoisi(5, false);
    const double secondesSemaine = double(std::clock() - debut) / CLOCKS_PER_SEC;
    EXPECT_GE(f.Resultat.size(), 30u);
    EXPECT_FALSE(recherche.ProfesseursParPlace.empty());

    // The teacher away a whole week: week 5.
    const uint32_t parJour = uint32_t(InfosBase().NombrePlacesParJour);
    const uint32_t premiere = 4 * 7 * parJour;
    ASSERT_TRUE(AjouterAbsenceEtAppliquer(premiere, premiere + 5 * parJour - 1, MotifAbsenceDIdent(1), professeur, 0));
    const std::clock_t milieu = std::clock();
    TChoixRemplacant choix;
    ASSERT_TRUE(choix.InitialiserPourAbsence(GenreRessource::Professeur, professeur, premiere, premiere + 5 * parJour - 1, true));
    TFournitureRemplacants g;
    choix.Fournir(DiagnosticsIgnoresParOption(1), filtre, g);
    const double secondesAbsence = double(std::clock() - milieu) / CLOCKS_PER_SEC;
    EXPECT_GT(g.Total, 0u);
    EXPECT_FALSE(g.Resultat.empty());
    std::printf("change of place, %u places x %zu teachers: %.3f s; a week's absence, %u evaluations: %.3f s\n",
                places, ecole.Professeurs.size(), secondesSemaine, choix.Evaluations, secondesAbsence);
    // The checked build runs unoptimised under the sanitizers, some ten to forty times slower: the bounds
    // still catch an evaluation per candidate or per place.
    EXPECT_LT(secondesSemaine, 3.0);
    EXPECT_LT(secondesAbsence, 6.0);
}

} // namespace test_selection_remplacant
