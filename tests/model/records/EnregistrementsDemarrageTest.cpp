// What the record tables do to one another as the start-up wires them: GEP divisions, establishments,
// room groups and guardians, with the tables of the courses and of the GEP exchange they reach.

#include "datafile/CadreTables.h"
#include "datafile/TransfertEtablissements.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/GenresRessources.h"
#include "model/records/OperationsEleves.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Responsables.h"
#include "model/records/Salles.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace test_enregistrements_demarrage {

// The helpers share one pattern: a creation call leaves its new record current in its table, and
// the record number is then read from that table's handle. A number has to be taken before another
// call moves the current record. The helpers that return a number check with EXPECT, since the
// ASSERT macros of GoogleTest need a function that returns void.
class EnregistrementsDemarrageTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 37;
    EnregistrementsDemarrageTest() : TablesDeTest(Slot, {}) {}

    // The record is filled in before it is added, so the name and the establishment are part of it
    // from the start. With etablissement at 0 the field keeps what the initialisation gave it. A
    // refused addition gives 0, which the tests treat as no division.
    static uint32_t Division(std::string_view nom, uint32_t etablissement = 0)
    {
        InitialiserDivisionGEPCourante();
        FixerNomDivisionGEPCourante(nom);
        if (etablissement != 0)
            cadre::Article<TDivisionGEP>(TableDivisionGEP)->Etablissement = etablissement;
        return AjouterDivisionGEPCourante() ? XiNumeroCourant(cadre::Handle(TableDivisionGEP)) : 0;
    }
    static uint32_t Classe(const std::string& nom, uint32_t division = 0, uint32_t etablissement = 0)
    {
        EXPECT_TRUE(CreerClasse(nom));
        // The number is saved before the two changes below, which act on the current class and so
        // have to follow its creation directly.
        const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
        if (division != 0) {
            EXPECT_TRUE(ModifierDivisionGEPClasseCourante(division));
        }
        if (etablissement != 0) {
            EXPECT_TRUE(ModifierEtablissementClasseCourante(etablissement));
        }
        return classe;
    }
    // Copies the whole record out, so the result can still be read once the table has moved to
    // another record.
    static TClasse LireClasse(uint32_t classe)
    {
        return cadre::SurArticle(TableClasse, classe, TClasse{}, [](void* a) { return *static_cast<TClasse*>(a); });
    }
    // Fills the new establishment inside the creation callback, then returns the number of the
    // current one, or 0 if the creation failed.
    static uint32_t Second()
    {
        const bool cree = cadre::Creer(TableEtablissement, [](void* a) {
            static_cast<TEtablissement*>(a)->RangEtablissement = 1;
            cadre::PoserTexte(a, offsetof(TEtablissement, NumeroRNE), 9, "0759999B");
        });
        return cree ? EtablissementCourant() : 0;
    }
    static uint32_t Salle(const std::string& nom, uint32_t occurrences = 1)
    {
        EXPECT_TRUE(CreerSalle(nom));
        auto* s = cadre::Article<TSalle>(TableSalle);
        s->NombreDOccurences = occurrences;
        // The occurrence count is changed in the current record's own memory; this call is what
        // hands the change to the table.
        EXPECT_TRUE(XiModifier(s));
        return XiNumeroCourant(s);
    }
};

// A deleted GEP division leaves the classes that stood for it and the students that named it.
TEST_F(EnregistrementsDemarrageTest, ADeletedDivisionLeavesItsClassesAndStudents)
{
    const uint32_t division = Division("4B");
    const uint32_t classe = Classe("4B", division);
    InitialiserArticleEleve();
    auto* e = cadre::Article<TEleve>(TableEleve);
    cadre::PoserTexte(e, offsetof(TEleve, Nom), 26, "DUPONT");
    ASSERT_TRUE(AjouterEleveCourant());
    const uint32_t eleve = XiNumeroCourant(e);
    ASSERT_TRUE(ModifierNomDivisionGEPEleveCourant("4B"));

    ASSERT_TRUE(SupprimerDivisionGEP(division, false));
    // The class outlives the division and its link goes back to 0, the value for no division.
    EXPECT_EQ(uint32_t{LireClasse(classe).DivisionGEP}, 0u);
    // The student refers to the division by name, not by number, so here the text must end up
    // empty. The "?" handed in beside the reader cannot be mistaken for that empty name.
    EXPECT_EQ(cadre::SurArticle(TableEleve, eleve, std::string("?"),
                                [](void* a) { return cadre::LireTexte(a, offsetof(TEleve, NomDivisionGEP), 17); }),
              "");
}

