#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace test_parties_de_classe {

template <class T>
T V(T v)
{
    return v;
}

// A class table as its unit will answer: class n has Ident 100 + n and name "C<n>"; class 1 is the
// placeholder.
struct ClassesDeTest {
    std::set<uint32_t> classes{1, 5, 6};
    TInstallationCrochet<CrochetsClassesDesPartitions> installation{
        CrochetsDesClassesDesPartitions(), CrochetsClassesDesPartitions{
                                               [this](uint32_t ident) { return classes.count(ident - 100) ? ident - 100 : 0u; },
                                               [this](uint32_t n) { return classes.count(n) ? n + 100 : 0u; },
                                               [] { return 1u; },
                                               [](uint32_t n) { return "C" + std::to_string(n); },
                                               [](uint32_t n, int32_t indentation) {
                                                   return std::string(size_t(indentation), ' ') + "Classe : Nom = 'C" +
                                                          std::to_string(n) + "';";
                                               },
                                           }};
};

class PartiesDeClasseTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 26;
    PartiesDeClasseTest()
        : TablesDeTest(Slot, {&TablePartition, &TablePartieDeClasse, &TableRelationPartiesDeClasse})
    {
    }
    void SetUp() override
    {
        TablesDeTest::SetUp();
        // The placeholder part needs the class placeholder, which the hooks only give now.
        CreerPartiesDeClasseParDefaut();
    }
    void TearDown() override
    {
        TablesDeTest::TearDown();
        InscrireCascadesPartiesDeClasse();
        InscrireCascadesRelationsPartiesDeClasse();
    }

    static uint32_t Partition(std::string_view nom, uint32_t classe, uint8_t generation = 0)
    {
        if (!CreerPartition(nom, classe, generation))
            return 0;
        return XiNumeroCourant(cadre::Handle(TablePartition));
    }
    static uint32_t Partie(std::string_view nom, uint32_t classe, uint32_t partition, bool forcer = false)
    {
        if (!CreerPartieDeClasse(nom, classe, partition, forcer))
            return 0;
        return XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    }
    static std::vector<std::string> NomsParties(uint32_t partition)
    {
        std::vector<std::string> noms;
        for (uint32_t n : PartiesDePartition(partition))
            noms.push_back(NomPartie(n, 0));
        return noms;
    }
    static std::vector<uint8_t> Fiche(size_t taille, std::initializer_list<std::pair<size_t, uint32_t>> mots,
                                      std::initializer_list<std::pair<size_t, std::string>> textes)
    {
        std::vector<uint8_t> f(taille, 0);
        for (const auto& [position, valeur] : mots)
            octets::PutU32(&f[position], valeur);
        for (const auto& [position, texte] : textes) {
            f[position] = uint8_t(texte.size());
            std::memcpy(&f[position + 1], texte.data(), texte.size());
        }
        return f;
    }

    ClassesDeTest classes;
};

TEST_F(PartiesDeClasseTest, PartitionLayoutAndItsReadersByVersion)
{
    const uint32_t p = Partition("Demi", 5, 2);
    ASSERT_NE(p, 0u);
    cadre::Article<TPartition>(TablePartition)->CouleurParties = 0x00FFFF80;
    ASSERT_TRUE(XiModifier(cadre::Handle(TablePartition)));
    std::vector<uint8_t> attendu = Fiche(32, {{0, IdentPartition(p)}, {20, 105}, {24, 0x00FFFF80}}, {{4, "Demi"}});
    attendu[28] = 2;
    std::vector<uint8_t> o(32, 0);
    cadre::EcrireArticle(TablePartition, *cadre::Etat(TablePartition), cadre::Handle(TablePartition), o.data());
    EXPECT_EQ(o, attendu);

    // Before 13 the generation byte was a flag.
    std::vector<uint8_t> fichier = attendu;
    fichier[28] = 7;
    struct Cas {
        uint32_t majeure;
        uint8_t generation;
    };
    for (const Cas& c : {Cas{12, 1}, Cas{13, 7}}) {
        TypeVersion v = EnteteBaseCourante;
        v.Majeure = c.majeure;
        TPartition lu{};
        ASSERT_TRUE(cadre::LireArticle(TablePartition, *cadre::Etat(TablePartition),
                                       cadre::DispositionPourVersion(TablePartition, v), fichier.data(), &lu, 0));
        EXPECT_EQ(V(lu.CreeParRepartition), c.generation);
        EXPECT_EQ(V(lu.Classe), 5u);
        EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TPartition, Nom), 13), "Demi");
    }
    // An unknown class leaves the partition out.
    octets::PutU32(&fichier[20], 177);
    TPartition lu{};
    EXPECT_FALSE(cadre::LireArticle(TablePartition, *cadre::Etat(TablePartition), cadre::DispositionCourante(TablePartition),
                                    fichier.data(), &lu, 0));
}

