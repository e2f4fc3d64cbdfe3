/*
 * Exercises the ranks that resources hold for a group of rooms and the search for the courses
 * related to a resource, on a base in slot 25. Courses are built with pairs of genre and record
 * number, the update derives the ranks from them, and the helpers read the records back as plain
 * vectors to compare. In these calls genre 0 is a teacher, 1 a group, 2 a class, 3 a part of a
 * class and 4 a room. Creations leave their record current, and the calls that modify or delete
 * depend on that position.
 */
#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinPrioriteRessourceGroupeDeSalles.h"
#include "model/records/WinRelationCoursRessource.h"
#include "support/TablesDeTest.h"

#include <vector>

namespace test_priorites_salles {

using S = TypeDomaineHebdomadaire;

class PrioritesTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 25;
    PrioritesTest()
        : TablesDeTest(Slot, {&TableProfesseur, &TableClasse, &TableSalle, &TablePrioriteRessourceGroupeDeSalles})
    {
    }

    static uint32_t Professeur(const char* nom)
    {
        EXPECT_TRUE(CreerProfesseur(nom, "A"));
        return XiNumeroCourant(cadre::Handle(TableProfesseur));
    }
    static uint32_t GroupeDeSalles(const char* nom)
    {
        EXPECT_TRUE(CreerSalle(nom));
        // Acts on the room just created, so it must follow the creation directly. The three
        // occurrences make the room a group.
        EXPECT_TRUE(ModifierNombreDOccurencesSalleCourante(3));
        return XiNumeroCourant(cadre::Handle(TableSalle));
    }
    // A course of status 0 over every week, with its resources.
    static uint32_t Cours(std::initializer_list<std::pair<uint8_t, uint32_t>> ressources)
    {
        TCours c{};
        InitialiserCours(c);
        EXPECT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation));
        // The fields are set in the current course's record and stored by the XiModifier call;
        // without that call the domain would not reach the table.
        TCours* t = TableCoursCourante();
        t->DomainePotentiel = S::Toutes();
        t->DansDomaine = 1;
        EXPECT_TRUE(XiModifier(t));
        // Read before the resources are attached, so the result does not depend on where those
        // calls leave the position.
        const uint32_t cours = CoursCourant();
        for (const auto& [genre, ressource] : ressources)
            EXPECT_TRUE(AjouterRessourceAuCours(cours, ressource, genre, S::Toutes()));
        return cours;
    }
    // The group's records as (genre, resource, rank), in rank order.
    static std::vector<std::vector<uint32_t>> Rangs(uint32_t groupe)
    {
        std::vector<std::vector<uint32_t>> rangs;
        // The order of the vector is the order of the walk, so a comparison checks the ranks and
        // their sequence together.
        ParcourirPrioritesDeGroupeDeSalles(groupe, [&] {
            const auto* p = cadre::Article<TPrioriteRessourceGroupeDeSalles>(TablePrioriteRessourceGroupeDeSalles);
            rangs.push_back({p->GenreRessource, p->Ressource, p->PrioriteRessource});
            return false;
        });
        return rangs;
    }
    // The Idents tell whether records were kept. A record deleted and created again would take a
    // new Ident even if its rank and resource were the same.
    static std::vector<uint32_t> Idents()
    {
        std::vector<uint32_t> idents;
        cadre::Parcourir(TablePrioriteRessourceGroupeDeSalles, 4, [&] {
            idents.push_back(cadre::Article<TPrioriteRessourceGroupeDeSalles>(TablePrioriteRessourceGroupeDeSalles)->Ident);
            return false;
        });
        return idents;
    }
};