// Homonyms of an older base become one: the division a class uses is kept, and keeps its class.
TEST_F(EnregistrementsDemarrageTest, MergedHomonymsKeepTheDivisionOfTheClass)
{
    const uint32_t a = Division("3A");
    // The trailing space is enough for this to be accepted as a second division, but the merge
    // treats both names as the same one.
    const uint32_t blanc = Division("3A ");
    const uint32_t classe = Classe("3A", blanc);
    FusionnerDivisionsGEPHomonymes();
    // The division created first is the one that goes: being used by a class counts for more than
    // coming first. The survivor also loses its trailing space.
    EXPECT_FALSE(DivisionGEPExiste(a));
    ASSERT_TRUE(DivisionGEPExiste(blanc));
    EXPECT_EQ(NomDivisionGEP(blanc), "3A");
    const TClasse c = LireClasse(classe);
    EXPECT_EQ(uint32_t{c.DivisionGEP}, blanc);
    // A class holds the division's name as well as its number, so the merge has to leave both in
    // agreement.
    EXPECT_EQ(cadre::LireTexte(&c, offsetof(TClasse, NomDivisionGEP), 17), "3A");
}

// The same for the division that a class part alone uses: it is kept, and the part takes its new name.
TEST_F(EnregistrementsDemarrageTest, MergedHomonymsKeepTheDivisionOfTheClassPart)
{
    const uint32_t a = Division("3A1");
    const uint32_t blanc = Division("3A1 ");
    // This class gets no division, which leaves the part created below as the sole user of the
    // second homonym.
    const uint32_t classe = Classe("3A");
    ASSERT_TRUE(CreerPartition("P", classe, 0));
    const uint32_t partition = XiNumeroCourant(cadre::Handle(TablePartition));
    ASSERT_TRUE(CreerPartieDeClasse("G1", classe, partition, false));
    const uint32_t partie = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    ASSERT_TRUE(ModifierDivisionGEPPartieDeClasseCourante(blanc));
    FusionnerDivisionsGEPHomonymes();
    EXPECT_FALSE(DivisionGEPExiste(a));
    ASSERT_TRUE(DivisionGEPExiste(blanc));
    EXPECT_EQ(NomDivisionGEP(blanc), "3A1");
    // The part is sought again because both checks that follow read the current part, and the
    // merge has run since it was created.
    ASSERT_TRUE(cadre::Chercher(TablePartieDeClasse, partie));
    EXPECT_EQ(uint32_t{cadre::Article<TPartieDeClasse>(TablePartieDeClasse)->DivisionGEP}, blanc);
    EXPECT_EQ(NomDivisionGEPPartieCourante(), "3A1");
}

