/*
 * Tests sets that hold one sorted list of numbers per resource genre: comparing, uniting,
 * subtracting, copying and emptying them, then filling them from tables. The first test adds
 * numbers by hand and needs no tables. The second builds a course, a class and a part, makes a row
 * current and lets the routines collect from it. The link between classes and parts comes from two
 * hooks that the fixture installs for the length of a test.
 */
#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "model/records/Cours.h"
#include "model/records/RessourcesParGenre.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/GenresRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "support/TablesDeTest.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

std::vector<uint32_t> Liste(const RessourcesParGenre& r, uint8_t genre)
{
    const TListeCardinaux& l = r.Listes[genre];
    return std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre);
}

// The visit carries a pointer to the set, so each call changes r itself; repeated or unordered
// values are passed on as they come.
void Mettre(RessourcesParGenre& r, uint8_t genre, std::initializer_list<uint32_t> valeurs)
{
    for (uint32_t v : valeurs) {
        const TVisiteRessource visite{&r, genre, v, 1, {}};
        AjouterRessourceParGenre(visite);
    }
}

TEST(RessourcesParGenre, ComparisonUnionAndDifferenceGenreByGenre)
{
    RessourcesParGenreLocales a, b;
    // One teacher against two rooms: the teachers decide, the longer list is the greater.
    Mettre(a.r, 0, {9});
    Mettre(b.r, 4, {1, 2});
    EXPECT_EQ(ComparerRessourcesParGenre(a.r, b.r), 1);
    EXPECT_EQ(ComparerRessourcesParGenre(b.r, a.r), -1);

    RessourcesParGenreLocales source, cible;
    Mettre(source.r, 0, {7, 3, 3});
    Mettre(cible.r, 0, {5});
    // The first set is added into the second: {3, 7} and {5} give {3, 5, 7}, sorted and without
    // the repeated 3. Doing it again changes nothing.
    ReunirRessourcesParGenre(source.r, cible.r);
    EXPECT_EQ(Liste(cible.r, 0), (std::vector<uint32_t>{3, 5, 7}));
    ReunirRessourcesParGenre(source.r, cible.r);
    EXPECT_EQ(Liste(cible.r, 0), (std::vector<uint32_t>{3, 5, 7}));

    RessourcesParGenreLocales salles, moins;
    Mettre(salles.r, 4, {2, 4});
    Mettre(moins.r, 4, {4});
    // Here too the second argument is the one changed: {2, 4} less {4} leaves {2}.
    RetrancherRessourcesParGenre(moins.r, salles.r);
    EXPECT_EQ(Liste(salles.r, 4), std::vector<uint32_t>{2});
    const TVisiteRessource retrait{&salles.r, 4, 2, 1, {}};
    RetirerRessourceParGenre(retrait);
    EXPECT_TRUE(Liste(salles.r, 4).empty());

    // Emptied, it equals a fresh set; a genre beyond the five is ignored.
    ViderRessourcesParGenre(cible.r);
    RessourcesParGenreLocales neuf;
    // 0x82 is 130, but its low seven bits are 2; if only those were used, the number would land in
    // list 2 and the comparison below would fail.
    const TVisiteRessource horsGenre{&neuf.r, 0x82, 1, 1, {}};
    AjouterRessourceParGenre(horsGenre);
    EXPECT_EQ(ComparerRessourcesParGenre(cible.r, neuf.r), 0);

    RessourcesParGenre copie{};
    // copie is the plain structure, so its lists are released by hand at the end.
    CopierRessourcesParGenre(a.r, copie);
    EXPECT_EQ(ComparerRessourcesParGenre(copie, a.r), 0);
    LibererRessourcesParGenre(copie);
}

class RessourcesParGenreTablesTest : public vok::test::TablesDeTest {
protected:
    RessourcesParGenreTablesTest() : TablesDeTest(34, {}) {}

