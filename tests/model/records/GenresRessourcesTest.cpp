/*
 * Checks the functions that treat professors, groups, classes, class parts and rooms alike through
 * a kind byte from 0 to 4, with extended kinds adding 5 and 6. The fixture builds a small set of
 * linked resources, and the tests look them up, name them, compare them and pass them to the walk
 * callbacks. Many calls act on the current record of a table, so a search often comes just before
 * them. The growing pair table and the seven extended arrays are tested on their own, without a
 * base.
 */
#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/containers/ArrayOfCardinal.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "support/TablesDeTest.h"

#include <string>

using namespace groupes;

namespace test_genres {

// Must be read straight after a creation or a search, before the table's current record changes.
uint32_t Numero(const cadre::Table& t) { return XiNumeroCourant(cadre::Handle(t)); }

class GenresRessourcesTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 37;
    GenresRessourcesTest() : TablesDeTest(Slot, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        ASSERT_TRUE(CreerProfesseur("Durand", "Anne"));
        prof = Numero(TableProfesseur);
        // Three occurrences set this professor apart from the default of 1 that other kinds
        // report.
        cadre::Article<TProfesseur>(TableProfesseur)->NombreDOccurences = 3;
        ASSERT_TRUE(XiModifier(cadre::Handle(TableProfesseur)));
        ASSERT_TRUE(CreerProfesseur("Martin", "Paul"));
        prof2 = Numero(TableProfesseur);
        ASSERT_TRUE(CreerClasse("4A"));
        classe = Numero(TableClasse);
        ASSERT_TRUE(CreerClasse("4B"));
        classe2 = Numero(TableClasse);
        // Two partitions of the same class give parts that come from different divisions of it;
        // such parts are expected to be linked.
        ASSERT_TRUE(CreerPartition("Langues", classe, 0));
        const uint32_t langues = Numero(TablePartition);
        ASSERT_TRUE(CreerPartition("Sciences", classe, 0));
        const uint32_t sciences = Numero(TablePartition);
        ASSERT_TRUE(CreerPartieDeClasse("All", classe, langues, false));
        partie = Numero(TablePartieDeClasse);
        ASSERT_TRUE(CreerPartieDeClasse("SVT", classe, sciences, false));
        liee = Numero(TablePartieDeClasse);
        ASSERT_TRUE(CreerGroupe("Latin"));
        groupe = Numero(TableGroupe);
        // The group is made of the whole class 4B and of one part of 4A. It is therefore linked to
        // 4B and to that part, but not to 4A itself.
        ASSERT_TRUE(CreerRelationGroupeComposante(groupe, classe2, 2));
        ASSERT_TRUE(CreerRelationGroupeComposante(groupe, partie, 3));
        ASSERT_TRUE(CreerSalle("B12"));
        salle = Numero(TableSalle);
        ASSERT_TRUE(CreerSalle("Bât B"));
        batiment = Numero(TableSalle);
        // The building is a room record that contains the other room, so both sides of that
        // relation have kind 4.
        ASSERT_TRUE(CreerRelationSalles(batiment, salle, 1));
    }
    uint32_t prof = 0, prof2 = 0, classe = 0, classe2 = 0, partie = 0, liee = 0, groupe = 0, salle = 0, batiment = 0;
};

