/*
 * Tests the tables of partitions, parts of classes and links between parts, from the bytes of one
 * record up to the merge of two bases. The fixture gives every test fresh tables and classes at
 * known numbers. Its helpers create a partition or part, leave that record current and return its
 * number, or 0 when creation is refused. Many functions under test act on the table's current
 * record, so a test must create or look up the right record just before calling them. Creating
 * parts has side effects that later expectations count on: parts of different partitions become
 * linked and the partitions are recoloured. Older formats are read from byte buffers built by
 * hand, with the version in the current base's header set first.
 */
#include <gtest/gtest.h>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/EtapesChargement.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "datafile/XiLectures.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Classes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/RessourcesAnciennes.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace test_parties_de_classe {

// Returns a copy of a record field. The gtest macros take their arguments by reference, so without
// this they would be bound to the field inside the record itself.
template <class T>
T V(T v)
{
    return v;
}

// The real class table: classes "C2" to "C7" at records 2 to 7 (1 is the placeholder).
void CreerClassesDeTest()
{
    // The tests write class numbers such as 5 and 6 as literals, so the numbering is asserted
    // here. A fatal assertion leaves only this function, not the test that called it.
    for (uint32_t n = 2; n <= 7; ++n) {
        ASSERT_TRUE(CreerClasse("C" + std::to_string(n)));
        ASSERT_EQ(XiNumeroCourant(cadre::Handle(TableClasse)), n);
    }
}

// A class that went without taking its partitions and parts along, as a damaged base holds it.
void RetirerClasseSeule(uint32_t classe)
{
    // The lookup makes the class current and the deletion then acts on the record handle directly.
    // Going through the handle is what leaves the partitions and parts of the class behind.
    ASSERT_TRUE(cadre::Chercher(TableClasse, classe));
    ASSERT_TRUE(XiSupprimer(cadre::Handle(TableClasse)));
}

// Base of the tests that need tables. The helpers are static and work on whichever base is
// current, so the merge test can also use them to fill its second base.
class PartiesDeClasseTest : public vok::test::TablesDeTest {
protected:
    // The base slot used by these tests. Two of them also open a second base at Slot + 1, that is
    // 27, so that one must be free as well.
    static constexpr int32_t Slot = 26;
    PartiesDeClasseTest()
        : TablesDeTest(Slot, {&TablePartition, &TablePartieDeClasse, &TableRelationPartiesDeClasse})
    {
    }
    void SetUp() override
    {
        // The tables must exist before the classes can be added, so the base class runs first.
        TablesDeTest::SetUp();
        CreerClassesDeTest();
    }

    // Returns the record number of the new partition, or 0 if it was refused. The new partition
    // stays current, so a test may change it at once without looking it up.
    static uint32_t Partition(std::string_view nom, uint32_t classe, uint8_t generation = 0)
    {
        if (!CreerPartition(nom, classe, generation))
            return 0;
        return XiNumeroCourant(cadre::Handle(TablePartition));
    }
    // Works like Partition, with 0 for a refusal. With forcer set, the checks on the class and
    // partition given are passed over, which lets a test store a part whose class and partition
    // disagree.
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
    // Builds the bytes expected in a file: all zero, then 32-bit words and texts at the positions
    // given. A text is a length byte followed by its characters, so "Demi" at 4 puts the value 4
    // in byte 4 and the letters in bytes 5 to 8. Positions are not checked: each item must fit
    // within taille.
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
};

// Checks the bytes written for a partition, then reads the same bytes back as two versions would.
// The file holds identifiers where the record in memory holds record numbers, hence IdentClasse(5)
// in the bytes and plain 5 after reading.
TEST_F(PartiesDeClasseTest, PartitionLayoutAndItsReadersByVersion)
{
    const uint32_t p = Partition("Demi", 5, 2);
    ASSERT_NE(p, 0u);
    // A partition without parts has colour 0, which could not be told from an unwritten field. The
    // colour is therefore set by hand in the current record and stored before the bytes are
    // compared.
    cadre::Article<TPartition>(TablePartition)->CouleurParties = 0x00FFFF80;
    ASSERT_TRUE(XiModifier(cadre::Handle(TablePartition)));
    std::vector<uint8_t> attendu = Fiche(32, {{0, IdentPartition(p)}, {20, IdentClasse(5)}, {24, 0x00FFFF80}}, {{4, "Demi"}});
    attendu[28] = 2;
    std::vector<uint8_t> o(32, 0);
    cadre::EcrireArticle(TablePartition, *cadre::Etat(TablePartition), cadre::Handle(TablePartition), o.data());
    EXPECT_EQ(o, attendu);

    // Before 13 the generation byte was a flag.
    std::vector<uint8_t> fichier = attendu;
    // The value 7 separates the two readings: taken as a flag it becomes 1, taken as it stands it
    // remains 7.
    fichier[28] = 7;
    struct Cas {
        uint32_t majeure;
        uint8_t generation;
    };
    for (const Cas& c : {Cas{12, 1}, Cas{13, 7}}) {
        // A copy of the header is changed, so the version of the open base itself stays as it was.
        TypeVersion v = EnteteBaseCourante();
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
    // A false return is how the reader says that a record is not to be kept. The identifier 177
    // belongs to none of the classes made for the test.
    EXPECT_FALSE(cadre::LireArticle(TablePartition, *cadre::Etat(TablePartition), cadre::DispositionCourante(TablePartition),
                                    fichier.data(), &lu, 0));
}

TEST_F(PartiesDeClasseTest, PartLayoutsReadersAndTheRecordsTheyLeaveOut)
{
    // A generation of kind 1 needs a subject that exists, so one is created first.
    ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
    const uint32_t matiere = XiNumeroCourant(cadre::Handle(TableMatiere));
    const uint32_t p = Partition("Groupes", 5);
    const uint32_t a = Partie("G1", 5, p);
    ASSERT_NE(a, 0u);
    // The part just created is still the current one, and this call and the next ones all act on
    // it.
    ASSERT_TRUE(ModifierEffectifPartieDeClasseCourante(14));
    ASSERT_TRUE(ModifierHorsEnseignementPartieDeClasseCourante(true));
    ASSERT_TRUE(ModifierNomDivisionGEPPartieDeClasseCourante("3A G1"));
    ASSERT_TRUE(ModifierGenerationAutomatiquePartieDeClasseCourante(1, matiere));
    // The refusal must leave the record alone: the bytes compared below still hold the subject set
    // by the previous call.
    EXPECT_FALSE(ModifierGenerationAutomatiquePartieDeClasseCourante(1, 999));

    // The words are the part's identifier at 0, its head count at 24, the class at 32, the
    // partition at 36 and the generation value at 64. The GEP division at 40 is left at zero
    // because none was set.
    std::vector<uint8_t> attendu = Fiche(68,
                                         {{0, IdentPartieDeClasse(a)},
                                          {24, 14},
                                          {32, IdentClasse(5)},
                                          {36, IdentPartition(p)},
                                          {64, IdentMatiere(matiere)}},
                                         {{4, "G1"}, {44, "3A G1"}});
    // Byte 28 is the flag set by ModifierHorsEnseignement and byte 61 the kind of automatic
    // generation.
    attendu[28] = 1;
    attendu[61] = 1;
    std::vector<uint8_t> o(68, 0);
    cadre::EcrireArticle(TablePartieDeClasse, *cadre::Etat(TablePartieDeClasse), cadre::Handle(TablePartieDeClasse),
                         o.data());
    EXPECT_EQ(o, attendu);

    cadre::EtatTable& e = *cadre::Etat(TablePartieDeClasse);
    TypeVersion v12 = EnteteBaseCourante();
    v12.Majeure = 12;
    // The older record ends at byte 64, just where the generation value begins in the current one.
    // The same buffer can therefore serve both layouts.
    const cadre::Disposition& avant13 = cadre::DispositionPourVersion(TablePartieDeClasse, v12);
    ASSERT_EQ(avant13.taille, 64u);
    ASSERT_EQ(cadre::DispositionCourante(TablePartieDeClasse).taille, 68u);
    // A 64-byte record: no generation, whatever follows it.
    TPartieDeClasse lu{};
    // Set beforehand to show that the reader clears this field instead of leaving what the target
    // held.
    lu.EtatCours = 2;
    ASSERT_TRUE(cadre::LireArticle(TablePartieDeClasse, e, avant13, attendu.data(), &lu, 0));
    // Byte 61 lies within the 64 bytes and holds 1, yet the older layout gives no generation. Kind
    // and value are both left at zero.
    EXPECT_EQ(V(lu.GenerationAutomatique), 0);
    EXPECT_EQ(V(lu.ValeurGeneration), 0u);
    EXPECT_EQ(V(lu.EtatCours), 0);
    EXPECT_EQ(V(lu.Effectif), 14);
    EXPECT_EQ(V(lu.Partition), p);
    EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TPartieDeClasse, NomDivisionGEP), 17), "3A G1");
    // The same target is read into again, so the generation seen now can only come from the
    // current layout.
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
        // Only one word differs from a record that is otherwise accepted, so the refusal can be
        // put down to that reference alone.
        octets::PutU32(&f[c.position], c.valeur);
        EXPECT_FALSE(cadre::LireArticle(TablePartieDeClasse, e, cadre::DispositionCourante(TablePartieDeClasse),
                                        f.data(), &lu, 0));
    }
    // Another kind keeps its value as it stands.
    std::vector<uint8_t> f = attendu;
    f[61] = 2;
    // For kind 2 the value is a plain number and not the identifier of a subject. It comes back as
    // 2 without any lookup.
    octets::PutU32(&f[64], 2);
    ASSERT_TRUE(
        cadre::LireArticle(TablePartieDeClasse, e, cadre::DispositionCourante(TablePartieDeClasse), f.data(), &lu, 0));
    EXPECT_EQ(V(lu.ValeurGeneration), 2u);
}

