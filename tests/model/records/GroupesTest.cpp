/*
 * Checks the group records from their stored form to creation, deletion, repair, merging and
 * tracing. The fixture runs on a base of its own, and its helpers create groups, classes,
 * contracts and GEP divisions whose links decide a group's expected contract. Most group calls act
 * on the table's current record, so the tests search for a group again before they use one.
 * Several tests write fields directly and save them, in order to set up values that the normal
 * modification calls would refuse or correct.
 */
#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/EtapesChargement.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/RessourcesParGenre.h"
#include "model/records/Classes.h"
#include "model/records/Groupes.h"
#include "model/records/Niveaux.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinContrat.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <cstring>
#include <string>
#include <vector>

using namespace groupes;

namespace test_groupes {

// Returns a field by value. EXPECT_EQ takes its operands by reference, and the copy keeps it from
// binding to a field inside the record.
template <class T>
T V(T v)
{
    return v;
}

// Follows the table's position: after a search or a creation it must be called again to reach the
// new current record.
TGroupe* Courant() { return cadre::Article<TGroupe>(TableGroupe); }
uint32_t Numero(const cadre::Table& t) { return XiNumeroCourant(cadre::Handle(t)); }

class GroupesTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 33;
    GroupesTest() : TablesDeTest(Slot, {&TableGroupe, &TableRelationGroupeComposante}) {}

    // Gives 0 when the creation is refused, which the tests use to detect a name already taken.
    static uint32_t Groupe(std::string_view nom)
    {
        return CreerGroupe(nom) ? Numero(TableGroupe) : 0;
    }
    static uint32_t Classe(std::string_view nom) { return CreerClasse(nom) ? Numero(TableClasse) : 0; }
    static uint32_t Contrat(std::string_view code) { return CreerContrat(code) ? Numero(TableContrat) : 0; }
    // A GEP division of that contract, given to the class.
    static void DonnerDivision(uint32_t classe, std::string_view nom, uint32_t contrat)
    {
        // The division must be added before its contract is set, since that change applies to the
        // current stored division.
        InitialiserDivisionGEPCourante();
        FixerNomDivisionGEPCourante(nom);
        ASSERT_TRUE(AjouterDivisionGEPCourante());
        ASSERT_TRUE(ModifierContratDivisionGEPCourante(contrat));
        const uint32_t division = Numero(TableDivisionGEP);
        // Attaching a division works on the current class, so the class is sought first; the
        // division's number was read beforehand.
        ASSERT_TRUE(cadre::Chercher(TableClasse, classe));
        ASSERT_TRUE(ModifierDivisionGEPClasseCourante(division));
    }
    // Switches the default establishment between the state in which groups take the contract of
    // their components and the plain one. Both fields are changed together and saved.
    static void PriveSTSWeb(bool oui)
    {
        ASSERT_TRUE(cadre::Chercher(TableEtablissement, EtablissementParDefaut()));
        auto* e = cadre::Article<TEtablissement>(TableEtablissement);
        e->Statut = oui ? 1 : 0;
        e->OrigineConstruction = oui ? 2 : 0;
        ASSERT_TRUE(XiModifier(e));
    }
    // Writes the current group into a zeroed buffer, so any byte the layout does not write
    // compares as 0.
    static std::vector<uint8_t> Ecrire()
    {
        std::vector<uint8_t> o(64, 0);
        cadre::EcrireArticle(TableGroupe, *cadre::Etat(TableGroupe), Courant(), o.data());
        return o;
    }
};

