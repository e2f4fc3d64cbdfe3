#include "placement/model/StatistiquesPlacement.h"
#include "placement/solver/ContextePlacement.h"

#include "datafile/ApresChargement.h"
#include "model/calendar/Fusion.h"
#include "model/records/Classes.h"
#include "model/records/ConversionClasses.h"
#include "model/records/Domaines.h"
#include "model/records/Professeurs.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace LigneStatistiques;

// The placement school's grid (5 days of 8 places, 2 places an hour, Wednesday afternoon closed) with
// a morning of places 0-3 and an afternoon of places 4-7; a teacher and a class of its own, with two
// halves, hold the courses of each case.
class StatistiquesPlacementTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        TypeInfosBase& infos = InfosBase();
        infos.MiJournee.DebutMiJournee = 4;
        infos.MiJournee.DebutApresMidi = 4;
        infos.CompterTrousAutourDPProfesseurs = false;
        infos.CompterTrousAutourDPClasses = false;
        semainesCourantes = SemainesCourantes();
        SemainesCourantes() = S::Toutes();
        prof = Professeur("STAT");
        classe = Classe("3C");
        ASSERT_TRUE(CreerPartition("Groupes", classe, GenreGeneration::PourDedoublement));
        const uint32_t partition = XiNumeroCourant(cadre::Handle(TablePartition));
        ASSERT_TRUE(CreerPartieDeClasse("3C1", classe, partition, false));
        demi1 = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
        ASSERT_TRUE(CreerPartieDeClasse("3C2", classe, partition, false));
        demi2 = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
        CreerTableStatistiques(ContextePlacement());
        ContextePlacement().Statistiques = {};
    }
    void TearDown() override
    {
        LibererTableStatistiques(ContextePlacement());
        SemainesCourantes() = semainesCourantes;
        EcolePlacement::TearDown();
    }
    // A course of the teacher at a place over the weeks of a kind (0 A, 1 B, 2 every week).
    void CoursDuProf(uint32_t place, uint32_t duree, uint8_t semaine = 2)
    {
        const uint32_t c = Cours(duree, {{GProf, prof}}, semaine);
        Placer(c, place, semaine == 0 ? SemainesA() : semaine == 1 ? SemainesB() : S::Toutes());
    }
    TStatistiquesRessource Fiche(uint8_t genre, uint32_t ressource)
    {
        EXPECT_TRUE(CalculerStatistiquesRessource(ContextePlacement(), genre, ressource));
        const TStatistiquesRessource* f = StatistiquesDeRessource(ContextePlacement(), genre, ressource);
        EXPECT_NE(f, nullptr);
        return f ? *f : TStatistiquesRessource{};
    }

    TypeDomaineHebdomadaire semainesCourantes;
    uint32_t prof = 0, classe = 0, demi1 = 0, demi2 = 0;
};

