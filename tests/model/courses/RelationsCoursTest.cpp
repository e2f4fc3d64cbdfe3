/*
 * Checks the ties between father and son courses: adding, refusing, walking, removing, merging
 * from another base and reloading from an image. The link is held twice, as a record of
 * TableRelationCours and as the CoursPere field of the son, and the tests look at both sides. Many
 * calls work on the current course, so a test first makes a course current with ChercherCours and
 * then checks which one is current afterwards.
 */
#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/codes/WinTranslation.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/WinMatiere.h"
#include "support/TablesDeTest.h"

#include <vector>

namespace test_relations_cours {

// Runs on a base in a slot of its own; the merge test opens a second one in the next slot.
class RelationsCoursTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 28;
    RelationsCoursTest() : TablesDeTest(Slot, {&TableRelationCours}) {}

    // Makes a course that is its own father, the state of a course without a tie. The number is
    // known only after creation, so Parente and CoursPere are set afterwards and written back with
    // XiModifier.
    static uint32_t Nouveau(uint8_t parente = ParenteCours::Simple)
    {
        TCours c{};
        InitialiserCours(c);
        EXPECT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation));
        const uint32_t n = CoursCourant();
        TableCoursCourante()->Parente = parente;
        TableCoursCourante()->CoursPere = n;
        EXPECT_TRUE(XiModifier(TableCoursCourante()));
        return n;
    }
    // A son tied to its father.
    static uint32_t Fils(uint32_t pere)
    {
        const uint32_t fils = Nouveau(ParenteCours::Fils);
        EXPECT_TRUE(AjouterRelationCours(pere, fils));
        return fils;
    }
};