TEST_F(GroupesTest, RecordLayoutsOldAndCurrentAndTheRecordsLeftOut)
{
    const uint32_t niveau = NiveauParDefautDeNom("4");
    ASSERT_NE(niveau, 0u);
    ASSERT_TRUE(CreerGroupeGEP(EtablissementParDefaut(), "GEP4"));
    const uint32_t gep = Numero(TableGroupeGEP);
    const uint32_t contrat = Contrat("A");
    const uint32_t g = Groupe("4 Latin");
    ASSERT_NE(g, 0u);
    ASSERT_TRUE(ModifierEffectifGroupeCourant(24));
    ASSERT_TRUE(ModifierQuotiteServiceGroupeCourant(true));
    // Setting the GEP group also copies its name into the record: the expected bytes below hold
    // GEP4 from position 40.
    ASSERT_TRUE(ModifierGroupeGEPGroupeCourant(gep));
    ASSERT_TRUE(ModifierContratGroupeCourant(contrat));
    // Set in the record only, to show that the stored form leaves it out: no byte of the expected
    // image stands for it.
    Courant()->EstExtrait = 1;

    // Lays out the 64 bytes by hand. References to the level, GEP group and contract are stored as
    // identifiers, not record numbers, and each text is preceded by its length byte, as in 7 for
    // "4 Latin".
    std::vector<uint8_t> attendu(64, 0);
    octets::PutU32(&attendu[0], IdentGroupe(g));
    attendu[4] = 7;
    std::memcpy(&attendu[5], "4 Latin", 7);
    octets::PutU32(&attendu[24], 24);
    attendu[28] = 1;
    octets::PutU32(&attendu[32], IdentNiveau(niveau));
    octets::PutU32(&attendu[36], IdentGroupeGEP(gep));
    attendu[40] = 4;
    std::memcpy(&attendu[41], "GEP4", 4);
    octets::PutU32(&attendu[60], IdentContrat(contrat));
    EXPECT_EQ(Ecrire(), attendu);

    cadre::EtatTable& e = *cadre::Etat(TableGroupe);
    TypeVersion v = EnteteBaseCourante();
    v.Majeure = 11, v.Mineure = 0, v.Revision = 0, v.Construction = 99;
    const cadre::Disposition& ancienne = cadre::DispositionPourVersion(TableGroupe, v);
    ASSERT_EQ(ancienne.taille, 60u);
    v.Revision = 1, v.Construction = 0;
    ASSERT_EQ(cadre::DispositionPourVersion(TableGroupe, v).taille, 64u);

    // Before 11.0.1.0: no contract, the placeholder given; the extraction mark is never read.
    TGroupe lu{};
    // Set beforehand so that reading is seen to reset it.
    lu.EstExtrait = 1;
    ASSERT_TRUE(cadre::LireArticle(TableGroupe, e, ancienne, attendu.data(), &lu, 0));
    EXPECT_EQ(V(lu.Contrat), ContratSansCode());
    EXPECT_EQ(V(lu.EstExtrait), 0);
    EXPECT_EQ(V(lu.Niveau), niveau);
    EXPECT_EQ(V(lu.GroupeGEP), gep);
    EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TGroupe, NomGroupeGEP), 17), "GEP4");
    // The same bytes read with the current layout now reach the contract identifier.
    ASSERT_TRUE(cadre::LireArticle(TableGroupe, e, cadre::DispositionCourante(TableGroupe), attendu.data(), &lu, 0));
    EXPECT_EQ(V(lu.Contrat), contrat);

    // A reference of 0 is none; an unknown one leaves the group out.
    for (size_t position : {32u, 36u, 60u}) {
        SCOPED_TRACE(position);
        // A fresh copy for each position, so that one reference at a time is altered: 32 is the
        // level, 36 the GEP group and 60 the contract.
        std::vector<uint8_t> f = attendu;
        octets::PutU32(&f[position], 0);
        ASSERT_TRUE(cadre::LireArticle(TableGroupe, e, cadre::DispositionCourante(TableGroupe), f.data(), &lu, 0));
        octets::PutU32(&f[position], 9999);
        EXPECT_FALSE(cadre::LireArticle(TableGroupe, e, cadre::DispositionCourante(TableGroupe), f.data(), &lu, 0));
    }
}