TEST_F(StatistiquesPlacementTest, GapsAreCountedByLength)
{
    struct Cours {
        uint32_t place, duree;
        uint8_t semaine;
    };
    struct Cas {
        const char* nom;
        std::vector<Cours> cours;
        bool journeeEntiere;
        uint32_t trous, courts, moyens, longs, heures, reste;
    };
    const Cas cas[] = {
        {"places 1 and 3 of a morning: one short gap", {{1, 1, 2}, {3, 1, 2}}, false, 1, 1, 0, 0, 0, 1},
        {"an hour between two courses", {{0, 1, 2}, {3, 1, 2}}, false, 1, 0, 1, 0, 2, 0},
        {"two and a half hours across midday, the day one range", {{0, 1, 2}, {6, 1, 2}}, true, 1, 0, 0, 1, 4, 1},
        {"the same day in two ranges: no gap", {{0, 1, 2}, {6, 1, 2}}, false, 0, 0, 0, 0, 0, 0},
        {"a gap in A only and another in B only between the same courses: one",
         {{8, 1, 2}, {12, 1, 2}, {9, 1, 0}, {11, 1, 1}}, true, 1, 0, 1, 0, 2, 0},
        {"a gap of A beside a course of B, then a gap of both weeks: two",
         {{8, 1, 2}, {12, 1, 2}, {10, 1, 0}, {9, 2, 1}}, true, 2, 2, 0, 0, 0, 2},
        {"a course before the first and after the last is no gap", {{2, 2, 2}}, false, 0, 0, 0, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TearDown();
        SetUp();
        InfosBase().CompterTrousAutourDPProfesseurs = c.journeeEntiere;
        for (const Cours& k : c.cours)
            CoursDuProf(k.place, k.duree, k.semaine);
        const TStatistiquesRessource f = Fiche(GProf, prof);
        EXPECT_EQ(f.NombreTrous, c.trous);
        EXPECT_EQ(f.TrousCourts, c.courts);
        EXPECT_EQ(f.TrousMoyens, c.moyens);
        EXPECT_EQ(f.TrousLongs, c.longs);
        EXPECT_EQ(f.TrousPlusDeDemiHeure, c.moyens + c.longs);
        EXPECT_EQ(f.DureeTrousHeures, c.heures);
        EXPECT_EQ(f.DureeTrousReste, c.reste);
        const auto& t = ContextePlacement().Statistiques;
        EXPECT_EQ(t.Compteur(NombreTrous, GProf), c.trous);
        EXPECT_EQ(t.Compteur(TrousCourts, GProf), c.courts);
        EXPECT_EQ(t.Compteur(DureeTrousHeures, GProf), c.heures);
    }
}

TEST_F(StatistiquesPlacementTest, AnUnavailablePlaceBetweenTwoCoursesIsNoGap)
{
    CoursDuProf(8, 1);
    CoursDuProf(10, 1);
    EXPECT_EQ(Fiche(GProf, prof).NombreTrous, 1u);
    ASSERT_TRUE(CreerDisponibilite(GA_Professeur, prof, GD_IndisponibiliteDure, S::Toutes(), 9, 9));
    EXPECT_EQ(Fiche(GProf, prof).NombreTrous, 0u);
}

TEST_F(StatistiquesPlacementTest, ACourseAloneInItsHalfDayUnderTwoHoursIsIsolated)
{
    struct Cas {
        const char* nom;
        uint32_t place, duree;
        bool indisponibleApres;
        uint32_t isoles;
    };
    // Tuesday afternoon: places 12 to 15.
    const Cas cas[] = {
        {"one hour, free after", 12, 2, false, 1},
        {"two hours", 12, 4, false, 0},
        {"one hour at the start, unavailable after", 12, 2, true, 0},
        {"one hour in the middle, free before", 13, 2, true, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TearDown();
        SetUp();
        CoursDuProf(c.place, c.duree);
        if (c.indisponibleApres) {
            ASSERT_TRUE(CreerDisponibilite(GA_Professeur, prof, GD_IndisponibiliteDure, S::Toutes(),
                                           c.place + c.duree + 1 >= 16 ? 15 : c.place + c.duree + 1,
                                           c.place + c.duree));
        }
        EXPECT_EQ(Fiche(GProf, prof).NombreCoursIsoles, c.isoles);
        EXPECT_EQ(ContextePlacement().Statistiques.Compteur(CoursIsoles, GProf), c.isoles);
    }
}

// Every open half-day but Wednesday's holds a course; Wednesday morning is free and its afternoon
// closed: one free half-day in weeks A and one in weeks B, not two of each.
TEST_F(StatistiquesPlacementTest, AClosedAfternoonWithoutCourseIsOneFreeHalfDay)
{
    for (uint32_t jour = 0; jour < 5; ++jour)
        if (jour != 2) {
            CoursDuProf(jour * 8, 4);
            CoursDuProf(jour * 8 + 4, 4);
        }
    EXPECT_EQ(Fiche(GProf, prof).DemiJourneesLibres, 2u);
    EXPECT_EQ(ContextePlacement().Statistiques.Compteur(DeuxOuTroisLibres, GProf), 1u);
    InfosBase().ApresMidisFermes[2] = false;
    EXPECT_EQ(Fiche(GProf, prof).DemiJourneesLibres, 4u);
    EXPECT_EQ(ContextePlacement().Statistiques.Compteur(DemiJourneesLibres, GProf), 4u);
    EXPECT_EQ(ContextePlacement().Statistiques.Compteur(DeuxOuTroisLibres, GProf), 0u);
    EXPECT_EQ(ContextePlacement().Statistiques.Compteur(QuatreOuCinqLibres, GProf), 1u);
}

// Computing a resource again, or deleting its record, moves the totals by its own figures only.
TEST_F(StatistiquesPlacementTest, TotalsFollowOneResourceComputedAgainOrDeleted)
{
    CoursDuProf(1, 1);
    CoursDuProf(3, 1);
    Fiche(GProf, prof);
    EXPECT_TRUE(ContextePlacement().StatistiquesModifiees);
    const TStatistiquesPlacement une = ContextePlacement().Statistiques;
    EXPECT_EQ(une.Compteur(NombreTrous, GProf), 1u);
    Fiche(GProf, prof);
    EXPECT_EQ(ContextePlacement().Statistiques.Compteurs, une.Compteurs);
    EXPECT_TRUE(SupprimerStatistiquesRessource(ContextePlacement(), GProf, prof));
    EXPECT_FALSE(SupprimerStatistiquesRessource(ContextePlacement(), GProf, prof));
    EXPECT_EQ(ContextePlacement().Statistiques.Compteurs, TStatistiquesPlacement{}.Compteurs);
    EXPECT_FALSE(CalculerStatistiquesRessource(ContextePlacement(), GSalle, salle1));
    EXPECT_EQ(StatistiquesDeRessource(ContextePlacement(), GGroupe, groupe), nullptr);
}

// A class and its halves: a course of one half between two courses of the class is no gap of the
// class, and the half's free half-days are counted beyond its class's.
TEST_F(StatistiquesPlacementTest, AClassIsComputedWithItsParts)
{
    const uint32_t a = Cours(1, {{GClasse, classe}});
    Placer(a, 0, S::Toutes());
    const uint32_t b = Cours(1, {{GPartie, demi1}});
    Placer(b, 1, S::Toutes());
    const uint32_t c = Cours(1, {{GClasse, classe}});
    Placer(c, 2, S::Toutes());
    EXPECT_TRUE(CalculerStatistiquesRessource(ContextePlacement(), GPartie, demi2)); // computed as its class
    // The record stands in the table's buffer until the next seek.
    const TStatistiquesRessource* fc = StatistiquesDeRessource(ContextePlacement(), GClasse, classe);
    ASSERT_NE(fc, nullptr);
    const TStatistiquesRessource classeFiche = *fc;
    const TStatistiquesRessource* f2 = StatistiquesDeRessource(ContextePlacement(), GPartie, demi2);
    ASSERT_NE(f2, nullptr);
    EXPECT_EQ(classeFiche.NombreTrous, 0u);
    // The second half is free at place 1 while the first has a course there: its gap.
    EXPECT_EQ(f2->NombreTrous, 1u);
    EXPECT_EQ(f2->DemiJourneesLibres, 0u);
    EXPECT_EQ(ContextePlacement().Statistiques.Compteur(NombreTrous, GPartie), 1u);
    EXPECT_EQ(ContextePlacement().Statistiques.Compteur(NombreTrous, GClasse), 0u);
}

// The whole base at once, through the merge's hook and the step after loading, and the model's hooks
// that keep teachers' and classes' records.
TEST_F(StatistiquesPlacementTest, TheModelsHooksReachTheStatistics)
{
    CoursDuProf(1, 1);
    CoursDuProf(3, 1);
    ASSERT_TRUE(EtapeApresChargementInstallee(EtapeApresChargement::StatistiquesRessources));
    ContextePlacement().StatistiquesModifiees = true;
    ASSERT_TRUE(EtapesApresChargement()[size_t(EtapeApresChargement::StatistiquesRessources)]);
    EtapesApresChargement()[size_t(EtapeApresChargement::StatistiquesRessources)]();
    EXPECT_FALSE(ContextePlacement().StatistiquesModifiees);
    const TStatistiquesPlacement tout = ContextePlacement().Statistiques;
    EXPECT_GE(tout.Compteur(NombreTrous, GProf), 1u);
    ASSERT_NE(StatistiquesDeRessource(ContextePlacement(), GClasse, classe), nullptr);
    ASSERT_TRUE(CrochetsDeLaFusion().RecalculerStatistiques);
    CrochetsDeLaFusion().RecalculerStatistiques();
    EXPECT_EQ(ContextePlacement().Statistiques.Compteurs, tout.Compteurs);

    CrochetsDesProfesseurs().SupprimerStatistiquesProfesseur(prof);
    EXPECT_EQ(ContextePlacement().Statistiques.Compteur(NombreTrous, GProf), tout.Compteur(NombreTrous, GProf) - 1);
    CrochetsDesClasses().SupprimerStatistiques(classe);
    CrochetsDeLaConversionClasses().StatistiquesClasses(0);
    EXPECT_EQ(ContextePlacement().Statistiques.Compteurs, tout.Compteurs);
}

} // namespace
