#include "meetings/BaseRencontres.h"

#include "meetings/ColonnesRencontres.h"
#include "support/EleveDeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_colonnes_rencontres {

using vok::test::AjouterEleveDeTest;
using TD = TDispositionRencontres;

class ColonnesRencontresTest : public vok::test::BaseRencontres {
protected:
    ColonnesRencontresTest() : BaseRencontres(33) { }

    void SetUp() override
    {
        BaseRencontres::SetUp();
        martin = Professeur("MARTIN");
        const uint32_t classe = Classe("3A");
        durand = AjouterEleveDeTest("DURAND", "Léa", classe);
        petit = AjouterEleveDeTest("PETIT", "Tom", classe);
        pere = Responsable("DURAND");
        mere = Responsable("LEROY");
    }

    // The blocks as "start+height:count" words.
    static std::string Blocs(const TColonneRencontres& c)
    {
        std::string s;
        for (const TBlocColonneRencontres& b : c.Blocs())
            s += (s.empty() ? "" : " ") + std::to_string(b.Debut) + "+" + std::to_string(b.Hauteur) + ":" +
                 std::to_string(b.Rencontres.size());
        return s;
    }

    uint32_t martin = 0, durand = 0, petit = 0, pere = 0, mere = 0;
};

TEST_F(ColonnesRencontresTest, TheColumnsOfASessionHoldItsUsableMinutes)
{
    struct Cas {
        int32_t debut, duree;
        TD disposition;
        std::vector<std::pair<int32_t, int32_t>> utiles; // per column, from its first row
    };
    const std::vector<Cas> cas = {
        {1040, 90, TD::Heures, {{20, 59}, {0, 49}}},
        {1020, 60, TD::Heures, {{0, 59}}},
        {1020, 150, TD::Heures, {{0, 59}, {0, 59}, {0, 29}}},
        // A short session across a full hour fills its first column to the end and goes on in the second.
        {1050, 40, TD::Heures, {{30, 59}, {0, 9}}},
        {1040, 90, TD::Planning, {{0, 89}}},
    };
    for (const Cas& c : cas) {
        const int32_t n = c.disposition == TD::Heures ? NombreHeures(c.debut, c.duree) : 1;
        ASSERT_EQ(size_t(n), c.utiles.size()) << c.debut << " " << c.duree;
        for (int32_t k = 1; k <= n; ++k) {
            TColonneRencontres colonne;
            const int32_t lignes = c.disposition == TD::Heures ? 60 : c.duree;
            colonne.Initialiser(c.disposition, k, lignes, n, c.debut, c.duree);
            EXPECT_EQ(std::make_pair(colonne.PremiereLigne() - colonne.Debut(),
                                     std::min(colonne.DerniereLigne(), colonne.Debut() + lignes - 1) - colonne.Debut()),
                      c.utiles[size_t(k - 1)])
                << c.debut << " " << c.duree << " column " << k;
        }
    }
    // Minutes of the day and of the grid.
    EXPECT_EQ(MinuteRelativeRencontre(TD::Heures, 1040, 1040, 90), 20);
    EXPECT_EQ(MinuteRelativeRencontre(TD::Planning, 1040, 1040, 90), 0);
    EXPECT_EQ(MinuteRelativeRencontre(TD::Heures, 1130, 1040, 90), 1440);
    EXPECT_EQ(MinuteRelativeRencontre(TD::Heures, 1039, 1040, 90), 1440);
    EXPECT_EQ(MinuteAbsolueRencontre(TD::Heures, 75, 1040), 1095);
    EXPECT_EQ(MinuteAbsolueRencontre(TD::Planning, 75, 1040), 1115);
    // Four lines in a ten-minute block start at its fourth row; a block as short as its lines at its first.
    EXPECT_EQ(PremiereLigneTextesRencontre(4, 10), 3);
    EXPECT_EQ(PremiereLigneTextesRencontre(3, 3), 0);
}