TEST_F(GroupesTest, CreationCutsTheNameTakesTheLevelOfItsFirstCharacterAndRefusesANameTaken)
{
    const uint32_t g = Groupe("6emes Allemand LV1 renf");
    ASSERT_NE(g, 0u);
    // Names keep 16 characters, and the cut falls right after the L of LV1.
    EXPECT_EQ(NomGroupe(g), "6emes Allemand L");
    EXPECT_EQ(NiveauGroupe(g), NiveauParDefautDeNom("6"));
    EXPECT_EQ(ContratGroupe(g), ContratSansCode());
    const uint32_t ident = IdentGroupe(g);
    // The cut name is already taken, and the comparison ignores case.
    EXPECT_EQ(Groupe("6EMES ALLEMAND L"), 0u);
    const uint32_t autre = Groupe("Chorale");
    ASSERT_NE(autre, 0u);
    // The refused creation in between must not have used up an identifier.
    EXPECT_EQ(IdentGroupe(autre), ident + 1);
    // No level begins with C, so the group gets 0 rather than a guess.
    EXPECT_EQ(NiveauGroupe(autre), 0u);
    EXPECT_FALSE(ModifierNomGroupeCourant("6emes allemand l"));
    // A refused renaming leaves the old name in place.
    EXPECT_EQ(NomGroupeCourant(), "Chorale");
}

TEST_F(GroupesTest, PlaceholderRefusesItsTextsAndAnUnforcedDeletion)
{
    // The modification calls below act on the current group, here the placeholder.
    ASSERT_TRUE(ChercherGroupeSansNom());
    const uint32_t sansNom = Numero(TableGroupe);
    EXPECT_EQ(sansNom, GroupeSansNom());
    EXPECT_TRUE(NomGroupeCourantVide());
    EXPECT_FALSE(ModifierNomGroupeCourant("X"));
    EXPECT_FALSE(ModifierEffectifGroupeCourant(3));
    EXPECT_FALSE(ModifierQuotiteServiceGroupeCourant(true));
    EXPECT_FALSE(ModifierNomGroupeGEPGroupeCourant("X"));
    // The level of the placeholder may change, unlike its name, headcount, service quota and GEP
    // name. Unknown level and contract numbers are still refused, while 0 is accepted for the
    // contract.
    EXPECT_TRUE(ModifierNiveauGroupeCourant(NiveauParDefautDeNom("5")));
    EXPECT_FALSE(ModifierNiveauGroupeCourant(9999));
    EXPECT_FALSE(ModifierContratGroupeCourant(9999));
    EXPECT_TRUE(ModifierContratGroupeCourant(0));
    EXPECT_FALSE(SupprimerGroupeCourant(false));
    EXPECT_TRUE(GroupeExiste(sansNom));
    EXPECT_FALSE(SupprimerGroupe(sansNom));
    // Made current again because the forced deletion works on the current group.
    ASSERT_TRUE(cadre::Chercher(TableGroupe, sansNom));
    EXPECT_TRUE(SupprimerGroupeCourant(true));
    // With the placeholder gone, its number reads as 0.
    EXPECT_EQ(GroupeSansNom(), 0u);
    // The check puts it back when it repairs.
    vok::test::MessagesEnregistres boite;
    // The check returns false when it finds a fault, even one it has just repaired.
    EXPECT_FALSE(VerifierTableGroupe(true, true));
    EXPECT_NE(GroupeSansNom(), 0u);
    // The literal is split because f and a are hexadecimal digits: joined, they would be read as
    // part of the \xA9 escape.
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"Il manque le Groupe par d\xC3\xA9" "faut"});
}

