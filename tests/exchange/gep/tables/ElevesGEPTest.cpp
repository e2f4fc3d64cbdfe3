/*
 * Exercises the GEP student table, whose records point by number to guardians, a division, two
 * MEF, a regime, a town, a country and a place. Helpers create such records and return their
 * numbers, the tests attach them to the current student, and the results are read back from the
 * record, from written bytes or from recorded messages. Files hold identifiers where memory holds
 * numbers, so loading, merging and old streams must resolve references. A reference that cannot be
 * resolved ends as a zero, as a placeholder record or with the student dropped, depending on the
 * field and the operation.
 */
#include <gtest/gtest.h>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/FichesGEP.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTranslation.h"
#include "framework/base/Dictionnaire.h"
#include "framework/time/ListeCardinaux.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/TablesReference.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinLieu.h"
#include "model/records/WinPays.h"
#include "support/EditionsDeChamps.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <cstring>
#include <string>
#include <vector>

namespace test_eleves_gep {

using vok::test::MessagesEnregistres;
using vok::test::gep::Ecrit;
using vok::test::gep::Fiche;

// Parts of the version that are not given stay at zero, so the layout chosen depends on these
// three numbers.
TypeVersion Version(uint32_t a, uint32_t b, uint32_t c)
{
    TypeVersion v{};
    v.Majeure = a;
    v.Mineure = b;
    v.Revision = c;
    return v;
}

// Fiche is given 32-bit numbers and texts; dates are doubles and are written into the finished
// bytes afterwards.
void PoserReel(std::vector<uint8_t>& o, size_t position, double v) { octets::PutDouble(&o[position], v); }

class ElevesGEPTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 22;
    // Source base of the merge test.
    static constexpr int32_t Autre = Slot + 1;
    ElevesGEPTest()
        : TablesDeTest(Slot, {&TableEleveGEP, &TableResponsableGEP, &TableResponsablesEleveGEP, &TableRegime,
                              &TableVille, &TableDivisionGEP, &TableMEFGEP})
    {
    }
    // Adds a student and returns its number, or 0 when one with the same identity exists. The
    // number in the establishment goes into the record before the add, cut to the eleven
    // characters that its twelve bytes leave after the length. The new student stays current, and
    // tests rely on that: the edits that follow carry no number.
    static uint32_t Eleve(std::string_view nom, std::string_view prenom, double date, std::string_view numero = "")
    {
        InitialiserEleveGEP();
        FixerIdentiteEleveGEPCourant(nom, prenom, date);
        cadre::PoserTexte(&Courant(), offsetof(TEleveGEP, NumeroDansEtablissement), 12, numero);
        return AjouterEleveGEPCourant() ? XiNumeroCourant(cadre::Handle(TableEleveGEP)) : 0;
    }
    static uint32_t Division(std::string_view nom)
    {
        InitialiserDivisionGEPCourante();
        FixerNomDivisionGEPCourante(nom);
        return AjouterDivisionGEPCourante() ? XiNumeroCourant(cadre::Handle(TableDivisionGEP)) : 0;
    }
    // The second code is left empty, so the first alone tells these MEF apart. Adding one does not
    // change the current student, which lets a test pass the result straight to an edit of that
    // student.
    static uint32_t MEF(std::string_view code)
    {
        InitialiserMEFGEP();
        FixerCodesMEFGEP(code, "");
        return AjouterMEFGEP() ? XiNumeroCourant(cadre::Handle(TableMEFGEP)) : 0;
    }
    // Takes the regime that already bears this label, or creates it, so a repeated call does not
    // fail on a duplicate. The number is read before the position guard ends, since C++ computes a
    // return value before it destroys local objects.
    static uint32_t Regime(std::string_view libelle)
    {
        void* h = cadre::Handle(TableRegime);
        XiPositionGuard garde(h);
        if (!ChercherRegimeParLibelle(libelle) && !CreerRegime(libelle))
            return 0;
        return XiNumeroCourant(h);
    }
    // Refers to the table's current record in place, not to a copy: what it shows changes with the
    // selection, and a value assigned through it still has to be stored with XiModifier.
    static TEleveGEP& Courant() { return *cadre::Article<TEleveGEP>(TableEleveGEP); }
    static bool Choisir(uint32_t eleve) { return cadre::Chercher(TableEleveGEP, eleve); }
    static TNetXi& Descripteur(const cadre::Table& t) { return *BaseCourante()->ChercherTable(t.nom); }
    // The width is that of the whole member, length byte included: 26 for a name of 25 characters.
    static std::string TexteDe(const TEleveGEP& e, size_t membre, uint16_t largeur)
    {
        return cadre::LireTexte(&e, uint16_t(membre), largeur);
    }
};

