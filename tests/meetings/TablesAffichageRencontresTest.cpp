/*
 * Checks how a session's meetings are laid out for display, from the arithmetic of the planning
 * grid to the teacher columns and student rows built from stored meetings. The grid tests work on
 * plain numbers and need no fixture. The others start from the teachers, rooms and guardians made
 * in SetUp, add their own meetings and pass the session explicitly to the builders. Expected
 * orders are written as record numbers, so a wrong sort, a duplicate and a lost column all fail
 * the same comparison.
 */
#include "meetings/BaseRencontres.h"

#include "framework/base/Dictionnaire.h"
#include "meetings/TablesAffichageRencontres.h"
#include "support/EleveDeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_tables_affichage_rencontres {

using vok::test::AjouterEleveDeTest;

// The session 17:00-19:00: BERNARD in room B12, MARTIN and PETIT in room A01, ZOLA without room; DURAND (father
// and mother, met together and apart) and LEROY (her mother).
class TablesAffichageRencontresTest : public vok::test::BaseRencontres {
protected:
    TablesAffichageRencontresTest() : BaseRencontres(39) { }

    void SetUp() override
    {
        BaseRencontres::SetUp();
        // Times are minutes after midnight: 1020 is 17 x 60, and 120 minutes more give 19:00.
        session = Session("Réunion", 1020, 120);
        SessionRencontreCourante() = session;
        martin = Professeur("MARTIN");
        bernard = Professeur("BERNARD");
        petit = Professeur("PETIT");
        zola = Professeur("ZOLA");
        const uint32_t a01 = Salle("A01"), b12 = Salle("B12");
        // ZOLA is left out on purpose to give the case without a room. A fatal failure here ends
        // SetUp, and the test body is then not run.
        ASSERT_TRUE(AffecterSalleProfesseurSession(martin, session, a01));
        ASSERT_TRUE(AffecterSalleProfesseurSession(petit, session, a01));
        ASSERT_TRUE(AffecterSalleProfesseurSession(bernard, session, b12));
        troisA = Classe("3A");
        troisB = Classe("3B");
        durand = AjouterEleveDeTest("DURAND", "Léa", troisA);
        leroy = AjouterEleveDeTest("LEROY", "Tom", troisB);
        pere = Responsable("DURAND");
        mere = Responsable("MOREAU");
        maman = Responsable("LEROY");
        Gardiens(durand, pere, mere);
        // 0 stands for no second guardian.
        Gardiens(leroy, maman, 0);
    }

    std::vector<uint32_t> Professeurs(const std::vector<TColonneProfesseurRencontres>& colonnes)
    {
        std::vector<uint32_t> p;
        for (const auto& c : colonnes)
            p.push_back(c.Professeur);
        return p;
    }

    uint32_t session = 0, martin = 0, bernard = 0, petit = 0, zola = 0, troisA = 0, troisB = 0;
    uint32_t durand = 0, leroy = 0, pere = 0, mere = 0, maman = 0;
};

TEST(PlanningRencontres, TheGridShowsAtMostAnHourOfRowsAndSixToSixteenColumns)
{
    struct Cas {
        int32_t colonnes, duree, lignesVisibles, colonnesVisibles;
    };
    // One column is widened to 6 and 60 are cut to 16, while 10 pass unchanged. A 30-minute
    // session shows its 30 rows, and longer ones stop at 60.
    for (const Cas& c : std::vector<Cas>{{1, 90, 60, 6}, {0, 30, 30, 6}, {10, 240, 60, 10}, {60, 120, 60, 16}}) {
        const TDimensionsPlanningRencontres d = DimensionsPlanningRencontres(c.colonnes, c.duree);
        EXPECT_EQ(d.Lignes, c.duree);
        // Only the visible counts are bounded; the grid keeps its real size, even with no column
        // at all.
        EXPECT_EQ(d.Colonnes, c.colonnes);
        EXPECT_EQ(d.LignesVisibles, c.lignesVisibles) << c.colonnes << " " << c.duree;
        EXPECT_EQ(d.ColonnesVisibles, c.colonnesVisibles) << c.colonnes << " " << c.duree;
    }
}

TEST(PlanningRencontres, AnHourLineEndsEachFullHourTheSessionGoesOnAfter)
{
    // Row r covers the minute debut + r, so a line after row 59 of a 17:00 start falls at 1080,
    // which is 18:00. From 17:30, rows 29 and 89 end at 18:00 and 19:00, both before the end at
    // 19:30.
    const auto lignes = [](int32_t debut, int32_t duree) {
        std::vector<int32_t> l;
        for (int32_t r = 0; r < duree; ++r)
            if (LigneHeurePlanningRencontres(debut, duree, r))
                l.push_back(r);
        return l;
    };
    // 17:00 for 90 minutes: after minute 59 only; 17:00 for an hour: none at its own end; 17:30 for 2 hours.
    EXPECT_EQ(lignes(1020, 90), std::vector<int32_t>{59});
    EXPECT_EQ(lignes(1020, 60), std::vector<int32_t>{});
    EXPECT_EQ(lignes(1050, 120), (std::vector<int32_t>{29, 89}));
    // Row 3 is 17:03 and has no title; row 5 is 17:05 and has one.
    EXPECT_TRUE(TitreLignePlanningRencontres(1020, 3).empty());
    EXPECT_FALSE(TitreLignePlanningRencontres(1020, 5).empty());
}