TEST_F(PrioritesTest, TheUpdateKeepsRanksInStepWithTheCourses)
{
    const uint32_t a = Professeur("A"), b = Professeur("B"), c = Professeur("C");
    const uint32_t g = GroupeDeSalles("LABOS");
    Cours({{4, g}, {0, a}});
    const uint32_t coursB = Cours({{4, g}, {0, b}});
    // A and B get their ranks by hand, in step with the two courses above. C is left out so that
    // the update has a rank to add.
    ASSERT_TRUE(CreerPriorite(g, a, 0, 1));
    ASSERT_TRUE(CreerPriorite(g, b, 0, 2));
    // An unknown group and an unknown teacher are both refused.
    EXPECT_FALSE(CreerPriorite(999, a, 0, 3));
    EXPECT_FALSE(CreerPriorite(g, 999, 0, 3));

    Cours({{4, g}, {0, c}});
    // The two arrays are optional: with null pointers the ranks are updated and nothing is listed.
    // C is new to the group and goes after the existing ranks, at 3.
    MettreAJourPrioritesGroupeDeSalles(g, nullptr, nullptr, false, S::Toutes());
    EXPECT_EQ(Rangs(g), (std::vector<std::vector<uint32_t>>{{0, a, 1}, {0, b, 2}, {0, c, 3}}));

    // Nothing changed: nothing rewritten, the arrays filled all the same.
    const std::vector<uint32_t> avant = Idents();
    // The class array starts with a stray 42 to show that the update empties it and does not
    // merely append.
    std::vector<uint32_t> professeurs, classes{42};
    MettreAJourPrioritesGroupeDeSalles(g, &professeurs, &classes, false, S::Toutes());
    EXPECT_EQ(Idents(), avant);
    EXPECT_EQ(professeurs, (std::vector<uint32_t>{a, b, c}));
    EXPECT_TRUE(classes.empty());

    // B no longer uses the group: the others close up.
    ASSERT_TRUE(cadre::Chercher(TableCours, coursB));
    ASSERT_TRUE(SupprimerCoursCourant());
    MettreAJourPrioritesGroupeDeSalles(g, nullptr, nullptr, false, S::Toutes());
    // C moves from rank 3 to 2: the update leaves no gap where B was.
    EXPECT_EQ(Rangs(g), (std::vector<std::vector<uint32_t>>{{0, a, 1}, {0, c, 2}}));

    // The arguments are group, genre and resource, whereas the creation takes the resource before
    // the genre.
    ASSERT_TRUE(ChercherPriorite(g, 0, c));
    // Bits 3 to 6 of the mask select the four fields of the text, in this order.
    EXPECT_EQ(TracerPrioriteCourante(0b1111000), "PrioriteRessourceGroupeDeSalles : Salle = " + std::to_string(g) +
                                                     "; Ressource = " + std::to_string(c) +
                                                     "; GenreRessource = '" + NomDeGenreRessource(0) +
                                                     "'; PrioriteRessource = 2;");
    // A teacher deleted takes its ranks along.
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, a));
    ASSERT_TRUE(SupprimerProfesseurCourant(true));
    // C keeps rank 2 although A's rank 1 is gone. Deleting a teacher removes its records without
    // closing the gap; the update does that.
    EXPECT_EQ(Rangs(g), (std::vector<std::vector<uint32_t>>{{0, c, 2}}));
}

TEST_F(PrioritesTest, TheEmptyRecordIsKept)
{
    // The record is added just as initialised, which is what makes it count as the empty one. It
    // cannot be modified, and it is deleted only when the flag is true.
    InitialiserPrioriteCourante();
    ASSERT_TRUE(AjouterPrioriteCourante());
    EXPECT_TRUE(EstPrioriteVide());
    EXPECT_FALSE(ModifierPrioriteCourante(4));
    EXPECT_FALSE(SupprimerPrioriteCourante(false));
    EXPECT_TRUE(SupprimerPrioriteCourante(true));
}

