/*
 * Checks the questions and changes that start from a student's memberships: its groups, its
 * teachers, and its moves between classes and parts. SetUp lays down two classes, one part and
 * three students, and each test adds the groups or courses it needs. Results come back in a
 * TListeCardinaux that the test releases, or through a callback that reads the record the walk has
 * made current. Functions ending in "Courant" or containing "EleveCourant" need the student
 * searched first.
 */
#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/Groupes.h"
#include "model/records/OperationsEleves.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace test_eleves_groupes_professeurs {

using S = TypeDomaineHebdomadaire;

// Copies the numbers into a vector, which gtest can compare and print and which stays valid once
// the list is released. A list with Nombre at 0 gives an empty vector.
std::vector<uint32_t> Contenu(const TListeCardinaux& liste)
{
    return std::vector<uint32_t>(liste.Elements, liste.Elements + liste.Nombre);
}

class ElevesGroupesProfesseursTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 34;
    ElevesGroupesProfesseursTest() : TablesDeTest(Slot, {}) {}

    // The result is four memberships: Marie in 3A and in G1, Paul in 3A, Lea in 3B. Partition P
    // stays the current one, which a later test uses to add a second part to it.
    void SetUp() override
    {
        TablesDeTest::SetUp();
        a = Classe("3A");
        b = Classe("3B");
        ASSERT_TRUE(CreerPartition("P", a, 0));
        ASSERT_TRUE(CreerPartieDeClasse("G1", a, XiNumeroCourant(cadre::Handle(TablePartition)), false));
        p = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
        // Marie in 3A and its part, Paul in 3A, Lea in 3B.
        marie = Eleve("MARTIN", a);
        paul = Eleve("PETIT", a);
        lea = Eleve("LEROY", b);
        ASSERT_TRUE(CreerRelationRessourceEleve(p, marie, 3));
    }
    static uint32_t Classe(const std::string& nom)
    {
        EXPECT_TRUE(CreerClasse(nom));
        return XiNumeroCourant(cadre::Handle(TableClasse));
    }
    static uint32_t Eleve(const std::string& nom, uint32_t classe)
    {
        InitialiserArticleEleve();
        cadre::PoserTexte(cadre::Handle(TableEleve), offsetof(TEleve, Nom), 26, nom);
        EXPECT_TRUE(AjouterEleveCourant());
        const uint32_t e = XiNumeroCourant(cadre::Handle(TableEleve));
        EXPECT_TRUE(CreerRelationRessourceEleve(classe, e, 2));
        return e;
    }
    // Each pair gives the genre first, then the component's number, the reverse of the order
    // CreerRelationGroupeComposante takes. An empty list makes a group without components.
    static uint32_t Groupe(const std::string& nom, std::initializer_list<std::pair<uint8_t, uint32_t>> composantes)
    {
        EXPECT_TRUE(groupes::CreerGroupe(nom));
        const uint32_t g = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
        for (auto [genre, composante] : composantes)
            EXPECT_TRUE(CreerRelationGroupeComposante(g, composante, genre));
        return g;
    }
    // Each tuple is genre, resource number, weeks; genre 0 is a teacher, 2 a class, 3 a part. The
    // course's number is read before resources are added, and they are attached by that number.
    static uint32_t Cours(uint8_t parente, std::initializer_list<std::tuple<uint8_t, uint32_t, S>> ressources)
    {
        TCours c{};
        InitialiserCours(c);
        EXPECT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation));
        EXPECT_TRUE(FixerDomainePotentielCoursCourant(S::Toutes()));
        const uint32_t cours = CoursCourant();
        auto* h = cadre::Article<TCours>(TableCours);
        // The parentage is not an argument of CreerCours, so it is written into the new current
        // course and stored with XiModifier.
        h->Parente = parente;
        EXPECT_TRUE(XiModifier(h));
        for (const auto& [genre, ressource, semaines] : ressources)
            EXPECT_TRUE(AjouterRessourceAuCours(cours, ressource, genre, semaines));
        return cours;
    }
    static uint32_t Professeur(const std::string& nom)
    {
        EXPECT_TRUE(CreerProfesseur(nom, ""));
        return XiNumeroCourant(cadre::Handle(TableProfesseur));
    }
    uint32_t a = 0, b = 0, p = 0, marie = 0, paul = 0, lea = 0;
};