TEST_F(PartiesDeClasseTest, PartLayoutsReadersAndTheRecordsTheyLeaveOut)
{
    ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
    const uint32_t matiere = XiNumeroCourant(cadre::Handle(TableMatiere));
    const uint32_t p = Partition("Groupes", 5);
    const uint32_t a = Partie("G1", 5, p);
    ASSERT_NE(a, 0u);
    ASSERT_TRUE(ModifierEffectifPartieDeClasseCourante(14));
    ASSERT_TRUE(ModifierHorsEnseignementPartieDeClasseCourante(true));
    ASSERT_TRUE(ModifierNomDivisionGEPPartieDeClasseCourante("3A G1"));
    ASSERT_TRUE(ModifierGenerationAutomatiquePartieDeClasseCourante(1, matiere));
    EXPECT_FALSE(ModifierGenerationAutomatiquePartieDeClasseCourante(1, 999));

    std::vector<uint8_t> attendu = Fiche(68,
                                         {{0, IdentPartieDeClasse(a)},
                                          {24, 14},
                                          {32, 105},
                                          {36, IdentPartition(p)},
                                          {64, IdentMatiere(matiere)}},
                                         {{4, "G1"}, {44, "3A G1"}});
    attendu[28] = 1;
    attendu[61] = 1;
    std::vector<uint8_t> o(68, 0);
    cadre::EcrireArticle(TablePartieDeClasse, *cadre::Etat(TablePartieDeClasse), cadre::Handle(TablePartieDeClasse),
                         o.data());
    EXPECT_EQ(o, attendu);

    cadre::EtatTable& e = *cadre::Etat(TablePartieDeClasse);
    TypeVersion v12 = EnteteBaseCourante;
    v12.Majeure = 12;
    const cadre::Disposition& avant13 = cadre::DispositionPourVersion(TablePartieDeClasse, v12);
    ASSERT_EQ(avant13.taille, 64u);
    ASSERT_EQ(cadre::DispositionCourante(TablePartieDeClasse).taille, 68u);
    // A 64-byte record: no generation, whatever follows it.
    TPartieDeClasse lu{};
    lu.EtatCours = 2;
    ASSERT_TRUE(cadre::LireArticle(TablePartieDeClasse, e, avant13, attendu.data(), &lu, 0));
    EXPECT_EQ(V(lu.GenerationAutomatique), 0);
    EXPECT_EQ(V(lu.ValeurGeneration), 0u);
    EXPECT_EQ(V(lu.EtatCours), 0);
    EXPECT_EQ(V(lu.Effectif), 14);
    EXPECT_EQ(V(lu.Partition), p);
    EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TPartieDeClasse, NomDivisionGEP), 17), "3A G1");
    ASSERT_TRUE(cadre::LireArticle(TablePartieDeClasse, e, cadre::DispositionCourante(TablePartieDeClasse),
                                   attendu.data(), &lu, 0));
    EXPECT_EQ(V(lu.GenerationAutomatique), 1);
    EXPECT_EQ(V(lu.ValeurGeneration), matiere);

    // Left out: an unknown class, partition, GEP division, or subject of a kind-1 part.
    struct Cas {
        size_t position;
        uint32_t valeur;
    };
    for (const Cas& c : {Cas{32, 177}, Cas{36, 9999}, Cas{40, 9999}, Cas{64, 9999}}) {
        SCOPED_TRACE(c.position);
        std::vector<uint8_t> f = attendu;
        octets::PutU32(&f[c.position], c.valeur);
        EXPECT_FALSE(cadre::LireArticle(TablePartieDeClasse, e, cadre::DispositionCourante(TablePartieDeClasse),
                                        f.data(), &lu, 0));
    }
    // Another kind keeps its value as it stands.
    std::vector<uint8_t> f = attendu;
    f[61] = 2;
    octets::PutU32(&f[64], 2);
    ASSERT_TRUE(
        cadre::LireArticle(TablePartieDeClasse, e, cadre::DispositionCourante(TablePartieDeClasse), f.data(), &lu, 0));
    EXPECT_EQ(V(lu.ValeurGeneration), 2u);
}

