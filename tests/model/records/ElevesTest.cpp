/*
 * Checks how a student record is stored, read back from older layouts and streams, indexed,
 * verified, dumped and merged. In memory a student refers to other records by their number; in the
 * stored bytes the same reference is an Ident, so writing and reading translate between the two.
 * The fixture gives the Idents of each referenced table a base of their own, so that a number left
 * untranslated, or translated by the wrong table, shows up in the bytes. Places and countries are
 * real records here, while GEP students and MEF are answered by hooks. Most checks work on the
 * table's current student, which a creation or a search has to set first.
 */
#include <gtest/gtest.h>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTranslation.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Eleves.h"
#include "model/records/WinLieu.h"
#include "model/records/WinPays.h"
#include "model/records/TablesReference.h"
#include "model/records/WinDivisionGEP.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace test_eleves {

using vok::test::MessagesEnregistres;
using F32 = std::function<uint32_t(uint32_t)>;

// Value-initialised, so whatever else the version holds stays 0.
TypeVersion Version(uint32_t a, uint32_t b, uint32_t c)
{
    TypeVersion v{};
    v.Majeure = a;
    v.Mineure = b;
    v.Revision = c;
    return v;
}

// Little-endian 32-bit numbers, length-prefixed texts and doubles at their offsets, zeros elsewhere.
std::vector<uint8_t> Fiche(size_t taille, std::initializer_list<std::pair<size_t, uint32_t>> entiers,
                           std::initializer_list<std::pair<size_t, std::string_view>> textes = {},
                           std::initializer_list<std::pair<size_t, double>> reels = {})
{
    // Positions are byte offsets from the start of the record, and each value has to fit within
    // taille; a text takes its length byte plus its characters.
    std::vector<uint8_t> o(taille, 0);
    for (auto [position, valeur] : entiers)
        octets::PutU32(&o[position], valeur);
    for (auto [position, texte] : textes) {
        o[position] = uint8_t(texte.size());
        std::copy(texte.begin(), texte.end(), o.begin() + std::ptrdiff_t(position) + 1);
    }
    for (auto [position, valeur] : reels)
        octets::PutDouble(&o[position], valeur);
    return o;
}

// Record n of the places, countries, MEF and GEP students is known under the Ident n + their base: the places'
// and countries' own tables number their Idents from their base.
constexpr uint32_t BaseLieu = 100, BasePays = 200, BaseGEP = 300, BaseMEF = 400;
// Turns an Ident into a record number and gives 0, meaning unknown, outside base + 1 to base + 49.
// With base 300, 305 gives 5, while 300 and 399 give 0.
F32 DIdent(uint32_t base)
{
    return [base](uint32_t ident) { return ident > base && ident < base + 50 ? ident - base : 0u; };
}
// The way back, without a range check: with base 300, 5 gives 305. Number 0 gives 300, which
// DIdent turns into 0 again.
F32 IdentDe(uint32_t base)
{
    return [base](uint32_t n) { return n + base; };
}

class ElevesTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 30;
    // Slot of the second base, the source in the merge test.
    static constexpr int32_t Autre = Slot + 1;
    ElevesTest()
        : TablesDeTest(Slot, {&TableEleve, &TableRegime, &TableRegimeSortie, &TableVille, &TableDivisionGEP,
                              &TableLieu, &TablePays})
    {
    }
    void SetUp() override
    {
        TablesDeTest::SetUp();
        // Three places and six countries: a student's place 7 or country 9 is none of them.
        cadre::Etat(TableLieu)->dernierIdent = BaseLieu;
        // Idents go on from the base set above, so LYON, VIENNE and BRON get 101, 102 and 103.
        for (const char* lieu : {"LYON", "VIENNE", "BRON"})
            EXPECT_TRUE(CreerLieu(lieu));
        cadre::Etat(TablePays)->dernierIdent = BasePays;
        for (const char* pays : {"FRANCE", "ITALIE", "ESPAGNE", "PORTUGAL", "BELGIQUE", "SUISSE"})
            EXPECT_TRUE(CreerPays(pays, pays, std::string(pays).substr(0, 3)));
        // The stored bytes expected in the tests are written with these Idents; a change in the
        // numbering fails here first.
        EXPECT_EQ(IdentLieu(2), BaseLieu + 2);
        EXPECT_EQ(IdentPays(6), BasePays + 6);
    }
    using E = TEleve;
    // Refers to the table's current student, so what it shows depends on the last creation or
    // search.
    static E& Courant() { return *cadre::Article<TEleve>(TableEleve); }
    // Gives 0 when the student is refused, which the test of duplicates relies on.
    static uint32_t Eleve(std::string_view nom, std::string_view prenom, double date)
    {
        InitialiserArticleEleve();
        cadre::PoserTexte(&Courant(), offsetof(E, Nom), 26, nom);
        cadre::PoserTexte(&Courant(), offsetof(E, Prenom), 26, prenom);
        Courant().Date = date;
        return AjouterEleveCourant() ? XiNumeroCourant(&Courant()) : 0;
    }
    static uint32_t Division(std::string_view nom)
    {
        InitialiserDivisionGEPCourante();
        FixerNomDivisionGEPCourante(nom);
        return AjouterDivisionGEPCourante() ? XiNumeroCourant(cadre::Handle(TableDivisionGEP)) : 0;
    }
    // Reads a length-prefixed text at the member's offset; largeur is the full width of the field
    // with its length byte, for example 26 for a name.
    static std::string Texte(const E& e, size_t membre, uint16_t largeur)
    {
        return cadre::LireTexte(&e, uint16_t(membre), largeur);
    }
    // Writes the current student in the current layout. The buffer starts at zero, so bytes that
    // no field fills can be compared as well.
    static std::vector<uint8_t> Ecrit()
    {
        std::vector<uint8_t> o(cadre::DispositionCourante(TableEleve).taille, 0);
        cadre::EcrireArticle(TableEleve, *cadre::Etat(TableEleve), &Courant(), o.data());
        return o;
    }

    // The GEP students and the MEF, whose tables this base does not hold, answered here.
    TInstallationCrochet<F32> gepDIdent{CrochetsDesEleves().EleveGEPDIdent, DIdent(BaseGEP)};
    TInstallationCrochet<F32> identGEP{CrochetsDesEleves().IdentEleveGEP, IdentDe(BaseGEP)};
    // Answers "G5" for GEP student 5. The text is recognisable where a student's number in the
    // school is taken from the GEP student.
    TInstallationCrochet<std::function<std::string(uint32_t)>> numeroGEP{
        CrochetsDesEleves().NumeroDansEtablissementEleveGEP, [](uint32_t n) { return "G" + std::to_string(n); }};
    TInstallationCrochet<F32> mefDIdent{CrochetsDesEleves().MEFDIdent, DIdent(BaseMEF)};
    TInstallationCrochet<F32> identMEF{CrochetsDesEleves().IdentMEF, IdentDe(BaseMEF)};
};

