/*
 * Builds the detail of a discipline's needs from forecast classes and checks its lines as short
 * texts. The fixture creates classes and services in test tables, from which structures of class
 * or group hours arise; TDetailBesoin then sums them into level, subject and structure lines.
 * Structures must be adjusted before Construire, which makes the lines. Basculer afterwards
 * changes which of them are visible.
 */
#include "forecast/displays/DetailBesoin.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinClassePrev.h"
#include "forecast/services/WinRelationServicesClassePrev.h"
#include "forecast/structures/WinRelationStructureServiceClassePrev.h"
#include "forecast/services/WinServiceClassePrev.h"
#include "forecast/structures/WinStructureClassePrev.h"
#include "model/records/Disciplines.h"
#include "model/records/WinMatiere.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_detail_besoin {

// Durations are fractions of a day, so 2 * Heure is two hours.
constexpr double Heure = 1.0 / 24;

// The needs of MATHS computed from forecast classes.
class DetailBesoinTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 37;
    vok::test::MessagesEnregistres boite;
    DetailBesoinTest()
        : TablesDeTest(Slot, {&TableStructureClassePrev, &TableRelationStructureServiceClassePrev, &TableDiscipline,
                              &TableClassePrev, &TableServiceClassePrev, &TableRelationServicesClassePrev,
                              &TableMatiere})
    {
    }
    void SetUp() override
    {
        TablesDeTest::SetUp();
        ASSERT_TRUE(CreerDiscipline("MATHS"));
        maths = XiNumeroCourant(cadre::Handle(TableDiscipline));
    }
    // Looks the code up before creating it, so that several classes can share one subject: 6A and
    // 6B both with M1 end up on the same subject line.
    static uint32_t Matiere(const char* code)
    {
        if (ChercherMatiereParCode(code))
            return XiNumeroCourant(cadre::Handle(TableMatiere));
        EXPECT_TRUE(CreerMatiere(code, code));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    // A forecast class with one service of MATHS; its structures of the kinds with hours are answered.
    std::vector<uint32_t> Service(const char* classe, const char* matiere, double classeH, double dedoubleeH = 0,
                                  uint8_t modalite = 0)
    {
        // The order matters: the service is attached to the class just created, and the three
        // changes below act on the service just added. classeH and dedoubleeH are given in hours
        // and converted here.
        EXPECT_TRUE(CreerClassePrev(classe));
        EXPECT_TRUE(AjouterServiceClassePrev(0, ClassePrevCourante(), Matiere(matiere), modalite));
        const uint32_t service = NumeroServiceClassePrevCourant();
        EXPECT_TRUE(ModifierDisciplineServiceClassePrev(maths));
        EXPECT_TRUE(ModifierDureeClasseServiceClassePrev(classeH * Heure));
        EXPECT_TRUE(ModifierDureeDedoubleeServiceClassePrev(dedoubleeH * Heure));
        std::vector<uint32_t> s;
        // Walks the structures of the discipline and keeps those that this service feeds. The
        // number n is taken before the inner walk starts. Returning false lets both walks go on to
        // the next record.
        PourChaqueStructureDeDiscipline(maths, [&] {
            const uint32_t n = StructureClassePrevCourante();
            PourChaqueServiceDeStructure(n, [&](uint32_t sv) {
                if (sv == service)
                    s.push_back(n);
                return false;
            });
            return false;
        });
        return s;
    }
    // Writes each visible line as kind, modality, structure text and hours, separated by spaces.
    // An empty part keeps its space, hence "N   7" for a level line without modality or text.
    // Adding 0.5 before the cut to int rounds, so 3.9999 hours gives 4, not 3.
    std::vector<std::string> Visibles(const TDetailBesoin& d) const
    {
        std::vector<std::string> v;
        for (size_t i = 0; i < d.NombreLignesVisibles(); ++i) {
            const TLigneBesoin* l = d.LigneVisible(i);
            const char* genre = l->EstNiveau() ? "N" : l->EstMatiere() ? "M" : "S";
            v.push_back(std::string(genre) + " " + TexteModaliteBesoin(l->Modalite) + " " + d.TexteStructure(*l) + " " +
                        std::to_string(int(l->HeuresEnseignees / Heure + 0.5)));
        }
        return v;
    }
    uint32_t maths = 0;
};

TEST_F(DetailBesoinTest, SubjectLinesSumTheirStructuresByModalityAndExpand)
{
    // Two classes at 2 hours make the line of 4. The third has modality 1, shown as "(S)", and
    // gets a separate line of 3 for the same subject. The level adds up to 7.
    Service("6A", "M1", 2);
    Service("6B", "M1", 2);
    Service("6C", "M1", 3, 0, 1);
    TDetailBesoin d;
    d.Construire(maths, ModeCalculStructurePrev::ClassesPrev);
    EXPECT_EQ(Visibles(d), (std::vector<std::string>{"N   7", "M  2 classes 4", "M (S) 1 classe 3"}));
    // A level line and structure lines ignore clicks; a subject line shows then hides its structures.
    EXPECT_FALSE(d.Basculer(0));
    ASSERT_TRUE(d.Basculer(1));
    EXPECT_EQ(Visibles(d), (std::vector<std::string>{"N   7", "M  2 classes 4", "S  6A 2", "S  6B 2", "M (S) 1 classe 3"}));
    EXPECT_FALSE(d.Basculer(2));
    ASSERT_TRUE(d.Basculer(1));
    EXPECT_EQ(d.NombreLignesVisibles(), 3u);
}

TEST_F(DetailBesoinTest, AGroupStructureCountsItsGroupsAndAStructureWithoutHoursMakesNoLine)
{
    // One split hour and no class hours give a single structure, of groups. Raised to 3 groups, it
    // counts 3 x 1 = 3 hours.
    const std::vector<uint32_t> groupes = Service("6A", "M1", 0, 1);
    ASSERT_EQ(groupes.size(), 1u);
    ASSERT_TRUE(ModifierNombreStructures(groupes[0], 3));
    Service("6B", "M1", 2);
    // A structure standing for no structure first: no line of its own, the later one still gets one.
    const std::vector<uint32_t> vide = Service("5A", "M2", 2);
    ASSERT_EQ(vide.size(), 1u);
    ASSERT_TRUE(ModifierNombreStructures(vide[0], 0));
    Service("5B", "M3", 1);
    TDetailBesoin d;
    // M1 has 2 hours of 6B and 3 of the groups, so 5; M3 adds 1 and the level shows 6. The 2 hours
    // of 5A count for nothing, as their structure stands for 0.
    d.Construire(maths, ModeCalculStructurePrev::ClassesPrev);
    const std::vector<std::string> v = Visibles(d);
    EXPECT_EQ(v, (std::vector<std::string>{"N   6", "M  1 Cl / 3 Gr 5", "M  1 classe 1"}));
    ASSERT_TRUE(d.Basculer(1));
    // The class structure comes before the group structure, although the groups were created
    // first.
    EXPECT_EQ(Visibles(d)[2], "S  6B 2");
    EXPECT_EQ(Visibles(d)[3], "S  3 groupes (6A) 3");
}

} // namespace test_detail_besoin