TEST_F(GroupesTest, UsesAnswerOnlyWhatIsAskedAndDeletionClearsInTheRegisteredOrder)
{
    const uint32_t g = Groupe("Latin");
    const uint32_t c = Classe("4A");
    std::vector<std::string> ordre;
    // Steps are registered out of sequence on purpose: publications comes first here but must run
    // last, so the rank decides and not the order of registration.
    for (const auto& [rang, nom] : std::vector<std::pair<int32_t, std::string>>{
             {RangSuppressionGroupe::Publications, "publications"},
             {RangSuppressionGroupe::Precisions, "precisions"},
             {RangSuppressionGroupe::RelationsCours, "cours"},
             {RangSuppressionGroupe::Modifications, "modifications"},
             {RangSuppressionGroupe::RelationMatiere, "matiere"}})
        cadre::InscrireEtapeSuppression(TableGroupe, rang, [&ordre, nom = nom](uint32_t) {
            // Appends a plus sign while component relations remain, which shows at what point of
            // the deletion they are removed.
            ordre.push_back(nom + (EstComposanteDUnGroupe(2, ClasseSansNom() + 1) || NombreDeRelationsGroupeComposante()
                                       ? "+"
                                       : ""));
        });
    // Components are left to the real relation; the other uses get probes that answer yes for odd
    // bits only.
    for (uint32_t bit = 1; bit <= 6; ++bit)
        if (bit != BitUtilisationGroupe::Composantes)
            cadre::InscrireSondeUtilisation(TableGroupe, bit, [bit](uint32_t) { return bit % 2 == 1; });
    ASSERT_TRUE(cadre::Chercher(TableGroupe, g));
    ASSERT_TRUE(CreerRelationGroupeComposante(g, c, 2));

    ASSERT_TRUE(cadre::Chercher(TableGroupe, g));
    EXPECT_EQ(UtilisationGroupeCourant(0), 0u);
    // Bits 1, 3 and 5 come from the probes, giving 0x02, 0x08 and 0x20, and 0x10 from the real
    // component. Bit 0 stays clear because the group is not the placeholder.
    EXPECT_EQ(UtilisationGroupeCourant(0x7F), 0x02u | 0x08u | 0x10u | 0x20u);
    EXPECT_EQ(UtilisationGroupeCourant(UtilisationGroupe::Composantes | UtilisationGroupe::SansNom), 0x10u);
    ASSERT_TRUE(ChercherGroupeSansNom());
    // The placeholder has no component, so only its own bit remains of the two asked.
    EXPECT_EQ(UtilisationGroupeCourant(UtilisationGroupe::SansNom | UtilisationGroupe::Composantes), 0x01u);

    ASSERT_TRUE(cadre::Chercher(TableGroupe, g));
    // Unforced deletion succeeds although uses were just reported: it clears them instead of
    // refusing.
    ASSERT_TRUE(SupprimerGroupeCourant(false));
    // The components go between the course relations and the modifications.
    EXPECT_EQ(ordre, (std::vector<std::string>{"precisions+", "matiere+", "cours+", "modifications", "publications"}));
    EXPECT_FALSE(GroupeExiste(g));
    EXPECT_EQ(NombreDeRelationsGroupeComposante(), 0u);
}

// Two classes in increasing record numbers, each with a division of the given contract (or none).
struct CasContrat {
    const char* nom;
    int premiere, seconde; // 0 no division, 1 the placeholder contract, 2 contract A, 3 contract "3"
    int duGroupe;          // same coding, 4 contract B
    // The answer of the check itself, that is whether the group's contract is acceptable for its
    // classes.
    bool attendu;
    // An index into the same list of contracts as the fields above.
    int contratAttendu;
};