// Checks the bytes of a fully filled student, then presents the same student in seven layouts and
// compares what reading gives. Two shorter series follow: numbers in the establishment stored as
// integers, and references replaced one at a time.
TEST_F(ElevesGEPTest, StudentsAreWrittenByteForByteAndReadInEveryLayout)
{
    const uint32_t paire = CreerResponsablesEleveGEP(77) ? XiNumeroCourant(cadre::Handle(TableResponsablesEleveGEP)) : 0;
    // Two different MEF, so that a mix-up between InfoAnneeMEFGEP and MEFGEP would show.
    const uint32_t d = Division("3A"), m = MEF("100"), n = MEF("200"), r = Regime("Interne");
    ASSERT_TRUE(CreerVille("LYON"));
    const uint32_t v = XiNumeroCourant(cadre::Handle(TableVille));
    // Thirteen digits are given and eleven kept, as the text expected at 108 shows.
    const uint32_t e = Eleve("DUPONT", "Jean", 40000.0, "1234567890123");
    ASSERT_NE(e, 0u);
    ASSERT_TRUE(ModifierPrenom2EleveGEPCourant("Paul"));
    ASSERT_TRUE(ModifierPrenom3EleveGEPCourant("Marc"));
    ASSERT_TRUE(ModifierResponsablesEleveGEPCourant(paire));
    ASSERT_TRUE(ModifierNumeroNationalEleveGEPCourant("NAT123"));
    ASSERT_TRUE(ModifierSexeEleveGEPCourant(1));
    ASSERT_TRUE(ModifierInfoAnneeMEFGEPEleveGEPCourant(m));
    ASSERT_TRUE(ModifierRedoublantEleveGEPCourant(1));
    ASSERT_TRUE(ModifierRegimeEleveGEPCourant(r));
    // A refusal leaves the field as it was: the regime set just before is still in the bytes
    // compared below, and so is the MEF after the refused 99.
    EXPECT_FALSE(ModifierRegimeEleveGEPCourant(0));
    ASSERT_TRUE(ModifierDivisionGEPEleveGEPCourant(d));
    ASSERT_TRUE(ModifierMEFGEPEleveGEPCourant(n));
    EXPECT_FALSE(ModifierMEFGEPEleveGEPCourant(99));
    ASSERT_TRUE(ModifierTelephoneEleveGEPCourant("0102"));
    ASSERT_TRUE(ModifierAvecSMSEleveGEPCourant(1));
    ASSERT_TRUE(ModifierAdresse1EleveGEPCourant("A1"));
    ASSERT_TRUE(ModifierAdresse2EleveGEPCourant("A2"));
    ASSERT_TRUE(ModifierAdresse3EleveGEPCourant("A3"));
    ASSERT_TRUE(ModifierAdresse4EleveGEPCourant("A4"));
    ASSERT_TRUE(ModifierCodePostalEleveGEPCourant("69001"));
    ASSERT_TRUE(ModifierVilleEleveGEPCourant(v));
    ASSERT_TRUE(ModifierEMailEleveGEPCourant("j@d.fr"));
    ASSERT_TRUE(ModifierDateSortieEtablissementEleveGEPCourant(40500.0));
    // References are written as identifiers, through the Ident functions, and not as the numbers
    // the record holds in memory. The address lines stand 33 bytes apart, at 210, 243, 276 and
    // 309: a length byte and 32 characters.
    std::vector<uint8_t> attendu =
        Fiche(432,
              {{0, 1}, {120, IdentResponsablesEleveGEP(paire)}, {168, IdentMEFGEP(m)}, {176, IdentRegime(r)},
               {180, IdentDivisionGEP(d)}, {184, IdentMEFGEP(n)}, {348, IdentVille(v)}},
              {{4, "DUPONT"}, {30, "Jean"}, {56, "Paul"}, {82, "Marc"}, {108, "12345678901"}, {124, "NAT123"},
               {188, "0102"}, {210, "A1"}, {243, "A2"}, {276, "A3"}, {309, "A4"}, {342, "69001"}, {356, "j@d.fr"}});
    PoserReel(attendu, 144, 40000.0);
    PoserReel(attendu, 424, 40500.0);
    // Single bytes: the sex at 160, Redoublant at 172, and AvecSMS at 209, right after the 21
    // bytes of the telephone at 188.
    attendu[160] = 1;
    attendu[172] = 1;
    attendu[209] = 1;
    EXPECT_EQ(Ecrit<TEleveGEP>(TableEleveGEP), attendu);
    // The number in the establishment is held as text but printed without quotes, unlike the
    // national number.
    EXPECT_EQ(TracerEleveGEPCourant((1u << 7) | (1u << 9)),
              "EleveGEP : NumeroDansEtablissement = 12345678901; NumeroNational = 'NAT123';");
    // The SMS consent's line is the guardians' one, quoted as the GEP student's other texts.
    EXPECT_EQ(TracerEleveGEPCourant(1u << 16), "EleveGEP : AvecSMS = 'OUI';");
    // With the last argument true, each reference asked for also adds an indented line describing
    // the record it points to.
    EXPECT_EQ(TracerEleveGEPCourant((1u << 8) | (1u << 12) | (1u << 14), "", 0, true),
              "EleveGEP : ResponsablesEleveGEP = " + std::to_string(paire) + "; DivisionGEP = " + std::to_string(d) +
                  "; Regime = " + std::to_string(r) +
                  ";\r\n  ResponsablesEleveGEP : NumeroEREGEP = '77';\r\n  DivisionGEP : Nom = '3A';\r\n  Regime : "
                  "LibelleLong = 'Interne';");

    // Older layouts, each laid out by its own table of offsets.
    cadre::EtatTable& etat = *cadre::Etat(TableEleveGEP);
    const uint32_t iPaire = IdentResponsablesEleveGEP(paire), iM = IdentMEFGEP(m), iN = IdentMEFGEP(n),
                   iD = IdentDivisionGEP(d), iR = IdentRegime(r), iV = IdentVille(v);
    // The flags say which fields the version stores; for the others the test expects an empty text
    // or a zero.
    struct Cas {
        TypeVersion version;
        std::vector<uint8_t> fiche;
        bool regime, telephone, adresse, adresses34, prenoms, sortie;
    };
    const auto avecDate = [](std::vector<uint8_t> o, size_t position) {
        PoserReel(o, position, 40000.0);
        return o;
    };
    // Up to 280 bytes, the number in the establishment is an integer at 56 and the guardians are
    // at 60; from 336 bytes on, it is a text at 108 and the guardians are at 120. Address lines
    // are 26 bytes apart in the 280 and 336 byte records, then 33 apart. The 424 byte record is
    // the current one cut just before the exit date.
    const Cas cas[] = {
        {Version(10, 5, 0),
         avecDate(Fiche(120, {{0, 5}, {56, 42}, {60, iPaire}, {104, iM}, {112, iD}, {116, iN}},
                        {{4, "DUPONT"}, {30, "Jean"}, {64, "NAT123"}}),
                  80),
         false, false, false, false, false, false},
        {Version(11, 2, 0),
         avecDate(Fiche(128, {{0, 5}, {56, 42}, {60, iPaire}, {112, iM}, {120, iD}, {124, iN}},
                        {{4, "DUPONT"}, {30, "Jean"}, {64, "NAT123"}}),
                  88),
         false, false, false, false, false, false},
        {Version(12, 0, 1),
         avecDate(Fiche(160, {{0, 5}, {56, 42}, {60, iPaire}, {112, iM}, {120, iR}, {124, iD}, {128, iN}},
                        {{4, "DUPONT"}, {30, "Jean"}, {64, "NAT123"}, {132, "0102"}}),
                  88),
         true, true, false, false, false, false},
        {Version(12, 0, 3),
         avecDate(Fiche(280, {{0, 5}, {56, 42}, {60, iPaire}, {112, iM}, {120, iR}, {124, iD}, {128, iN}, {212, iV}},
                        {{4, "DUPONT"}, {30, "Jean"}, {64, "NAT123"}, {132, "0102"}, {154, "A1"}, {180, "A2"},
                         {206, "69001"}, {216, "j@d.fr"}}),
                  88),
         true, true, true, false, false, false},
        {Version(12, 5, 0),
         avecDate(Fiche(336, {{0, 5}, {120, iPaire}, {168, iM}, {176, iR}, {180, iD}, {184, iN}, {268, iV}},
                        {{4, "DUPONT"}, {30, "Jean"}, {108, "00042"}, {124, "NAT123"}, {188, "0102"}, {210, "A1"},
                         {236, "A2"}, {262, "69001"}, {272, "j@d.fr"}}),
                  144),
         true, true, true, false, false, false},
        {Version(13, 0, 2), std::vector<uint8_t>(attendu.begin(), attendu.begin() + 424), true, true, true, true, true,
         false},
        {Version(13, 0, 5), attendu, true, true, true, true, true, true},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.fiche.size());
        const cadre::Disposition& l = cadre::DispositionPourVersion(TableEleveGEP, k.version);
        // Compared before the read, because the reader takes bytes at this layout's offsets and
        // the vector must be long enough for them.
        ASSERT_EQ(l.taille, k.fiche.size());
        TEleveGEP lu{};
        // Set beforehand, so that the 0 expected at the end of the loop proves that reading clears
        // the mark.
        lu.ATransferer = 1;
        ASSERT_TRUE(cadre::LireArticle(TableEleveGEP, etat, l, k.fiche.data(), &lu, 0));
        EXPECT_EQ(TexteDe(lu, offsetof(TEleveGEP, Nom), 26), "DUPONT");
        EXPECT_EQ(TexteDe(lu, offsetof(TEleveGEP, NumeroNational), 17), "NAT123");
        // The integer 42 and the text '00042' of the 336 byte record must give the same result;
        // the two longest records come from the student written above and keep its eleven digits.
        EXPECT_EQ(TexteDe(lu, offsetof(TEleveGEP, NumeroDansEtablissement), 12), l.taille >= 424 ? "12345678901" : "00042");
        EXPECT_EQ(+lu.Date, 40000.0);
        EXPECT_EQ(+lu.ResponsablesEleveGEP, paire);
        EXPECT_EQ(+lu.InfoAnneeMEFGEP, m);
        EXPECT_EQ(+lu.DivisionGEP, d);
        EXPECT_EQ(+lu.MEFGEP, n);
        EXPECT_EQ(+lu.Regime, k.regime ? r : 0u);
        // None of these records carries an exit regime. Reading puts the placeholder there when
        // the version has a regime, and leaves 0 when it has none.
        EXPECT_EQ(+lu.RegimeSortie, k.regime ? RegimeSortieSansCode() : 0u);
        EXPECT_EQ(TexteDe(lu, offsetof(TEleveGEP, Telephone), 21), k.telephone ? "0102" : "");
        EXPECT_EQ(TexteDe(lu, offsetof(TEleveGEP, Adresse2), 33), k.adresse ? "A2" : "");
        EXPECT_EQ(TexteDe(lu, offsetof(TEleveGEP, EMail), 61), k.adresse ? "j@d.fr" : "");
        EXPECT_EQ(+lu.Ville, k.adresse ? v : 0u);
        EXPECT_EQ(TexteDe(lu, offsetof(TEleveGEP, Adresse3), 33), k.adresses34 ? "A3" : "");
        EXPECT_EQ(TexteDe(lu, offsetof(TEleveGEP, Prenom2), 26), k.prenoms ? "Paul" : "");
        EXPECT_EQ(+lu.DateSortieEtablissement, k.sortie ? 40500.0 : 0.0);
        EXPECT_EQ(+lu.Pays, 0u);
        EXPECT_EQ(+lu.ATransferer, 0);
    }

    // The number in the establishment stored as a number.
    const cadre::Disposition& l128 = cadre::DispositionPourVersion(TableEleveGEP, Version(11, 0, 0));
    // An integer is padded to five digits and a longer one is kept whole; 0 means no number and
    // gives an empty text, not '00000'.
    for (auto [numero, texte] : {std::pair{42u, "00042"}, std::pair{123456u, "123456"}, std::pair{0u, ""}}) {
        const std::vector<uint8_t> fiche = Fiche(128, {{0, 5}, {56, numero}});
        TEleveGEP lu{};
        ASSERT_TRUE(cadre::LireArticle(TableEleveGEP, etat, l128, fiche.data(), &lu, 0));
        EXPECT_EQ(TexteDe(lu, offsetof(TEleveGEP, NumeroDansEtablissement), 12), texte);
    }
    // A 12.5 student without regime is dropped; an unknown reference too; none is none.
    const cadre::Disposition& l336 = cadre::DispositionPourVersion(TableEleveGEP, Version(12, 5, 0));
    // Replaces one reference of the 12.5 record: 176 is the regime, 120 the guardians, 180 the
    // division, 268 the town, 184 the MEF. The identifier 99 names nothing and drops the student
    // in the four fields where it is tried. Zero drops it for the regime, but for the MEF and the
    // guardians it reads as no reference.
    struct Abandon {
        size_t position;
        uint32_t valeur;
        bool lu;
    };
    for (Abandon a : {Abandon{176, 0, false}, Abandon{176, 99, false}, Abandon{120, 99, false},
                      Abandon{180, 99, false}, Abandon{268, 99, false}, Abandon{184, 0, true}, Abandon{120, 0, true}}) {
        // Index 4 is the 336 byte case. A case inserted before it in the table above would apply
        // these offsets to another layout.
        std::vector<uint8_t> fiche = cas[4].fiche;
        octets::PutU32(&fiche[a.position], a.valeur);
        TEleveGEP lu{};
        EXPECT_EQ(cadre::LireArticle(TableEleveGEP, etat, l336, fiche.data(), &lu, 0), a.lu) << a.position;
    }
}