TEST_F(ElevesGroupesProfesseursTest, TheGroupsOfAStudentComeFromItsClassAndParts)
{
    // Marie reaches GA through her class and GP through her part, Paul only GA, and Lea only GP
    // through 3B. The group without components must turn up for nobody.
    const uint32_t g1 = Groupe("GA", {{2, a}});
    const uint32_t g2 = Groupe("GP", {{3, p}, {2, b}});
    Groupe("Vide", {});

    TListeCardinaux liste;
    ListerGroupesDeEleve(marie, liste);
    EXPECT_EQ(Contenu(liste), (std::vector<uint32_t>{g1, g2}));
    ListerGroupesDeEleve(paul, liste);
    EXPECT_EQ(Contenu(liste), (std::vector<uint32_t>{g1})); // the list is emptied first
    LibererListeCardinaux(liste);
    EXPECT_TRUE(EleveDansGroupe(lea, g2));
    EXPECT_FALSE(EleveDansGroupe(paul, g2));
    EXPECT_EQ(NombreDeGroupesDeEleve(lea), 1u);
    // Marie holds the maximum with her two groups; Paul and Lea have one each.
    EXPECT_EQ(NombreMaximalDeGroupesParEleve(), 2u);

    std::vector<uint32_t> vus;
    // A callback that returns false lets the walk go on, and a walk that reaches its end returns
    // false itself. The group is current during each call, so its number can be read there.
    EXPECT_FALSE(ParcourirGroupesDeEleve(marie, [&] {
        vus.push_back(XiNumeroCourant(cadre::Handle(groupes::TableGroupe)));
        return false;
    }));
    EXPECT_EQ(vus, (std::vector<uint32_t>{g1, g2}));

    // The group's students, component by component (the class first), and a stop.
    vus.clear();
    // GP was given its part before its class, yet Lea of the class comes before Marie of the part:
    // the order follows the kind of component, not the order of creation.
    EXPECT_FALSE(ParcourirElevesDeGroupe(g2, [&] {
        vus.push_back(XiNumeroCourant(cadre::Handle(TableEleve)));
        return false;
    }));
    EXPECT_EQ(vus, (std::vector<uint32_t>{lea, marie}));
    EXPECT_TRUE(ParcourirElevesDeGroupe(g2, [] { return true; }));

    ASSERT_TRUE(cadre::Chercher(TableEleve, lea));
    EXPECT_TRUE(EleveCourantDansUnGroupe());
    ASSERT_TRUE(cadre::Chercher(TableEleve, paul));
    EXPECT_TRUE(EleveCourantDansUnGroupe());
    ASSERT_TRUE(RetirerEleveDeSaClasse(paul, false));
    // Searched again so that the check does not depend on which student the removal left current.
    // Paul's class was his only link to a group.
    ASSERT_TRUE(cadre::Chercher(TableEleve, paul));
    EXPECT_TRUE(EleveCourantSansGroupe());
}

TEST_F(ElevesGroupesProfesseursTest, StudentsOfListedPartsLeaveThePartsAndKeepTheirClass)
{
    // Notes each call of the class council's hook, so that the test can show there was none.
    std::vector<std::pair<uint32_t, bool>> conseils;
    TInstallationCrochet conseil(CrochetsDesRelationsRessourceEleve().RetirerEleveDuConseil,
                                 std::function<void(uint32_t, bool)>([&](uint32_t eleve, bool supprimer) {
                                     conseils.emplace_back(eleve, supprimer);
                                 }));
    TInstallationCrochet gestion(InfosBase().GestionEleves, true);
    // Marie also in a part of another partition, which is not listed.
    ASSERT_TRUE(CreerPartition("Q", a, 0));
    ASSERT_TRUE(CreerPartieDeClasse("H1", a, XiNumeroCourant(cadre::Handle(TablePartition)), false));
    const uint32_t autre = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    ASSERT_TRUE(CreerRelationRessourceEleve(autre, marie, 3));
    TListeCardinaux parties;
    // Only G1 is listed; H1 is the control that must survive.
    AjouterEnFinDeListe(p, parties);
    RetirerElevesDesParties(parties);
    LibererListeCardinaux(parties);
    EXPECT_EQ(ClasseDeEleve(marie), a);
    EXPECT_FALSE(ChercherRelationRessourceEleve(3, p, marie));
    EXPECT_TRUE(ChercherRelationRessourceEleve(3, autre, marie));
    EXPECT_EQ(ClasseDeEleve(paul), a);
    // Five memberships before the call: the four of SetUp and Marie in H1. Only Marie in G1 is
    // removed.
    EXPECT_EQ(NombreDeRelationsRessourceEleve(), 4u);
    EXPECT_TRUE(conseils.empty()) << "the class council keeps the student of the class";
}