TEST_F(PartiesDeClasseTest, LinkLayoutAndTheManualFlagOfOlderBases)
{
    const uint32_t p1 = Partition("A", 5), p2 = Partition("B", 5);
    const uint32_t a = Partie("A1", 5, p1), b = Partie("B1", 5, p2);
    ASSERT_TRUE(ChercherRelationPartiesDeClasse(a, b));
    ASSERT_TRUE(ModifierObligatoireRelationCourante(true));
    std::vector<uint8_t> attendu =
        Fiche(16, {{0, cadre::IdentDe(TableRelationPartiesDeClasse, XiNumeroCourant(cadre::Handle(TableRelationPartiesDeClasse)))},
                   {4, IdentPartieDeClasse(a)},
                   {8, IdentPartieDeClasse(b)}},
              {});
    attendu[12] = 1;
    attendu[13] = 1;
    std::vector<uint8_t> o(16, 0);
    cadre::EcrireArticle(TableRelationPartiesDeClasse, *cadre::Etat(TableRelationPartiesDeClasse),
                         cadre::Handle(TableRelationPartiesDeClasse), o.data());
    EXPECT_EQ(o, attendu);

    cadre::EtatTable& e = *cadre::Etat(TableRelationPartiesDeClasse);
    for (uint32_t majeure : {12u, 13u}) {
        TypeVersion v = EnteteBaseCourante;
        v.Majeure = majeure;
        TRelationPartiesDeClasse lu{};
        ASSERT_TRUE(cadre::LireArticle(TableRelationPartiesDeClasse, e,
                                       cadre::DispositionPourVersion(TableRelationPartiesDeClasse, v), attendu.data(),
                                       &lu, 0));
        EXPECT_EQ(V(lu.Obligatoire), 1);
        EXPECT_EQ(V(lu.CreationManuelle), majeure == 13 ? 1 : 0);
        EXPECT_EQ(V(lu.Partie2), b);
    }
    std::vector<uint8_t> f = attendu;
    octets::PutU32(&f[8], 9999);
    TRelationPartiesDeClasse lu{};
    EXPECT_FALSE(cadre::LireArticle(TableRelationPartiesDeClasse, e, cadre::DispositionCourante(TableRelationPartiesDeClasse),
                                    f.data(), &lu, 0));
}

TEST(Nommage, DesambiguiserByCases)
{
    struct Cas {
        std::string base;
        uint32_t numero;
        bool numerique;
        size_t maximum;
        std::string nom;
        std::string baseApres;
    };
    const Cas cas[] = {
        {"Abc", 1, true, 12, "Abc_1", "Abc_"},
        {"Abc_", 2, true, 12, "Abc_2", "Abc_"},
        {"ABCDEFGHIJKL", 1, true, 12, "ABCDEFGHIJK1", "ABCDEFGHIJKL_"},
        {"ABCDEFGHIJKL", 10, true, 12, "ABCDEFGHIJ10", "ABCDEFGHIJKL"},
        {"B", 1, false, 16, "B_A", "B_"},
        {"B", 2, false, 16, "BB", "B"},
        {"B", 26, false, 16, "BZ", "B"},
        {"B", 62, false, 16, "B~", "B"},
        // Past '~' a letter would be DEL or a control character: the number is used.
        {"B", 63, false, 16, "B63", "B"},
        {"B", 200, false, 16, "B200", "B"},
        {"éèàùçÉÈÀÙÇôû", 1, true, 12, "éèàùçÉÈÀÙÇô1", "éèàùçÉÈÀÙÇôû_"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.base + " " + std::to_string(c.numero));
        std::string base = c.base;
        EXPECT_EQ(Desambiguiser(base, c.numero, c.numerique, c.maximum), c.nom);
        EXPECT_EQ(base, c.baseApres);
    }
    std::string base = "A";
    try {
        Desambiguiser(base, 1000, true, 3);
        ADD_FAILURE() << "pas d'exception";
    } catch (const ENommageRessource& e) {
        EXPECT_STREQ(e.what(), "Pas assez de place pour désambiguïser un nom");
    }
}