TEST_F(ElevesTest, StudentsAreWrittenByteForByteAndReadInEveryLayout)
{
    // The division has to exist, since reading clears a division name that no record bears.
    ASSERT_NE(Division("3A"), 0u);
    ASSERT_TRUE(CreerVille("LYON"));
    const uint32_t v = XiNumeroCourant(cadre::Handle(TableVille));
    ASSERT_TRUE(CreerRegime("Pensionnaire du test"));
    const uint32_t r = XiNumeroCourant(cadre::Handle(TableRegime));
    const uint32_t rs = RegimeSortieSansCode();
    InitialiserArticleEleve();
    E& e = Courant();
    // Offset, width and text of one field, so that a single loop can fill them all.
    struct TexteEleve {
        size_t membre;
        uint16_t largeur;
        std::string_view texte;
    };
// Takes offset and width from the member itself, so the two cannot drift apart. The macro is
// removed right after the loop.
#define CHAMP(nom, texte) TexteEleve{offsetof(E, nom), uint16_t(sizeof(E::nom)), texte}
    for (const TexteEleve& t : {CHAMP(Nom, "DUPONT"), CHAMP(Prenom, "Jean"), CHAMP(Prenom2, "Paul"),
                                CHAMP(Prenom3, "Marc"), CHAMP(NumeroNational, "NAT123"), CHAMP(NomDivisionGEP, "3A"),
                                CHAMP(Email, "j@d.fr"), CHAMP(Telephone, "0102"), CHAMP(Adresse1, "A1"),
                                CHAMP(Adresse2, "A2"), CHAMP(Adresse3, "A3"), CHAMP(Adresse4, "A4"),
                                CHAMP(CodePostal, "69001"), CHAMP(NumeroDansEtablissement, "00123")})
        cadre::PoserTexte(&e, uint16_t(t.membre), t.largeur, t.texte);
#undef CHAMP
    // Each reference is given as a record number and expected as an Ident: place 2 as 102,
    // nationality 3 as 203, MEF 4 as 404, GEP student 5 as 305, country 6 as 206. RegimeSortie is
    // not set here; the expected bytes hold the default one.
    e.Date = 40000.0;
    e.Lieu = 2;
    e.PaysNat = 3;
    e.Sexe = 1;
    e.MEF = 4;
    e.Redoublant = 1;
    e.Regime = r;
    e.EleveGEP = 5;
    e.AvecSMS = 1;
    e.Ville = v;
    e.Pays = 6;
    e.DateSortieEtablissement = 40500.0;
    // Has no byte in the expected record: the mark is not stored, and the reads below have to put
    // it back to 0.
    e.EstExtrait = 1;
    ASSERT_TRUE(AjouterEleveCourant());
    std::vector<uint8_t> attendu =
        Fiche(448,
              {{0, 1}, {136, 102}, {140, 203}, {152, 404}, {160, IdentRegime(r)}, {164, IdentRegimeSortie(rs)},
               {188, 305}, {416, IdentVille(v)}, {420, 206}},
              {{4, "DUPONT"}, {30, "Jean"}, {56, "Paul"}, {82, "Marc"}, {108, "NAT123"}, {168, "3A"}, {192, "j@d.fr"},
               {253, "0102"}, {275, "A1"}, {308, "A2"}, {341, "A3"}, {374, "A4"}, {407, "69001"}, {424, "00123"}},
              {{128, 40000.0}, {440, 40500.0}});
    // The three one-byte fields set to 1, Sexe, Redoublant and AvecSMS, which Fiche cannot place
    // because its numbers take four bytes.
    attendu[144] = 1;
    attendu[156] = 1;
    attendu[274] = 1;
    EXPECT_EQ(Ecrit(), attendu);

    // Every older layout, laid out from its own table of offsets.
    const std::string a25 = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    // The flags tell which groups of fields a layout holds; where one is false, the field has to
    // be read as empty or 0. The last two members are texts whose value differs between layouts.
    struct Cas {
        TypeVersion version;
        std::vector<uint8_t> fiche;
        bool regimes, prenoms, telephone, adresse, adresses34, sortie;
        std::string adresse1, numero;
    };
    // Fields move as well as appear: MEF is at 96 in the first layout, at 104 in the next three
    // and at 152 from the fifth on. The number is "G5" as long as the layout has none of its own.
    // The 25-letter address fills its older, narrower field completely and has to arrive whole.
    // The layout of 13.0.4 is the current one without its last 8 bytes, the leaving date.
    const Cas cas[] = {
        {Version(10, 5, 0),
         Fiche(192, {{0, 1}, {80, 102}, {84, 203}, {96, 404}, {124, 305}},
               {{4, "DUPONT"}, {30, "Jean"}, {56, "NAT123"}, {104, "3A"}, {128, "j@d.fr"}}, {{72, 40000.0}}),
         false, false, false, false, false, false, "", "G5"},
        {Version(11, 2, 0),
         Fiche(200, {{0, 1}, {88, 102}, {92, 203}, {104, 404}, {132, 305}},
               {{4, "DUPONT"}, {30, "Jean"}, {56, "NAT123"}, {112, "3A"}, {136, "j@d.fr"}}, {{80, 40000.0}}),
         false, false, false, false, false, false, "", "G5"},
        {Version(12, 0, 1),
         Fiche(232,
               {{0, 1}, {88, 102}, {92, 203}, {104, 404}, {112, IdentRegime(r)}, {116, IdentRegimeSortie(rs)},
                {140, 305}},
               {{4, "DUPONT"}, {30, "Jean"}, {56, "NAT123"}, {120, "3A"}, {144, "j@d.fr"}, {205, "0102"}},
               {{80, 40000.0}}),
         true, false, true, false, false, false, "", "G5"},
        {Version(12, 0, 6),
         Fiche(296,
               {{0, 1}, {88, 102}, {92, 203}, {104, 404}, {112, IdentRegime(r)}, {116, IdentRegimeSortie(rs)},
                {140, 305}, {288, IdentVille(v)}},
               {{4, "DUPONT"}, {30, "Jean"}, {56, "NAT123"}, {120, "3A"}, {144, "j@d.fr"}, {205, "0102"}, {227, "A1"},
                {253, "A2"}, {279, "69001"}},
               {{80, 40000.0}}),
         true, false, true, true, false, false, "A1", "G5"},
        {Version(12, 0, 7),
         Fiche(352,
               {{0, 1}, {136, 102}, {140, 203}, {152, 404}, {160, IdentRegime(r)}, {164, IdentRegimeSortie(rs)},
                {188, 305}, {336, IdentVille(v)}},
               {{4, "DUPONT"}, {30, "Jean"}, {56, "Paul"}, {82, "Marc"}, {108, "NAT123"}, {168, "3A"},
                {192, "j@d.fr"}, {253, "0102"}, {275, a25}, {301, "A2"}, {327, "69001"}, {340, "00123"}},
               {{128, 40000.0}}),
         true, true, true, true, false, false, a25, "00123"},
        {Version(13, 0, 4), std::vector<uint8_t>(attendu.begin(), attendu.begin() + 440), true, true, true, true, true,
         false, "A1", "00123"},
        {Version(13, 0, 5), attendu, true, true, true, true, true, true, "A1", "00123"},
    };
    cadre::EtatTable& etat = *cadre::Etat(TableEleve);
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.fiche.size());
        const cadre::Disposition& l = cadre::DispositionPourVersion(TableEleve, k.version);
        // Checked before reading: if another layout were chosen, the offsets of the hand-made
        // record would mean nothing.
        ASSERT_EQ(l.taille, k.fiche.size());
        E lu{};
        // Set beforehand so that the 0 expected at the end proves that reading clears it.
        lu.EstExtrait = 1;
        ASSERT_TRUE(cadre::LireArticle(TableEleve, etat, l, k.fiche.data(), &lu, 0));
        // The unary plus passes a value instead of a reference to the field, and turns a one-byte
        // field into an int, which gtest prints as a number.
        EXPECT_EQ(+lu.Ident, 1u);
        EXPECT_EQ(Texte(lu, offsetof(E, Nom), 26), "DUPONT");
        EXPECT_EQ(Texte(lu, offsetof(E, Prenom2), 26), k.prenoms ? "Paul" : "");
        EXPECT_EQ(Texte(lu, offsetof(E, NumeroNational), 17), "NAT123");
        EXPECT_EQ(+lu.Date, 40000.0);
        EXPECT_EQ(+lu.Lieu, 2u);
        EXPECT_EQ(+lu.PaysNat, 3u);
        EXPECT_EQ(+lu.MEF, 4u);
        EXPECT_EQ(+lu.EleveGEP, 5u);
        EXPECT_EQ(+lu.Regime, k.regimes ? r : 0u);
        EXPECT_EQ(+lu.RegimeSortie, k.regimes ? rs : 0u);
        EXPECT_EQ(Texte(lu, offsetof(E, NomDivisionGEP), 17), "3A");
        EXPECT_EQ(Texte(lu, offsetof(E, Email), 61), "j@d.fr");
        EXPECT_EQ(Texte(lu, offsetof(E, Telephone), 21), k.telephone ? "0102" : "");
        EXPECT_EQ(Texte(lu, offsetof(E, Adresse1), 33), k.adresse1);
        EXPECT_EQ(Texte(lu, offsetof(E, CodePostal), 6), k.adresse ? "69001" : "");
        EXPECT_EQ(+lu.Ville, k.adresse ? v : 0u);
        EXPECT_EQ(Texte(lu, offsetof(E, Adresse3), 33), k.adresses34 ? "A3" : "");
        EXPECT_EQ(+lu.Pays, k.adresses34 ? 6u : 0u);
        EXPECT_EQ(Texte(lu, offsetof(E, NumeroDansEtablissement), 12), k.numero);
        EXPECT_EQ(+lu.DateSortieEtablissement, k.sortie ? 40500.0 : 0.0);
        EXPECT_EQ(+lu.EstExtrait, 0);
    }

    // A place of Ident 0 is none; an unknown place, MEF, GEP student, regime or town drops the
    // record; an unknown division name is cleared and the record kept.
    const cadre::Disposition& g = cadre::DispositionCourante(TableEleve);
    // One four-byte value written over the valid record, and whether the record should still be
    // read.
    struct Cas2 {
        size_t position;
        uint32_t valeur;
        bool lu;
    };
    // Each unknown Ident lies beyond what its table answers, such as 199 where the places end at
    // 103. Zero is not treated alike everywhere: at 136 (place) and 416 (town) it means none, at
    // 160 (regime) it drops the record.
    for (Cas2 k : {Cas2{136, 0, true}, Cas2{136, 199, false}, Cas2{140, 299, false}, Cas2{152, 499, false},
                   Cas2{188, 399, false}, Cas2{160, 0, false}, Cas2{160, 999, false}, Cas2{164, 999, false},
                   Cas2{416, 999, false}, Cas2{416, 0, true}}) {
        // A fresh copy for each case, so that only one field is wrong at a time.
        std::vector<uint8_t> fiche = attendu;
        octets::PutU32(&fiche[k.position], k.valeur);
        E lu{};
        EXPECT_EQ(cadre::LireArticle(TableEleve, etat, g, fiche.data(), &lu, 0), k.lu) << k.position;
        if (k.lu && k.position == 136) {
            EXPECT_EQ(+lu.Lieu, 0u);
        }
    }
    std::vector<uint8_t> division = attendu;
    // Byte 168 holds the length and 169 the first letter, so "3A" becomes "ZA", a division that
    // does not exist.
    division[169] = 'Z';
    E lu{};
    ASSERT_TRUE(cadre::LireArticle(TableEleve, etat, g, division.data(), &lu, 0));
    EXPECT_EQ(Texte(lu, offsetof(E, NomDivisionGEP), 17), "");
}