TEST_F(ElevesGEPTest, EachFieldEditRunsUnderItsOwnTreatmentAndCutsTheText)
{
    ASSERT_NE(Eleve("MARTIN", "Paul", 40000), 0u);
    using E = TEleveGEP;
    // Holds the table and the suffix shared by the treatment names, so the rows below give only
    // the part that names the field.
    const vok::test::EditionsTexte editions(TableEleveGEP, "ELEVEGEP");
    // The names' and the address's runs of codes are those of the base's students (see their test).
    editions.Verifier({{ModifierNomEleveGEPCourant, offsetof(E, Nom), 25, "NOM"},
                       {ModifierPrenom3EleveGEPCourant, offsetof(E, Prenom3), 25, "PRENOM3"},
                       {ModifierAdresse1EleveGEPCourant, offsetof(E, Adresse1), 32, "ADRESSE1"},
                       {ModifierCodePostalEleveGEPCourant, offsetof(E, CodePostal), 5, "CODEPOSTAL"}});
    // Widths are counted in characters, one less than the bytes of the member: 11 for the 12 bytes
    // of the number in the establishment, 60 for the 61 of the address by e-mail.
    editions.Verifier({{ModifierNumeroDansEtablissementEleveGEPCourant, offsetof(E, NumeroDansEtablissement), 11,
                        "NUMERODANSETABLISSEMENT"},
                       {ModifierNumeroNationalEleveGEPCourant, offsetof(E, NumeroNational), 16, "NUMERONATIONAL"},
                       {ModifierTelephoneEleveGEPCourant, offsetof(E, Telephone), 20, "TELEPHONE"},
                       {ModifierEMailEleveGEPCourant, offsetof(E, EMail), 60, "EMAIL"}});
    // The third and fourth lines, whose treatments have no name in the table.
    ASSERT_TRUE(ModifierAdresse3EleveGEPCourant("L3"));
    ASSERT_TRUE(ModifierAdresse4EleveGEPCourant("L4"));
    EXPECT_EQ(TexteDe(Courant(), offsetof(E, Adresse3), 33), "L3");
    EXPECT_EQ(TexteDe(Courant(), offsetof(E, Adresse4), 33), "L4");
    // The lambdas fix the value to write, so that edits taking dates and edits taking bytes fit in
    // one list of calls without arguments.
    vok::test::VerifierTraitements({{[] { return ModifierDateEleveGEPCourant(41000); }, "CM_MODIFIER_DATE_ELEVEGEP"},
                                    {[] { return ModifierDateSortieEtablissementEleveGEPCourant(42000); },
                                     "CM_MODIFIER_DATESORTIEETABLISSEMENT_ELEVEGEP"},
                                    {[] { return ModifierSexeEleveGEPCourant(1); }, "CM_MODIFIER_SEXE_ELEVEGEP"},
                                    {[] { return ModifierRedoublantEleveGEPCourant(1); }, "CM_MODIFIER_REDOUBLANT_ELEVEGEP"},
                                    {[] { return ModifierAvecSMSEleveGEPCourant(1); }, "CM_MODIFIER_AVECSMS_ELEVEGEP"}});
    // Read once the five edits are done, so an edit that disturbed the field of an earlier one
    // would show here.
    const E e = Courant();
    EXPECT_EQ(std::vector<double>({e.Date, e.DateSortieEtablissement}), std::vector<double>({41000, 42000}));
    EXPECT_EQ(std::vector<int>({e.Sexe, e.Redoublant, e.AvecSMS}), std::vector<int>({1, 1, 1}));
}

