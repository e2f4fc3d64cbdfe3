/*
 * Checks which lines a meeting's block shows in the teachers' and guardians' plannings, in what
 * order, and how that choice is stored. The legend is one global structure: the tests change it
 * directly or through the window's functions, then read back the ordered lists of lines. Ecrits
 * and Lus pass it through the preferences' registered owner as a 4-byte length followed by the
 * structure's 84 bytes. Those are 4 for the wishes, then 2 plannings x 5 lines x 8 bytes.
 */
#include "meetings/WinLegendeGrilleRencontre.h"

#include "datafile/ApresChargement.h"
#include "framework/base/Serialisation.h"
#include "framework/base/Streams.h"
#include "settings/PreferencesUtilisateur.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace test_legende_rencontres {

namespace L = LigneLegendeRencontre;
namespace P = PlanningLegendeRencontre;

class LegendeRencontresTest : public ::testing::Test {
protected:
    // The legend outlives each test, so the defaults are put back for the next one.
    void TearDown() override { InitialiserLegendeGrilleRencontre(); }

    static std::vector<uint8_t> Ecrits()
    {
        TMemoryStream m;
        TBinaryFormatterWithSize f(&m);
        EXPECT_TRUE(ProprietaireDePreferences(ItemPreferences::ReglagesLegendeRencontres).Ecrire(f));
        return m.Octets();
    }
    // Returns the reader's own answer: false means the block was refused for its length, while a
    // block with bad content still gives true.
    static bool Lus(const std::vector<uint8_t>& octets)
    {
        TMemoryStream m(octets);
        TBinaryFormatterWithSize f(&m);
        return ProprietaireDePreferences(ItemPreferences::ReglagesLegendeRencontres).Lire(f);
    }
};

TEST_F(LegendeRencontresTest, TheDefaultsShowTheOtherSideOfTheMeetingThenSubjectAndRoom)
{
    InitialiserLegendeGrilleRencontre();
    const TLegendeGrilleRencontre& l = LegendeGrilleRencontre();
    EXPECT_EQ(+l.AfficherVoeux, 1);
    struct Cas {
        uint8_t planning, ligne, affiche, disponible;
        int32_t position;
    };
    // A planning does not offer the line of its own side. That line keeps position 0 like the
    // first offered one, so positions need to differ among offered lines only.
    const Cas cas[] = {
        {P::Professeurs, L::Matiere, 1, 1, 2},      {P::Professeurs, L::Professeur, 0, 0, 0},
        {P::Professeurs, L::Eleve, 1, 1, 0},        {P::Professeurs, L::Responsable, 1, 1, 1},
        {P::Professeurs, L::Salle, 1, 1, 3},        {P::Responsables, L::Matiere, 1, 1, 2},
        {P::Responsables, L::Professeur, 1, 1, 0},  {P::Responsables, L::Eleve, 1, 1, 1},
        {P::Responsables, L::Responsable, 0, 0, 0}, {P::Responsables, L::Salle, 1, 1, 3},
    };
    // The unary plus passes a promoted copy instead of a reference to the field, so a byte is also
    // printed as a number on failure.
    for (const Cas& c : cas) {
        const TElementLegendeRencontre& e = l.Plannings[c.planning][c.ligne];
        EXPECT_EQ(+e.Affiche, c.affiche) << int(c.planning) << int(c.ligne);
        EXPECT_EQ(+e.Disponible, c.disponible) << int(c.planning) << int(c.ligne);
        EXPECT_EQ(+e.Position, c.position) << int(c.planning) << int(c.ligne);
    }
    // A teacher's first planning: student, guardian, subject, room.
    EXPECT_EQ(LignesAfficheesLegende(P::Professeurs),
              (std::vector<uint8_t>{L::Eleve, L::Responsable, L::Matiere, L::Salle}));
    EXPECT_EQ(LignesAfficheesLegende(P::Responsables),
              (std::vector<uint8_t>{L::Professeur, L::Eleve, L::Matiere, L::Salle}));
}

TEST_F(LegendeRencontresTest, TheBlockOfThePreferencesFileGoesThroughAndABadOneGivesTheDefaults)
{
    TLegendeGrilleRencontre& l = LegendeGrilleRencontre();
    l.AfficherVoeux = 0;
    l.Plannings[P::Professeurs][L::Responsable].Affiche = 0;
    l.Plannings[P::Professeurs][L::Salle].Position = 1;
    // Room and guardian exchange positions 3 and 1, which keeps them distinct; two offered lines
    // at one position would make the block invalid. The order is then student 0, room 1, subject
    // 2, with the guardian hidden at 3.
    l.Plannings[P::Professeurs][L::Responsable].Position = 3;
    const std::vector<uint8_t> octets = Ecrits();
    ASSERT_EQ(octets.size(), 4u + 84u);
    EXPECT_EQ(octets[0], 84);
    EXPECT_EQ(octets[4], 0);                 // the wishes hidden
    EXPECT_EQ(octets[4 + 4 + 3 * 8 + 0], 0); // the guardian line of the teachers' planning hidden
    EXPECT_EQ(octets[4 + 4 + 4 * 8 + 4], 1); // the room's position
    // The defaults are restored first, so the changed values checked below can only come from the
    // bytes read.
    InitialiserLegendeGrilleRencontre();
    ASSERT_TRUE(Lus(octets));
    EXPECT_EQ(std::memcmp(&LegendeGrilleRencontre(), octets.data() + 4, 84), 0);
    EXPECT_EQ(LignesAfficheesLegende(P::Professeurs), (std::vector<uint8_t>{L::Eleve, L::Salle, L::Matiere}));

    // The right size but not a legend: the defaults, the file read on.
    struct Cas {
        size_t octet;
        uint8_t valeur;
    };
    const TLegendeGrilleRencontre defauts = LegendeGrilleRencontreParDefaut();
    // Offsets count the 4 length bytes, the 4 of the wishes, then 8 per line. 4 + 4 + 2 x 8 + 1 =
    // 25 is thus the student line's Disponible, and 28 its Position; 7 and 9 are out of range
    // there.
    for (const Cas& c : {Cas{4, 2}, Cas{4 + 4 + 2 * 8 + 1, 7}, Cas{4 + 4 + 2 * 8 + 4, 9},
                         Cas{4 + 4 + 4 * 8 + 4, 0} /* the room at the student's position */}) {
        std::vector<uint8_t> faux = Ecrits();
        faux[c.octet] = c.valeur;
        EXPECT_TRUE(Lus(faux)) << c.octet;
        EXPECT_EQ(std::memcmp(&LegendeGrilleRencontre(), &defauts, 84), 0) << c.octet;
    }
    // Another length: refused, the defaults.
    LegendeGrilleRencontre().AfficherVoeux = 0;
    EXPECT_FALSE(Lus({4, 0, 0, 0, 1, 2, 3, 4}));
    EXPECT_EQ(+LegendeGrilleRencontre().AfficherVoeux, 1);
}