TEST_F(ElevesTest, NamesAndBirthDateAreUniqueAndExtractedStudentsComeFirst)
{
    const uint32_t a = Eleve("DUPONT", "Jean", 40000.0);
    ASSERT_NE(a, 0u);
    // Same names in another case and the same date: refused. One day later, the same names are
    // accepted.
    EXPECT_EQ(Eleve("dupont", "JEAN", 40000.0), 0u);
    const uint32_t b = Eleve("DUPONT", "Jean", 40001.0);
    EXPECT_NE(b, 0u);
    const uint32_t z = Eleve("ZOLA", "Emile", 1.0);
    EXPECT_EQ(NombreEleves(), 3u);
    EXPECT_TRUE(ChercherEleveParNomPrenomDate("Dupont", "jean", 40001.0));
    EXPECT_EQ(XiNumeroCourant(&Courant()), b);
    // Ident 3 for the third student kept: the refused duplicate used up no Ident.
    EXPECT_EQ(IdentEleve(z), 3u);
    EXPECT_EQ(EleveDIdent(3), z);
    ASSERT_TRUE(cadre::Chercher(TableEleve, z));
    // Index 5 puts extracted students first, so ZOLA comes before both DUPONT, who follow in order
    // of birth date. XiModifier is needed for the index to see the change.
    Courant().EstExtrait = 1;
    ASSERT_TRUE(XiModifier(&Courant()));
    EXPECT_EQ(cadre::NumerosDansIndex(TableEleve, 5), (std::vector<uint32_t>{z, a, b}));
}

