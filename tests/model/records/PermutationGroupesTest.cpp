/*
 * Checks the duplication of a father course into several courses whose sons exchange their
 * classes, so that each group meets each teacher. The fixture builds courses, links sons to a
 * father and reads the resulting pairs back through the course-resource relations.
 * PermutationGroupesPossible answers 0 when the operation can be done and otherwise a number for
 * the reason, and DupliquerEtPermuterGroupes refuses in the cases tried here where that answer is
 * not 0. The weeks of extraction come from a hook, which must be installed before either is
 * called.
 */
#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "model/records/Cours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PermutationGroupes.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "support/TablesDeTest.h"

#include <map>
#include <utility>
#include <vector>

namespace test_permutation {

using S = TypeDomaineHebdomadaire;

class PermutationTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 24;
    PermutationTest() : TablesDeTest(Slot, {&TableProfesseur, &TableClasse}) {}

    // CreerCours leaves the new course current; its fields are then changed in place and written
    // by XiModifier. A pere of 0 means that no father is linked.
    static uint32_t NouveauCours(uint8_t parente, uint32_t pere)
    {
        TCours c{};
        InitialiserCours(c);
        EXPECT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation));
        TCours* t = TableCoursCourante();
        // The weeks match those given by the extraction hook below, and the mode set to 1 is the
        // one accepted: other weeks in the hook or a mode of 2 lead to the refusals 4 and 3.
        t->DomainePotentiel = S::DeA(1, 52);
        t->Parente = parente;
        t->ModeRepartitionReel = 1;
        EXPECT_TRUE(XiModifier(t));
        const uint32_t cours = CoursCourant();
        if (pere != 0) {
            EXPECT_TRUE(AjouterRelationCours(pere, cours));
        }
        return cours;
    }
    // Each son of the course as (teacher, class), in the order of its teachers.
    static std::map<uint32_t, uint32_t> Attribution(uint32_t cours)
    {
        std::map<uint32_t, uint32_t> paires;
        void* h = cadre::Handle(TableRelationCoursRessource);
        for (uint32_t fils : ListerCoursFils(cours)) {
            uint32_t professeur = 0, classe = 0;
            for (uint32_t n : RelationsDuCours(fils)) {
                EXPECT_TRUE(XiLireArticle(h, n));
                // r points into the table's handle, which the next read overwrites, so its values
                // are copied out at once. Genre 0 is a teacher; any other is taken as a class,
                // which these tests add with genre 2.
                const auto* r = static_cast<const TRelationCoursRessource*>(h);
                (r->GenreRessource == 0 ? professeur : classe) = r->Ressource;
            }
            paires[professeur] = classe;
        }
        return paires;
    }

    // The weeks extracted are the lists' (the interface, not in this program).
    TInstallationCrochet<std::function<S()>> extraction{cadre::CrochetsDuCadreTables().SemainesExtraction,
                                                        [] { return S::DeA(1, 52); }};
};