// Bases before 10.0.4.2 had no student line in the guardians' planning: it takes the guardian line's place.
TEST_F(LegendeRencontresTest, OlderBasesGiveTheGuardianLineToTheStudent)
{
    // The step is called through its table entry further down, so it must be installed or the call
    // would have no function to run.
    ASSERT_TRUE(EtapeApresChargementInstallee(EtapeApresChargement::LegendeRencontres));
    // A reference into the global legend, so it shows what the step changes without being fetched
    // again.
    auto& g = LegendeGrilleRencontre().Plannings[P::Responsables];
    g[L::Eleve] = {0, 0, {0, 0}, 0};
    g[L::Responsable] = {1, 1, {0, 0}, 1};
    EtapesApresChargement()[size_t(EtapeApresChargement::LegendeRencontres)]();
    EXPECT_EQ(+g[L::Eleve].Disponible, 1);
    EXPECT_EQ(+g[L::Eleve].Affiche, 1);
    EXPECT_EQ(+g[L::Eleve].Position, 1);
    EXPECT_EQ(+g[L::Responsable].Disponible, 0);
    EXPECT_EQ(+g[L::Responsable].Affiche, 0);
    EXPECT_EQ(+g[L::Responsable].Position, 0);
    // Already offered: the student line stays as it is.
    g[L::Eleve].Position = 3;
    g[L::Eleve].Affiche = 0;
    // Disponible is already 1 for the student line, which tells the step there is nothing to
    // convert. Running it again must not overwrite a chosen position or a hidden line.
    EtapesApresChargement()[size_t(EtapeApresChargement::LegendeRencontres)]();
    EXPECT_EQ(+g[L::Eleve].Position, 3);
    EXPECT_EQ(+g[L::Eleve].Affiche, 0);
}

// The legend window lists the offered lines only: never the teacher in the teachers' planning nor the guardian in
// the guardians'; moving a line exchanges it with its offered neighbour, and the block written follows.
TEST_F(LegendeRencontresTest, TheWindowsLinesAreTheOfferedOnesReorderedAmongThemselves)
{
    InitialiserLegendeGrilleRencontre();
    EXPECT_EQ(LignesOffertesLegende(P::Professeurs), (std::vector<uint8_t>{L::Eleve, L::Responsable, L::Matiere, L::Salle}));
    EXPECT_EQ(LignesOffertesLegende(P::Responsables),
              (std::vector<uint8_t>{L::Professeur, L::Eleve, L::Matiere, L::Salle}));
    // The number is a rank in the offered list, not a line's identifier: 0 exchanges the first two
    // lines. Rank 3 is the last of four and has no following neighbour, so it is refused.
    EXPECT_TRUE(EchangerLignesLegende(P::Professeurs, 0));
    EXPECT_EQ(LignesOffertesLegende(P::Professeurs), (std::vector<uint8_t>{L::Responsable, L::Eleve, L::Matiere, L::Salle}));
    EXPECT_FALSE(EchangerLignesLegende(P::Professeurs, 3));
    // Rank 3 is the room, which becomes hidden but stays offered; rank 4 is past the end and
    // changes nothing.
    EXPECT_TRUE(BasculerLigneLegende(P::Professeurs, 3));
    EXPECT_FALSE(BasculerLigneLegende(P::Professeurs, 4));
    EXPECT_EQ(LignesAfficheesLegende(P::Professeurs), (std::vector<uint8_t>{L::Responsable, L::Eleve, L::Matiere}));
    EXPECT_TRUE(LegendeGrilleRencontreValide(LegendeGrilleRencontre()));
    // The teacher line of the teachers' planning is left where it was, hidden.
    EXPECT_EQ(+LegendeGrilleRencontre().Plannings[P::Professeurs][L::Professeur].Affiche, 0);
    const std::vector<uint8_t> octets = Ecrits();
    InitialiserLegendeGrilleRencontre();
    ASSERT_TRUE(Lus(octets));
    EXPECT_EQ(LignesAfficheesLegende(P::Professeurs), (std::vector<uint8_t>{L::Responsable, L::Eleve, L::Matiere}));
}

} // namespace test_legende_rencontres