TEST_F(GroupesTest, ContractExpectedFromTheClassesDivisions)
{
    const uint32_t sansCode = ContratSansCode(), a = Contrat("A"), b = Contrat("B"), trois = Contrat("3");
    // Indexed by the codes of the cases. Entry 0 is never given to a division, as code 0 means
    // that none is created.
    const uint32_t contrats[] = {0, sansCode, a, trois, b};
    // The order of the classes matters: a placeholder followed by A expects A, but A followed by a
    // placeholder expects the placeholder. A class without division, followed by one of contract
    // A, also ends on the placeholder. With contract 3 throughout, a group of contract B is
    // accepted, whereas a group without code is not.
    const CasContrat cas[] = {
        {"classe sans division", 0, 2, 2, false, 1},
        {"sans code puis A", 1, 2, 2, true, 2},
        {"A puis sans code", 2, 1, 2, false, 1},
        {"A et A, groupe B", 2, 2, 4, false, 2},
        {"tout en 3, groupe B", 3, 3, 4, true, 3},
        {"tout en 3, groupe sans code", 3, 3, 1, false, 3},
        {"A et A, groupe A", 2, 2, 2, true, 2},
    };
    int rang = 0;
    for (const CasContrat& c : cas) {
        SCOPED_TRACE(c.nom);
        ++rang;
        // The rank keeps names unique, since the groups and classes of earlier cases remain in the
        // base. The first class is created first and so gets the lower number.
        const uint32_t c1 = Classe("P" + std::to_string(rang)), c2 = Classe("S" + std::to_string(rang));
        if (c.premiere != 0)
            DonnerDivision(c1, "DP" + std::to_string(rang), contrats[c.premiere]);
        if (c.seconde != 0)
            DonnerDivision(c2, "DS" + std::to_string(rang), contrats[c.seconde]);
        const uint32_t g = Groupe("G" + std::to_string(rang));
        // The relations are added in the reverse order, so the result depends on the order of the
        // classes and not on that of the relations.
        ASSERT_TRUE(CreerRelationGroupeComposante(g, c2, 2));
        ASSERT_TRUE(CreerRelationGroupeComposante(g, c1, 2));
        ASSERT_TRUE(cadre::Chercher(TableGroupe, g));
        // Set after the relations, so the group holds exactly the contract of the case when it is
        // checked.
        ASSERT_TRUE(ModifierContratGroupeCourant(contrats[c.duGroupe]));
        uint32_t attendu = 0;
        EXPECT_EQ(ContratAttenduDuGroupeCourant(attendu), c.attendu);
        // The expected contract is filled in even when the check answers false.
        EXPECT_EQ(attendu, contrats[c.contratAttendu]);
        // True only when the check succeeds and contract 3 is the one expected.
        EXPECT_EQ(ContratAttenduEstCodeTrois(), c.attendu && c.contratAttendu == 3);
    }
}

TEST_F(GroupesTest, ContractsFollowTheComponentsOnlyInAPrivateSTSWebBase)
{
    const uint32_t a = Contrat("A");
    const uint32_t c = Classe("3A");
    DonnerDivision(c, "3A", a);
    const uint32_t g = Groupe("Grec");
    ASSERT_TRUE(cadre::Chercher(TableGroupe, g));
    ASSERT_TRUE(CreerRelationGroupeComposante(g, c, 2));
    // Outside a private STS-Web base, adding a component leaves the placeholder contract alone.
    EXPECT_EQ(ContratGroupe(g), ContratSansCode());
    // The relation is removed so that the same one can be created again once the base is private.
    ASSERT_TRUE(ChercherRelationGroupeComposante(g, c, 2));
    ASSERT_TRUE(SupprimerRelationGroupeComposanteCourante(false));

    PriveSTSWeb(true);
    ASSERT_TRUE(cadre::Chercher(TableGroupe, g));
    ASSERT_TRUE(CreerRelationGroupeComposante(g, c, 2));
    EXPECT_EQ(ContratGroupe(g), a);
    // A class of no division makes the group expect no contract.
    const uint32_t sans = Classe("3B");
    ASSERT_TRUE(CreerRelationGroupeComposante(g, sans, 2));
    EXPECT_EQ(ContratGroupe(g), ContratSansCode());
    ASSERT_TRUE(ChercherRelationGroupeComposante(g, sans, 2));
    // Removing the class without division makes the group take the contract of the remaining class
    // again.
    ASSERT_TRUE(SupprimerRelationGroupeComposanteCourante(false));
    EXPECT_EQ(ContratGroupe(g), a);

    // The class's new division brings its groups along.
    const uint32_t b = Contrat("B");
    DonnerDivision(c, "3A bis", b);
    EXPECT_EQ(ContratGroupe(g), b);

    // The conversion's repair of every group, and none outside private STS-Web bases.
    ASSERT_TRUE(cadre::Chercher(TableGroupe, g));
    // Writes an outdated contract directly into the record, because the normal paths would keep it
    // in step.
    Courant()->Contrat = a;
    ASSERT_TRUE(XiModifier(Courant()));
    PriveSTSWeb(false);
    // In a base that is not private the check succeeds and changes nothing, even with the outdated
    // contract.
    EXPECT_TRUE(VerifierContratsGroupes(true, false));
    EXPECT_EQ(ContratGroupe(g), a);
    PriveSTSWeb(true);
    vok::test::MessagesEnregistres boite;
    // Repairs and still returns false, as a fault was found. The second argument turns messages
    // off, so the box stays empty.
    EXPECT_FALSE(VerifierContratsGroupes(true, false));
    EXPECT_EQ(ContratGroupe(g), b);
    EXPECT_EQ(boite.Nombre(), 0u);
}