// A tie is copied only if both its courses have a translation. The source has two ties, but the
// second son is never translated, so one arrives.
TEST_F(RelationsCoursTest, MergeKeepsOnlyTiesBetweenTranslatedCoursesAndPointsTheSonToItsFather)
{
    const int32_t autre = Slot + 1;
    uint32_t pere = 0, fils1 = 0;
    {
        // The other base is current only inside this block. The numbers kept in pere and fils1 are
        // therefore those of the source, and the courses created after the block belong to the
        // destination.
        BaseCouranteGuard base(autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        pere = Nouveau(ParenteCours::Pere);
        fils1 = Fils(pere);
        Fils(pere);
    }
    const uint32_t p = Nouveau(ParenteCours::Pere), f = Nouveau(ParenteCours::Fils), g = Nouveau(ParenteCours::Fils);
    // The second son has no counterpart here: its tie stays behind.
    InitialiserTranslations();
    AjouterTranslation(ContexteTable("COURS"), pere, p);
    AjouterTranslation(ContexteTable("COURS"), fils1, f);
    TypeTransfertBases transfert{autre, Slot, 1, 1, nullptr, 0};
    ASSERT_TRUE(cadre::Fusionner(TableRelationCours, *BasesOuvertes()[autre]->ChercherTable("RELATIONCOURS"),
                                 *BaseCourante()->ChercherTable("RELATIONCOURS"), transfert));
    DetruireTranslations();
    EXPECT_EQ(cadre::Nombre(TableRelationCours), 1u);
    EXPECT_TRUE(ExisteRelationCours(p, f));
    EXPECT_FALSE(ExisteRelationCours(p, g));
    ASSERT_TRUE(ChercherCours(f));
    // The merge also rewrites the son's own field, with the father's number in this base. The
    // untied g keeps the value it was created with, itself.
    EXPECT_EQ(uint32_t{TableCoursCourante()->CoursPere}, p);
    ASSERT_TRUE(ChercherCours(g));
    EXPECT_EQ(uint32_t{TableCoursCourante()->CoursPere}, g);
}

// Uses three generations, pere, fils and petitFils, beside a course with no tie. Having a father
// outweighs having sons in the status, and the father given is the direct one, not the head of the
// family.
TEST_F(RelationsCoursTest, FathersSonsAndTheirStatus)
{
    const uint32_t pere = Nouveau(ParenteCours::Pere);
    const uint32_t fils = Fils(pere);
    const uint32_t petitFils = Fils(fils);
    const uint32_t simple = Nouveau();
    EXPECT_EQ(StatutRelationCours(fils), ParenteCours::Fils); // a son with sons
    EXPECT_EQ(StatutRelationCours(pere), ParenteCours::Pere);
    EXPECT_EQ(StatutRelationCours(simple), ParenteCours::Simple);
    EXPECT_EQ(IdentRelationCoursPere(simple), simple);
    EXPECT_EQ(IdentRelationCoursPere(pere), pere);
    EXPECT_EQ(IdentRelationCoursPere(petitFils), fils);
    ASSERT_TRUE(ChercherCours(petitFils));
    // This moves the current course up one level, from petitFils to fils, which is why the next
    // question about the father answers pere.
    ASSERT_TRUE(LireCoursPereDuCoursCourant());
    EXPECT_EQ(CoursCourant(), fils);
    EXPECT_EQ(PereDuCoursCourant(), pere);

    // A course cannot be its own father, have two fathers or be tied to a number that does not
    // exist. The count of 2 at the end shows that the refused calls stored nothing.
    EXPECT_FALSE(AjouterRelationCours(simple, simple));
    EXPECT_FALSE(AjouterRelationCours(simple, fils)); // a second father
    EXPECT_FALSE(AjouterRelationCours(simple, 9999));
    EXPECT_EQ(IdentRelationCoursPere(fils), pere);
    EXPECT_EQ(cadre::Nombre(TableRelationCours), 2u);
}

TEST_F(RelationsCoursTest, AWalkThatUndoesEachSonVisitsEveryOneOnce)
{
    const uint32_t pere = Nouveau(ParenteCours::Pere);
    std::vector<uint32_t> fils;
    for (int i = 0; i < 4; ++i)
        fils.push_back(Fils(pere));
    ASSERT_TRUE(ChercherCours(pere));
    EXPECT_EQ(NombreCoursFilsDuCoursCourant(), 4u);
    std::vector<uint32_t> vus;
    ParcourirCoursFilsDuCoursCourant([&] {
        EXPECT_TRUE(ParcoursCoursFilsEnCours());
        vus.push_back(CoursCourant());
        // Removes the tie the walk is standing on. The walk must still reach the remaining sons,
        // in order of creation, and none of them twice.
        EXPECT_TRUE(SupprimerRelationCoursDuFils(CoursCourant()));
        return 0;
    });
    EXPECT_FALSE(ParcoursCoursFilsEnCours());
    EXPECT_EQ(vus, fils);
    // The walk moved the current course from son to son and must put the father back at the end.
    EXPECT_EQ(CoursCourant(), pere);
    EXPECT_EQ(NombreCoursFils(pere), 0u);
    for (uint32_t n : fils)
        EXPECT_EQ(ParenteCoursDe(n), ParenteCours::Simple);
    EXPECT_EQ(ParenteCoursDe(pere), ParenteCours::Simple); // no son left

    // A routine's answer stops the walk.
    const uint32_t autre = Nouveau(ParenteCours::Pere);
    Fils(autre);
    Fils(autre);
    int32_t appels = 0;
    // The first call answers 1 * 7 = 7, which is not zero and ends the walk; a second visit would
    // have given 14.
    EXPECT_EQ(ParcourirCoursFilsDeCours(autre, [&] { return ++appels * 7; }), 7);
    EXPECT_EQ(appels, 1);
}

// Twelve courses are created first, so that the father is number 12 and the trace shows a number
// of two digits; seven sons then make relation 7 exist.
TEST_F(RelationsCoursTest, TraceAndDeletionOfTheFamily)
{
    std::vector<uint32_t> cours;
    for (int i = 0; i < 12; ++i)
        cours.push_back(Nouveau());
    const uint32_t pere = cours[11];
    ASSERT_TRUE(ChercherCours(pere));
    TableCoursCourante()->Parente = ParenteCours::Pere;
    ASSERT_TRUE(XiModifier(TableCoursCourante()));
    for (int i = 0; i < 7; ++i)
        Fils(pere);
    TRelationCours* r = cadre::Article<TRelationCours>(TableRelationCours);
    ASSERT_TRUE(XiLireArticle(r, 7));
    // The literal is split before the 7 because a hexadecimal escape takes all the hexadecimal
    // digits that follow: "\xB07" would be read as one escape.
    EXPECT_EQ(TracerRelationCoursCourante((1u << 0) | (1u << 3)), "RelationCours : N\xC2\xB0" "7; Cours p\xC3\xA8re = 12;");

    // Deleting the father deletes its teaching sons and the bonds.
    const uint32_t avant = NombreCours();
    EXPECT_TRUE(SupprimerCours(pere));
    // Eight courses go: the father and his seven sons.
    EXPECT_EQ(NombreCours(), avant - 8);
    EXPECT_EQ(cadre::Nombre(TableRelationCours), 0u);
}

TEST_F(RelationsCoursTest, SonsPointToTheirFatherOnceReadAgain)
{
    const uint32_t pere = Nouveau(ParenteCours::Pere);
    const uint32_t fils = Fils(pere);
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    // The tables are emptied after the image is taken, so what is found below can only have come
    // from the image.
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    ASSERT_TRUE(ChercherCours(fils));
    EXPECT_EQ(PereDuCoursCourant(), pere);
    EXPECT_EQ(NombreCoursFils(pere), 1u);
}

} // namespace test_relations_cours