TEST_F(ElevesGEPTest, AStudentOfVersion11LoadsWithoutRegimeAndFailsItsCheck)
{
    const std::vector<uint8_t> fiche = Fiche(128, {{0, 8}}, {{4, "MARTIN"}, {30, "Eve"}});
    TEleveGEP& e = Courant();
    // Reads straight into the table's current record, which XiAjouter then adds without going
    // through AjouterEleveGEPCourant. This layout has no regime, so the student enters the table
    // with regime 0.
    ASSERT_TRUE(cadre::LireArticle(TableEleveGEP, *cadre::Etat(TableEleveGEP),
                                   cadre::DispositionPourVersion(TableEleveGEP, Version(11, 0, 0)), fiche.data(), &e, 0));
    ASSERT_TRUE(XiAjouter(&e));
    MessagesEnregistres messages;
    TNetXi& t = Descripteur(TableEleveGEP);
    // With the second argument false, the fault is reported and nothing is mended: the repairs
    // below still find it.
    EXPECT_FALSE(t.SurVerifier(t, false, true));
    EXPECT_EQ(messages.Textes(), std::vector<std::string>{"NumeroRegime incorrect pour l'eleveGEP EleveGEP : N\xC2\xB0" "1;"});
    // Repaired: the placeholder regime and exit regime; the check then passes.
    EXPECT_FALSE(t.SurVerifier(t, true, false));
    // A call mends one field and returns false. Two fields are at 0, the regime and the exit
    // regime, so two calls fail before the third passes.
    EXPECT_FALSE(t.SurVerifier(t, true, false));
    EXPECT_TRUE(t.SurVerifier(t, true, false));
    ASSERT_TRUE(Choisir(1));
    EXPECT_EQ(+Courant().Regime, RegimeSansLibelle());
    EXPECT_EQ(+Courant().RegimeSortie, RegimeSortieSansCode());
}