TEST_F(GenresRessourcesTest, DispatchMasksBitSevenWhereCountsAndTestsTakeTheByteAsItStands)
{
    // Bit 7 is dropped before the choice: 0x82 is handled as 2, a class.
    EXPECT_EQ(TableDeGenreRessource(0x82), cadre::Handle(TableClasse));
    EXPECT_EQ(TableDeGenreRessource(1), cadre::Handle(TableGroupe));
    // Kind 5 has no table here, while the extended lookup further down gives the pupils' table for
    // the same value.
    EXPECT_EQ(TableDeGenreRessource(5), nullptr);
    EXPECT_EQ(IdentRessource(0x83, partie), IdentPartieDeClasse(partie));
    EXPECT_EQ(RessourceDIdent(1, IdentGroupe(groupe)), groupe);
    // An unknown kind gives 0 even though the identifier belongs to a real group.
    EXPECT_EQ(RessourceDIdent(9, IdentGroupe(groupe)), 0u);
    EXPECT_TRUE(RessourceExiste(4, salle));
    EXPECT_FALSE(RessourceExiste(4, 9999));
    EXPECT_EQ(RessourceSansNom(1), GroupeSansNom());
    EXPECT_EQ(RessourceSansNom(0x84), SalleSansNom());
    // 0x80 is masked to professor and gives 3; kind 5 falls back to 0.
    EXPECT_EQ(IndexNomDeGenre(0x80), 3);
    EXPECT_EQ(IndexNomDeGenre(5), 0);

    // Makes the unnamed part current, which the next call examines.
    ASSERT_TRUE(ChercherRessourceSansNom(3));
    EXPECT_TRUE(EstRessourceSansNomCourante(3, false));
    // The undesignated professor may not exist yet, so it is created on demand and then sought
    // again to be current.
    ASSERT_TRUE(ChercherProfesseurNonDesigne() || (CreerProfesseurNonDesigne() && ChercherProfesseurNonDesigne()));
    // The undesignated professor counts as unnamed only when the second argument asks for it.
    EXPECT_FALSE(EstRessourceSansNomCourante(0, false));
    EXPECT_TRUE(EstRessourceSansNomCourante(0, true));

    ASSERT_TRUE(cadre::Chercher(TableProfesseur, prof));
    EXPECT_EQ(NombreDOccurencesRessourceCourante(0), 3u);
    // Here bit 7 is not dropped, so 0x80 is no professor and the count falls back to 1 instead of
    // 3.
    EXPECT_EQ(NombreDOccurencesRessourceCourante(0x80), 1u);
    EXPECT_EQ(NombreDOccurencesRessourceCourante(2), 1u);
    EXPECT_EQ(NombreDOccurencesRessource(0, prof), 3u);
    // A professor number that does not exist counts 0, not the default 1.
    EXPECT_EQ(NombreDOccurencesRessource(0, 9999), 0u);
    EXPECT_EQ(NombreDOccurencesRessource(2, classe), 1u);

    // Name order positions.
    const uint32_t position = PositionDeRessource(2, classe2);
    // Position and record number must convert back to each other.
    EXPECT_EQ(RessourceALaPosition(2, position), classe2);
    ASSERT_TRUE(cadre::Chercher(TableClasse, classe2));
    EXPECT_EQ(PositionRessourceCourante(0x82), position);

    EXPECT_EQ(GenreExDeGenreRessource(4), TGenreRessourceEx::Salle);
    // A value outside the plain kinds becomes Professeur, not the pupil that extended kind 5
    // stands for.
    EXPECT_EQ(GenreExDeGenreRessource(5), TGenreRessourceEx::Professeur);
    EXPECT_EQ(TableDeGenreRessourceEx(0x81), cadre::Handle(TableGroupe));
    EXPECT_EQ(TableDeGenreRessourceEx(5), cadre::Handle(TableEleve));
    EXPECT_EQ(IdentRessourceEx(2, classe), IdentClasse(classe));
}

TEST_F(GenresRessourcesTest, LabelsAndNames)
{
    EXPECT_EQ(LibelleGenreRessource(3), "Partie de classe");
    EXPECT_EQ(LibelleGenreRessource(0x80), "Professeur");
    // Plain labels answer an unknown kind with question marks, extended labels with an empty text.
    EXPECT_EQ(LibelleGenreRessource(5), "???");
    EXPECT_EQ(LibelleGenreRessourceEx(5), "\xC3\x89l\xC3\xA8ve");
    EXPECT_EQ(LibelleGenreRessourceEx(6), "Responsable");
    EXPECT_EQ(LibelleGenreRessourceEx(7), "");
    // The internal name of kind 3 differs from its label, so the two texts cannot replace each
    // other.
    EXPECT_EQ(NomDeGenreRessource(3), "PartieDivision");
    EXPECT_EQ(NomDeGenreRessource(0x84), "Salle");
    EXPECT_EQ(NomDeGenreRessource(9), "???");
}