TEST_F(GroupesTest, CheckReportsLevelGEPGroupAndContractAndRepairs)
{
    const uint32_t a = Contrat("A");
    const uint32_t c = Classe("2A");
    DonnerDivision(c, "2A", a);
    const uint32_t niveau = Groupe("Niveau");
    const uint32_t gep = Groupe("GEP");
    const uint32_t contrat = Groupe("Contrat");
    ASSERT_TRUE(CreerRelationGroupeComposante(contrat, c, 2));
    // Changes a stored group without going through the modification calls, which refuse unknown
    // references. 777 is a number that no record has.
    auto reecrire = [](uint32_t g, auto changer) {
        ASSERT_TRUE(cadre::Chercher(TableGroupe, g));
        changer(*Courant());
        ASSERT_TRUE(XiModifier(Courant()));
    };
    reecrire(niveau, [](TGroupe& g) { g.Niveau = 777; });
    reecrire(gep, [](TGroupe& g) {
        g.GroupeGEP = 777;
        // The copied name is filled too, so the repair must clear it together with the reference.
        cadre::PoserTexte(&g, offsetof(TGroupe, NomGroupeGEP), 17, "Ancien");
    });
    // An unknown contract that the components disagree with too.
    reecrire(contrat, [](TGroupe& g) { g.Contrat = 777; });

    vok::test::MessagesEnregistres boite;
    // Reports without repairing. The third group gives two messages, one for the unknown contract
    // and one for its disagreement with the components.
    EXPECT_FALSE(VerifierTableGroupe(false, true));
    const std::vector<std::string> attendus = {
        "NumeroNiveau incorrect pour le groupe Groupe : Nom = 'Niveau';",
        "NumeroGroupeGEP incorrect pour le groupe Groupe : Nom = 'GEP';",
        "NumeroContrat incorrect pour le groupe Groupe : Nom = 'Contrat';",
        "NumeroContrat incorrect vis \xC3\xA0 vis des composants du groupe Groupe : Nom = 'Contrat';",
    };
    EXPECT_EQ(boite.Textes(), attendus);
    // Emptied so that the final count covers only the silent repair and the second check.
    boite.Effacer();
    // The opposite mode: repairs without a message, and still returns false.
    EXPECT_FALSE(VerifierTableGroupe(true, false));
    EXPECT_EQ(NiveauGroupe(niveau), 0u);
    EXPECT_EQ(GroupeGEPDuGroupe(gep), 0u);
    ASSERT_TRUE(cadre::Chercher(TableGroupe, gep));
    EXPECT_EQ(NomGroupeGEPGroupeCourant(), "");
    // The repaired contract comes from the division of the class, not from the placeholder.
    EXPECT_EQ(ContratGroupe(contrat), a);
    // A second check that finds nothing proves that one repair pass is enough.
    EXPECT_TRUE(VerifierTableGroupe(false, true));
    EXPECT_EQ(boite.Nombre(), 0u);
}