// Marie has her class's and her part's courses. TROIS teaches in both and is listed once. UN is in
// a course of parentage Pere, which does not count although 3A attends it, and QUATRE teaches only
// 3B.
TEST_F(ElevesGroupesProfesseursTest, TheTeachersOfAStudentAreThoseOfItsCoursesInTheWeeks)
{
    const uint32_t p1 = Professeur("UN"), p2 = Professeur("DEUX"), p3 = Professeur("TROIS"),
                   p4 = Professeur("QUATRE");
    Cours(ParenteCours::Simple, {{2, a, S::DeA(1, 10)}, {0, p3, S::Toutes()}});
    Cours(ParenteCours::Simple, {{3, p, S::Toutes()}, {0, p2, S::Toutes()}, {0, p3, S::Toutes()}});
    Cours(ParenteCours::Pere, {{2, a, S::Toutes()}, {0, p1, S::Toutes()}});
    Cours(ParenteCours::Simple, {{2, b, S::Toutes()}, {0, p4, S::Toutes()}});

    TListeCardinaux liste;
    // A stray number put in first: it has to be gone from the result, which shows that the list is
    // emptied before it is filled.
    AjouterEnFinDeListe(999, liste);
    ASSERT_TRUE(cadre::Chercher(TableEleve, marie));
    ListerProfesseursDeEleveCourant(liste, S::Toutes());
    EXPECT_EQ(Contenu(liste), (std::vector<uint32_t>{p2, p3}));
    ASSERT_TRUE(cadre::Chercher(TableEleve, paul));
    ListerProfesseursDeEleveCourant(liste, S::Toutes());
    EXPECT_EQ(Contenu(liste), (std::vector<uint32_t>{p3}));
    // Class 3A attends its course in weeks 1 to 10 only. TROIS is there all year, but from week 11
    // Paul is not, so the student's weeks decide.
    ListerProfesseursDeEleveCourant(liste, S::DeA(11, 44));
    EXPECT_TRUE(Contenu(liste).empty());
    LibererListeCardinaux(liste);
}

TEST_F(ElevesGroupesProfesseursTest, AssignmentsMoveBetweenClassesAndRefuseClashingParts)
{
    // Uses the partition P that SetUp left current, so G1 and G2 are parts of the same partition.
    ASSERT_TRUE(CreerPartieDeClasse("G2", a, XiNumeroCourant(cadre::Handle(TablePartition)), false));
    const uint32_t p2 = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    // One course holding both parts puts them in conflict: a student cannot be in G1 and G2
    // together.
    Cours(ParenteCours::Simple, {{3, p, S::Toutes()}, {3, p2, S::Toutes()}});
    EXPECT_TRUE(PartieEnConflit(p, p2));

    vok::test::MessagesEnregistres messages;
    // A part of another class, and a part sharing a course with the student's own.
    EXPECT_FALSE(AffecterEleveARessource(p, lea, 3, true));
    EXPECT_TRUE(messages.Contient("L'élève ne peut pas être affecté à cette partie de classe."));
    // Marie is already in G1, so G2 is refused and her single part stays. Paul has no part yet,
    // and the same G2 accepts him below.
    EXPECT_FALSE(AffecterEleveARessource(p2, marie, 3, false));
    EXPECT_EQ(NombreDePartiesDeEleve(marie), 1u);
    EXPECT_TRUE(AffecterEleveARessource(p2, paul, 3, false));

    // A new class: the old one goes, with its parts.
    EXPECT_TRUE(AffecterEleveARessource(b, paul, 2, false));
    EXPECT_EQ(ClasseDeEleve(paul), b);
    EXPECT_EQ(NombreDePartiesDeEleve(paul), 0u);

    // The parts of the student's class only; a refused one is marked.
    bool echec = false;
    TListeCardinaux parties;
    AjouterEnFinDeListe(p, parties);
    ASSERT_TRUE(cadre::Chercher(TableEleve, lea));
    // Lea is in 3B and G1 belongs to 3A: the part is passed over without counting as a failure, so
    // echec stays false.
    AffecterEleveCourantAuxParties(parties, echec);
    EXPECT_FALSE(echec);
    EXPECT_EQ(NombreDePartiesDeEleve(lea), 0u);
    AjouterEnFinDeListe(p2, parties);
    ASSERT_TRUE(cadre::Chercher(TableEleve, marie));
    // The list now holds G1 and G2. Marie has G1 already and G2 clashes with it, which sets echec.
    AffecterEleveCourantAuxParties(parties, echec);
    EXPECT_TRUE(echec);
    LibererListeCardinaux(parties);
}

} // namespace test_eleves_groupes_professeurs