TEST_F(ElevesTest, TheNineTestsAllRunAndRepairTheirField)
{
    ASSERT_NE(Division("3A"), 0u);
    // A student of version 11: no regimes; and references gone behind its back.
    const std::vector<uint8_t> fiche = Fiche(200, {{0, 8}}, {{4, "MARTIN"}, {30, "Eve"}});
    E& e = Courant();
    // Read with a layout that has no regimes, the record gets 0 for both, which the verification
    // reports.
    ASSERT_TRUE(cadre::LireArticle(TableEleve, *cadre::Etat(TableEleve),
                                   cadre::DispositionPourVersion(TableEleve, Version(11, 0, 0)), fiche.data(), &e, 0));
    // None of these exist: the fixture has three places and six countries, no town was created,
    // and the only division is 3A.
    e.Lieu = 7;
    e.Ville = 77;
    e.Pays = 9;
    cadre::PoserTexte(&e, offsetof(E, NomDivisionGEP), 17, "9Z");
    // Stores the record as it stands, so that the broken references reach the verification.
    ASSERT_TRUE(XiAjouter(&e));
    // The literal is split because a hexadecimal escape takes in every hexadecimal digit that
    // follows: joined, the 1 would become part of \xB0.
    const std::string suffixe = "Eleve : N\xC2\xB0" "1;";
    {
        MessagesEnregistres messages;
        EXPECT_FALSE(VerifierEleveCourant(false, true));
        // One message for each of the six wrong fields, in a fixed order: the verification goes on
        // after the first error. Nothing is repaired in this pass.
        EXPECT_EQ(messages.Textes(), (std::vector<std::string>{
                                         "NumeroLieu incorrect pour le eleve " + suffixe,
                                         "NumeroRegime incorrect pour le eleve " + suffixe,
                                         "NumeroRegimeSortie incorrect pour le eleve " + suffixe,
                                         "NumeroVille incorrect pour l'\xC3\xA9leve " + suffixe,
                                         "NumeroPays incorrect pour l'\xC3\xA9l\xC3\xA8ve " + suffixe,
                                         "NomDivisionGEP incorrect pour le eleve " + suffixe,
                                     }));
    }
    // Repaired, the student still fails once; the regime placeholder comes back when it is missing.
    ASSERT_TRUE(cadre::Supprimer(TableRegime, RegimeSansLibelle(), true));
    // Makes sure the placeholder is really gone, so that finding it again after the repair shows
    // that the repair created it.
    ASSERT_EQ(RegimeSansLibelle(), 0u);
    // The result tells what was found, not what is left: it is false even though each field is
    // repaired in the same call.
    EXPECT_FALSE(VerifierEleveCourant(true, false));
    ASSERT_TRUE(cadre::Chercher(TableEleve, 1));
    EXPECT_NE(RegimeSansLibelle(), 0u);
    EXPECT_EQ(+Courant().Regime, RegimeSansLibelle());
    EXPECT_EQ(+Courant().RegimeSortie, RegimeSortieSansCode());
    EXPECT_EQ(+Courant().Lieu, 0u);
    EXPECT_EQ(+Courant().Ville, 0u);
    EXPECT_EQ(+Courant().Pays, 0u);
    EXPECT_EQ(Texte(Courant(), offsetof(E, NomDivisionGEP), 17), "");
    TNetXi& t = *BaseCourante()->ChercherTable("ELEVE");
    // The same verification reached through the table's own entry; it succeeds now because the
    // repaired values were stored.
    EXPECT_TRUE(t.SurVerifier(t, true, true));
}