    void SetUp() override
    {
        TablesDeTest::SetUp();
        // The class parts' side of the walks, as the unit of classes and parts will give it.
        CrochetsParcoursRessources crochets = CrochetsDuParcoursRessources();
        // Two hooks are replaced; the copy taken just above keeps the others as they were. Each
        // lambda looks up the current row when it is called, not when it is installed.
        crochets.ClasseDeLaPartieCourante = [] {
            return ClasseDePartie(XiNumeroCourant(cadre::Handle(TablePartieDeClasse)));
        };
        // Stops at the first part for which the routine answers true and passes that answer on.
        crochets.PartiesDeClasseCourante = [](const std::function<bool(uint32_t)>& routine) {
            for (uint32_t p : PartiesDeLaClasse(XiNumeroCourant(cadre::Handle(TableClasse))))
                if (routine(p))
                    return true;
            return false;
        };
        parcours = std::make_unique<TInstallationCrochet<CrochetsParcoursRessources>>(CrochetsDuParcoursRessources(),
                                                                                       crochets);
    }
    // The hooks go first, because they read tables that belong to the base class's set-up.
    void TearDown() override
    {
        parcours.reset();
        TablesDeTest::TearDown();
    }
    std::unique_ptr<TInstallationCrochet<CrochetsParcoursRessources>> parcours;
};

TEST_F(RessourcesParGenreTablesTest, ACoursesResourcesAClassWithItsPartsAndTheirPositions)
{
    using S = TypeDomaineHebdomadaire;
    namespace G = GenreRessource;
    // Zoé is created before Anne so that creation order and name order differ, which gives the
    // later check on positions its meaning.
    ASSERT_TRUE(CreerProfesseur("Zoé", ""));
    const uint32_t zoe = XiNumeroCourant(cadre::Handle(TableProfesseur));
    ASSERT_TRUE(CreerProfesseur("Anne", ""));
    const uint32_t anne = XiNumeroCourant(cadre::Handle(TableProfesseur));
    ASSERT_TRUE(CreerSalle("S1"));
    const uint32_t salle = XiNumeroCourant(cadre::Handle(TableSalle));
    TCours c{};
    InitialiserCours(c);
    ASSERT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation));
    const uint32_t cours = CoursCourant();
    ASSERT_TRUE(FixerDomainePotentielCoursCourant(S::Toutes()));
    ASSERT_TRUE(AjouterRessourceAuCours(cours, zoe, G::Professeur, S::DeA(1, 10)));
    ASSERT_TRUE(AjouterRessourceAuCours(cours, anne, G::Professeur, S::DeA(20, 30)));
    ASSERT_TRUE(AjouterRessourceAuCours(cours, salle, G::Salle, S::DeA(1, 52)));

    RessourcesParGenreLocales r;
    ASSERT_TRUE(ChercherCours(cours));
    // Weeks 5 to 8 meet Zoé's 1 to 10 and the room's 1 to 52 but not Anne's 20 to 30, so Anne is
    // missing until the call with all weeks. The course is not an argument: ChercherCours has to
    // make it current first.
    AjouterRessourcesDuCours(S::DeA(5, 8), r.r);
    EXPECT_EQ(Liste(r.r, G::Professeur), std::vector<uint32_t>{zoe});
    EXPECT_EQ(Liste(r.r, G::Salle), std::vector<uint32_t>{salle});
    AjouterRessourcesDuCours(S::Toutes(), r.r);
    EXPECT_EQ(Liste(r.r, G::Professeur).size(), 2u);
    // By name, Anne comes first.
    ConvertirRessourcesParGenreEnPositions(r.r);
    EXPECT_EQ(Liste(r.r, G::Professeur), (std::vector<uint32_t>{PositionDeRessource(G::Professeur, anne),
                                                                 PositionDeRessource(G::Professeur, zoe)}));

    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
    ASSERT_TRUE(CreerPartition("P", classe, 0));
    ASSERT_TRUE(CreerPartieDeClasse("G1", classe, XiNumeroCourant(cadre::Handle(TablePartition)), false));
    const uint32_t partie = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    RessourcesParGenreLocales classes;
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), classe));
    // Starts from the class just read and brings in its part through PartiesDeClasseCourante.
    AjouterRessourcesDeGenre(classes.r, G::Classe);
    EXPECT_EQ(Liste(classes.r, G::Classe), std::vector<uint32_t>{classe});
    EXPECT_EQ(Liste(classes.r, G::Partie), std::vector<uint32_t>{partie});
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TablePartieDeClasse), partie));
    // Starts from the current part and takes out its class as well, which it finds through
    // ClasseDeLaPartieCourante.
    RetirerRessourcesDeGenre(classes.r, G::Partie);
    EXPECT_TRUE(Liste(classes.r, G::Classe).empty());
    EXPECT_TRUE(Liste(classes.r, G::Partie).empty());
}

} // namespace