TEST_F(PartiesDeClasseTest, LinkLayoutAndTheManualFlagOfOlderBases)
{
    // The parts are put in two partitions because parts of the same partition are not linked to
    // each other. Creating the second part makes the link looked up below.
    const uint32_t p1 = Partition("A", 5), p2 = Partition("B", 5);
    const uint32_t a = Partie("A1", 5, p1), b = Partie("B1", 5, p2);
    ASSERT_TRUE(ChercherRelationPartiesDeClasse(a, b));
    ASSERT_TRUE(ModifierObligatoireRelationCourante(true));
    std::vector<uint8_t> attendu =
        Fiche(16, {{0, cadre::IdentDe(TableRelationPartiesDeClasse, XiNumeroCourant(cadre::Handle(TableRelationPartiesDeClasse)))},
                   {4, IdentPartieDeClasse(a)},
                   {8, IdentPartieDeClasse(b)}},
              {});
    // Byte 12 is the mandatory flag set just above. Byte 13 is the manual creation flag, which is
    // already 1 on a link made by the creation of a part.
    attendu[12] = 1;
    attendu[13] = 1;
    std::vector<uint8_t> o(16, 0);
    cadre::EcrireArticle(TableRelationPartiesDeClasse, *cadre::Etat(TableRelationPartiesDeClasse),
                         cadre::Handle(TableRelationPartiesDeClasse), o.data());
    EXPECT_EQ(o, attendu);

    cadre::EtatTable& e = *cadre::Etat(TableRelationPartiesDeClasse);
    // Both versions read the same 16 bytes. Version 12 ignores byte 13 and gives 0 for the manual
    // flag, while version 13 takes the 1 it finds there.
    for (uint32_t majeure : {12u, 13u}) {
        TypeVersion v = EnteteBaseCourante();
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
    // The second end of the link now names a part that does not exist, which is enough for the
    // whole link to be left out.
    octets::PutU32(&f[8], 9999);
    TRelationPartiesDeClasse lu{};
    EXPECT_FALSE(cadre::LireArticle(TableRelationPartiesDeClasse, e, cadre::DispositionCourante(TableRelationPartiesDeClasse),
                                    f.data(), &lu, 0));
}

// Needs no tables, as Desambiguiser works on strings alone.
TEST(Nommage, DesambiguiserByCases)
{
    // baseApres is the base string after the call, because the function changes the string it is
    // given.
    struct Cas {
        std::string base;
        uint32_t numero;
        bool numerique;
        size_t maximum;
        std::string nom;
        std::string baseApres;
    };
    // With number 1 an underscore is added to the base and stays there, so "Abc" gives "Abc_1" and
    // the next call, given "Abc_", gives "Abc_2". When the result is too long, the end of the base
    // is cut to make room: 12 characters become 11 and "1", or 10 and "10". Letters count from
    // 'A', so 26 is 'Z' and 62, at code 65 + 61 = 126, is '~'. The accented case shows that the
    // limit counts characters.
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
        // A fresh copy for each case, since the call may append an underscore to it.
        std::string base = c.base;
        EXPECT_EQ(Desambiguiser(base, c.numero, c.numerique, c.maximum), c.nom);
        EXPECT_EQ(base, c.baseApres);
    }
    std::string base = "A";
    try {
        // The number 1000 takes four characters and the name may have three, so no part of the
        // base could be kept and the function raises.
        Desambiguiser(base, 1000, true, 3);
        ADD_FAILURE() << "pas d'exception";
    } catch (const ENommageRessource& e) {
        EXPECT_STREQ(e.what(), "Pas assez de place pour désambiguïser un nom");
    }
}

// Names made from a pattern. All the cases fill the same partition, so each name must also be free
// among the parts made before it.
TEST_F(PartiesDeClasseTest, NamedPartsAndPartitionsAndTheirRepeatedFailures)
{
    const uint32_t p = Partition("Options", 5);
    struct Cas {
        std::string motif;
        std::vector<std::string> noms;
    };
    // '#' stands for a number and '&' for a letter. A pattern with neither is tried as it is
    // first, and gets a number only when that name is taken: "N", then "N_1".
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
    // "Options" is already taken in class 5 by the partition made above, so the name gets a
    // suffix. The value returned, 1, is the number found in that suffix.
    EXPECT_EQ(CreerPartitionNommee("Options", 5, 0), 1u);
    EXPECT_EQ(NomPartitionCourante(), "Options_1");

    // A class that is not there refuses every attempt: the 1000th failure raises.
    try {
        CreerPartitionNommee("X", 999, 0);
        ADD_FAILURE() << "pas d'exception";
    } catch (const ENommageRessource& e) {
        EXPECT_STREQ(e.what(), "Impossibilite répétée de créer des partitions");
    }
    // The partition has to be made while class 6 still exists. Once the class is gone, every
    // attempt to add a part to the partition fails.
    const uint32_t autre = Partition("Autre", 6);
    RetirerClasseSeule(6);
    try {
        CreerPartieNommee("X", autre);
        ADD_FAILURE() << "pas d'exception";
    } catch (const ENommageRessource& e) {
        EXPECT_STREQ(e.what(), "Impossibilite répétée de créer des parties");
    }
}