TEST_F(GroupesTest, LevelOfTheClassesIsTheHighestAndOneWithoutClasses)
{
    const uint32_t g = Groupe("Options");
    ASSERT_TRUE(cadre::Chercher(TableGroupe, g));
    // The group has no class yet, so the answer is level 1 and not 0.
    EXPECT_EQ(NiveauDesClassesDuGroupe(), 1u);
    const uint32_t c6 = Classe("6A"), c3 = Classe("3A");
    ASSERT_TRUE(CreerRelationGroupeComposante(g, c6, 2));
    ASSERT_TRUE(CreerRelationGroupeComposante(g, c3, 2));
    ASSERT_TRUE(cadre::Chercher(TableGroupe, g));
    // Taken from the classes themselves, so the test does not depend on the numbering of the
    // levels.
    const uint32_t plusHaut = std::max(NiveauClasse(c6), NiveauClasse(c3));
    EXPECT_EQ(NiveauDesClassesDuGroupe(), plusHaut);
    // The computation alone stores nothing; this call writes the result into the group.
    ASSERT_TRUE(AffecterNiveauDesClassesAuGroupeCourant());
    EXPECT_EQ(NiveauGroupe(g), plusHaut);
    // A level deleted leaves its groups without one.
    ASSERT_TRUE(CreerNiveau("CAP"));
    const uint32_t cap = Numero(TableNiveau);
    ASSERT_TRUE(cadre::Chercher(TableGroupe, g));
    ASSERT_TRUE(ModifierNiveauGroupeCourant(cap));
    ASSERT_TRUE(cadre::Chercher(TableNiveau, cap));
    // Returns the bit that was asked for when at least one group uses the level.
    EXPECT_EQ(NiveauCourantUtilise(UtilisationNiveau::Groupes), UtilisationNiveau::Groupes);
    // Goes through although the level is in use, and the group falls back to 0.
    ASSERT_TRUE(SupprimerNiveauCourant(false));
    EXPECT_EQ(NiveauGroupe(g), 0u);
}