// Covers the two ways to recognise a student: by names and date, which must be unique together,
// and by the number in the establishment backed by part of that identity.
TEST_F(ElevesGEPTest, StudentsAreKnownByIdentityAndMatchedByNumber)
{
    ASSERT_NE(Eleve("DUPONT", "Jean", 40000.0), 0u);
    const uint32_t dernier = cadre::Etat(TableEleveGEP)->dernierIdent;
    // Case is ignored in both names, so this is the first student again: it is refused, and uses
    // up no identifier.
    EXPECT_EQ(Eleve("dupont", "JEAN", 40000.0 + 1e-13), 0u);
    EXPECT_EQ(cadre::Etat(TableEleveGEP)->dernierIdent, dernier);
    // One day of difference is enough to make a namesake another student.
    EXPECT_NE(Eleve("DUPONT", "Jean", 40001.0), 0u);
    EXPECT_TRUE(ChercherEleveGEPParIdentite("Dupont", "jean", 40001.0));
    EXPECT_FALSE(ChercherEleveGEPParIdentite("Dupont", "jean", 40002.0));

    const uint32_t e = Eleve("HÉLÈNE", "Zoé", 38000.0, "A100");
    ASSERT_NE(e, 0u);
    // Sixteen characters are kept, and the text sought further down is cut the same way:
    // '1234567890123456ZZ' finds this student although its last two characters differ.
    ASSERT_TRUE(ModifierNumeroNationalEleveGEPCourant("123456789012345678"));
    struct Cas {
        const char* numero;
        const char* nom;
        const char* prenom;
        double date;
        bool trouve;
    };
    // The number must match, and with it two of the three among name, first name and date. Row 1
    // agrees on name and date, row 2 on both names, row 3 on first name and date. Row 4 has the
    // date alone and row 5 the name alone, so both fail; row 6 has all three but another number.
    // Case and accents do not count: 'helene' matches 'HÉLÈNE' and 'zoe' matches 'Zoé'.
    const Cas cas[] = {
        {"A100", "helene", "Chloé", 38000.0, true},  {"a100", "HELENE", "zoe", 1.0, true},
        {"A100", "X", "zoe", 38000.0, true},         {"A100", "X", "Y", 38000.0, false},
        {"A100", "helene", "Y", 38000.5, false},     {"A101", "HÉLÈNE", "Zoé", 38000.0, false},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(ChercherEleveGEPParNumeroEtIdentite(k.numero, k.nom, k.prenom, k.date), k.trouve)
            << k.numero << " " << k.nom << " " << k.prenom;
    EXPECT_TRUE(ChercherEleveGEPParNumeroEtIdentite("A100", "helene", "Y", 38000.0));
    // A successful search leaves the student found as the current one.
    EXPECT_EQ(XiNumeroCourant(&Courant()), e);
    EXPECT_TRUE(ChercherEleveGEPParNumeroNational("1234567890123456ZZ"));
    EXPECT_EQ(NumeroDansEtablissementEleveGEP(e), "A100");
}

TEST_F(ElevesGEPTest, EstablishmentsExitDatesAndTransferMarks)
{
    const uint32_t d = Division("3A");
    const uint32_t avecDivision = Eleve("A", "A", 1.0), sans = Eleve("B", "B", 2.0);
    ASSERT_TRUE(ModifierDivisionGEPEleveGEP(avecDivision, d));
    TListeCardinaux vide, liste, autre;
    InitialiserListeCardinaux(vide);
    InitialiserListeCardinaux(liste);
    InitialiserListeCardinaux(autre);
    AjouterDansListeTrieeSansDoublon(EtablissementParDefaut(), liste);
    // A list that is not empty but lacks the default establishment, the one the division 3A
    // answers to below.
    AjouterDansListeTrieeSansDoublon(EtablissementParDefaut() + 50, autre);
    ASSERT_TRUE(Choisir(sans));
    // A null list and an empty one do not match, even with the second argument true.
    EXPECT_FALSE(EleveGEPCourantDansEtablissements(nullptr, true));
    EXPECT_FALSE(EleveGEPCourantDansEtablissements(&vide, true));
    // For a student without division, the second argument decides once the list has an element:
    // true accepts, false refuses. With a division, its establishment decides, and true does not
    // help when the list lacks it.
    EXPECT_TRUE(EleveGEPCourantDansEtablissements(&autre, true));
    EXPECT_FALSE(EleveGEPCourantDansEtablissements(&autre, false));
    ASSERT_TRUE(Choisir(avecDivision));
    EXPECT_TRUE(EleveGEPCourantDansEtablissements(&liste, false));
    EXPECT_FALSE(EleveGEPCourantDansEtablissements(&autre, true));
    LibererListeCardinaux(liste);
    LibererListeCardinaux(autre);
    LibererListeCardinaux(vide);

    // A date of 0 asks about today, and a student without exit date has not left. An exit dated
    // yesterday counts today but not as of two days ago; one dated tomorrow does not count yet.
    EXPECT_FALSE(EleveGEPCourantSorti(0));
    ASSERT_TRUE(ModifierDateSortieEtablissementEleveGEPCourant(Today() - 1));
    EXPECT_TRUE(EleveGEPCourantSorti(0));
    EXPECT_FALSE(EleveGEPCourantSorti(Today() - 2));
    ASSERT_TRUE(ModifierDateSortieEtablissementEleveGEPCourant(Today() + 1));
    EXPECT_FALSE(EleveGEPCourantSorti(0));
    EXPECT_EQ(DateEleveGEPCourant(), DateToStr(1.0));
    // The sex was not set on this student, so this is the text for the value a new record holds.
    EXPECT_EQ(SexeEleveGEPCourant(), TraduireCle("WinAffEleveM"));

    MarquerEleveGEPCourant(true);
    // A second student is marked, so the clearing has to reach beyond the current one.
    ASSERT_TRUE(Choisir(sans));
    MarquerEleveGEPCourant(true);
    EffacerMarquesElevesGEP();
    // The walk returns true when the callback stops it by returning true; false therefore means
    // that it met no student still marked.
    EXPECT_FALSE(ParcourirElevesGEP(0, [] { return Courant().ATransferer != 0; }));
}

TEST_F(ElevesGEPTest, DeletionsOfStudentsAndOfWhatTheyPointTo)
{
    const uint32_t d = Division("3A"), m = MEF("100"), r = Regime("Interne");
    ASSERT_TRUE(CreerVille("LYON"));
    const uint32_t v = XiNumeroCourant(cadre::Handle(TableVille));
    ASSERT_TRUE(CreerResponsablesEleveGEP(5));
    const uint32_t paire = XiNumeroCourant(cadre::Handle(TableResponsablesEleveGEP));
    ASSERT_TRUE(CreerPays("ITALIE", "ITALIENNE", "ITA"));
    const uint32_t pays = XiNumeroCourant(cadre::Handle(TablePays));
    ASSERT_TRUE(CreerLieu("ROME"));
    const uint32_t lieu = XiNumeroCourant(cadre::Handle(TableLieu));
    const uint32_t a = Eleve("A", "A", 1.0), b = Eleve("B", "B", 2.0);
    // Both students share the same targets, so a deletion that updated only the current student,
    // or only the first, would be caught.
    for (uint32_t e : {a, b}) {
        ASSERT_TRUE(Choisir(e));
        ASSERT_TRUE(ModifierDivisionGEPEleveGEPCourant(d));
        ASSERT_TRUE(ModifierInfoAnneeMEFGEPEleveGEPCourant(m));
        ASSERT_TRUE(ModifierMEFGEPEleveGEPCourant(m));
        ASSERT_TRUE(ModifierRegimeEleveGEPCourant(r));
        ASSERT_TRUE(ModifierVilleEleveGEPCourant(v));
        ASSERT_TRUE(ModifierResponsablesEleveGEPCourant(paire));
        ASSERT_TRUE(ModifierNationaliteEleveGEPCourant(pays));
        ASSERT_TRUE(ModifierPaysEleveGEPCourant(pays));
        ASSERT_TRUE(ModifierLieuEleveGEPCourant(lieu));
    }
    // The usage functions answer for the current record, hence the search before each. Asked about
    // one use, they return that same value when it exists.
    ASSERT_TRUE(ChercherRegimeParLibelle("Interne"));
    EXPECT_EQ(UtilisationsRegimeCourant(Utilisation::RegimeEleveGEP), Utilisation::RegimeEleveGEP);
    ASSERT_TRUE(ChercherVilleParLibelle("LYON"));
    EXPECT_EQ(UtilisationsVilleCourante(Utilisation::VilleEleveGEP), Utilisation::VilleEleveGEP);
    std::vector<uint32_t> deLaPaire;
    // Returning false moves on to the next student; the visit goes from a to b, in the order they
    // were created.
    PourChaqueEleveGEPDeResponsables(paire, [&] {
        deLaPaire.push_back(XiNumeroCourant(&Courant()));
        return false;
    });
    EXPECT_EQ(deLaPaire, (std::vector<uint32_t>{a, b}));

    ASSERT_TRUE(SupprimerDivisionGEP(d, true));
    // One deletion has to clear two fields here, since InfoAnneeMEFGEP and MEFGEP both hold m.
    ASSERT_TRUE(SupprimerMEFGEP(m));
    // The deletions whose name ends in Courant or Courante take no number and act on the current
    // record, so a search comes before each.
    ASSERT_TRUE(ChercherRegimeParLibelle("Interne"));
    ASSERT_TRUE(SupprimerRegimeCourant(true));
    ASSERT_TRUE(ChercherVilleParLibelle("LYON"));
    ASSERT_TRUE(SupprimerVilleCourante(true));
    ASSERT_TRUE(ChercherResponsablesEleveGEPParNumero(5));
    ASSERT_TRUE(SupprimerResponsablesEleveGEPCourant());
    ASSERT_TRUE(ChercherPaysParNom("ITALIE"));
    ASSERT_TRUE(SupprimerPaysCourant(true));
    ASSERT_TRUE(ChercherLieuParLibelle("ROME"));
    ASSERT_TRUE(SupprimerLieuCourant(true));
    // Two outcomes: the division, both MEF, the town and the guardians fall back to 0, while the
    // regime, the nationality, the country and the place take the placeholder record of their
    // table.
    for (uint32_t e : {a, b}) {
        ASSERT_TRUE(Choisir(e));
        const TEleveGEP& c = Courant();
        EXPECT_EQ(+c.DivisionGEP, 0u);
        EXPECT_EQ(+c.InfoAnneeMEFGEP, 0u);
        EXPECT_EQ(+c.MEFGEP, 0u);
        EXPECT_EQ(+c.Regime, RegimeSansLibelle());
        EXPECT_EQ(+c.Ville, 0u);
        EXPECT_EQ(+c.ResponsablesEleveGEP, 0u);
        EXPECT_EQ(+c.Nationalite, PaysSansNom());
        EXPECT_EQ(+c.Pays, PaysSansNom());
        EXPECT_EQ(+c.Lieu, LieuSansNom());
    }

    // A student's deletion runs the steps of the base's students, options and memberships, in order.
    std::vector<std::string> etapes;
    // The steps are registered as groups, students, subjects but expected as students, subjects,
    // groups: the rank sets the order of the calls, not the registration. Each step receives the
    // number of the deleted student.
    cadre::InscrireEtapeSuppression(TableEleveGEP, RangSuppressionEleveGEP::GroupesGEP,
                                    [&](uint32_t n) { etapes.push_back("groupes " + std::to_string(n)); });
    cadre::InscrireEtapeSuppression(TableEleveGEP, RangSuppressionEleveGEP::Eleves,
                                    [&](uint32_t n) { etapes.push_back("eleves " + std::to_string(n)); });
    cadre::InscrireEtapeSuppression(TableEleveGEP, RangSuppressionEleveGEP::MatieresGEP,
                                    [&](uint32_t n) { etapes.push_back("matieres " + std::to_string(n)); });
    ASSERT_TRUE(SupprimerEleveGEP(a));
    const std::string n = std::to_string(a);
    EXPECT_EQ(etapes, (std::vector<std::string>{"eleves " + n, "matieres " + n, "groupes " + n}));
    // Student b is still in the table at this point, so the call has something to remove.
    EXPECT_TRUE(SupprimerTousLesElevesGEP());
    EXPECT_EQ(NombreElevesGEP(), 0u);
}

// The base's students reach the GEP student the GEP table stands on, set up at start.
TEST_F(ElevesGEPTest, TheBaseStudentOfTheCurrentGEPStudentIsWalkedAndListed)
{
    const uint32_t g1 = Eleve("A", "A", 1.0), g2 = Eleve("B", "B", 2.0);
    // Creates a student of the base and returns its number; 0 as second argument leaves it without
    // a GEP student. The checks are EXPECT_ and not ASSERT_, because an ASSERT_ returns without a
    // value, which does not compile in a lambda that returns a number.
    const auto eleve = [](std::string_view nom, uint32_t eleveGEP) {
        InitialiserArticleEleve();
        void* h = cadre::Handle(TableEleve);
        cadre::PoserTexte(h, offsetof(TEleve, Nom), 26, nom);
        EXPECT_TRUE(AjouterEleve());
        if (eleveGEP != 0) {
            EXPECT_TRUE(ModifierEleveGEPEleveCourant(eleveGEP));
        }
        return XiNumeroCourant(h);
    };
    // Must appear in neither result. Its number differs from that of the student linked to g1, so
    // taking one for the other would show.
    eleve("SANS", 0);
    const uint32_t issu = eleve("ISSU", g1);
    for (auto [courant, attendus] : {std::pair{g1, std::vector<uint32_t>{issu}}, {g2, {}}}) {
        ASSERT_TRUE(Choisir(courant));
        std::vector<uint32_t> vus;
        // False is not a failure here: the walk reached its end without the callback stopping it.
        EXPECT_FALSE(ParcourirElevesDeEleveGEPCourant([&] {
            vus.push_back(XiNumeroCourant(cadre::Handle(TableEleve)));
            return false;
        }));
        EXPECT_EQ(vus, attendus);
        TListeCardinaux liste;
        InitialiserListeCardinaux(liste);
        // Also returns false after adding a student, so the outcome is read from the list and not
        // from the result.
        EXPECT_FALSE(AjouterEleveDeEleveGEPCourantALaListe(liste));
        EXPECT_EQ(std::vector<uint32_t>(liste.Elements, liste.Elements + liste.Nombre), attendus);
        LibererListeCardinaux(liste);
    }
}

TEST_F(ElevesGEPTest, ChecksStopAtTheFirstFaultAndMendIt)
{
    const uint32_t m = MEF("100"), n = MEF("200");
    const uint32_t e = Eleve("A", "A", 1.0);
    ASSERT_TRUE(ModifierInfoAnneeMEFGEPEleveGEPCourant(m));
    ASSERT_TRUE(ModifierMEFGEPEleveGEPCourant(n));
    // A MEF and a division gone behind the students' back.
    Courant().InfoAnneeMEFGEP = 41;
    // Neither 41 nor 42 names a record. They are assigned directly because the edit of a MEF
    // refuses an unknown number, and XiModifier then stores them for the check to find.
    Courant().DivisionGEP = 42;
    ASSERT_TRUE(XiModifier(&Courant()));
    MessagesEnregistres messages;
    EXPECT_FALSE(VerifierEleveGEPCourant(true, true));
    EXPECT_EQ(+Courant().InfoAnneeMEFGEP, 0u);
    EXPECT_EQ(+Courant().MEFGEP, n);
    // The first call has mended the MEF and stopped there; the division waits for the second call.
    EXPECT_EQ(+Courant().DivisionGEP, 42u);
    EXPECT_FALSE(VerifierEleveGEPCourant(true, true));
    EXPECT_TRUE(VerifierEleveGEPCourant(true, true));
    const std::string suffixe = "EleveGEP : N\xC2\xB0" + std::to_string(e) + ";";
    // Three calls but two messages: the one that passes adds none.
    EXPECT_EQ(messages.Textes(), (std::vector<std::string>{"InfoAnnee.NumeroMEF incorrect pour l'eleveGEP " + suffixe,
                                                           "NumeroDivision incorrect pour l'eleveGEP " + suffixe}));
    // Without a placeholder regime, a student without a live regime goes.
    Courant().Regime = 99;
    ASSERT_TRUE(XiModifier(&Courant()));
    // The placeholder has to go before the check: while it exists, the repair puts it in the field
    // and keeps the student, as in the version 11 test.
    ASSERT_TRUE(cadre::Supprimer(TableRegime, RegimeSansLibelle(), true));
    EXPECT_FALSE(VerifierEleveGEPCourant(true, false));
    EXPECT_EQ(NombreElevesGEP(), 0u);
}

// Merges the student table by itself, so no other table has been merged before it and the
// references of the source resolve only through the translation added by hand.
TEST_F(ElevesGEPTest, MergesUsePlaceholdersInMode1AndLeaveStudentsOutInMode3)
{
    for (uint8_t mode : {uint8_t(1), uint8_t(3)}) {
        SCOPED_TRACE(int(mode));
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        const uint32_t existant = Eleve("A", "A", 1.0);
        {
            BaseCouranteGuard g(Autre);
            RecreerToutesLesTables();
            InitialiserToutesLesTables();
            // Same identity as the student of the destination: it must be matched and translated
            // to that number, not added a second time.
            ASSERT_NE(Eleve("A", "A", 1.0), 0u);
            ASSERT_NE(Eleve("B", "B", 2.0), 0u);
            // B stays current while the helpers create its MEF and its regime, since they work in
            // other tables.
            ASSERT_TRUE(ModifierMEFGEPEleveGEPCourant(MEF("100")));
            ASSERT_TRUE(ModifierRegimeEleveGEPCourant(Regime("Interne")));
            ASSERT_NE(Eleve("C", "C", 3.0), 0u);
            ASSERT_TRUE(CreerVille("LYON"));
            ASSERT_TRUE(ModifierVilleEleveGEPCourant(XiNumeroCourant(cadre::Handle(TableVille))));
        }
        DetruireTranslations();
        InitialiserTranslations();
        // Gives a translation to regime 1, which B, with its own 'Interne', does not use. Without
        // this line, C would have an untranslated regime as well, and its absence would no longer
        // be due to the town alone.
        AjouterTranslation(ContexteTable("REGIME"), 1, RegimeSansLibelle());
        TypeTransfertBases transfert;
        transfert.Source = Autre;
        transfert.Destination = Slot;
        // The phase asked for and the current one are set alike, because this direct call to the
        // table's merge does not go through the base's own sequence of phases.
        transfert.PhaseDemandee = mode;
        transfert.PhaseCourante = mode;
        TNetXi& source = *BasesOuvertes()[Autre]->ChercherTable("ELEVEGEP");
        ASSERT_TRUE(cadre::Fusionner(TableEleveGEP, source, Descripteur(TableEleveGEP), transfert));
        uint32_t premier = 1;
        ASSERT_TRUE(AppliquerTranslation(premier, ContexteTable("ELEVEGEP")));
        EXPECT_EQ(premier, existant);
        // B has neither its MEF nor its regime translated; C's town has no translation.
        const bool copie = ChercherEleveGEPParIdentite("B", "B", 2.0);
        // An untranslated MEF or regime is accepted in mode 1, where the MEF becomes 0 and both
        // regimes take their placeholder; in mode 3 it keeps the student out.
        EXPECT_EQ(copie, mode != 3);
        if (copie) {
            EXPECT_EQ(+Courant().MEFGEP, 0u);
            EXPECT_EQ(+Courant().Regime, RegimeSansLibelle());
            EXPECT_EQ(+Courant().RegimeSortie, RegimeSortieSansCode());
        }
        // A town without translation keeps the student out in both modes, unlike the MEF.
        EXPECT_FALSE(ChercherEleveGEPParIdentite("C", "C", 3.0));
    }
}

TEST_F(ElevesGEPTest, OldStreamsKeepRanksUntilTranslated)
{
    // Set before the read, which takes the form of the records from the version of the current
    // base.
    EnteteBaseCourante() = Version(9, 0, 0);
    const uint32_t d = Division("3A"), m = MEF("100");
    // These stand for what reading the divisions and the MEF would have left: rank 4 and rank 6 of
    // the old stream lead to the new numbers. Ranks 7 and 9, used below, get no translation.
    AjouterTranslation(ContexteTable("DIVISIONGEP"), 4, d);
    AjouterTranslation(ContexteTable("MEFGEP"), 6, m);
    // A version 9 record has no identifier: name at 0, first name at 26, number in the
    // establishment at 52. InfoAnneeMEFGEP at 96, the division at 104 and MEFGEP at 108 hold
    // ranks.
    std::vector<uint8_t> flux = Fiche(112, {{96, 6}, {104, 4}, {108, 7}}, {{0, "DUPONT"}, {26, "Jean"}, {52, "N1"}});
    PoserReel(flux, 72, 40000.0);
    flux[88] = 1;
    // The first student again in another case, to be left out. The trailing underscore is there
    // because double is a keyword.
    std::vector<uint8_t> double_ = Fiche(112, {}, {{0, "dupont"}, {26, "JEAN"}});
    PoserReel(double_, 72, 40000.0);
    const std::vector<uint8_t> autre = Fiche(112, {{104, 9}}, {{0, "MARTIN"}, {26, "Eve"}});
    flux.insert(flux.end(), double_.begin(), double_.end());
    flux.insert(flux.end(), autre.begin(), autre.end());
    TFluxAncienFormat lecture(flux);
    LireElevesGEPFlux(lecture, 3, true);
    EXPECT_EQ(lecture.Reste(), 0u);
    // Three records read, two kept. The duplicate is still consumed from the stream, else the
    // third would be read from the wrong place.
    EXPECT_EQ(rapports, std::vector<std::string>{"ELEVEGEP 3/2"});
    // Until this call the reference fields hold ranks, which look just like record numbers. It has
    // to come after the read and once the translations exist; a rank without translation becomes
    // 0.
    TraduireReferencesElevesGEP();
    ASSERT_TRUE(ChercherEleveGEPParIdentite("DUPONT", "Jean", 40000.0));
    EXPECT_EQ(+Courant().DivisionGEP, d);
    EXPECT_EQ(+Courant().InfoAnneeMEFGEP, m);
    EXPECT_EQ(+Courant().MEFGEP, 0u); // rank 7 has no translation
    EXPECT_EQ(+Courant().Sexe, 1);
    // The old record has no regime, and no placeholder is put in its place at this stage: both
    // fields stay at 0.
    EXPECT_EQ(+Courant().Regime, 0u);
    EXPECT_EQ(+Courant().RegimeSortie, 0u);
    // No date was written into this record, so its identity has the date 0.0.
    ASSERT_TRUE(ChercherEleveGEPParIdentite("MARTIN", "Eve", 0.0));
    EXPECT_EQ(+Courant().DivisionGEP, 0u);
    uint32_t rang = 3;
    // Ranks count the records of the stream, duplicate included: MARTIN is third there although it
    // is the second student kept.
    ASSERT_TRUE(AppliquerTranslation(rang, ContexteTable("ELEVEGEP")));
    EXPECT_EQ(rang, XiNumeroCourant(&Courant()));
}

} // namespace test_eleves_gep