TEST_F(ElevesTest, TheDumpGivesEveryFieldAndTheReferencedRecords)
{
    ASSERT_TRUE(CreerVille("LYON"));
    const uint32_t v = XiNumeroCourant(cadre::Handle(TableVille));
    const uint32_t d = Division("3A");
    // A date of 0.0 stands for no date and is dumped as an empty text.
    const uint32_t e = Eleve("DUPONT", "Jean", 0.0);
    ASSERT_NE(e, 0u);
    cadre::PoserTexte(&Courant(), offsetof(E, NumeroDansEtablissement), 12, "00042");
    cadre::PoserTexte(&Courant(), offsetof(E, NomDivisionGEP), 17, "3A");
    cadre::PoserTexte(&Courant(), offsetof(E, Adresse2), 33, "rue B");
    Courant().Ville = v;
    Courant().Lieu = 2;
    Courant().AvecSMS = 1;
    ASSERT_TRUE(XiModifier(&Courant()));
    // Asked of the translations instead of being spelled out, so the expected text follows the
    // language in use.
    const std::string faux = TraduireCle("WinConst/Faux");
    const std::string r = std::to_string(RegimeSansLibelle()), rs = std::to_string(RegimeSortieSansCode());
    // The mask sets bits 0 to 30 except bit 1, and each bit selects one item of the dump. The
    // division is dumped by its record number although the student holds its name, and the town by
    // its name although the student holds its number.
    EXPECT_EQ(TracerEleveCourant((uint64_t(1) << 31) - 1 - 2),
              "Eleve : N\xC2\xB0" + std::to_string(e) +
                  "; Ident = 1; Nom = 'DUPONT'; Prenom = 'Jean'; Prenom2 = ''; Prenom3 = ''; NumeroNational = ''; "
                  "NumeroDansEtablissement = 00042; Date = ; Lieu = 2; PaysNat = 0; Sexe = " +
                  TraduireCle("WinAffEleveM") + "; MEF = 0; Redoublant = " + faux + "; DivisionGEP = " +
                  std::to_string(d) + "; EleveGEP = 0; Email = ''; DateSortieEtablissement = ''; Regime = " + r +
                  "; RegimeSortie = " + rs +
                  "; Telephone = ''; AvecSMS = OUI; Adresse1 = ; Adresse2 = rue B; Adresse3 = ; Adresse4 = ; "
                  "CodePostal = ; Ville = LYON; Pays = ; EstExtrait = " +
                  faux + ";");
    // Idents in place of record numbers, and the referenced records below.
    EXPECT_EQ(TracerEleveCourant((uint64_t(1) << 10) | (uint64_t(1) << 15), "fin", 2, false, true),
              "  Eleve : Lieu = 102; DivisionGEP = " + std::to_string(IdentDivisionGEP(d)) + "; fin");
    // Bit 19 is the regime. With the fourth argument true, the regime's own dump follows on a new
    // line, indented by 2.
    EXPECT_EQ(TracerEleveCourant(uint64_t(1) << 19, "", 0, true),
              "Eleve : Regime = " + r + ";\r\n" + TracerRegime(RegimeSansLibelle(), uint64_t(1) << 3, "", 2));
    // Student 99 does not exist: the dump says so, keeping the indentation and the closing text.
    EXPECT_EQ(TracerEleve(99, 1, "x", 2), "  Eleve N\xC2\xB0" "99 inconnu x");
}