TEST_F(TablesAffichageRencontresTest, ColumnsGoByRoomThenTeacherEachPairOnce)
{
    // The meetings are made in an order that matches neither expected result, so the columns can't
    // pass by keeping the creation order.
    Rencontre(session, durand, martin, {pere});
    Rencontre(session, leroy, martin, {maman});
    Rencontre(session, durand, zola, {pere});
    Rencontre(session, durand, bernard, {mere});
    Rencontre(session, leroy, petit, {maman});
    // By room (ZOLA's none first), then teacher; MARTIN's two meetings in one column.
    const auto parSalle = ColonnesProfesseursRencontres(session, 0, true);
    EXPECT_EQ(Professeurs(parSalle), (std::vector<uint32_t>{zola, martin, petit, bernard}));
    // A group is its first column, its number of columns and its room: {1, 2} covers columns 1 and
    // 2, MARTIN and PETIT in A01.
    EXPECT_EQ(GroupesSallesRencontres(parSalle),
              (std::vector<TGroupeSalleRencontres>{{0, 1, parSalle[0].Salle}, {1, 2, parSalle[1].Salle},
                                                   {3, 1, parSalle[3].Salle}}));
    EXPECT_EQ(NomSalleColonnesRencontres(parSalle[0].Salle, "FicAffTableRencontreSansSalle"),
              TraduireCle("FicAffTableRencontreSansSalle"));
    EXPECT_EQ(NomSalleColonnesRencontres(parSalle[1].Salle, "FicAffTableRencontreSansSalle"), "A01");
    // Not grouped: teacher order, one room rank; the class filter keeps its students' meetings.
    EXPECT_EQ(Professeurs(ColonnesProfesseursRencontres(session, 0, false)),
              (std::vector<uint32_t>{bernard, martin, petit, zola}));
    // Only LEROY is in 3B and she meets MARTIN and PETIT, so BERNARD and ZOLA lose their columns.
    EXPECT_EQ(Professeurs(ColonnesProfesseursRencontres(session, troisB, true)), (std::vector<uint32_t>{martin, petit}));
}

TEST_F(TablesAffichageRencontresTest, TheTableHasARowPerStudentAndGuardiansMetAndTheirMeetingsByTeacher)
{
    const uint32_t ensemble = Rencontre(session, durand, martin, {pere, mere}, 1030);
    const uint32_t pereSeul = Rencontre(session, durand, bernard, {pere});
    const uint32_t mereSeule = Rencontre(session, durand, zola, {mere});
    const uint32_t tom = Rencontre(session, leroy, martin, {maman});
    const TTableRencontres t = ConstruireTableRencontres(session, 0, true);
    // PETIT has no meeting here and so no column. The order found is the one the expected rows
    // below are written in.
    ASSERT_EQ(Professeurs(t.Colonnes), (std::vector<uint32_t>{zola, martin, bernard}));
    // DURAND: with both (whose row holds the meetings of each one alone too), with the father, with the mother;
    // then LEROY. Two rows of the same names are both kept.
    ASSERT_EQ(t.Lignes.size(), 4u);
    // The last field has one entry per column, ZOLA, MARTIN, BERNARD, with 0 where the row has no
    // meeting.
    struct Attendu {
        uint32_t eleve, r1, r2;
        std::vector<uint32_t> rencontres;
    };
    // The meeting with both parents appears in their common row alone: the father's own row has 0
    // under MARTIN, and so has the mother's.
    const std::vector<Attendu> attendus{{durand, pere, 0, {0, 0, pereSeul}},
                                        {durand, pere, mere, {mereSeule, ensemble, pereSeul}},
                                        {durand, mere, 0, {mereSeule, 0, 0}},
                                        {leroy, maman, 0, {0, tom, 0}}};
    for (size_t i = 0; i < attendus.size(); ++i) {
        const TLigneTableRencontres& l = t.Lignes[i];
        EXPECT_EQ(l.Eleve, attendus[i].eleve) << i;
        EXPECT_EQ(l.Responsable1, attendus[i].r1) << i;
        EXPECT_EQ(l.Responsable2, attendus[i].r2) << i;
        EXPECT_EQ(l.RencontresParColonne, attendus[i].rencontres) << i;
    }
    // A search from the end limited to position 0 tests a prefix, so the text may go on after the
    // surname.
    EXPECT_EQ(t.Lignes[1].TexteEleve.rfind("DURAND", 0), 0u);
    EXPECT_EQ(t.Lignes[1].TexteResponsable2.rfind("MOREAU", 0), 0u);
    // Not grouped by room: one title row's worth of columns in teacher order.
    EXPECT_EQ(Professeurs(ConstruireTableRencontres(session, 0, false).Colonnes),
              (std::vector<uint32_t>{bernard, martin, zola}));
}

} // namespace test_tables_affichage_rencontres
