#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "support/TablesDeTest.h"

#include <string>
#include <vector>

namespace test_parcours_ressources {

// Groups, classes and parts stand in the room table here: the walk only needs live records.
class ParcoursRessourcesTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 30;
    ParcoursRessourcesTest() : TablesDeTest(Slot, {}) {}

    static uint32_t Ressource(const std::string& nom)
    {
        EXPECT_TRUE(CreerSalle(nom)) << nom;
        return SalleDeNom(nom);
    }
    static void* Table() { return cadre::Handle(TableSalle); }

    std::vector<std::string> vus;
    TRoutineVisite noter = [this](const TVisiteRessource& v) {
        vus.push_back(std::to_string(v.Genre) + ":" + NomSalle(v.Ressource));
        EXPECT_EQ(XiNumeroCourant(Table()), v.Ressource);
        EXPECT_EQ(v.Semaines, TypeDomaineHebdomadaire::DeA(1, 52));
        return false;
    };
};

TEST_F(ParcoursRessourcesTest, ClassesPartsAndGroupsAreVisitedOnce)
{
    const uint32_t c = Ressource("C"), p1 = Ressource("P1"), p2 = Ressource("P2"), g = Ressource("G"),
                   h = Ressource("H");
    TInstallationCrochet<CrochetsParcoursRessources> crochets(
        CrochetsDuParcoursRessources(),
        CrochetsParcoursRessources{
            .Table = [](uint8_t) { return Table(); },
            .ComposantesDuGroupeCourant =
                [&](const std::function<bool(uint8_t, uint32_t)>& r) {
                    return r(2, c) || r(3, p1) || r(3, p1);
                },
            .GroupesContenant = [&](uint8_t, uint32_t, const std::function<bool(uint32_t)>& r) { return r(h); },
            .PartiesDeClasseCourante = [&](const std::function<bool(uint32_t)>& r) { return r(p1) || r(p2); },
            .ClasseDeLaPartieCourante = [&] { return c; },
            .PartiesLiees = [&](uint32_t, const std::function<bool(uint32_t)>& r) { return r(p2); },
        });
    struct Cas {
        uint8_t genre;
        uint32_t depart;
        DrapeauxParcours drapeaux;
        std::vector<std::string> attendus;
    };
    const Cas cas[] = {
        {2, c, {.contenus = true}, {"2:C", "3:P1", "3:P2"}},
        {2, c, {.contenants = true, .contenus = true}, {"1:H", "2:C", "3:P1", "3:P2"}},
        {1, g, {.contenus = true}, {"1:G", "2:C", "3:P1"}},
        {3, p1, {.parent = true, .contenus = true}, {"2:C", "3:P1", "3:P2"}},
        {3, p1, {}, {"3:P1"}},
    };
    for (const Cas& k : cas) {
        vus.clear();
        ASSERT_TRUE(cadre::Chercher(TableSalle, g));
        EXPECT_FALSE(ParcourirRessourcesDeGenreAvecEleves(k.genre, k.depart, noter, k.drapeaux, nullptr));
        EXPECT_EQ(vus, k.attendus);
        EXPECT_EQ(XiNumeroCourant(Table()), g); // positions put back
    }
    // A true answer stops the walk at once.
    uint32_t compte = 0;
    EXPECT_TRUE(ParcourirRessourcesDeGenreAvecEleves(
        2, c, [&](const TVisiteRessource&) { return ++compte > 0; }, {.contenus = true}, nullptr));
    EXPECT_EQ(compte, 1u);
}

TEST_F(ParcoursRessourcesTest, ASingleRoomIsVisitedAloneWhateverTheFlags)
{
    const uint32_t s = Ressource("S");
    for (int bits = 0; bits < 16; ++bits) {
        vus.clear();
        const DrapeauxParcours d{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0};
        EXPECT_FALSE(ParcourirRessourcesDeGenreAvecEleves(4, s, noter, d, nullptr));
        EXPECT_EQ(vus, std::vector<std::string>{"4:S"});
    }
    uint32_t nombre = 0;
    ASSERT_TRUE(cadre::Chercher(TableSalle, s));
    EXPECT_FALSE(ParcourirRessourcesDeGenre(4, CompterRessource, &nombre, {}));
    EXPECT_EQ(nombre, 1u);
    EXPECT_FALSE(ParcourirRessourcesDeGenre(5, CompterRessource, &nombre, {}));
}

// H (6 occurrences) holds the group G (3) and the room R; G holds P and Q.
TEST_F(ParcoursRessourcesTest, RoomGroupsByTheirKindAndTheFlagsAsked)
{
    auto groupe = [](const std::string& nom, uint32_t occurrences) {
        const uint32_t s = Ressource(nom);
        auto* h = static_cast<TSalle*>(Table());
        EXPECT_TRUE(XiLireArticle(h, s));
        h->NombreDOccurences = occurrences;
        EXPECT_TRUE(XiModifier(h));
        return s;
    };
    const uint32_t h = groupe("H", 6), g = groupe("G", 3), p = Ressource("P"), q = Ressource("Q"), r = Ressource("R");
    ASSERT_TRUE(CreerRelationSalles(h, g, 1));
    ASSERT_TRUE(CreerRelationSalles(g, p, 1));
    ASSERT_TRUE(CreerRelationSalles(g, q, 2));
    ASSERT_TRUE(CreerRelationSalles(h, r, 2));
    struct Cas {
        uint32_t depart;
        DrapeauxParcours drapeaux;
        std::vector<std::string> attendus;
    };
    const std::vector<std::string> toutH{"4:H", "4:G", "4:P", "4:Q", "4:R"};
    const Cas cas[] = {
        // The whole outermost group, from any room under it or from the group itself.
        {p, {.groupeEntier = true}, toutH},
        {r, {.groupeEntier = true, .contenus = true}, toutH},
        {h, {.groupeEntier = true}, toutH},
        // The direct group, then the room.
        {p, {.parent = true}, {"4:G", "4:P"}},
        // With contents: the rooms of the direct group; a group is visited before its rooms.
        {p, {.parent = true, .contenus = true}, {"4:G", "4:P", "4:Q"}},
        {g, {.contenus = true}, {"4:G", "4:P", "4:Q"}},
        {g, {.parent = true, .contenus = true}, {"4:H", "4:G", "4:P", "4:Q"}},
        {h, {.contenus = true}, toutH},
        // A room of a group, without its parent, is visited alone.
        {r, {.contenus = true}, {"4:R"}},
        {g, {}, {"4:G"}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(NomSalle(k.depart));
        vus.clear();
        ASSERT_TRUE(cadre::Chercher(TableSalle, q));
        EXPECT_FALSE(ParcourirRessourcesDeGenreAvecEleves(4, k.depart, noter, k.drapeaux, nullptr));
        EXPECT_EQ(vus, k.attendus);
        EXPECT_EQ(XiNumeroCourant(Table()), q); // positions put back
    }
    // A true answer stops the walk of the group's rooms.
    uint32_t compte = 0;
    EXPECT_TRUE(ParcourirRessourcesDeGenreAvecEleves(
        4, p, [&](const TVisiteRessource&) { return ++compte == 2; }, {.groupeEntier = true}, nullptr));
    EXPECT_EQ(compte, 2u);
}

} // namespace test_parcours_ressources