// The source holds A, known to the destination, and B, whose division 9Z exists only in the
// source. Mode 1 copies B with the division cleared, mode 3 leaves B out.
TEST_F(ElevesTest, MergesClearOrLeaveOutAStudentOfAnUnknownDivision)
{
    for (uint8_t mode : {uint8_t(1), uint8_t(3)}) {
        SCOPED_TRACE(int(mode));
        // Both bases are emptied for each mode, so the second pass does not meet the students
        // copied by the first.
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        const uint32_t existant = Eleve("A", "A", 1.0);
        uint32_t regime = 0, regimeSortie = 0;
        {
            // Makes the source base current for this block only; after it, creations and searches
            // apply to the destination again.
            BaseCouranteGuard g(Autre);
            RecreerToutesLesTables();
            InitialiserToutesLesTables();
            ASSERT_NE(Division("9Z"), 0u);
            ASSERT_NE(Eleve("A", "A", 1.0), 0u);
            ASSERT_NE(Eleve("B", "B", 2.0), 0u);
            cadre::PoserTexte(&Courant(), offsetof(E, NomDivisionGEP), 17, "9Z");
            ASSERT_TRUE(XiModifier(&Courant()));
            // The placeholders' numbers are read while the source is current, as they may differ
            // from those of the destination.
            regime = RegimeSansLibelle();
            regimeSortie = RegimeSortieSansCode();
        }
        DetruireTranslations();
        InitialiserTranslations();
        // The students refer to these two records, so their source numbers need a counterpart in
        // the destination before the merge runs.
        AjouterTranslation(ContexteTable("REGIME"), regime, RegimeSansLibelle());
        AjouterTranslation(ContexteTable("REGIMESORTIE"), regimeSortie, RegimeSortieSansCode());
        TypeTransfertBases transfert;
        transfert.Source = Autre;
        transfert.Destination = Slot;
        transfert.PhaseDemandee = mode;
        transfert.PhaseCourante = mode;
        TNetXi& source = *BasesOuvertes()[Autre]->ChercherTable("ELEVE");
        ASSERT_TRUE(cadre::Fusionner(TableEleve, source, *BaseCourante()->ChercherTable("ELEVE"), transfert));
        // Student 1 of the source is A; its translation has to lead to the A already present, not
        // to a second copy.
        uint32_t premier = 1;
        ASSERT_TRUE(AppliquerTranslation(premier, ContexteTable("ELEVE")));
        EXPECT_EQ(premier, existant);
        const bool copie = ChercherEleveParNomPrenomDate("B", "B", 2.0);
        EXPECT_EQ(copie, mode != 3);
        if (copie) {
            EXPECT_EQ(Texte(Courant(), offsetof(E, NomDivisionGEP), 17), "");
        }
    }
}