// The classes of a deleted establishment go to the principal one; a transfer moves them and the GEP
// teachers to the establishment kept.
TEST_F(EnregistrementsDemarrageTest, ClassesAndGEPTeachersFollowTheirEstablishment)
{
    const uint32_t principal = EtablissementParDefaut();
    uint32_t second = Second();
    const uint32_t cinqC = Classe("5C", 0, second);
    // The deletion takes the current establishment, so the one to remove must be sought first.
    ASSERT_TRUE(ChercherEtablissement(second));
    ASSERT_TRUE(SupprimerEtablissementCourant(false));
    EXPECT_EQ(uint32_t{LireClasse(cinqC).Etablissement}, principal);

    // The first secondary establishment is gone, so the transfer needs another one, and its number
    // is taken afresh.
    second = Second();
    const uint32_t sixB = Classe("6B", 0, second);
    InitialiserProfesseurGEP();
    FixerIdentiteProfesseurGEPCourant("123", "MARTIN", "Jean");
    cadre::Article<TProfesseurGEP>(TableProfesseurGEP)->Etablissement = second;
    ASSERT_TRUE(AjouterProfesseurGEPCourant());
    const uint32_t professeurGEP = XiNumeroCourant(cadre::Handle(TableProfesseurGEP));
    // Both transfers take the same list of establishments to empty and the same destination.
    TArrayOfCardinal liste;
    liste.Ajouter(second);
    EXPECT_TRUE(TransfererClasses(principal, liste));
    EXPECT_EQ(uint32_t{LireClasse(sixB).Etablissement}, principal);
    EXPECT_TRUE(TransfererProfesseursGEP(principal, liste));
    // The teacher's establishment is read through the transfer's hooks, so this also checks that
    // they are wired to the GEP teacher table.
    EXPECT_EQ(CrochetsDuTransfert().ProfesseursGEP.Etablissement(professeurGEP), principal);
}

// A room joins a group only if no course of it would overload the group.
TEST_F(EnregistrementsDemarrageTest, ARoomDoesNotJoinAGroupItsCoursesWouldOverload)
{
    // The group has 2 occurrences, the two plain rooms 1 each.
    const uint32_t groupe = Salle("GRP2", 2), salle = Salle("R2"), libre = Salle("R3");
    TCours c{};
    // This local course serves to obtain the default weighting that the creation below asks for.
    InitialiserCours(c);
    ASSERT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation));
    const uint32_t cours = CoursCourant();
    const auto annee = TypeDomaineHebdomadaire::Toutes();
    ASSERT_TRUE(AjouterRessourceAuCours(cours, groupe, GenreRessource::Salle, annee));
    // The course now takes GRP2 twice, which uses up its 2 occurrences. R2 is added to the same
    // course next, so as a member of the group it would bring a third demand against 2 places.
    ASSERT_TRUE(AjouterRessourceAuCours(cours, groupe, GenreRessource::Salle, annee));
    ASSERT_TRUE(AjouterRessourceAuCours(cours, salle, GenreRessource::Salle, annee));
    EXPECT_FALSE(PeutAjouterSalleAuGroupe(groupe, salle));
    uint32_t raisons = 0;
    TOccupationSalle occupation;
    EvaluerAjoutSalleAuGroupe(groupe, salle, 0, true, SansSeuil, SansSeuil, &raisons, occupation, 2, SiteDeSalle(groupe));
    // Equality, rather than a test of one bit, also shows that no other reason was reported.
    EXPECT_EQ(raisons, RaisonAjoutSalle::Surcharge);
    // R3 is in no course, so it adds no demand to the group and is accepted.
    EXPECT_TRUE(PeutAjouterSalleAuGroupe(groupe, libre));
}

// Guardians are the extended genre 6: their table and their names reach the generic routines.
TEST_F(EnregistrementsDemarrageTest, GuardiansAreTheSixthExtendedGenre)
{
    ASSERT_TRUE(CreerResponsable("DURAND", "Marie", "", CiviliteSansLibelle()));
    const uint32_t responsable = XiNumeroCourant(cadre::Handle(TableResponsable));
    EXPECT_EQ(DescriptionDeGenreRessourceEx(Octet(TGenreRessourceEx::Responsable)), &TableResponsable);
    EXPECT_EQ(TableDeGenreRessourceEx(Octet(TGenreRessourceEx::Responsable)), cadre::Handle(TableResponsable));
    EXPECT_EQ(NomRessourceEx(Octet(TGenreRessourceEx::Responsable), responsable, 0, 0), NomCompletResponsable(responsable));
    // Without this check, the comparison above would also hold if both routines returned an empty
    // name.
    EXPECT_NE(NomCompletResponsable(responsable), "");
}

} // namespace test_enregistrements_demarrage