// Covers the partitions that a class gets automatically, their names taken from the settings of
// the base, and what happens to partitions that already bear one of those reserved names.
TEST_F(PartiesDeClasseTest, AutomaticPartitionsTakeTheBaseNamesOnce)
{
    // A reference to the names of the current base: what is written here is used by the calls that
    // follow. For kind 2, entry 1 is the pattern of the parts' names and entry 6 the name of the
    // partition.
    auto& noms = InfosBase().NommageParties;
    noms[1] = "B#";
    noms[6] = "Dédoublement";
    const uint32_t p = PartitionAutomatiqueDeClasse(5, 2);
    ASSERT_NE(p, 0u);
    EXPECT_EQ(NomPartition(p), "Dédoublement");
    EXPECT_EQ(NomsParties(p), (std::vector<std::string>{"B1", "B2"}));
    for (uint32_t partie : PartiesDePartition(p))
        EXPECT_EQ(GenerationAutomatiquePartie(partie), 2);
    // Each part made this way carries the kind, and its value is its rank in the partition: the
    // second part has 2.
    EXPECT_EQ(ValeurGenerationPartie(PartiesDePartition(p)[1]), 2u);
    // A second request finds the partition made by the first and returns it. The count on the next
    // line shows that nothing was added.
    EXPECT_EQ(PartitionAutomatiqueDeClasse(5, 2), p);
    EXPECT_EQ(NombreDePartitions(), 1u);
    // Kind 1 gets no partition from this call, and 0 says so.
    EXPECT_EQ(PartitionAutomatiqueDeClasse(5, 1), 0u);

    noms[1] = "B&";
    // Another class is needed to see the new pattern, because class 5 would just be given the
    // partition it already has.
    const uint32_t q = PartitionAutomatiqueDeClasse(6, 2);
    EXPECT_EQ(NomsParties(q), (std::vector<std::string>{"BA", "BB"}));

    // Reserved names, case ignored; a base's splitting partition of two parts becomes automatic, any
    // other reserved name is freed.
    EXPECT_EQ(GenreDeNomReserve("DÉDOUBLEMENT"), 0); // only ASCII letters fold
    EXPECT_EQ(GenreDeNomReserve("dédoublement"), 2);
    EXPECT_EQ(GenreDeNomReserve("Autre"), 0);
    ASSERT_TRUE(ChercherPartitionDIdent(IdentPartition(q)));
    // Puts the generation back to manual, so that q looks like an ordinary partition that happens
    // to bear a reserved name. The same is done to p below.
    ASSERT_TRUE(ModifierGenerationPartitionCourante(0));
    // The name matches the reserved one although its first letter is in lower case. With the
    // single part added below it does not meet the two-part condition, so it must give up the
    // name.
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

// Follows what creating and deleting parts does to the rest of the class: links between
// partitions, and colours that depend on the order of names among partitions that have parts.
TEST_F(PartiesDeClasseTest, CreatingPartsLinksThemAcrossPartitionsAndRecolours)
{
    const uint32_t demi = Partition("Demi", 5), langues = Partition("Langues", 5), vide = Partition("Vide", 5);
    // The same name is accepted here because partition names need only be unique within one class.
    const uint32_t autreClasse = Partition("Demi", 6);
    EXPECT_EQ(Partition("DEMI", 5), 0u); // a name of the class, case ignored

    // Refusals without force; with force the part is made as given.
    EXPECT_EQ(Partie("X", 1, demi), 0u);
    EXPECT_EQ(Partie("X", 999, demi), 0u);
    EXPECT_EQ(Partie("X", 5, 999), 0u);
    EXPECT_EQ(Partie("X", 5, autreClasse), 0u);
    // Stores a part of class 5 inside a partition of class 6. It then takes part in the linking
    // below like any other part of class 5.
    const uint32_t forcee = Partie("X", 5, autreClasse, true);
    EXPECT_NE(forcee, 0u);

    const uint32_t d1 = Partie("D1", 5, demi);
    EXPECT_EQ(CouleurPartiesPartition(demi), 0x00FFFF80u);
    const uint32_t d2 = Partie("D2", 5, demi);
    // Part names are also compared without regard to case, so "d2" clashes with "D2" in the same
    // partition.
    EXPECT_EQ(Partie("d2", 5, demi), 0u);
    // A pupil group of one partition is not linked with its neighbours: links join parts of
    // different partitions only.
    EXPECT_FALSE(PartiesDeClasseLiees(d1, d2));
    const uint32_t l1 = Partie("L1", 5, langues);
    // Two colours are given in turn along the name order: "Demi" has the first and "Langues" the
    // second.
    EXPECT_EQ(CouleurPartiesPartition(langues), 0x00800080u);
    // A partition without parts takes no turn and keeps colour 0.
    EXPECT_EQ(CouleurPartiesPartition(vide), 0u);
    for (uint32_t d : {d1, d2}) {
        for (auto [x, y] : {std::pair{d, l1}, std::pair{l1, d}}) {
            // A link is stored as two records, one in each direction, so both are looked up. Links
            // made by creating a part are not mandatory and have the manual flag set.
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
    // A colour without a known name is written in hexadecimal with eight digits. The one of
    // "Langues" below has a name and is written as that name.
    EXPECT_EQ(CouleurPartiesPartitionCouranteEnTexte(), "$00FFFF80");
    EXPECT_EQ(GenerationPartitionCouranteEnTexte(), "Manuelle");
    ASSERT_TRUE(ChercherPartitionDIdent(IdentPartition(langues)));
    EXPECT_EQ(CouleurPartiesPartitionCouranteEnTexte(), "clPurple");

    // A third partition with parts, named first: the colours follow the name order again.
    const uint32_t a = Partition("Atelier", 5);
    // The colours change when the partition gets its first part, not when it is created. The order
    // is now Atelier, Demi, Langues, so Demi moves to the second colour and Langues back to the
    // first.
    const uint32_t a1 = Partie("A1", 5, a);
    EXPECT_EQ(CouleurPartiesPartition(a), 0x00FFFF80u);
    EXPECT_EQ(CouleurPartiesPartition(demi), 0x00800080u);
    EXPECT_EQ(CouleurPartiesPartition(langues), 0x00FFFF80u);

    // Deleting the only part of a partition recolours; its links go with it.
    ASSERT_TRUE(cadre::Chercher(TablePartieDeClasse, l1));
    // The part is reported as used by its links, but these do not prevent the deletion that
    // follows: they are removed along with it.
    EXPECT_NE(UtilisationPartieDeClasseCourante(0x3FF) & UtilisationPartieDeClasse::Liens, 0);
    ASSERT_TRUE(SupprimerPartieDeClasseCourante(false, false));
    EXPECT_FALSE(PartiesDeClasseLiees(d1, l1));
    EXPECT_FALSE(PartiesDeClasseLiees(l1, d2));
    // Atelier still comes before Demi, so Demi stays second even though Langues no longer has a
    // part.
    EXPECT_EQ(CouleurPartiesPartition(demi), 0x00800080u);
    ASSERT_TRUE(cadre::Chercher(TablePartieDeClasse, a1));
    ASSERT_TRUE(SupprimerPartieDeClasseCourante(false, false));
    // With Atelier empty too, Demi is the first partition that has parts and takes the first
    // colour.
    EXPECT_EQ(CouleurPartiesPartition(demi), 0x00FFFF80u);
    // Deleting one part of two does not.
    ASSERT_TRUE(cadre::Chercher(TablePartition, demi));
    // A colour that the colouring would not choose serves as a marker. If deleting d2 ran the
    // colouring again, the marker would be overwritten.
    cadre::Article<TPartition>(TablePartition)->CouleurParties = 0x123456;
    ASSERT_TRUE(XiModifier(cadre::Handle(TablePartition)));
    ASSERT_TRUE(cadre::Chercher(TablePartieDeClasse, d2));
    ASSERT_TRUE(SupprimerPartieDeClasseCourante(false, false));
    EXPECT_EQ(CouleurPartiesPartition(demi), 0x123456u);
    // Deleting a partition deletes its parts.
    ASSERT_TRUE(cadre::Supprimer(TablePartition, demi, false));
    EXPECT_FALSE(PartieDeClasseExiste(d1));
}

// Covers the part without a name that each base holds, then the link between a part and its GEP
// division, with the texts that depend on it.
TEST_F(PartiesDeClasseTest, PlaceholderRefusalsAndTheGEPDivision)
{
    const uint32_t sansNom = PartieDeClasseSansNom();
    ASSERT_NE(sansNom, 0u);
    ASSERT_TRUE(cadre::Chercher(TablePartieDeClasse, sansNom));
    EXPECT_TRUE(EstPartieDeClasseSansNomCourante());
    // The placeholder refuses a name, a head count, the teaching flag and a division name. It does
    // accept generation kind 5 with value 0 and a division of 0, as the following lines show.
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
    RetirerClasseSeule(6);
    // The first argument asks for repairs. The result tells whether the table was sound on
    // arrival, so it is false here even though the faulty part has been deleted.
    EXPECT_FALSE(VerifierTablePartieDeClasse(true, false));
    EXPECT_FALSE(cadre::Chercher(TablePartieDeClasse, orpheline));
    EXPECT_TRUE(cadre::Chercher(TablePartieDeClasse, sansNom));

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
    // The part had its own head count of 12 before it was given the division, and the division's
    // 28 does not replace it.
    EXPECT_EQ(TexteEffectifPartieCourante(), "12");
    EXPECT_EQ(NomDivisionGEPPartieCourante(), "3A");
    EXPECT_FALSE(ModifierDivisionGEPPartieDeClasseCourante(999));
    ASSERT_TRUE(cadre::Chercher(TablePartieDeClasse, b));
    // Part b has neither a head count nor a division, which is written as a dash.
    EXPECT_EQ(TexteEffectifPartieCourante(), "-");
    ASSERT_TRUE(ModifierDivisionGEPPartieDeClasseCourante(division));
    EXPECT_EQ(TexteEffectifPartieCourante(), "28");
    ASSERT_TRUE(ModifierDivisionGEPPartieDeClasseCourante(0));
    EXPECT_EQ(NomDivisionGEPPartieCourante(), "");
    // The 28 came with the division but remains once the division is taken away, so it now belongs
    // to the part and is not looked up through the division each time.
    EXPECT_EQ(TexteEffectifPartieCourante(), "28");

    struct Forme {
        int32_t forme;
        std::string texte;
    };
    // The form chooses what comes before the name: nothing, the partition, the class, or class
    // then partition. An unknown form gives an empty text.
    for (const Forme& f : {Forme{0, "B"}, Forme{1, "<P> B"}, Forme{2, "<C5> B"}, Forme{3, "<C5> <P> B"}, Forme{4, ""}})
        EXPECT_EQ(NomPartieCourante(f.forme), f.texte);
    // A part of a generated partition reports it.
    EXPECT_EQ(UtilisationPartieDeClasseCourante(UtilisationPartieDeClasse::PartitionAutomatique), 0);
    ASSERT_TRUE(ChercherPartitionDIdent(IdentPartition(p)));
    // Only the partition is changed. Part b is made current again below, and the bit it then
    // reports comes from the generation of its partition.
    ASSERT_TRUE(ModifierGenerationPartitionCourante(3));
    ASSERT_TRUE(cadre::Chercher(TablePartieDeClasse, b));
    EXPECT_EQ(UtilisationPartieDeClasseCourante(UtilisationPartieDeClasse::PartitionAutomatique),
              UtilisationPartieDeClasse::PartitionAutomatique);
}

TEST_F(PartiesDeClasseTest, LinkingUnlinkingAndTheReciprocityCheck)
{
    // Must exist before the checks run, as it collects the messages looked for at the end of the
    // test.
    vok::test::MessagesEnregistres messages;
    const uint32_t p1 = Partition("A", 5), p2 = Partition("B", 5);
    const uint32_t a = Partie("A1", 5, p1);
    const uint32_t b = Partie("B1", 5, p2);
    // Creating b linked it with a in both directions. One call removes both records, so the second
    // call finds nothing and returns false.
    ASSERT_TRUE(DelierPartiesDeClasse(a, b));
    EXPECT_FALSE(DelierPartiesDeClasse(a, b));
    // This makes the one record from a to b and not its reverse, which is how the test gets links
    // that are present in a single direction.
    ASSERT_TRUE(CreerRelationPartiesDeClasse(a, b, true));
    EXPECT_FALSE(CreerRelationPartiesDeClasse(a, b, true));
    // One way only: linking makes the missing one; unlinking takes the one left.
    EXPECT_TRUE(LierPartiesDeClasse(a, b, false));
    EXPECT_FALSE(LierPartiesDeClasse(a, b, false));
    EXPECT_TRUE(PartiesDeClasseLiees(b, a));
    ASSERT_TRUE(ChercherRelationPartiesDeClasse(b, a));
    ASSERT_TRUE(SupprimerRelationPartiesDeClasseCourante(false));
    // The arguments are in the opposite order to the remaining record, a to b. It is still found
    // and removed.
    EXPECT_TRUE(DelierPartiesDeClasse(b, a));
    EXPECT_FALSE(PartiesDeClasseLiees(a, b));

    // A link without reverse: the reverse is made with its flags, and the check still fails.
    ASSERT_TRUE(CreerRelationPartiesDeClasse(a, b, true));
    // Both flags are set so that the copy made by the repair can be told from a new link with
    // cleared flags.
    ASSERT_TRUE(ModifierCreationManuelleRelationCourante(true));
    EXPECT_FALSE(VerifierTableRelationPartiesDeClasse(true, true));
    ASSERT_TRUE(ChercherRelationPartiesDeClasse(b, a));
    const auto* r = cadre::Article<TRelationPartiesDeClasse>(TableRelationPartiesDeClasse);
    EXPECT_EQ(V(r->Obligatoire), 1);
    EXPECT_EQ(V(r->CreationManuelle), 1);
    // A second pass is needed to get true, because the first reports what it found before
    // repairing.
    EXPECT_TRUE(VerifierTableRelationPartiesDeClasse(true, true));

    // Flags that differ: the reverse takes the checked link's.
    ASSERT_TRUE(ChercherRelationPartiesDeClasse(b, a));
    ASSERT_TRUE(ModifierObligatoireRelationCourante(false));
    EXPECT_FALSE(VerifierTableRelationPartiesDeClasse(true, true));
    EXPECT_TRUE(VerifierTableRelationPartiesDeClasse(false, false));
    EXPECT_TRUE(PartiesDeClasseLiees(a, b));
    // The repair of differing flags changes a record in place: there is still one link each way.
    EXPECT_EQ(NombreDeRelationsPartiesDeClasse(), 2u);
    EXPECT_TRUE(messages.Contient("Lien réciproque manquant pour la RelationPartiesDeClasse "));
    EXPECT_TRUE(messages.Contient(
        "Problème de réciprocité du champ 'Obligatoire' ou 'CreationManuelle' pour la RelationPartiesDeClasse "));
}

// An older resource record as the reading of the old resources keeps it: name at 0, partition at 48,
// genre at 124.
std::array<uint8_t, TailleRessourceAncienne> RessourceAncienneDeTest(uint8_t genre, uint32_t partition,
                                                                      const std::string& nom)
{
    // Everything not set below is zero, so a test record differs from another only in its name,
    // partition and genre.
    std::array<uint8_t, TailleRessourceAncienne> r{};
    r[0] = uint8_t(nom.size());
    std::memcpy(&r[1], nom.data(), nom.size());
    octets::PutU32(&r[48], partition);
    r[124] = genre;
    return r;
}

// An older relation record: genres at 5 and 43, resources at 8 and 44.
std::array<uint8_t, TailleRelationAncienne> RelationAncienneDeTest(uint8_t genre1, uint32_t ressource1, uint8_t genre2,
                                                                   uint32_t ressource2)
{
    std::array<uint8_t, TailleRelationAncienne> r{};
    r[5] = genre1;
    octets::PutU32(&r[8], ressource1);
    r[43] = genre2;
    octets::PutU32(&r[44], ressource2);
    return r;
}

TEST_F(PartiesDeClasseTest, OlderResourcesAndRelationsLiveWithTheTablesOfTheirBase)
{
    // Kept for comparison below, to show that the second base is given a table of its own.
    void* ressources = TableRessourcesAnciennes();
    ASSERT_NE(ressources, nullptr);
    ASSERT_NE(TableRelationsAnciennes(), nullptr);
    // Numbered in the order of the stream; index 1 by genre, partition, name (case ignored), unique.
    ASSERT_TRUE(AjouterRessourceAncienne(RessourceAncienneDeTest(2, 0, "6B")));
    ASSERT_TRUE(AjouterRessourceAncienne(RessourceAncienneDeTest(0, 0, "Martin")));
    ASSERT_TRUE(AjouterRessourceAncienne(RessourceAncienneDeTest(2, 0, "6A")));
    ASSERT_TRUE(AjouterRessourceAncienne(RessourceAncienneDeTest(3, 1, "G1")));
    // "6a" equals the "6A" already present with the same genre and partition, so the unique index
    // refuses it. The count on the next line remains 4.
    EXPECT_FALSE(AjouterRessourceAncienne(RessourceAncienneDeTest(2, 0, "6a")));
    EXPECT_EQ(NombreDeRessourcesAnciennes(), 4u);
    // Genre 0 comes first with "Martin", number 2. Genre 2 follows with "6A" before "6B", numbers
    // 3 and 1, and genre 3 comes last with number 4.
    EXPECT_EQ(cadre::NumerosDansIndex(ressources, 1), (std::vector<uint32_t>{2, 3, 1, 4}));

    // The genre is read back at the older number; only a kept resource of the genre asked translates.
    EXPECT_EQ(GenreRessourceAncienne(1), 2);
    EXPECT_EQ(GenreRessourceAncienne(2), 0);
    // Genre 0 is a real genre, so a resource that does not exist is answered with -1.
    EXPECT_EQ(GenreRessourceAncienne(0), -1);
    EXPECT_EQ(GenreRessourceAncienne(9), -1);
    AjouterTranslation(ContexteRessourcesAnciennes, 1, 5);
    AjouterTranslation(ContexteRessourcesAnciennes, 2, 7);
    struct Cas {
        uint32_t ancienne;
        uint8_t genre;
        uint32_t attendu;
        bool traduite;
    };
    // Resource 2 has a translation but genre 0, so asking for genre 2 fails. Resource 3 has the
    // right genre but no translation, and 9 does not exist. Whenever the translation fails, the
    // number passed in is left as it was.
    for (const Cas& c : {Cas{1, 2, 5, true}, Cas{2, 2, 2, false}, Cas{2, 0, 7, true}, Cas{3, 2, 3, false},
                         Cas{9, 2, 9, false}}) {
        SCOPED_TRACE(c.ancienne);
        uint32_t n = c.ancienne;
        EXPECT_EQ(TraduireRessourceAncienne(n, c.genre), c.traduite);
        EXPECT_EQ(n, c.attendu);
    }

    // Relations: index 1 unique on both ends, index 2 by the second resource.
    ASSERT_TRUE(AjouterRelationAncienne(RelationAncienneDeTest(1, 5, 3, 2)));
    ASSERT_TRUE(AjouterRelationAncienne(RelationAncienneDeTest(1, 4, 3, 9)));
    ASSERT_TRUE(AjouterRelationAncienne(RelationAncienneDeTest(2, 1, 3, 2)));
    EXPECT_FALSE(AjouterRelationAncienne(RelationAncienneDeTest(1, 5, 3, 2)));
    // Relations 1 and 3 both end at resource 2 and come before relation 2, which ends at resource
    // 9.
    EXPECT_EQ(cadre::NumerosDansIndex(TableRelationsAnciennes(), 2), (std::vector<uint32_t>{1, 3, 2}));

    // Another base has its own; they go with the tables, and come back empty with them.
    {
        // The second base is current only within this block. Afterwards the first one is current
        // again, and its four resources are still there.
        vok::test::GardeEmplacementBase autre(Slot + 1);
        RecreerToutesLesTables();
        EXPECT_NE(TableRessourcesAnciennes(), nullptr);
        EXPECT_NE(TableRessourcesAnciennes(), ressources);
        EXPECT_EQ(NombreDeRessourcesAnciennes(), 0u);
    }
    EXPECT_EQ(NombreDeRessourcesAnciennes(), 4u);
    EXPECT_EQ(NombreDeRelationsAnciennes(), 3u);
    DetruireToutesLesTables();
    EXPECT_EQ(TableRessourcesAnciennes(), nullptr);
    EXPECT_EQ(TableRelationsAnciennes(), nullptr);
    RecreerToutesLesTables();
    EXPECT_EQ(NombreDeRessourcesAnciennes(), 0u);
    EXPECT_EQ(NombreDeRelationsAnciennes(), 0u);
}

// Partition records before 10: name (length byte and 12 characters) at 0, the older class resource
// at 16, the colour at 20 and, from 8.5 on (28 bytes), the flag of a partition made per subject at 24.
std::vector<uint8_t> PartitionAncienne(size_t taille, const std::string& nom, uint8_t longueur, uint32_t classe,
                                       uint32_t couleur, uint8_t drapeau)
{
    std::vector<uint8_t> f(taille, 0);
    // The length is given apart from the text, so that a record can announce more characters than
    // its field holds.
    f[0] = longueur;
    std::memcpy(&f[1], nom.data(), std::min<size_t>(nom.size(), 12));
    octets::PutU32(&f[16], classe);
    octets::PutU32(&f[20], couleur);
    // The 24-byte record ends before this position, so the flag can be written only to the longer
    // form.
    if (taille > 24)
        f[24] = drapeau;
    return f;
}

// Reads the same five partitions in each of the three older versions. Tables and translations are
// made anew each time, so the numbers expected are the same in every round.
TEST_F(PartiesDeClasseTest, OldPartitionStreamsNameTheirClassByItsOlderResource)
{
    struct Cas {
        uint32_t majeure, mineure;
        size_t taille;
    };
    for (const Cas& c : {Cas{8, 4, 24}, Cas{8, 5, 28}, Cas{9, 0, 28}}) {
        SCOPED_TRACE(std::to_string(c.majeure) + "." + std::to_string(c.mineure));
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        CreerClassesDeTest();
        InitialiserTranslations();
        // Older resources: 1 a class that became class 5, 2 a teacher, 3 a class not kept, 4 one that
        // became the class placeholder.
        for (uint8_t genre : {2, 0, 2, 2})
            ASSERT_TRUE(AjouterRessourceAncienne(RessourceAncienneDeTest(genre, 0, "R" + std::to_string(genre) +
                                                                                      std::to_string(NombreDeRessourcesAnciennes()))));
        AjouterTranslation(ContexteRessourcesAnciennes, 1, 5);
        // The teacher is given a translation as well, so "Prof" is left out because of its genre
        // and not for want of a translation.
        AjouterTranslation(ContexteRessourcesAnciennes, 2, 9);
        AjouterTranslation(ContexteRessourcesAnciennes, 4, 1);
        // The reader takes the version from the header of the current base, so this must be set
        // before the stream is read.
        EnteteBaseCourante().Majeure = c.majeure;
        EnteteBaseCourante().Mineure = c.mineure;
        std::vector<uint8_t> flux;
        for (const auto& f : {PartitionAncienne(c.taille, "Demi", 4, 1, 0x123456, 1),
                              PartitionAncienne(c.taille, "Prof", 4, 2, 0, 0),
                              PartitionAncienne(c.taille, "Perdue", 6, 3, 0, 0),
                              PartitionAncienne(c.taille, "Aucune", 6, 4, 0, 0),
                              // A length beyond the field is cut to its 12 characters.
                              PartitionAncienne(c.taille, "Tiers-tempsXY", 200, 1, 0x00FFFF80, 0)})
            flux.insert(flux.end(), f.begin(), f.end());
        TFluxAncienFormat lecture(flux);
        LirePartitionsAncienFormat(lecture, 5, true);
        EXPECT_EQ(lecture.Reste(), 0u);
        EXPECT_EQ(NombreDePartitions(), 2u);
        // The three are "Prof", "Perdue" and "Aucune": a resource that is not a class, a class
        // that was not kept, and one that became the placeholder.
        EXPECT_EQ(NombreEnregistrementsSansTranslation(), 3u);
        // Old partitions are known by their rank in the stream, counting those left out: "Demi" is
        // 1, "Prof" 2 and the last one 5. The translation replaces each rank with the new record
        // number.
        uint32_t demi = 1, tiers = 5, prof = 2;
        ASSERT_TRUE(AppliquerTranslation(demi, ContexteTable("PARTITION")));
        ASSERT_TRUE(AppliquerTranslation(tiers, ContexteTable("PARTITION")));
        EXPECT_FALSE(AppliquerTranslation(prof, ContexteTable("PARTITION")));
        EXPECT_EQ(NomPartition(demi), "Demi");
        EXPECT_EQ(ClasseDePartition(demi), 5u);
        EXPECT_EQ(CouleurPartiesPartition(demi), 0x123456u);
        // The flag is 1 in the data given for "Demi", but the 24-byte form has no room for it, so
        // in 8.4 the partition is read as manual.
        EXPECT_EQ(GenerationPartition(demi), c.taille == 28 ? GenreGeneration::PourMatiere : GenreGeneration::Manuelle);
        EXPECT_EQ(NomPartition(tiers), "Tiers-tempsX");
        EXPECT_EQ(GenerationPartition(tiers), GenreGeneration::Manuelle);

        // Passed over without keeping.
        TFluxAncienFormat passe(flux);
        LirePartitionsAncienFormat(passe, 5, false);
        EXPECT_EQ(passe.Reste(), 0u);
        EXPECT_EQ(NombreDePartitions(), 2u);
        // A count beyond the stream stops the reading before anything is read.
        TFluxAncienFormat court(flux);
        // The stream holds five records and six are asked for. The size is checked for all of them
        // first, which is why the position is still 0.
        EXPECT_THROW(LirePartitionsAncienFormat(court, 6, true), EReadVokError);
        EXPECT_EQ(court.Position(), 0u);
        EXPECT_EQ(NombreDePartitions(), 2u);
        // Puts the loading error flag back before the next version is tried.
        ErreurChargement() = false;
    }
    // A second partition of one name in a class fails its add, which stops the reading.
    const std::vector<uint8_t> fiche = PartitionAncienne(28, "Demi", 4, 1, 0, 0);
    TFluxAncienFormat doublon(fiche);
    // The tables are still those of the last round, version 9.0, where class 5 already has a
    // "Demi". The record has the 28 bytes of that version, so it is the name that makes the
    // reading fail.
    EXPECT_THROW(LirePartitionsAncienFormat(doublon, 1, true), EReadVokError);
}

// From version 10 a partition names its class by identifier, so no older resource or translation
// has to be prepared.
TEST_F(PartiesDeClasseTest, OldPartitionStreamsFrom10AreInTheCurrentLayout)
{
    EnteteBaseCourante().Majeure = 10;
    std::vector<uint8_t> flux = Fiche(32, {{0, 40}, {20, IdentClasse(5)}, {24, 0x00FFFF80}}, {{4, "Moitié"}});
    flux[28] = 3; // taken as it stands
    const std::vector<uint8_t> inconnue = Fiche(32, {{0, 41}, {20, 177}}, {{4, "Autre"}});
    flux.insert(flux.end(), inconnue.begin(), inconnue.end());
    TFluxAncienFormat lecture(flux);
    LirePartitionsAncienFormat(lecture, 2, true);
    EXPECT_EQ(lecture.Reste(), 0u);
    ASSERT_EQ(NombreDePartitions(), 1u);
    // The identifier in the file is kept, so the partition can be found by 40.
    const uint32_t p = PartitionDIdent(40);
    EXPECT_EQ(ClasseDePartition(p), 5u);
    EXPECT_EQ(GenerationPartition(p), GenreGeneration::UnTiersDeuxTiers);
    uint32_t rang = 1;
    ASSERT_TRUE(AppliquerTranslation(rang, ContexteTable("PARTITION")));
    EXPECT_EQ(rang, p);
    // The last identifier follows the records kept. The one left out had 41 and does not count.
    EXPECT_EQ(cadre::Etat(TablePartition)->dernierIdent, 40u);
}

// The parts of an old base as the reading of its resources leaves them: the partition as its rank in
// the partition block, the class (for a part without partition) as an older resource number.
TEST_F(PartiesDeClasseTest, OldPartsTakeTheirPartitionsClassOrTheirOwn)
{
    const uint32_t demi = Partition("Demi", 5);
    AjouterTranslation(ContexteTable("PARTITION"), 2, demi);
    AjouterTranslation(ContexteTable("DIVISIONGEP"), 4, 12);
    ASSERT_TRUE(AjouterRessourceAncienne(RessourceAncienneDeTest(2, 0, "6B")));
    ASSERT_TRUE(AjouterRessourceAncienne(RessourceAncienneDeTest(0, 0, "Martin")));
    AjouterTranslation(ContexteRessourcesAnciennes, 1, 6);
    AjouterTranslation(ContexteRessourcesAnciennes, 2, 9);
    // Adds a part by filling the current record directly. The normal creation would refuse these
    // references, which mean nothing as current numbers yet.
    auto ancienne = [](const char* nom, uint32_t partition, uint32_t classe, uint32_t division) {
        InitialiserPartieDeClasseCourante();
        auto* p = cadre::Article<TPartieDeClasse>(TablePartieDeClasse);
        cadre::PoserTexte(p, offsetof(TPartieDeClasse, Nom), 17, nom);
        p->Partition = partition;
        p->Classe = classe;
        p->DivisionGEP = division;
        EXPECT_TRUE(AjouterPartieDeClasseCourante()) << nom;
        return XiNumeroCourant(p);
    };
    // Rank 3 has no translation, so "G2" has lost its partition. "Prof" names a teacher where a
    // class is expected, and division 8 of "G3" is unknown.
    const uint32_t g1 = ancienne("G1", 2, 0, 4), perdue = ancienne("G2", 3, 0, 0), seule = ancienne("Seule", 0, 1, 0),
                   prof = ancienne("Prof", 0, 2, 0), g3 = ancienne("G3", 2, 0, 8);
    const uint32_t sansNom = PartieDeClasseSansNom();
    // Run as after every old-format reading, before the links are brought up to date.
    ExecuterEtapesApresAncienFormat();
    struct Attendu {
        uint32_t partie, partition, classe, division;
    };
    // G1 and G3 take class 5 from their partition, and G3 loses only its unknown division. "Seule"
    // takes class 6 from older resource 1. "Prof" cannot be given a class and falls back to the
    // placeholder, class 1.
    for (const Attendu& a : {Attendu{g1, demi, 5, 12}, Attendu{g3, demi, 5, 0}, Attendu{seule, 0, 6, 0},
                             Attendu{prof, 0, 1, 0}, Attendu{sansNom, 0, 1, 0}}) {
        SCOPED_TRACE(NomPartie(a.partie, 0));
        ASSERT_TRUE(cadre::Chercher(TablePartieDeClasse, a.partie));
        const auto* p = cadre::Article<TPartieDeClasse>(TablePartieDeClasse);
        EXPECT_EQ(V(p->Partition), a.partition);
        EXPECT_EQ(V(p->Classe), a.classe);
        EXPECT_EQ(V(p->DivisionGEP), a.division);
    }
    EXPECT_FALSE(PartieDeClasseExiste(perdue));
    // The four parts kept and the placeholder.
    EXPECT_EQ(NombreDePartiesDeClasse(), 5u);
}

TEST_F(PartiesDeClasseTest, TheCheckGivesBackThePartitionsClassAndClearsWhatItCannotKeep)
{
    vok::test::MessagesEnregistres messages;
    ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
    const uint32_t matiere = XiNumeroCourant(cadre::Handle(TableMatiere));
    const uint32_t demi = Partition("Demi", 5);
    const uint32_t a = Partie("A", 5, demi);
    // Writes a wrong value straight into the stored record, past the functions that would refuse
    // it.
    auto fausser = [&](const std::function<void(TPartieDeClasse&)>& changer) {
        ASSERT_TRUE(cadre::Chercher(TablePartieDeClasse, a));
        changer(*cadre::Article<TPartieDeClasse>(TablePartieDeClasse));
        ASSERT_TRUE(XiModifier(cadre::Handle(TablePartieDeClasse)));
    };

    // The partition of another class: the part takes the partition's class back.
    fausser([](TPartieDeClasse& p) { p.Classe = 6; });
    // Without repair the fault is reported but the part is left as it is: its class still reads 6
    // below. The next call repairs it, and the class becomes 5.
    EXPECT_FALSE(VerifierTablePartieDeClasse(false, true));
    EXPECT_TRUE(messages.Contient("NumeroPartition incorrect pour la partieDeClasse "));
    EXPECT_EQ(ClasseDePartie(a), 6u);
    EXPECT_FALSE(VerifierTablePartieDeClasse(true, false));
    EXPECT_EQ(ClasseDePartie(a), 5u);
    // A GEP division that is not there is taken away.
    fausser([](TPartieDeClasse& p) { p.DivisionGEP = 77; });
    EXPECT_FALSE(VerifierTablePartieDeClasse(true, true));
    ASSERT_TRUE(cadre::Chercher(TablePartieDeClasse, a));
    EXPECT_EQ(V(cadre::Article<TPartieDeClasse>(TablePartieDeClasse)->DivisionGEP), 0u);
    EXPECT_TRUE(VerifierTablePartieDeClasse(false, false));

    // Generations: 0 and 5 without value, 1 with a subject, 2 to 4 with the part's number 1 or 2.
    struct Cas {
        uint8_t genre;
        uint32_t valeur;
        bool valide;
    };
    // In the refused cases, kind 0 or 5 has a value where none is allowed, kind 1 names a subject
    // that does not exist, kind 3 has a rank outside 1 to 2, and 6 is not a kind. Each starts from
    // a table that passes, because a refused case is repaired before the next one.
    for (const Cas& c : {Cas{0, 1, false}, Cas{5, 0, true}, Cas{5, 3, false}, Cas{1, matiere, true}, Cas{1, 999, false},
                         Cas{2, 1, true}, Cas{4, 2, true}, Cas{3, 3, false}, Cas{3, 0, false}, Cas{6, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.genre) + " " + std::to_string(c.valeur));
        fausser([&](TPartieDeClasse& p) {
            p.GenerationAutomatique = c.genre;
            p.ValeurGeneration = c.valeur;
        });
        EXPECT_EQ(VerifierTablePartieDeClasse(false, false), c.valide);
        if (c.valide)
            continue;
        // The repair does not try to correct the generation: it puts kind and value back to 0,
        // which makes the part an ordinary one.
        EXPECT_FALSE(VerifierTablePartieDeClasse(true, true));
        EXPECT_EQ(GenerationAutomatiquePartie(a), 0);
        EXPECT_EQ(ValeurGenerationPartie(a), 0u);
        EXPECT_TRUE(VerifierTablePartieDeClasse(false, false));
    }
    EXPECT_TRUE(messages.Contient("GenerationAutomatique incorrect pour la partieDeClasse "));
    EXPECT_TRUE(PartieDeClasseExiste(a));
}

// The class and partition of a part, asked of every part the placement evaluates: the stored values, read
// where they lie, so the tables keep their current record and its unwritten change.
TEST_F(PartiesDeClasseTest, ThePartsClassAndPartitionAreReadWithoutTouchingTheTables)
{
    const uint32_t demi = Partition("Demi", 5);
    const uint32_t a = Partie("A", 5, demi);
    const uint32_t b = Partie("B", 5, demi);
    ASSERT_TRUE(cadre::Chercher(TablePartieDeClasse, a));
    ASSERT_TRUE(cadre::Chercher(TablePartition, demi));
    auto* parties = cadre::Article<TPartieDeClasse>(TablePartieDeClasse);
    auto* partitions = cadre::Article<TPartition>(TablePartition);
    // These values are put in the current records and are not stored. A function that read the
    // current record would give 9 or 8, and one that moved it would lose them.
    parties->Classe = 9;
    partitions->Classe = 8;
    const uint64_t lectures = XiLecturesFaites;
    EXPECT_EQ(ClasseDePartie(a), 5u);
    EXPECT_EQ(ClasseDePartie(b), 5u);
    EXPECT_EQ(PartitionDePartie(b), demi);
    EXPECT_EQ(ClasseDePartition(demi), 5u);
    EXPECT_EQ(ClasseDePartie(0), 0u);
    // A number past the end of the table gives 0, the same answer as for number 0.
    EXPECT_EQ(ClasseDePartie(b + 50), 0u);
    EXPECT_EQ(PartitionDePartie(0), 0u);
    EXPECT_EQ(ClasseDePartition(0), 0u);
    // The counter of reads has not moved, so the answers were found without reading any record
    // through the table handles.
    EXPECT_EQ(XiLecturesFaites, lectures);
    EXPECT_EQ(XiNumeroCourant(parties), a);
    EXPECT_EQ(V(parties->Classe), 9u);
    EXPECT_EQ(XiNumeroCourant(partitions), demi);
    EXPECT_EQ(V(partitions->Classe), 8u);
}

// Merges a second base into the first, once in phase 1 and once in phase 3. The two phases treat
// differently a part whose GEP division cannot be found.
TEST_F(PartiesDeClasseTest, MergeOfPartitionsPartsAndTheirLinks)
{
    // Empty hooks replace those run at the start and end of a phase, so the merge is tested
    // without them.
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    constexpr int32_t Autre = Slot + 1;
    for (uint8_t phase : {uint8_t(1), uint8_t(3)}) {
        SCOPED_TRACE(int(phase));
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        CreerClassesDeTest();
        const uint32_t demi = Partition("Demi", 6);
        // The lower-case name is deliberate here: the "A" of the other base must be recognised as
        // this part and not added beside it.
        const uint32_t existante = Partie("a", 6, demi);
        uint32_t c = 0, x = 0;
        {
            // Makes the other base current until the end of the block, so the helpers fill the
            // source. The destination is current again when the merge starts.
            BaseCouranteGuard g(Autre);
            RecreerToutesLesTables();
            InitialiserToutesLesTables();
            // The source's class 5 is the destination's "C6".
            for (const char* nom : {"S2", "S3", "S4", "C6"})
                ASSERT_TRUE(CreerClasse(nom));
            // Three classes are added first so that "C6" falls on number 5 here and on 6 in the
            // destination. The merge must therefore match classes by name and translate their
            // numbers.
            ASSERT_EQ(XiNumeroCourant(cadre::Handle(TableClasse)), 5u);
            const uint32_t d = Partition("Demi", 5), o = Partition("Opt", 5);
            ASSERT_NE(Partie("A", 5, d), 0u);
            c = Partie("C", 5, d);
            x = Partie("X", 5, o);
            // A GEP division the merge does not bring.
            ASSERT_TRUE(cadre::Chercher(TablePartieDeClasse, c));
            // Written directly because the normal function refuses a division that does not exist.
            cadre::Article<TPartieDeClasse>(TablePartieDeClasse)->DivisionGEP = 77;
            ASSERT_TRUE(XiModifier(cadre::Handle(TablePartieDeClasse)));
            // A colour the destination's order of partitions does not give.
            ASSERT_TRUE(cadre::Chercher(TablePartition, o));
            cadre::Article<TPartition>(TablePartition)->CouleurParties = 0x123456;
            ASSERT_TRUE(XiModifier(cadre::Handle(TablePartition)));
        }
        // The merge records its number translations, so those of the previous round are cleared
        // first.
        DetruireTranslations();
        InitialiserTranslations();
        ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[Autre].get(), phase, nullptr));

        // "Demi" of class 5 is the destination's "Demi" of class 6; "A" its part "a".
        EXPECT_EQ(NombreDePartitions(), 2u);
        ASSERT_TRUE(ChercherPartitionDeNom(6, "Opt"));
        const uint32_t opt = XiNumeroCourant(cadre::Handle(TablePartition));
        // The number of "A" in the source: the placeholder part is 1 there, and "A" was the first
        // part created.
        uint32_t a = 2;
        ASSERT_TRUE(AppliquerTranslation(a, ContexteTable("PARTIEDECLASSE")));
        EXPECT_EQ(a, existante);
        ASSERT_EQ(PartiesDePartition(opt).size(), 1u);
        const uint32_t xd = PartiesDePartition(opt)[0];
        EXPECT_EQ(ClasseDePartie(xd), 6u);
        EXPECT_TRUE(PartiesDeClasseLiees(existante, xd));
        EXPECT_TRUE(PartiesDeClasseLiees(xd, existante));
        // The partition merged in with its first part is coloured in the destination's order.
        EXPECT_EQ(CouleurPartiesPartition(demi), 0x00FFFF80u);
        // "Opt" follows "Demi" in name order and gets the second colour, not the 0x123456 it had
        // in the source.
        EXPECT_EQ(CouleurPartiesPartition(opt), 0x00800080u);
        // Pass 1 keeps the part without its GEP division, pass 3 leaves it out with its links.
        uint32_t cd = c;
        const bool traduite = AppliquerTranslation(cd, ContexteTable("PARTIEDECLASSE"));
        if (phase == 1) {
            ASSERT_TRUE(traduite);
            EXPECT_EQ(NomsParties(demi), (std::vector<std::string>{"a", "C"}));
            ASSERT_TRUE(cadre::Chercher(TablePartieDeClasse, cd));
            EXPECT_EQ(V(cadre::Article<TPartieDeClasse>(TablePartieDeClasse)->DivisionGEP), 0u);
            EXPECT_TRUE(PartiesDeClasseLiees(cd, xd));
            // "a" and "C" share a partition and are not linked with each other. Each is linked
            // with "X", and two links stored both ways make 4. In phase 3 "C" is absent and 2
            // remain.
            EXPECT_EQ(NombreDeRelationsPartiesDeClasse(), 4u);
        } else {
            EXPECT_FALSE(traduite);
            EXPECT_EQ(NomsParties(demi), (std::vector<std::string>{"a"}));
            EXPECT_EQ(NombreDeRelationsPartiesDeClasse(), 2u);
        }
        (void)x;
        // Frees the second slot, so that the next phase starts without the source base of this
        // one.
        vok::test::LibererEmplacementBase(Autre);
    }
}

TEST_F(PartiesDeClasseTest, TheLinkedPartsOfAPartAreItsOwnLinksInOrder)
{
    const uint32_t p1 = Partition("A", 5), p2 = Partition("B", 5), p3 = Partition("C", 5);
    const uint32_t a = Partie("A1", 5, p1), b = Partie("B1", 5, p2), c = Partie("C1", 5, p3);
    // Creating the parts in three partitions linked them all, so these links are removed to start
    // from none.
    DelierPartiesDeClasse(a, b);
    DelierPartiesDeClasse(a, c);
    DelierPartiesDeClasse(b, c);
    EXPECT_TRUE(PartiesLieesA(a).empty());
    // One link is made mandatory and the other is not, which has no effect on the lists below.
    ASSERT_TRUE(LierPartiesDeClasse(a, c, true));
    ASSERT_TRUE(LierPartiesDeClasse(b, c, false));
    EXPECT_EQ(PartiesLieesA(a), std::vector<uint32_t>{c});
    EXPECT_EQ(PartiesLieesA(b), std::vector<uint32_t>{c});
    // The list follows the numbers of the linked parts in ascending order, and includes links that
    // were requested from the other end.
    EXPECT_EQ(PartiesLieesA(c), (std::vector<uint32_t>{std::min(a, b), std::max(a, b)}));
    EXPECT_TRUE(PartiesLieesA(0).empty());
}

} // namespace test_parties_de_classe