TEST_F(GenresRessourcesTest, DisplayNamesOfResources)
{
    EXPECT_EQ(NomRessourceEx(1, groupe, 0, 0), "Latin");
    EXPECT_EQ(NomRessourceEx(3, partie, 0, 0), "All");
    // The last argument chooses the form of a part's name, while the third one is handed on for
    // professors.
    EXPECT_EQ(NomRessourceEx(3, partie, 0, 2), NomPartie(partie, 2));
    EXPECT_EQ(NomRessourceEx(0, prof, 1, 0), NomCompletProfesseur(prof, 1));
    EXPECT_EQ(NomRessourceEx(0x84, salle, 0, 0), "B12");
    // An unknown number and an unhandled kind both give an empty name rather than an error.
    EXPECT_EQ(NomRessourceEx(2, 9999, 0, 0), "");
    EXPECT_EQ(NomRessourceEx(5, 1, 0, 0), "");
    ASSERT_TRUE(cadre::Chercher(TableClasse, classe));
    EXPECT_EQ(NomRessourceExCourante(0x82, 0, 0), "4A");
    EXPECT_EQ(NomRessourceExCourante(7, 0, 0), "");
}

TEST_F(GenresRessourcesTest, RelationsBetweenResources)
{
    // 0x80 is compared without masking, so it does not match 0, while two plain professors are
    // compatible.
    EXPECT_TRUE(GenresIncompatibles(0x80, 0));
    EXPECT_TRUE(GenresIncompatibles(0, 4));
    EXPECT_TRUE(GenresIncompatibles(1, 4));
    EXPECT_FALSE(GenresIncompatibles(1, 3));
    EXPECT_FALSE(GenresIncompatibles(0, 0));
    struct Cas {
        const char* nom;
        uint8_t ga;
        uint32_t a;
        uint8_t gb;
        uint32_t b;
        // A link holds in both directions, containment only from the first resource to the second.
        bool liees, contient;
    };
    // A group contains its class but the class does not contain the group; likewise for a building
    // and its room. A part and its class contain each other, as do the two linked parts. The last
    // case compares a class with itself, yet 0x82 is not masked and no link is found.
    const Cas cas[] = {
        {"même professeur", 0, prof, 0, prof, true, true},
        {"deux professeurs", 0, prof, 0, prof2, false, false},
        {"professeur et salle", 0, prof, 4, salle, false, false},
        {"groupe et sa classe", 1, groupe, 2, classe2, true, true},
        {"classe et son groupe", 2, classe2, 1, groupe, true, false},
        {"groupe et sa partie", 1, groupe, 3, partie, true, true},
        {"groupe et une autre classe", 1, groupe, 2, classe, false, false},
        {"classe et sa partie", 2, classe, 3, partie, true, true},
        {"partie et sa classe", 3, partie, 2, classe, true, true},
        {"parties liées", 3, partie, 3, liee, true, true},
        {"bâtiment et sa salle", 4, batiment, 4, salle, true, true},
        {"salle et son bâtiment", 4, salle, 4, batiment, true, false},
        {"octet 0x82", 0x82, classe, 2, classe, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(RessourcesLiees(c.ga, c.a, c.gb, c.b), c.liees);
        // Swapping the two resources must not change the answer about the link.
        EXPECT_EQ(RessourcesLiees(c.gb, c.b, c.ga, c.a), c.liees);
        EXPECT_EQ(RessourceContientRessource(c.ga, c.a, c.gb, c.b), c.contient);
    }
}

TEST_F(GenresRessourcesTest, WalkCallbacks)
{
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, prof));
    // The count of 3 makes the professor multiple, but only for the exact kind 0.
    EXPECT_TRUE(RessourceAOccurrencesMultiples({nullptr, 0, prof, 3, {}}));
    EXPECT_FALSE(RessourceAOccurrencesMultiples({nullptr, 0x80, prof, 3, {}}));
    ASSERT_TRUE(cadre::Chercher(TableSalle, salle));
    EXPECT_FALSE(RessourceAOccurrencesMultiples({nullptr, 4, salle, 1, {}}));
    // A room in a room group shares its places.
    EXPECT_TRUE(SalleAOccurrencesMultiples({nullptr, 4, salle, 1, {}}));
    // Refused because the kind is not a room, whatever the count of 3 says.
    EXPECT_FALSE(SalleAOccurrencesMultiples({nullptr, 0, prof, 3, {}}));
    // The walk's user pointer carries the kind that the callback filters on.
    uint8_t genre = 4;
    EXPECT_TRUE(RessourceNonSansNom({&genre, 4, salle, 1, {}}));
    // Replaces the named room as the current record before the refusal is checked.
    ASSERT_TRUE(ChercherSalleSansNom());
    EXPECT_FALSE(RessourceNonSansNom({&genre, 4, 0, 1, {}}));
}