TEST_F(GroupesTest, MergeTranslatesReferencesMarksCopiesAndMatchesByName)
{
    // A second slot holds the source base. The guard in the block below makes it current only
    // until the block ends.
    const int32_t autre = Slot + 1;
    const uint32_t a = Contrat("A");
    Groupe("Latin");
    uint32_t contratSource = 0, gepSource = 0;
    {
        BaseCouranteGuard base(autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        // Created first so that A gets a different number in the two bases; a contract copied
        // without translation would then be noticed.
        ASSERT_TRUE(CreerContrat("Z"));
        ASSERT_TRUE(CreerContrat("A"));
        contratSource = Numero(TableContrat);
        ASSERT_TRUE(CreerGroupeGEP(EtablissementParDefaut(), "G"));
        gepSource = Numero(TableGroupeGEP);
        // LATIN differs from the target's Latin by case alone, which makes it the group to match
        // rather than copy.
        for (const char* nom : {"Grec", "LATIN", "Chorale"}) {
            ASSERT_TRUE(CreerGroupe(nom));
            ASSERT_TRUE(ModifierContratGroupeCourant(contratSource));
            ASSERT_TRUE(ModifierGroupeGEPGroupeCourant(gepSource));
        }
    }
    // Runs one merge pass with new translations. Only the contract is translated and the GEP group
    // never is, which is what separates the two passes. The results of an earlier pass are
    // discarded at each call.
    auto fusionner = [&](uint8_t phase) {
        DetruireTranslations();
        InitialiserTranslations();
        AjouterTranslation(ContexteTable("CONTRAT"), contratSource, a);
        TypeTransfertBases transfert{autre, Slot, phase, 1, nullptr, 0};
        TNetXi& source = *BasesOuvertes()[autre]->ChercherTable("GROUPE");
        ASSERT_TRUE(cadre::Fusionner(TableGroupe, source, *BaseCourante()->ChercherTable("GROUPE"), transfert));
    };
    // Pass 3 leaves out the groups of an untranslated GEP group.
    fusionner(3);
    // Still the placeholder and Latin: each source group refers to the untranslated GEP group and
    // is left out.
    EXPECT_EQ(NombreDeGroupes(), 2u);
    fusionner(1);
    // Pass 1 adds Grec and Chorale, while LATIN finds its counterpart and is not copied.
    EXPECT_EQ(NombreDeGroupes(), 4u);
    ASSERT_TRUE(ChercherGroupeDeNom("Grec"));
    // Copied groups are marked as extracted. Their untranslated GEP reference becomes 0, and the
    // contract takes its number in this base.
    EXPECT_EQ(V(Courant()->EstExtrait), 1);
    EXPECT_EQ(V(Courant()->GroupeGEP), 0u);
    EXPECT_EQ(V(Courant()->Contrat), a);
    // The source's LATIN is our Latin.
    uint32_t latin = 3;
    // Replaces the source's record number with the one in this base, using the translation that
    // the merge recorded for the matched name.
    ASSERT_TRUE(AppliquerTranslation(latin, ContexteTable("GROUPE")));
    EXPECT_EQ(NomGroupe(latin), "Latin");
    // Extracted groups come first in index 4.
    EXPECT_EQ(NomGroupe(cadre::NumerosDansIndex(TableGroupe, 4).front()), "Chorale");
    // The translations are shared state and are dropped so that nothing carries over to a later
    // test.
    DetruireTranslations();
}

TEST_F(GroupesTest, DumpOfElevenFields)
{
    ASSERT_TRUE(CreerGroupeGEP(EtablissementParDefaut(), "GEP"));
    const uint32_t gep = Numero(TableGroupeGEP);
    const uint32_t g = Groupe("5 Espagnol");
    ASSERT_TRUE(ModifierGroupeGEPGroupeCourant(gep));
    const uint32_t niveau = NiveauGroupe(g);
    // One text for each bit of the mask, in bit order. A headcount of 0 is shown as a dash, and
    // the GEP name was filled by setting the reference.
    const std::string attendus[] = {
        "N\xC2\xB0" + std::to_string(g) + ";",
        "Position =        0;",
        "Ident = " + std::to_string(IdentGroupe(g)) + ";",
        "Nom = '5 Espagnol';",
        "Effectif = -;",
        "QuotiteService = Faux;",
        "Niveau = " + std::to_string(niveau) + ";",
        "GroupeGEP = " + std::to_string(gep) + ";",
        "NomGroupeGEP = 'GEP';",
        "EstExtrait = faux;",
        "Contrat = " + std::to_string(ContratSansCode()) + ";",
    };
    // A single bit at a time, so that a field printed under the wrong bit is caught.
    for (uint64_t champ = 0; champ < 11; ++champ)
        EXPECT_EQ(TracerGroupe(g, uint64_t(1) << champ), "Groupe : " + attendus[champ]);
    // The last argument shows references as identifiers in place of record numbers.
    EXPECT_EQ(TracerGroupe(g, uint64_t(1) << 6, "", false, true), "Groupe : Niveau = " +
                                                                       std::to_string(IdentNiveau(niveau)) + ";");
    // The fourth argument also appends the trace of the GEP group referred to, on a new line and
    // with its own indentation.
    EXPECT_EQ(TracerGroupe(g, uint64_t(1) << 7, "", true), "Groupe : GroupeGEP = " + std::to_string(gep) + ";\r\n" +
                                                               TracerGroupeGEP(gep, uint64_t(1) << 3, "", 2));
    // An unknown number gives a message instead of fields. The literal is split because the digits
    // would otherwise extend the \xB0 escape.
    EXPECT_EQ(TracerGroupe(9999, 8), "Groupe N\xC2\xB0" "9999 inconnu");
}

TEST_F(GroupesTest, OldFormatReferencesAreTranslatedAfterReading)
{
    const uint32_t g = Groupe("Latin");
    ASSERT_TRUE(cadre::Chercher(TableGroupe, g));
    // Stores numbers as an old base would hold them, written directly because they need not exist
    // in this base.
    Courant()->Niveau = 2;
    Courant()->GroupeGEP = 5;
    ASSERT_TRUE(XiModifier(Courant()));
    const uint32_t niveau = NiveauParDefautDeNom("3");
    InitialiserTranslations();
    // Only the level has a translation; the GEP number 5 has none.
    AjouterTranslation(ContexteTable("NIVEAU"), 2, niveau);
    RetraduireReferencesGroupes();
    EXPECT_EQ(NiveauGroupe(g), niveau);
    // A reference without translation is cleared, so the group does not keep a number from the old
    // base.
    EXPECT_EQ(GroupeGEPDuGroupe(g), 0u);
    DetruireTranslations();
}

} // namespace test_groupes