TEST_F(PartiesDeClasseTest, NamedPartsAndPartitionsAndTheirRepeatedFailures)
{
    const uint32_t p = Partition("Options", 5);
    struct Cas {
        std::string motif;
        std::vector<std::string> noms;
    };
    const Cas cas[] = {
        {"B#", {"B1", "B2"}},
        {"L&", {"LA", "LB"}},
        {"", {"_1", "_2"}},
        {"N", {"N", "N_1"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.motif);
        for (const std::string& attendu : c.noms) {
            CreerPartieNommee(c.motif, p);
            EXPECT_EQ(NomPartieCourante(0), attendu);
        }
    }
    EXPECT_EQ(CreerPartitionNommee("Options", 5, 0), 1u);
    EXPECT_EQ(NomPartitionCourante(), "Options_1");

    // A class that refuses every attempt: the 1000th failure raises.
    classes.classes.erase(6);
    try {
        CreerPartitionNommee("X", 6, 0);
        ADD_FAILURE() << "pas d'exception";
    } catch (const ENommageRessource& e) {
        EXPECT_STREQ(e.what(), "Impossibilite répétée de créer des partitions");
    }
    classes.classes.insert(6);
    const uint32_t autre = Partition("Autre", 6);
    classes.classes.erase(6);
    try {
        CreerPartieNommee("X", autre);
        ADD_FAILURE() << "pas d'exception";
    } catch (const ENommageRessource& e) {
        EXPECT_STREQ(e.what(), "Impossibilite répétée de créer des parties");
    }
}

TEST_F(PartiesDeClasseTest, AutomaticPartitionsTakeTheBaseNamesOnce)
{
    auto& noms = InfosBase().NommageParties;
    noms[1] = "B#";
    noms[6] = "Dédoublement";
    const uint32_t p = PartitionAutomatiqueDeClasse(5, 2);
    ASSERT_NE(p, 0u);
    EXPECT_EQ(NomPartition(p), "Dédoublement");
    EXPECT_EQ(NomsParties(p), (std::vector<std::string>{"B1", "B2"}));
    for (uint32_t partie : PartiesDePartition(p))
        EXPECT_EQ(GenerationAutomatiquePartie(partie), 2);
    EXPECT_EQ(ValeurGenerationPartie(PartiesDePartition(p)[1]), 2u);
    EXPECT_EQ(PartitionAutomatiqueDeClasse(5, 2), p);
    EXPECT_EQ(NombreDePartitions(), 1u);
    EXPECT_EQ(PartitionAutomatiqueDeClasse(5, 1), 0u);

    noms[1] = "B&";
    const uint32_t q = PartitionAutomatiqueDeClasse(6, 2);
    EXPECT_EQ(NomsParties(q), (std::vector<std::string>{"BA", "BB"}));

    // Reserved names, case ignored; a base's splitting partition of two parts becomes automatic, any
    // other reserved name is freed.
    EXPECT_EQ(GenreDeNomReserve("DÉDOUBLEMENT"), 0); // only ASCII letters fold
    EXPECT_EQ(GenreDeNomReserve("dédoublement"), 2);
    EXPECT_EQ(GenreDeNomReserve("Autre"), 0);
    ASSERT_TRUE(ChercherPartitionDIdent(IdentPartition(q)));
    ASSERT_TRUE(ModifierGenerationPartitionCourante(0));
    classes.classes.insert(7);
    const uint32_t seule = Partition("dédoublement", 7);
    ASSERT_TRUE(ChercherPartitionDIdent(IdentPartition(p)));
    ASSERT_TRUE(ModifierGenerationPartitionCourante(0));
    Partie("X", 7, seule);
    // p (two parts) and q keep their name and become splitting partitions; the one-part one is renamed.
    LibererNomsReservesDesPartitions();
    EXPECT_EQ(GenerationPartition(p), 2);
    EXPECT_EQ(GenerationPartition(q), 2);
    // Twelve characters already: the eleven first and the number.
    EXPECT_EQ(NomPartition(seule), "dédoublemen1");
}

TEST_F(PartiesDeClasseTest, CreatingPartsLinksThemAcrossPartitionsAndRecolours)
{
    const uint32_t demi = Partition("Demi", 5), langues = Partition("Langues", 5), vide = Partition("Vide", 5);
    const uint32_t autreClasse = Partition("Demi", 6);
    EXPECT_EQ(Partition("DEMI", 5), 0u); // a name of the class, case ignored

    // Refusals without force; with force the part is made as given.
    EXPECT_EQ(Partie("X", 1, demi), 0u);
    EXPECT_EQ(Partie("X", 7, demi), 0u);
    EXPECT_EQ(Partie("X", 5, 999), 0u);
    EXPECT_EQ(Partie("X", 5, autreClasse), 0u);
    const uint32_t forcee = Partie("X", 5, autreClasse, true);
    EXPECT_NE(forcee, 0u);

    const uint32_t d1 = Partie("D1", 5, demi);
    EXPECT_EQ(CouleurPartiesPartition(demi), 0x00FFFF80u);
    const uint32_t d2 = Partie("D2", 5, demi);
    EXPECT_EQ(Partie("d2", 5, demi), 0u);
    EXPECT_FALSE(PartiesDeClasseLiees(d1, d2));
    const uint32_t l1 = Partie("L1", 5, langues);
    EXPECT_EQ(CouleurPartiesPartition(langues), 0x00800080u);
    EXPECT_EQ(CouleurPartiesPartition(vide), 0u);
    for (uint32_t d : {d1, d2}) {
        for (auto [x, y] : {std::pair{d, l1}, std::pair{l1, d}}) {
            ASSERT_TRUE(ChercherRelationPartiesDeClasse(x, y));
            const auto* r = cadre::Article<TRelationPartiesDeClasse>(TableRelationPartiesDeClasse);
            EXPECT_EQ(V(r->Obligatoire), 0);
            EXPECT_EQ(V(r->CreationManuelle), 1);
        }
    }
    // The forced part (of class 5, in a partition of class 6) is linked too, both ways.
    EXPECT_EQ(NombreDeRelationsPartiesDeClasse(), 10u);
    EXPECT_TRUE(PartiesDeClasseLiees(forcee, d1));

    ASSERT_TRUE(ChercherPartitionDIdent(IdentPartition(demi)));
    EXPECT_EQ(CouleurPartiesPartitionCouranteEnTexte(), "$00FFFF80");
    EXPECT_EQ(GenerationPartitionCouranteEnTexte(), "Manuelle");
    ASSERT_TRUE(ChercherPartitionDIdent(IdentPartition(langues)));
    EXPECT_EQ(CouleurPartiesPartitionCouranteEnTexte(), "clPurple");

    // A third partition with parts, named first: the colours follow the name order again.
    const uint32_t a = Partition("Atelier", 5);
    const uint32_t a1 = Partie("A1", 5, a);
    EXPECT_EQ(CouleurPartiesPartition(a), 0x00FFFF80u);
    EXPECT_EQ(CouleurPartiesPartition(demi), 0x00800080u);
    EXPECT_EQ(CouleurPartiesPartition(langues), 0x00FFFF80u);

    // Deleting the only part of a partition recolours; its links go with it.
    ASSERT_TRUE(cadre::Chercher(TablePartieDeClasse, l1));
    EXPECT_NE(UtilisationPartieDeClasseCourante(0x3FF) & UtilisationPartieDeClasse::Liens, 0);
    ASSERT_TRUE(SupprimerPartieDeClasseCourante(false, false));
    EXPECT_FALSE(PartiesDeClasseLiees(d1, l1));
    EXPECT_FALSE(PartiesDeClasseLiees(l1, d2));
    EXPECT_EQ(CouleurPartiesPartition(demi), 0x00800080u);
    ASSERT_TRUE(cadre::Chercher(TablePartieDeClasse, a1));
    ASSERT_TRUE(SupprimerPartieDeClasseCourante(false, false));
    EXPECT_EQ(CouleurPartiesPartition(demi), 0x00FFFF80u);
    // Deleting one part of two does not.
    ASSERT_TRUE(cadre::Chercher(TablePartition, demi));
    cadre::Article<TPartition>(TablePartition)->CouleurParties = 0x123456;
    ASSERT_TRUE(XiModifier(cadre::Handle(TablePartition)));
    ASSERT_TRUE(cadre::Chercher(TablePartieDeClasse, d2));
    ASSERT_TRUE(SupprimerPartieDeClasseCourante(false, false));
    EXPECT_EQ(CouleurPartiesPartition(demi), 0x123456u);
    // Deleting a partition deletes its parts.
    ASSERT_TRUE(cadre::Supprimer(TablePartition, demi, false));
    EXPECT_FALSE(PartieDeClasseExiste(d1));
}

TEST_F(PartiesDeClasseTest, PlaceholderRefusalsAndTheGEPDivision)
{
    const uint32_t sansNom = PartieDeClasseSansNom();
    ASSERT_NE(sansNom, 0u);
    ASSERT_TRUE(cadre::Chercher(TablePartieDeClasse, sansNom));
    EXPECT_TRUE(EstPartieDeClasseSansNomCourante());
    EXPECT_FALSE(ModifierNomPartieDeClasseCourante("X"));
    EXPECT_FALSE(ModifierEffectifPartieDeClasseCourante(3));
    EXPECT_FALSE(ModifierHorsEnseignementPartieDeClasseCourante(true));
    EXPECT_FALSE(ModifierNomDivisionGEPPartieDeClasseCourante("X"));
    EXPECT_TRUE(ModifierGenerationAutomatiquePartieDeClasseCourante(5, 0));
    EXPECT_TRUE(ModifierDivisionGEPPartieDeClasseCourante(0));
    EXPECT_FALSE(SupprimerPartieDeClasseCourante(false, false));
    EXPECT_FALSE(CreerRelationPartiesDeClasse(sansNom, sansNom, false));
    // The defaults again make nothing more.
    CreerPartiesDeClasseParDefaut();
    EXPECT_EQ(NombreDePartiesDeClasse(), 1u);
    EXPECT_TRUE(VerifierTablePartieDeClasse(false, false));
    // A part whose class went is deleted by the repairing check; the placeholder stays.
    const uint32_t orpheline = Partie("O", 6, Partition("Q", 6));
    ASSERT_NE(orpheline, 0u);
    classes.classes.erase(6);
    EXPECT_FALSE(VerifierTablePartieDeClasse(true, false));
    EXPECT_FALSE(cadre::Chercher(TablePartieDeClasse, orpheline));
    EXPECT_TRUE(cadre::Chercher(TablePartieDeClasse, sansNom));
    classes.classes.insert(6);

    InitialiserDivisionGEPCourante();
    FixerNomDivisionGEPCourante("3A");
    ASSERT_TRUE(AjouterDivisionGEPCourante());
    const uint32_t division = XiNumeroCourant(cadre::Handle(TableDivisionGEP));
    ASSERT_TRUE(ModifierEffectifDivisionGEPCourante(28));

    const uint32_t p = Partition("P", 5);
    const uint32_t a = Partie("A", 5, p), b = Partie("B", 5, p);
    ASSERT_TRUE(cadre::Chercher(TablePartieDeClasse, a));
    ASSERT_TRUE(ModifierEffectifPartieDeClasseCourante(12));
    ASSERT_TRUE(ModifierDivisionGEPPartieDeClasseCourante(division));
    EXPECT_EQ(TexteEffectifPartieCourante(), "12");
    EXPECT_EQ(NomDivisionGEPPartieCourante(), "3A");
    EXPECT_FALSE(ModifierDivisionGEPPartieDeClasseCourante(999));
    ASSERT_TRUE(cadre::Chercher(TablePartieDeClasse, b));
    EXPECT_EQ(TexteEffectifPartieCourante(), "-");
    ASSERT_TRUE(ModifierDivisionGEPPartieDeClasseCourante(division));
    EXPECT_EQ(TexteEffectifPartieCourante(), "28");
    ASSERT_TRUE(ModifierDivisionGEPPartieDeClasseCourante(0));
    EXPECT_EQ(NomDivisionGEPPartieCourante(), "");
    EXPECT_EQ(TexteEffectifPartieCourante(), "28");

    struct Forme {
        int32_t forme;
        std::string texte;
    };
    for (const Forme& f : {Forme{0, "B"}, Forme{1, "<P> B"}, Forme{2, "<C5> B"}, Forme{3, "<C5> <P> B"}, Forme{4, ""}})
        EXPECT_EQ(NomPartieCourante(f.forme), f.texte);
    // A part of a generated partition reports it.
    EXPECT_EQ(UtilisationPartieDeClasseCourante(UtilisationPartieDeClasse::PartitionAutomatique), 0);
    ASSERT_TRUE(ChercherPartitionDIdent(IdentPartition(p)));
    ASSERT_TRUE(ModifierGenerationPartitionCourante(3));
    ASSERT_TRUE(cadre::Chercher(TablePartieDeClasse, b));
    EXPECT_EQ(UtilisationPartieDeClasseCourante(UtilisationPartieDeClasse::PartitionAutomatique),
              UtilisationPartieDeClasse::PartitionAutomatique);
}

TEST_F(PartiesDeClasseTest, LinkingUnlinkingAndTheReciprocityCheck)
{
    vok::test::MessagesEnregistres messages;
    const uint32_t p1 = Partition("A", 5), p2 = Partition("B", 5);
    const uint32_t a = Partie("A1", 5, p1);
    const uint32_t b = Partie("B1", 5, p2);
    ASSERT_TRUE(DelierPartiesDeClasse(a, b));
    EXPECT_FALSE(DelierPartiesDeClasse(a, b));
    ASSERT_TRUE(CreerRelationPartiesDeClasse(a, b, true));
    EXPECT_FALSE(CreerRelationPartiesDeClasse(a, b, true));
    // One way only: linking makes the missing one; unlinking takes the one left.
    EXPECT_TRUE(LierPartiesDeClasse(a, b, false));
    EXPECT_FALSE(LierPartiesDeClasse(a, b, false));
    EXPECT_TRUE(PartiesDeClasseLiees(b, a));
    ASSERT_TRUE(ChercherRelationPartiesDeClasse(b, a));
    ASSERT_TRUE(SupprimerRelationPartiesDeClasseCourante(false));
    EXPECT_TRUE(DelierPartiesDeClasse(b, a));
    EXPECT_FALSE(PartiesDeClasseLiees(a, b));

    // A link without reverse: the reverse is made with its flags, and the check still fails.
    ASSERT_TRUE(CreerRelationPartiesDeClasse(a, b, true));
    ASSERT_TRUE(ModifierCreationManuelleRelationCourante(true));
    EXPECT_FALSE(VerifierTableRelationPartiesDeClasse(true, true));
    ASSERT_TRUE(ChercherRelationPartiesDeClasse(b, a));
    const auto* r = cadre::Article<TRelationPartiesDeClasse>(TableRelationPartiesDeClasse);
    EXPECT_EQ(V(r->Obligatoire), 1);
    EXPECT_EQ(V(r->CreationManuelle), 1);
    EXPECT_TRUE(VerifierTableRelationPartiesDeClasse(true, true));

    // Flags that differ: the reverse takes the checked link's.
    ASSERT_TRUE(ChercherRelationPartiesDeClasse(b, a));
    ASSERT_TRUE(ModifierObligatoireRelationCourante(false));
    EXPECT_FALSE(VerifierTableRelationPartiesDeClasse(true, true));
    EXPECT_TRUE(VerifierTableRelationPartiesDeClasse(false, false));
    EXPECT_TRUE(PartiesDeClasseLiees(a, b));
    EXPECT_EQ(NombreDeRelationsPartiesDeClasse(), 2u);
    EXPECT_TRUE(messages.Contient("Lien réciproque manquant pour la RelationPartiesDeClasse "));
    EXPECT_TRUE(messages.Contient(
        "Problème de réciprocité du champ 'Obligatoire' ou 'CreationManuelle' pour la RelationPartiesDeClasse "));
}

} // namespace test_parties_de_classe