TEST_F(PrioritesTest, MergedRanksFollowTheTargetsOutsidePassThree)
{
    const uint32_t g = GroupeDeSalles("LABOS");
    const uint32_t x = Professeur("X"), y = Professeur("Y");
    ASSERT_TRUE(CreerPriorite(g, x, 0, 1));
    ASSERT_TRUE(CreerPriorite(g, y, 0, 2));
    const int32_t autre = Slot + 1;
    {
        BaseCouranteGuard garde(autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        ASSERT_TRUE(CreerSalle("AUTRE")); // the group at another record number there
        // The group has the same name in both bases, which lets the merge recognise it although
        // its record number differs.
        const uint32_t g2 = GroupeDeSalles("LABOS");
        const uint32_t p = Professeur("P"), q = Professeur("Q"), r = Professeur("R");
        ASSERT_TRUE(CreerPriorite(g2, p, 0, 1));
        ASSERT_TRUE(CreerPriorite(g2, q, 0, 2));
        ASSERT_TRUE(CreerPriorite(g2, r, 0, 3));
    }
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[autre].get(), 1, nullptr));
    std::vector<uint32_t> rangs;
    // Only the ranks are compared, the teachers having other numbers after the merge. The source's
    // 1, 2 and 3 come out as 4, 5 and 6, that is 3 more each, and rank 3 stays free.
    for (const auto& r : Rangs(g))
        rangs.push_back(r[2]);
    EXPECT_EQ(rangs, (std::vector<uint32_t>{1, 2, 4, 5, 6}));
}

// A part's search reaches its class's courses; a group's reaches its components', not its own.
TEST_F(PrioritesTest, CousinsOfAPartAndOfAGroup)
{
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
    ASSERT_TRUE(CreerPartition("Langues", classe, 0));
    const uint32_t partition = XiNumeroCourant(cadre::Handle(TablePartition));
    ASSERT_TRUE(CreerPartieDeClasse("Anglais", classe, partition, false));
    const uint32_t partie = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    const uint32_t coursClasse = Cours({{2, classe}});
    const uint32_t coursPartie = Cours({{3, partie}});
    // This course shares nothing with the class or its part, so it must not appear in any of the
    // lists below.
    Cours({{0, Professeur("SEUL")}});

    TListeCardinaux liste;
    // The list must be initialised before its first use, emptied between searches so that each
    // expectation sees its own results, and released at the end.
    InitialiserListeCardinaux(liste);
    ListerCousinsDeRessource(3, partie, 0x1F, false, false, 0, nullptr, nullptr, liste, S::Toutes());
    EXPECT_EQ(std::vector<uint32_t>(liste.Elements, liste.Elements + liste.Nombre),
              (std::vector<uint32_t>{coursClasse, coursPartie}));
    ReinitialiserListeCardinaux(liste);
    // The same search with a filter: both courses found before are rejected because neither is
    // placed.
    ListerCousinsDeRessource(3, partie, 0x1F, false, false, 0, TFiltreCousin::CoursPlace, nullptr, liste, S::Toutes());
    EXPECT_EQ(liste.Nombre, 0u); // none is placed
    // A linked part brings its courses; a group brings its components' courses but not its own.
    ASSERT_TRUE(CreerPartieDeClasse("Espagnol", classe, partition, false));
    const uint32_t espagnol = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    // The link is between two parts of the same class, and it brings the other part's course in as
    // a third result.
    ASSERT_TRUE(CreerRelationPartiesDeClasse(partie, espagnol, false));
    const uint32_t coursEspagnol = Cours({{3, espagnol}});
    ReinitialiserListeCardinaux(liste);
    ListerCousinsDeRessource(3, partie, 0x1F, false, false, 0, nullptr, nullptr, liste, S::Toutes());
    EXPECT_EQ(std::vector<uint32_t>(liste.Elements, liste.Elements + liste.Nombre),
              (std::vector<uint32_t>{coursClasse, coursPartie, coursEspagnol}));
    ASSERT_TRUE(groupes::CreerGroupe("G1"));
    const uint32_t groupe = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    // The class is made a component of the group, passed with its genre, 2.
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, classe, 2));
    Cours({{1, groupe}});
    ReinitialiserListeCardinaux(liste);
    ListerCousinsDeRessource(1, groupe, 0x1F, false, false, 0, nullptr, nullptr, liste, S::Toutes());
    // One course is expected: the class's. The group's own is left out, and so are those of the
    // class's parts, so the search does not go down from a component to its parts.
    EXPECT_EQ(std::vector<uint32_t>(liste.Elements, liste.Elements + liste.Nombre), std::vector<uint32_t>{coursClasse});
    LibererListeCardinaux(liste);
}

} // namespace test_priorites_salles