TEST_F(ColonnesRencontresTest, OverlappingMeetingsOfAColumnFormOneBlockAndTheIncrementalPathKeepsIt)
{
    const uint32_t session = Session("Réunion", 1020, 120);
    // Two guardians' meetings at once in their guardian column, and one later.
    const uint32_t a = Rencontre(session, durand, martin, {pere}, 1030, 10);
    const uint32_t b = Rencontre(session, petit, martin, {mere}, 1035, 10);
    const uint32_t c = Rencontre(session, durand, martin, {pere}, 1050, 5);
    TColonneRencontres colonne;
    colonne.Initialiser(TD::Heures, 1, 60, 2, 1020, 120);
    colonne.Remplir({a, b, c});
    EXPECT_EQ(Blocs(colonne), "10+15:2 30+5:1");
    EXPECT_EQ(colonne.Blocs()[0].Rencontres, (std::vector<uint32_t>{a, b}));
    EXPECT_EQ(colonne.RencontresDeLaLigne(16), (std::vector<uint32_t>{a, b}));

    // Built meeting by meeting, the group of two stays and the later block too.
    TColonneRencontres suivie;
    suivie.Initialiser(TD::Heures, 1, 60, 2, 1020, 120);
    suivie.Remplir({c});
    suivie.AjouterRencontre(a);
    const TChangementBlocs ajout = suivie.AjouterRencontre(b);
    EXPECT_EQ(Blocs(suivie), "10+15:2 30+5:1");
    EXPECT_EQ(suivie.Blocs(), colonne.Blocs());
    EXPECT_EQ(ajout.Premier, 0u);
    EXPECT_EQ(ajout.Retires, 1u);
    EXPECT_EQ(ajout.Ajoutes, 1u);

    // Taken out, the group splits back; a meeting moved off the column leaves only its block.
    suivie.RetirerRencontre(a);
    EXPECT_EQ(Blocs(suivie), "15+10:1 30+5:1");
    ASSERT_TRUE(AccesRencontre::Chercher(c));
    AccesRencontre::Courant()->Place = 1090;
    ASSERT_TRUE(XiModifier(AccesRencontre::Courant()));
    suivie.RetirerRencontre(c);
    EXPECT_EQ(Blocs(suivie), "15+10:1");
    EXPECT_TRUE(suivie.AjouterRencontre(c).Vide());
    EXPECT_EQ(suivie.BlocDeLaRencontre(c), -1);
}

TEST_F(ColonnesRencontresTest, MeetingsThatOnlyTouchStayApartAndEachHourColumnKeepsItsOwn)
{
    const uint32_t session = Session("Réunion", 1020, 120);
    const uint32_t a = Rencontre(session, durand, martin, {pere}, 1070, 10);
    const uint32_t b = Rencontre(session, petit, martin, {mere}, 1080, 10);
    // Chained meetings that touch without sharing a row stay apart.
    TColonneRencontres planning;
    planning.Initialiser(TD::Planning, 1, 120, 1, 1020, 120);
    planning.Remplir({a, b});
    EXPECT_EQ(Blocs(planning), "50+10:1 60+10:1");
    TColonneRencontres seconde;
    seconde.Initialiser(TD::Heures, 2, 60, 2, 1020, 120);
    seconde.Remplir({a, b});
    // Meeting a belongs to the first hour's column.
    EXPECT_EQ(Blocs(seconde), "60+10:1");
    EXPECT_TRUE(seconde.GroupeALaLigne(30).Rencontres.empty());
}

TEST_F(ColonnesRencontresTest, ADraggedBlockStaysInTheUsableRowsAndInTheHourOfThePlanning)
{
    struct Cas {
        TD disposition;
        int32_t k, ligne, hauteur;
        bool possible;
        int32_t debut;
    };
    // The session 17:20-18:50: its first hour column starts at row 20, its second ends at row 49.
    const std::vector<Cas> cas = {
        {TD::Heures, 1, 5, 10, true, 20},    // above the session: its first minute
        {TD::Heures, 2, 45, 10, true, 100},  // the second column's rows end at 49: the block ends there
        {TD::Heures, 2, 0, 10, true, 60},
        {TD::Heures, 1, 58, 41, false, 0},   // longer than the column's usable rows
        {TD::Planning, 1, 35, 10, true, 40}, // 17:55 for ten minutes: at 18:00
        {TD::Planning, 1, 30, 10, true, 30}, // 17:50 to 18:00 crosses nothing
        {TD::Planning, 1, 85, 10, true, 80}, // clamped to end with the session
    };
    for (const Cas& c : cas) {
        TColonneRencontres colonne;
        const int32_t lignes = c.disposition == TD::Heures ? 60 : 90;
        colonne.Initialiser(c.disposition, c.k, lignes, c.disposition == TD::Heures ? 2 : 1, 1040, 90);
        int32_t debut = 0;
        EXPECT_EQ(colonne.DebutDeDeplacement(c.ligne, c.hauteur, debut), c.possible) << c.k << " " << c.ligne;
        if (c.possible)
            EXPECT_EQ(debut, c.debut) << c.k << " " << c.ligne;
    }
}

} // namespace test_colonnes_rencontres