TEST_F(PermutationTest, ThreeSonsGiveThreeCoursesWhereEachGroupMeetsEachTeacher)
{
    std::vector<uint32_t> professeurs, classes;
    for (const char* nom : {"A", "B", "C"}) {
        ASSERT_TRUE(CreerProfesseur(nom, ""));
        professeurs.push_back(XiNumeroCourant(cadre::Handle(TableProfesseur)));
    }
    for (const char* nom : {"C1", "C2", "C3"}) {
        ASSERT_TRUE(CreerClasse(nom));
        classes.push_back(XiNumeroCourant(cadre::Handle(TableClasse)));
    }
    const uint32_t pere = NouveauCours(ParenteCours::Pere, 0);
    // The sons made in another order than their teachers'.
    for (size_t i : {2u, 0u, 1u}) {
        const uint32_t fils = NouveauCours(ParenteCours::Fils, pere);
        // Each son receives one teacher and one class, and the father receives them all, so after
        // the loop it carries three of each.
        ASSERT_TRUE(AjouterRessourceAuCours(fils, professeurs[i], 0, S::DeA(1, 52)));
        ASSERT_TRUE(AjouterRessourceAuCours(fils, classes[i], 2, S::DeA(1, 52)));
        ASSERT_TRUE(AjouterRessourceAuCours(pere, professeurs[i], 0, S::DeA(1, 52)));
        ASSERT_TRUE(AjouterRessourceAuCours(pere, classes[i], 2, S::DeA(1, 52)));
    }
    EXPECT_EQ(PermutationGroupesPossible(pere), 0);
    TListeCardinaux liste;
    InitialiserListeCardinaux(liste);
    ASSERT_TRUE(DupliquerEtPermuterGroupes(pere, liste));
    ASSERT_EQ(liste.Nombre, 3u);
    const auto& [a, b, c] = std::tie(professeurs[0], professeurs[1], professeurs[2]);
    const auto& [c1, c2, c3] = std::tie(classes[0], classes[1], classes[2]);
    // The first course keeps the original pairs, and each following one moves the classes on by
    // one teacher. With positions from 0, teacher i has class (i - k) modulo 3 in course k: for A
    // in the second course, -1 gives 2, hence C3.
    EXPECT_EQ(Attribution(liste.Elements[0]), (std::map<uint32_t, uint32_t>{{a, c1}, {b, c2}, {c, c3}}));
    EXPECT_EQ(Attribution(liste.Elements[1]), (std::map<uint32_t, uint32_t>{{a, c3}, {b, c1}, {c, c2}}));
    EXPECT_EQ(Attribution(liste.Elements[2]), (std::map<uint32_t, uint32_t>{{a, c2}, {b, c3}, {c, c1}}));
    LibererListeCardinaux(liste);
}

TEST_F(PermutationTest, RefusalsInTheirOrder)
{
    ASSERT_TRUE(CreerProfesseur("A", ""));
    const uint32_t a = XiNumeroCourant(cadre::Handle(TableProfesseur));
    ASSERT_TRUE(CreerProfesseur("B", ""));
    const uint32_t b = XiNumeroCourant(cadre::Handle(TableProfesseur));
    const uint32_t simple = NouveauCours(ParenteCours::Simple, 0);
    EXPECT_EQ(PermutationGroupesPossible(simple), 1);
    TListeCardinaux liste;
    InitialiserListeCardinaux(liste);
    // A refused duplication leaves the list as it was initialised, empty.
    EXPECT_FALSE(DupliquerEtPermuterGroupes(simple, liste));
    EXPECT_EQ(liste.Nombre, 0u);
    // Counted once the simple course exists, to show at the end that the refusals created nothing.
    const uint32_t nombreCours = cadre::Nombre(TableCours);

    const uint32_t pere = NouveauCours(ParenteCours::Pere, 0);
    ASSERT_TRUE(AjouterRessourceAuCours(pere, a, 0, S::DeA(1, 52)));
    EXPECT_EQ(PermutationGroupesPossible(pere), 2); // one teacher
    ASSERT_TRUE(AjouterRessourceAuCours(pere, b, 0, S::DeA(1, 52)));
    const uint32_t fils = NouveauCours(ParenteCours::Fils, pere);
    EXPECT_EQ(PermutationGroupesPossible(pere), 2); // a son without relation
    ASSERT_TRUE(AjouterRessourceAuCours(fils, a, 0, S::DeA(1, 52)));
    // One son with a teacher is enough here, even without any class and with a second teacher on
    // the father who has no son.
    EXPECT_EQ(PermutationGroupesPossible(pere), 0);
    ASSERT_TRUE(FixerModeRepartitionReelCours(pere, 2));
    EXPECT_EQ(PermutationGroupesPossible(pere), 3);
    // Put back to 1 so that the next answer depends on the weeks alone.
    ASSERT_TRUE(FixerModeRepartitionReelCours(pere, 1));
    {
        // This hook takes over from the fixture's for the length of the block. Weeks 1 to 20 no
        // longer agree with the courses' 1 to 52, which gives 4.
        TInstallationCrochet<std::function<S()>> autres{cadre::CrochetsDuCadreTables().SemainesExtraction,
                                                        [] { return S::DeA(1, 20); }};
        EXPECT_EQ(PermutationGroupesPossible(pere), 4);
        EXPECT_FALSE(DupliquerEtPermuterGroupes(pere, liste));
    }
    // The 2 are the father and the son made above, so the refused duplications added no course.
    EXPECT_EQ(cadre::Nombre(TableCours), nombreCours + 2);
    LibererListeCardinaux(liste);
}

} // namespace test_permutation