// Capacity grows by the constructor's step and only when the table is full: the first pair brings
// it to 10, and the eleventh to 20.
TEST(TableRessources, GrowsByItsStepAndKeepsItsPairsInOrder)
{
    TTableRessources t(10);
    EXPECT_EQ(t.Capacite(), 0u);
    t.Ajouter(7, 2);
    EXPECT_EQ(t.Capacite(), 10u);
    // Nine more pairs fill the table exactly, so the capacity must not move yet.
    for (uint32_t i = 1; i < 10; ++i)
        t.Ajouter(i, 4);
    EXPECT_EQ(t.Capacite(), 10u);
    t.Ajouter(99, 0x83);
    EXPECT_EQ(t.Capacite(), 20u);
    EXPECT_EQ(t.Nombre(), 11u);
    EXPECT_EQ(t.Ressource(0), 7u);
    EXPECT_EQ(t.Genre(0), 2);
    EXPECT_EQ(t.Ressource(10), 99u);
    // The kind byte is stored as given, bit 7 included.
    EXPECT_EQ(t.Genre(10), 0x83);
    TTableRessources autre(3);
    autre.Ajouter(7, 2);
    // One pair plus eleven makes 12, which is also a multiple of the step of 3, so capacity and
    // count agree. The appended pairs keep their order after the existing one.
    autre.AjouterTable(t);
    EXPECT_EQ(autre.Nombre(), 12u);
    EXPECT_EQ(autre.Capacite(), 12u);
    EXPECT_EQ(autre.Ressource(11), 99u);
    t.Vider();
    EXPECT_EQ(t.Nombre(), 0u);
    // Emptying gives the capacity back as well as the pairs.
    EXPECT_EQ(t.Capacite(), 0u);
}

TEST(TableauxRessourcesEx, SevenArraysOnePerExtendedGenre)
{
    TTableauxRessourcesEx tableaux;
    // Array g receives g + 1 values, so two kinds sharing or exchanging an array would show in the
    // counts.
    for (uint8_t g = 0; g < 7; ++g)
        for (uint8_t n = 0; n <= g; ++n)
            tableaux.TableauRessourcesEx(g).Ajouter(5);
    for (uint8_t g = 0; g < 7; ++g)
        EXPECT_EQ(tableaux.TableauRessourcesEx(g).NombreElements(), int32_t(g) + 1);
    // Compares addresses: 0x85 must lead to the very array of kind 5, not to a copy.
    EXPECT_EQ(&tableaux.TableauRessourcesEx(0x85), &tableaux.TableauRessourcesEx(5));
}

} // namespace test_genres
