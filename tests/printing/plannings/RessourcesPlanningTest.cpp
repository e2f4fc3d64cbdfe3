/*
 * Checks the data a planning is built from, before any drawing: the table of periods, and whether
 * a teacher, class or part takes part in a course over given weeks. Both tests use the placement
 * school and add the periods or relations they need. The period table is global, and is created
 * anew before each fill.
 */
#include "printing/plannings/RessourcesPlanning.h"

#include "model/calendar/Periodes.h"
#include "model/records/RelationsGroupeComposante.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

#include <cstring>

namespace ressources_planning_test {

class RessourcesPlanningTest : public vok::test::EcolePlacement {
protected:
    // The period table is reached through a global accessor, so it is released here, before the
    // school itself is taken down.
    void TearDown() override
    {
        LibererTablePeriodes();
        EcolePlacement::TearDown();
    }
    // Both ends are included: Semaines(1, 26) holds 26 weeks. The set stays empty if the first
    // week is after the last.
    static S Semaines(int32_t premiere, int32_t derniere)
    {
        S s = S::Vide();
        for (int32_t w = premiere; w <= derniere; ++w)
            s.Inclure(w);
        return s;
    }
};

TEST_F(RessourcesPlanningTest, PeriodTableHoldsEachPeriodOnceOrTheChosenOne)
{
    CreerTablePeriodes();
    RemplirTablePeriodes(S::Toutes(), 0, 0);
    // Asserts the size rather than expecting it, because the lines below index the first entry.
    ASSERT_EQ(TablePeriodes().size(), 1u) << "une base de la seule année complète";
    EXPECT_EQ(TablePeriodes()[0].Libelle, "Année complète");
    EXPECT_EQ(TablePeriodes()[0].Abreviation, "AC");
    EXPECT_TRUE(TablePeriodes()[0].Semaines == S::Toutes());
    EXPECT_EQ(TablePeriodes()[0].Rang, 1);

    ASSERT_TRUE(CreerPeriode("Semestre 2", Semaines(27, 52), 0));
    ASSERT_TRUE(CreerPeriode("Semestre 1", Semaines(1, 26), 0));
    // Read just after "Semestre 1" is created, while it is the current period; creating another
    // one in between would change the number kept.
    const uint32_t s1 = PeriodeCourante();
    CreerTablePeriodes();
    RemplirTablePeriodes(S::Toutes(), 0, 0);
    // The full year already present plus the two semesters.
    ASSERT_EQ(TablePeriodes().size(), 3u);
    // The comparison is strict, so it proves the order and also that no two entries have the same
    // weeks.
    for (size_t i = 1; i < TablePeriodes().size(); ++i)
        EXPECT_LT(std::memcmp(TablePeriodes()[i - 1].Semaines.Octets, TablePeriodes()[i].Semaines.Octets, 7), 0)
            << "rangées par semaines";

    CreerTablePeriodes();
    // With a period given, the full year and the other semester drop out, and the last argument,
    // 4, comes back unchanged in PeriodeCalendrier.
    RemplirTablePeriodes(Semaines(1, 26), s1, 4);
    ASSERT_EQ(TablePeriodes().size(), 1u) << "le choix de la fenêtre principale ne donne qu'une entrée";
    EXPECT_EQ(TablePeriodes()[0].Libelle, "Semestre 1");
    EXPECT_EQ(TablePeriodes()[0].Periode, s1);
    EXPECT_EQ(TablePeriodes()[0].PeriodeCalendrier, 4);
}

TEST_F(RessourcesPlanningTest, ParticipationThroughRelationsPartsClassesAndGroups)
{
    // Puts partie2 in the group, the link by which the c10 cases below reach it.
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, partie2, GPartie));
    struct Cas {
        const char* Quoi;
        uint8_t Genre;
        uint32_t Ressource, Cours;
        // The kind being printed matters as well as the resource: classe1 takes part in fils1
        // through its part when classes are printed, but not when parts are, even over all weeks.
        int32_t Imprime;
        S Semaines;
        bool Attendu;
    };
    const Cas cas[] = {
        {"relation directe", GProf, prof1, c1, GProf, S::Toutes(), true},
        {"hors des semaines", GProf, prof1, fils1, GProf, SemainesB(), false},
        {"sans relation", GProf, prof2, c1, GProf, S::Toutes(), false},
        {"classe par sa partie", GClasse, classe1, fils1, GClasse, SemainesA(), true},
        {"partie hors semaines", GClasse, classe1, fils1, GClasse, SemainesB(), false},
        {"partie, classes non imprimées", GClasse, classe1, fils1, GPartie, S::Toutes(), false},
        {"partie par sa classe", GPartie, partie2, c1, GPartie, S::Toutes(), true},
        {"partie par son groupe", GPartie, partie2, c10, GPartie, S::Toutes(), true},
        {"partie, autre classe", GPartie, partie2, c2, GPartie, S::Toutes(), false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ParticipeAuCoursSurPeriode(c.Genre, c.Ressource, c.Cours, c.Imprime, c.Semaines), c.Attendu)
            << c.Quoi;

    // Stricter than the table above: every week must be covered. The class takes part in fils1 in
    // weeks A, yet gets false here because weeks B are missing.
    EXPECT_TRUE(ParticipeToutesSemaines(GProf, prof1, c1, GProf));
    EXPECT_FALSE(ParticipeToutesSemaines(GProf, prof1, fils1, GProf)) << "semaines A seulement";
    EXPECT_FALSE(ParticipeToutesSemaines(GClasse, classe1, fils1, GClasse));
    EXPECT_TRUE(ParticipeToutesSemaines(GPartie, partie2, c10, GPartie));
    EXPECT_FALSE(ParticipeToutesSemaines(GProf, prof2, c1, GProf));
}

} // namespace ressources_planning_test