TEST_F(ElevesTest, OldStreamsTranslateTheirNumbers)
{
    // The version in the base's header decides how the stream is read, so it is set before the
    // reading.
    EnteteBaseCourante() = Version(9, 0, 0);
    ASSERT_NE(Division("3A"), 0u);
    // Old number to new number: MEF 6 becomes 4, GEP student 8 becomes 5, place 2 becomes 12.
    // Country 3 gets no translation, so the nationality is expected to end at 0.
    AjouterTranslation(ContexteTable("MEF"), 6, 4);
    AjouterTranslation(ContexteTable("ELEVEGEP"), 8, 5);
    AjouterTranslation(ContexteTable("LIEU"), 2, 12);
    // The names start at offset 0 because these old blocks carry no Ident; the Ident 1 expected
    // below is given on reading.
    std::vector<uint8_t> flux = Fiche(192, {{80, 2}, {84, 3}, {96, 6}, {124, 8}},
                                      {{0, "DUPONT"}, {26, "Jean"}, {52, "N1"}, {104, "3A"}, {128, "j@d.fr"}},
                                      {{72, 40000.0}});
    // Byte 88 is Sexe and byte 189 EstExtrait: unlike the stored record, this stream carries the
    // mark, and it has to be kept.
    flux[88] = 1;
    flux[189] = 1;
    // MEF 7 has no translation and division 9Z no record. The student is read all the same, with
    // both fields empty.
    const std::vector<uint8_t> autre = Fiche(192, {{96, 7}}, {{0, "MARTIN"}, {26, "Eve"}, {104, "9Z"}});
    flux.insert(flux.end(), autre.begin(), autre.end());
    TFluxAncienFormat lecture(flux);
    LireElevesFlux(lecture, 2, true);
    // Two blocks of 192 bytes make 384, and all of them have to be consumed.
    EXPECT_EQ(lecture.Reste(), 0u);
    // Places and countries are translated in a step of their own, after the students have been
    // read.
    TraduireLieuxEtPaysEleves();
    ASSERT_TRUE(ChercherEleveParNomPrenomDate("DUPONT", "Jean", 40000.0));
    EXPECT_EQ(+Courant().Ident, 1u);
    EXPECT_EQ(+Courant().Lieu, 12u);
    EXPECT_EQ(+Courant().PaysNat, 0u);
    EXPECT_EQ(+Courant().MEF, 4u);
    EXPECT_EQ(+Courant().EleveGEP, 5u);
    EXPECT_EQ(+Courant().Sexe, 1);
    EXPECT_EQ(+Courant().EstExtrait, 1);
    EXPECT_EQ(+Courant().Regime, 0u);
    EXPECT_EQ(Texte(Courant(), offsetof(E, NomDivisionGEP), 17), "3A");
    EXPECT_EQ(Texte(Courant(), offsetof(E, NumeroDansEtablissement), 12), "G5");
    ASSERT_TRUE(ChercherEleveParNomPrenomDate("MARTIN", "Eve", 0.0));
    EXPECT_EQ(+Courant().MEF, 0u);
    EXPECT_EQ(Texte(Courant(), offsetof(E, NomDivisionGEP), 17), "");
    // Reading also notes where each student went: rank 2 of the stream translates to the record of
    // MARTIN, the current student.
    uint32_t rang = 2;
    ASSERT_TRUE(AppliquerTranslation(rang, ContexteTable("ELEVE")));
    EXPECT_EQ(rang, XiNumeroCourant(&Courant()));

    // From version 10 the blocks are current records that keep their Idents.
    EnteteBaseCourante() = Version(10, 0, 0);
    InitialiserArticleEleve();
    cadre::PoserTexte(&Courant(), offsetof(E, Nom), 26, "ZOLA");
    // Far from the next Ident the table would give after two students, so finding 40 shows that it
    // was taken from the block.
    Courant().Ident = 40;
    // Only the bytes are made here; the student is not added to the table, so the search at the
    // end can find it only through the stream.
    std::vector<uint8_t> bloc = Ecrit();
    TFluxAncienFormat lecture10(bloc);
    LireElevesFlux(lecture10, 1, true);
    EXPECT_TRUE(ChercherEleveParIdent(40));
}

} // namespace test_eleves
