/*
 * Tests the guardian, guardian-pair and room tables exchanged with GEP, from the bytes of a stored
 * record to the merge of two bases. The fixture's helpers fill a table's current record, add it
 * and return its number, and the cases then work on whichever record is current. Pairs name
 * guardians, and guardians name a civility and a country, by record number in memory but by Ident
 * in the stored bytes. Most checks therefore follow these references as they are translated,
 * refused, cleared or mended. Civilities must exist before guardians and guardians before pairs,
 * and a record must be current before it is traced or edited.
 */
#include <gtest/gtest.h>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/FichesGEP.h"
#include "model/records/WinPays.h"
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "exchange/gep/tables/WinSalleGEP.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Civilites.h"
#include "model/records/Salles.h"
#include "support/EditionsDeChamps.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <string>
#include <tuple>
#include <vector>

namespace test_responsables_salles_gep {

using vok::test::MessagesEnregistres;
using vok::test::gep::Ecrit;
using vok::test::gep::Fiche;

// The braces zero whatever members the three assignments leave out, so a version given to the
// layout choice or put in the base's header holds no indeterminate value.
TypeVersion Version(uint32_t a, uint32_t b, uint32_t c)
{
    TypeVersion v{};
    v.Majeure = a;
    v.Mineure = b;
    v.Revision = c;
    return v;
}

// The base class gets the slot and the four tables under test. The civility table is not in that
// list, yet labels such as "Mme" are found without a case creating them; in the second base this
// comes after InitialiserToutesLesTables.
class ResponsablesGEPTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 24;
    // The merge cases build their source base in this neighbouring slot, so that both bases are
    // open at once.
    static constexpr int32_t Autre = Slot + 1;
    ResponsablesGEPTest()
        : TablesDeTest(Slot, {&TableResponsableGEP, &TableResponsablesEleveGEP, &TableSalleGEP, &TablePays})
    {
    }
    // Gives 0 for an unknown label, which the guardian table refuses as a civility. The return
    // value is computed before garde is destroyed, so the number is read while the search's
    // position still holds.
    static uint32_t Civilite(std::string_view libelle)
    {
        void* h = cadre::Handle(TableCivilite);
        XiPositionGuard garde(h);
        return ChercherCiviliteParLibelle(libelle) ? XiNumeroCourant(h) : 0;
    }
    // Returns 0 when the table refuses the record, which the cases use to test the uniqueness of
    // guardians. On success the new guardian stays current, so that field edits can follow at
    // once.
    static uint32_t Responsable(std::string_view nom, std::string_view prenoms, std::string_view adresse,
                                uint32_t civilite)
    {
        InitialiserResponsableGEP();
        FixerIdentiteResponsableGEPCourant(nom, prenoms, adresse);
        // The civility is not among the identity texts set just above, so it goes straight into
        // the record. It has to be there before the add, because it is part of the key by which a
        // duplicate is recognised.
        cadre::Article<TResponsableGEP>(TableResponsableGEP)->Civilite = civilite;
        return AjouterResponsableGEPCourant() ? XiNumeroCourant(cadre::Handle(TableResponsableGEP)) : 0;
    }
    // Creates the pair first and then sets its two places on the record the creation made current.
    // A guardian 0 is accepted in either place and means none, unlike the civility of a guardian.
    // A number already taken gives 0 and nothing is edited.
    static uint32_t Paire(uint32_t numero, uint32_t r1, uint32_t r2)
    {
        if (!CreerResponsablesEleveGEP(numero))
            return 0;
        EXPECT_TRUE(ModifierResponsableGEP1Courant(r1));
        EXPECT_TRUE(ModifierResponsableGEP2Courant(r2));
        return XiNumeroCourant(cadre::Handle(TableResponsablesEleveGEP));
    }
    // A reference to the table's current record, not a copy: what it shows changes with the next
    // search, creation or read in that table. Writing through it skips the checks of the Modifier
    // functions and needs XiModifier or an add to be stored.
    static TResponsableGEP& Courant() { return *cadre::Article<TResponsableGEP>(TableResponsableGEP); }
    static TResponsablesEleveGEP& PaireCourante()
    {
        return *cadre::Article<TResponsablesEleveGEP>(TableResponsablesEleveGEP);
    }
    // Finds the table by name in the base current at the time of the call. The merge cases call it
    // after their BaseCouranteGuard block has closed, so it gives the destination and not the
    // source.
    static TNetXi& Descripteur(const cadre::Table& t) { return *BaseCourante()->ChercherTable(t.nom); }
};

TEST_F(ResponsablesGEPTest, GuardiansAreWrittenByteForByteAndReadInEveryLayout)
{
    const uint32_t mme = Civilite("Mme");
    ASSERT_NE(Responsable("DUPONT", "Marie Anne", "12 rue des Lilas et de la Gare", mme), 0u);
    ASSERT_TRUE(ModifierAdresse2ResponsableGEPCourant("Bâtiment B"));
    ASSERT_TRUE(ModifierAdresse3ResponsableGEPCourant("A3"));
    ASSERT_TRUE(ModifierAdresse4ResponsableGEPCourant("A4"));
    // Six digits go in and five are kept: the field is 5 characters and a terminator, hence
    // "75012" at 183 and the town at 183 + 6 = 189.
    ASSERT_TRUE(ModifierCodePostalResponsableGEPCourant("750123"));
    ASSERT_TRUE(ModifierVilleResponsableGEPCourant("PARIS"));
    ASSERT_TRUE(ModifierEMailResponsableGEPCourant("m@d.fr"));
    ASSERT_TRUE(ModifierTelephoneResponsableGEPCourant("0102"));
    ASSERT_TRUE(ModifierTelephonePortableResponsableGEPCourant("0607"));
    ASSERT_TRUE(ModifierAutreTelephoneResponsableGEPCourant("0908"));
    ASSERT_TRUE(ModifierAvecSMSResponsableGEPCourant(1));
    EXPECT_FALSE(ModifierPaysResponsableGEPCourant(0)); // none is refused
    EXPECT_FALSE(ModifierCiviliteResponsableGEPCourant(0));
    EXPECT_EQ(AvecSMSResponsableGEPCourant(), "OUI");
    std::vector<uint8_t> attendu = Fiche(368, {{0, 1}, {360, IdentCivilite(mme)}},
                                         {{4, "DUPONT"},
                                          {25, "Marie Anne"},
                                          {51, "12 rue des Lilas et de la Gare"},
                                          {84, "B\xE2timent B"},
                                          {117, "A3"},
                                          {150, "A4"},
                                          {183, "75012"},
                                          {189, "PARIS"},
                                          {244, "m@d.fr"},
                                          {295, "0102"},
                                          {316, "0607"},
                                          {337, "0908"}});
    // The SMS flag is a single byte, set apart from the 32-bit numbers passed to Fiche; the three
    // bytes after it up to 368 are expected to be zero.
    attendu[364] = 1;
    EXPECT_EQ(Ecrit<TResponsableGEP>(TableResponsableGEP), attendu);
    // Four bits of the mask select four fields, and the civility brings its own line, indented
    // under the guardian. The trace shows the civility's record number, whereas the bytes above
    // hold its Ident.
    EXPECT_EQ(TracerResponsableGEPCourant((1u << 7) | (1u << 8) | (1u << 15) | (1u << 17), "", 0, true),
              "ResponsableGEP : Adresse3 = 'A3'; Adresse4 = 'A4'; Civilite = " + std::to_string(mme) +
                  "; AvecSMS = 'OUI';\r\n  Civilit\xC3\xA9");

    // Older layouts: 25-character address lines, no third and fourth line, no country.
    cadre::EtatTable& e = *cadre::Etat(TableResponsableGEP);
    // One 284-byte record serves for the three old layouts, which share their offsets up to 253.
    // Address lines of 26 bytes put the second at 51 + 26 = 77 and the postcode at 103; the last
    // telephone ends at 274, so the civility falls on 276 and the SMS flag on 280.
    const std::vector<uint8_t> ancien =
        Fiche(284, {{0, 7}, {276, IdentCivilite(mme)}, {280, 1}},
              {{4, "MARTIN"}, {25, "Paul"}, {51, "1234567890123456789012345"}, {77, "Bis"}, {103, "75001"},
               {109, "LYON"}, {160, "p@m.fr"}, {211, "01"}, {232, "06"}, {253, "09"}});
    struct Cas {
        TypeVersion version;
        uint32_t taille;
        std::string autre;
        uint8_t sms;
    };
    // Each row adds one field at the end: 260 bytes stop before the other telephone, 280 have it
    // but no SMS flag, 284 have both. Fields a layout lacks must come out empty or 0.
    const Cas cas[] = {{Version(11, 5, 0), 260, "", 0},
                       {Version(12, 0, 1), 280, "09", 0},
                       {Version(12, 5, 0), 284, "09", 1}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.taille);
        const cadre::Disposition& l = cadre::DispositionPourVersion(TableResponsableGEP, k.version);
        ASSERT_EQ(l.taille, k.taille);
        std::vector<uint8_t> fiche(ancien.begin(), ancien.begin() + k.taille);
        // Without the other telephone the civility moves forward: the mobile number ends at 232 +
        // 21 = 253, aligned to 256. The shared record holds text or padding there, so the Ident
        // has to be written again at that place.
        if (k.taille == 260)
            octets::PutU32(&fiche[256], IdentCivilite(mme));
        TResponsableGEP lu{};
        ASSERT_TRUE(cadre::LireArticle(TableResponsableGEP, e, l, fiche.data(), &lu, 0));
        EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TResponsableGEP, Adresse1), 33), "1234567890123456789012345");
        EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TResponsableGEP, Adresse2), 33), "Bis");
        EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TResponsableGEP, Adresse3), 33), "");
        EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TResponsableGEP, EMail), 51), "p@m.fr");
        EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TResponsableGEP, TelephonePortable), 21), "06");
        EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TResponsableGEP, AutreTelephone), 21), k.autre);
        // The unary plus makes a temporary value, so the macro does not bind a reference to the
        // record's member, and it turns the one-byte flag into an int that prints as a number.
        EXPECT_EQ(+lu.AvecSMS, k.sms);
        EXPECT_EQ(+lu.Pays, 0u);
        EXPECT_EQ(+lu.Civilite, mme);
    }
    EXPECT_EQ(cadre::DispositionPourVersion(TableResponsableGEP, Version(13, 0, 0)).taille, 368u);

    // A civility 0 or unknown drops the guardian; so does an unknown country.
    const cadre::Disposition& courante = cadre::DispositionCourante(TableResponsableGEP);
    for (uint32_t civilite : {0u, 99u}) {
        std::vector<uint8_t> fiche = attendu;
        octets::PutU32(&fiche[360], civilite);
        TResponsableGEP lu{};
        EXPECT_FALSE(cadre::LireArticle(TableResponsableGEP, e, courante, fiche.data(), &lu, 0)) << civilite;
    }
    // The base's countries 1 to 3 under the Idents 3 to 5: the country of Ident 5 is the third, Ident 6 names none.
    cadre::Etat(TablePays)->dernierIdent = 2;
    // The last Ident was set to 2, so these three creations receive 3, 4 and 5 while their record
    // numbers are 1, 2 and 3. Equal values would not show whether the reader translates or merely
    // copies.
    for (const char* pays : {"FRANCE", "ITALIE", "ESPAGNE"})
        ASSERT_TRUE(CreerPays(pays, pays, std::string(pays).substr(0, 3)));
    std::vector<uint8_t> avecPays = attendu;
    // The country sits at 240, after the town. Earlier loads of these bytes had 0 there, which
    // names no country and is accepted.
    octets::PutU32(&avecPays[240], 5);
    TResponsableGEP lu{};
    EXPECT_TRUE(cadre::LireArticle(TableResponsableGEP, e, courante, avecPays.data(), &lu, 0));
    EXPECT_EQ(+lu.Pays, 3u);
    octets::PutU32(&avecPays[240], 6);
    EXPECT_FALSE(cadre::LireArticle(TableResponsableGEP, e, courante, avecPays.data(), &lu, 0));
}

TEST_F(ResponsablesGEPTest, GuardiansAreKnownByNameAddressAndCivility)
{
    const uint32_t mme = Civilite("Mme"), m = Civilite("M.");
    const uint32_t a = Responsable("DUPONT", "Marie", "1 rue A", mme);
    ASSERT_NE(a, 0u);
    // Only the civility differs from the first guardian, which is enough to make another person.
    EXPECT_NE(Responsable("DUPONT", "Marie", "1 rue A", m), 0u);
    // Kept to show that a refused add uses up no Ident: the counter must be the same after the
    // duplicate, which differs from the first guardian only in its case.
    const uint32_t dernier = cadre::Etat(TableResponsableGEP)->dernierIdent;
    EXPECT_EQ(Responsable("dupont", "MARIE", "1 RUE A", mme), 0u);
    EXPECT_EQ(cadre::Etat(TableResponsableGEP)->dernierIdent, dernier);
    const uint32_t c = Responsable("DUPONT", "Marie", "2 rue B", mme);
    ASSERT_NE(c, 0u);
    // The edit would give this guardian the whole key of the first one, so it is refused like a
    // duplicate add, and the address in the record must still be the old one.
    EXPECT_FALSE(ModifierAdresse1ResponsableGEPCourant("1 rue a"));
    EXPECT_EQ(cadre::TexteCourant(TableResponsableGEP, offsetof(TResponsableGEP, Adresse1), 33), "2 rue B");
    EXPECT_TRUE(ChercherResponsableGEP("Dupont", "marie", "1 rue a", mme));
    // A successful search leaves the record found current, and it is the first guardian although
    // others of the same name exist.
    EXPECT_EQ(XiNumeroCourant(&Courant()), a);
    // Texts sought by their first 20, 25 and 32 characters.
    ASSERT_NE(Responsable("ABCDEFGHIJKLMNOPQRST", "P", "ADRESSE", mme), 0u);
    // The 26 letters are cut to 20 before the comparison, so they match the stored name ending in
    // T. Uncut, the search would miss a record that was itself stored from a longer name.
    EXPECT_TRUE(ChercherResponsableGEP("ABCDEFGHIJKLMNOPQRSTUVWXYZ", "P", "ADRESSE", mme));
    EXPECT_FALSE(ChercherResponsableGEP("DUPONT", "Marie", "1 rue A", Civilite("Mlle")));
    EXPECT_TRUE(ModifierCiviliteResponsableGEP(c, m));
    // Four guardians exist at this point, so 77 names none and the edit must report failure.
    EXPECT_FALSE(ModifierCiviliteResponsableGEP(77, m));
}

TEST_F(ResponsablesGEPTest, EachFieldEditRunsUnderItsOwnTreatmentAndCutsTheText)
{
    ASSERT_NE(Responsable("DUPONT", "Marie", "1 rue A", Civilite("Mme")), 0u);
    using R = TResponsableGEP;
    // Each row below gives the edit function, the offset of its field, the length kept and the end
    // of the treatment's name. The lengths leave out the terminator: 32 characters for a field of
    // 33 bytes. The edits act on the guardian just added, which must stay current.
    const vok::test::EditionsTexte editions(TableResponsableGEP, "RESPONSABLEGEP");
    editions.Verifier({{ModifierAdresse1ResponsableGEPCourant, offsetof(R, Adresse1), 32, "ADRESSE1"},
                       {ModifierAdresse2ResponsableGEPCourant, offsetof(R, Adresse2), 32, "ADRESSE2"},
                       {ModifierAdresse3ResponsableGEPCourant, offsetof(R, Adresse3), 32, "ADRESSE3"},
                       {ModifierAdresse4ResponsableGEPCourant, offsetof(R, Adresse4), 32, "ADRESSE4"},
                       {ModifierCodePostalResponsableGEPCourant, offsetof(R, CodePostal), 5, "CODEPOSTAL"}});
    // The town is a text here.
    editions.Verifier({{ModifierVilleResponsableGEPCourant, offsetof(R, Ville), 50, "VILLE"},
                       {ModifierEMailResponsableGEPCourant, offsetof(R, EMail), 50, "EMAIL"}});
    editions.Verifier({{ModifierTelephoneResponsableGEPCourant, offsetof(R, Telephone), 20, "TELEPHONE"},
                       {ModifierTelephonePortableResponsableGEPCourant, offsetof(R, TelephonePortable), 20, "TELEPHONEPORTABLE"},
                       {ModifierAutreTelephoneResponsableGEPCourant, offsetof(R, AutreTelephone), 20, "AUTRETELEPHONE"}});
    // The flag is no text and has nothing to cut, so it is checked apart, by the full name of its
    // treatment.
    vok::test::VerifierTraitements(
        {{[] { return ModifierAvecSMSResponsableGEPCourant(1); }, "CM_MODIFIER_AVECSMS_RESPONSABLEGEP"}});
    EXPECT_EQ(AvecSMSResponsableGEPCourant(), "OUI");
}

TEST_F(ResponsablesGEPTest, PairsAreWrittenReadAndLoseTheirGuardians)
{
    const uint32_t mme = Civilite("Mme");
    const uint32_t g = Responsable("A", "A", "A", mme), h = Responsable("B", "B", "B", mme);
    // The first guardian g stands second in two pairs and first in the third, which prepares the
    // deletion at the end; p2 also has an empty first place.
    const uint32_t p1 = Paire(100, h, g), p2 = Paire(200, 0, g), p3 = Paire(300, g, h);
    ASSERT_NE(p3, 0u);
    // The three creations left p3 current, so p1 has to be sought before its bytes and trace are
    // taken.
    ASSERT_TRUE(cadre::Chercher(TableResponsablesEleveGEP, p1));
    EXPECT_EQ(Ecrit<TResponsablesEleveGEP>(TableResponsablesEleveGEP),
              Fiche(16, {{0, 1}, {4, 100}, {8, IdentResponsableGEP(h)}, {12, IdentResponsableGEP(g)}}));
    // Bits 0, 3, 4 and 5 of the mask ask for the number, the GEP number and both guardians. A
    // guardian given adds an indented line with its names, in the order of the places; the next
    // trace shows that a guardian 0 adds none.
    EXPECT_EQ(TracerResponsablesEleveGEPCourant(0b111001, "", 0, true),
              "ResponsablesEleveGEP : N\xC2\xB0" + std::to_string(p1) + "; NumeroEREGEP = '100'; ResponsableGEP1 = " +
                  std::to_string(h) + "; ResponsableGEP2 = " + std::to_string(g) +
                  ";\r\n  ResponsableGEP : Nom = 'B'; Prenoms = 'B';\r\n  ResponsableGEP : Nom = 'A'; Prenoms = 'A';");
    ASSERT_TRUE(cadre::Chercher(TableResponsablesEleveGEP, p2));
    EXPECT_EQ(TracerResponsablesEleveGEPCourant(0b110000, "", 0, true),
              "ResponsablesEleveGEP : ResponsableGEP1 = 0; ResponsableGEP2 = " + std::to_string(g) +
                  ";\r\n  ResponsableGEP : Nom = 'A'; Prenoms = 'A';");

    // One pair per GEP number; a guardian given must be live.
    const uint32_t dernier = cadre::Etat(TableResponsablesEleveGEP)->dernierIdent;
    EXPECT_FALSE(CreerResponsablesEleveGEP(100));
    EXPECT_EQ(cadre::Etat(TableResponsablesEleveGEP)->dernierIdent, dernier);
    EXPECT_EQ(NombreResponsablesElevesGEP(), 3u);
    ASSERT_TRUE(cadre::Chercher(TableResponsablesEleveGEP, p2));
    EXPECT_FALSE(ModifierResponsableGEP1Courant(55));
    EXPECT_TRUE(ChercherResponsablesEleveGEPParNumero(200));
    EXPECT_EQ(XiNumeroCourant(&PaireCourante()), p2);
    EXPECT_FALSE(ChercherResponsablesEleveGEPParNumero(250));

    // Loading: a guardian 0 is none, an unknown one drops the pair.
    cadre::EtatTable& e = *cadre::Etat(TableResponsablesEleveGEP);
    const cadre::Disposition& l = cadre::DispositionCourante(TableResponsablesEleveGEP);
    struct Cas {
        uint32_t r1, r2;
        bool lu;
    };
    // The GEP number 900 is free, so only the guardians decide. The value 99 is tried in each
    // place to show that both are checked, and the pair with no guardian at all is still kept.
    for (Cas k : {Cas{0, IdentResponsableGEP(g), true}, Cas{0, 0, true}, Cas{99, 0, false}, Cas{0, 99, false}}) {
        const std::vector<uint8_t> fiche = Fiche(16, {{0, 9}, {4, 900}, {8, k.r1}, {12, k.r2}});
        TResponsablesEleveGEP lu{};
        EXPECT_EQ(cadre::LireArticle(TableResponsablesEleveGEP, e, l, fiche.data(), &lu, 0), k.lu) << k.r1 << k.r2;
    }

    // A guardian second in two pairs and first in a third leaves the three without it.
    ASSERT_TRUE(SupprimerResponsableGEP(g));
    EXPECT_EQ(NombreResponsablesElevesGEP(), 3u);
    // The place is set to 0 and the pair stays. In p3 the remaining guardian h keeps the second
    // place: nothing moves up to fill the first.
    for (auto [p, r1, r2] : {std::tuple{p1, h, 0u}, std::tuple{p2, 0u, 0u}, std::tuple{p3, 0u, h}}) {
        ASSERT_TRUE(cadre::Chercher(TableResponsablesEleveGEP, p));
        EXPECT_EQ(+PaireCourante().ResponsableGEP1, r1) << p;
        EXPECT_EQ(+PaireCourante().ResponsableGEP2, r2) << p;
    }
    EXPECT_TRUE(SupprimerTousLesResponsablesGEP());
    EXPECT_EQ(NombreResponsablesGEP(), 0u);
    EXPECT_TRUE(SupprimerTousLesResponsablesElevesGEP());
    EXPECT_EQ(NombreResponsablesElevesGEP(), 0u);
}

TEST_F(ResponsablesGEPTest, ChecksMendCivilitiesAndGuardiansOfPairs)
{
    const uint32_t mlle = Civilite("Mlle");
    const uint32_t g = Responsable("A", "A", "A", mlle);
    const uint32_t p = Paire(1, g, 0);
    // Removes the civility from its table while the guardian still holds its number, which leaves
    // the reference for the check to find.
    ASSERT_TRUE(cadre::Supprimer(TableCivilite, mlle, true));
    ASSERT_TRUE(cadre::Chercher(TableResponsablesEleveGEP, p));
    // Written straight into the record because ModifierResponsableGEP2Courant refuses a guardian
    // that does not exist.
    PaireCourante().ResponsableGEP2 = 42;
    ASSERT_TRUE(XiModifier(&PaireCourante()));
    MessagesEnregistres messages;
    TNetXi& t = Descripteur(TableResponsableGEP);
    // The first run reports the fault and mends it, the second must find nothing left. The
    // guardian is kept and takes the civility without label.
    EXPECT_FALSE(t.SurVerifier(t, true, true));
    EXPECT_TRUE(t.SurVerifier(t, true, true));
    ASSERT_TRUE(cadre::Chercher(TableResponsableGEP, g));
    EXPECT_EQ(+Courant().Civilite, CiviliteSansLibelle());
    TNetXi& u = Descripteur(TableResponsablesEleveGEP);
    EXPECT_FALSE(u.SurVerifier(u, true, true));
    EXPECT_TRUE(u.SurVerifier(u, true, true));
    ASSERT_TRUE(cadre::Chercher(TableResponsablesEleveGEP, p));
    // Only the wrong place is emptied; the other guardian of the pair is left as it was.
    EXPECT_EQ(+PaireCourante().ResponsableGEP1, g);
    EXPECT_EQ(+PaireCourante().ResponsableGEP2, 0u);
    const std::string n = std::to_string(g), q = std::to_string(p);
    // Exactly one message for each mended reference: the second runs, which found nothing, must
    // add none.
    EXPECT_EQ(messages.Textes(),
              (std::vector<std::string>{
                  "NumeroCivilite incorrect pour le responsableGEP ResponsableGEP : N\xC2\xB0" + n + ";",
                  "NumeroResponsableGEP2 incorrect pour le responsablesEleveGEP ResponsablesEleveGEP : N\xC2\xB0" + q +
                      ";"}));

    // Without a placeholder civility the guardian goes, and its pair loses it.
    ASSERT_TRUE(cadre::Supprimer(TableCivilite, CiviliteSansLibelle(), true));
    ASSERT_TRUE(cadre::Chercher(TableResponsableGEP, g));
    // The placeholder is gone as well, so a wrong civility can no longer be replaced and the only
    // mending left is to delete the guardian.
    Courant().Civilite = 77;
    ASSERT_TRUE(XiModifier(&Courant()));
    EXPECT_FALSE(VerifierResponsableGEPCourant(true, false));
    EXPECT_EQ(NombreResponsablesGEP(), 0u);
    ASSERT_TRUE(cadre::Chercher(TableResponsablesEleveGEP, p));
    EXPECT_EQ(+PaireCourante().ResponsableGEP1, 0u);
}

TEST_F(ResponsablesGEPTest, MergesTranslateCivilitiesAndGuardiansOrMatchTheKey)
{
    const uint32_t mme = Civilite("Mme");
    const uint32_t existant = Responsable("A", "A", "A", mme);
    ASSERT_NE(Paire(7, existant, 0), 0u);
    uint32_t autreMme = 0;
    {
        // The guard makes the second base current up to the end of the block. Its tables are
        // recreated and initialised before use, so the guardians A, B and C are numbered 1, 2 and
        // 3, the numbers the pairs below rely on.
        BaseCouranteGuard b(Autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        autreMme = Civilite("Mme");
        const uint32_t autreM = Civilite("M.");
        ASSERT_NE(Responsable("A", "A", "A", autreMme), 0u);
        ASSERT_NE(Responsable("B", "B", "B", autreM), 0u);
        ASSERT_NE(Responsable("C", "C", "C", autreMme), 0u);
        ASSERT_NE(Paire(7, 3, 1), 0u);
        ASSERT_NE(Paire(8, 2, 0), 0u);
        ASSERT_NE(Paire(9, 3, 0), 0u);
    }
    DetruireTranslations();
    InitialiserTranslations();
    // Only Mme has its translation: the guardian of M. is left out, and so is its pair.
    AjouterTranslation(ContexteTable("CIVILITE"), autreMme, mme);
    TypeTransfertBases transfert;
    transfert.Source = Autre;
    transfert.Destination = Slot;
    transfert.PhaseDemandee = 1;
    transfert.PhaseCourante = 1;
    // Guardians go first: their merge records the translations of their numbers, which the merge
    // of the pairs needs. In the other order the pairs could not resolve their guardians.
    for (const cadre::Table* t : {&TableResponsableGEP, &TableResponsablesEleveGEP}) {
        TNetXi& s = *BasesOuvertes()[Autre]->ChercherTable(t->nom);
        ASSERT_TRUE(cadre::Fusionner(*t, s, Descripteur(*t), transfert));
    }
    // A has the key of the guardian already there and is matched to it, B is left out, C is added:
    // 1 + 1 = 2.
    EXPECT_EQ(NombreResponsablesGEP(), 2u);
    uint32_t a = 1, b = 2;
    // The variable goes in with the source number and comes out with the destination number. A
    // false result means the guardian has no counterpart there.
    ASSERT_TRUE(AppliquerTranslation(a, ContexteTable("RESPONSABLEGEP")));
    EXPECT_EQ(a, existant);
    EXPECT_FALSE(AppliquerTranslation(b, ContexteTable("RESPONSABLEGEP")));
    // The pair of number 7 is the one already there; that of number 9 came with its guardian.
    EXPECT_EQ(NombreResponsablesElevesGEP(), 2u);
    uint32_t p7 = 1;
    ASSERT_TRUE(AppliquerTranslation(p7, ContexteTable("RESPONSABLESELEVEGEP")));
    ASSERT_TRUE(ChercherResponsablesEleveGEPParNumero(7));
    EXPECT_EQ(XiNumeroCourant(&PaireCourante()), p7);
    // The pair already there keeps its own guardian: the source pair 7 named C and A, and neither
    // replaces it.
    EXPECT_EQ(+PaireCourante().ResponsableGEP1, existant);
    ASSERT_TRUE(ChercherResponsablesEleveGEPParNumero(9));
    // The guardian is recognised by name because C may have another number here than its 3 in the
    // source.
    EXPECT_EQ(cadre::Texte(TableResponsableGEP, PaireCourante().ResponsableGEP1, offsetof(TResponsableGEP, Nom), 21), "C");
}

TEST_F(ResponsablesGEPTest, MergesTranslateTheCountryOrLeaveTheGuardianOut)
{
    const uint32_t mme = Civilite("Mme");
    uint32_t autreMme = 0;
    {
        BaseCouranteGuard b(Autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        autreMme = Civilite("Mme");
        // The three countries are written as bare numbers into the source records: 5 will have a
        // translation, 6 will not, and 0 stands for no country.
        for (const auto& [nom, pays] : {std::pair{"A", 5u}, {"B", 6u}, {"C", 0u}}) {
            InitialiserResponsableGEP();
            FixerIdentiteResponsableGEPCourant(nom, nom, nom);
            Courant().Civilite = autreMme;
            Courant().Pays = pays;
            ASSERT_TRUE(AjouterResponsableGEPCourant());
        }
    }
    DetruireTranslations();
    InitialiserTranslations();
    AjouterTranslation(ContexteTable("CIVILITE"), autreMme, mme);
    AjouterTranslation(ContexteTable("PAYS"), 5, 9);
    TypeTransfertBases transfert;
    transfert.Source = Autre;
    transfert.Destination = Slot;
    transfert.PhaseDemandee = 1;
    transfert.PhaseCourante = 1;
    TNetXi& s = *BasesOuvertes()[Autre]->ChercherTable(TableResponsableGEP.nom);
    ASSERT_TRUE(cadre::Fusionner(TableResponsableGEP, s, Descripteur(TableResponsableGEP), transfert));
    // B's country has no translation; C names none.
    EXPECT_EQ(NombreResponsablesGEP(), 2u);
    uint32_t a = 1, b = 2, c = 3;
    ASSERT_TRUE(AppliquerTranslation(a, ContexteTable("RESPONSABLEGEP")));
    ASSERT_TRUE(cadre::Chercher(TableResponsableGEP, a));
    // The 9 comes from the translation 5 to 9 alone, which shows that the source number is not
    // copied.
    EXPECT_EQ(+Courant().Pays, 9u);
    EXPECT_FALSE(AppliquerTranslation(b, ContexteTable("RESPONSABLEGEP")));
    ASSERT_TRUE(AppliquerTranslation(c, ContexteTable("RESPONSABLEGEP")));
    ASSERT_TRUE(cadre::Chercher(TableResponsableGEP, c));
    EXPECT_EQ(+Courant().Pays, 0u);
}

TEST_F(ResponsablesGEPTest, RoomsAreNamedOnFifteenCharactersWhateverTheirCase)
{
    ASSERT_TRUE(CreerSalleGEP("Laboratoire de physique"));
    // Fifteen characters are kept, counting the space at the end: 11 for the first word, then a
    // space, two letters and a space. The next name begins alike but for its case, so it is
    // refused.
    EXPECT_EQ(NomSalleGEPCourant(), "Laboratoire de ");
    EXPECT_FALSE(CreerSalleGEP("LABORATOIRE DE chimie"));
    ASSERT_TRUE(CreerSalleGEP("S12"));
    ASSERT_TRUE(ModifierTraiteSalleGEPCourant(true));
    // The flag is one byte at 4 + 16 = 20, after the name, and is set by hand inside a lambda
    // called on the spot.
    EXPECT_EQ(Ecrit<TSalleGEP>(TableSalleGEP), [] {
        std::vector<uint8_t> o = Fiche(24, {{0, 2}}, {{4, "S12"}});
        o[20] = 1;
        return o;
    }());
    // The literal is split before the 2 because a hexadecimal escape takes in all the hex digits
    // that follow: unsplit, the digit would be read as part of the escape.
    EXPECT_EQ(TracerSalleGEP(2, 0b11001), "SalleGEP : N\xC2\xB0" "2; Nom = 'S12'; Traite = " +
                                               TraiteSalleGEPCourant() + ";");
    EXPECT_EQ(TracerSalleGEP(9, 0b11001, "", 2), "  SalleGEP N\xC2\xB0" "9 inconnu");
    EXPECT_TRUE(ChercherSalleGEPParNom("laboratoire de physique appliquée"));
    EXPECT_EQ(SalleGEPDIdent(1), 1u);
    // The rooms of the base reach them through their hooks.
    EXPECT_EQ(CrochetsDesSalles().IdentSalleGEP(2), 2u);
    EXPECT_EQ(CrochetsDesSalles().TracerSalleGEP(2, 0), "SalleGEP : Nom = 'S12';");

    // Old streams: 17 bytes without Ident before version 10, a repeated name left out; then 24 bytes.
    EnteteBaseCourante() = Version(9, 0, 0);
    // In the 17-byte form the name starts at 0 and the flag is at 16. Three such records follow
    // one another: B1 with its flag set, s12, which repeats S12 in another case, and B2.
    std::vector<uint8_t> flux = Fiche(17, {}, {{0, "B1"}});
    flux[16] = 1;
    for (const char* nom : {"s12", "B2"}) {
        const std::vector<uint8_t> f = Fiche(17, {}, {{0, nom}});
        flux.insert(flux.end(), f.begin(), f.end());
    }
    TFluxAncienFormat lecture(flux);
    LireSallesGEPFlux(lecture, 3, true);
    // The repeated room must be read past although it is not kept, or the next record would start
    // at the wrong byte. The report gives three read and two kept.
    EXPECT_EQ(lecture.Reste(), 0u);
    EXPECT_EQ(rapports, std::vector<std::string>{"SALLEGEP 3/2"});
    ASSERT_TRUE(ChercherSalleGEPParNom("B1"));
    EXPECT_EQ(+cadre::Article<TSalleGEP>(TableSalleGEP)->Traite, 1);
    // These records carry no Ident, so a reference to one is its rank in the stream. B2 is the
    // third, and the skipped record still counts: rank 3 must lead to it.
    uint32_t rang = 3;
    ASSERT_TRUE(AppliquerTranslation(rang, ContexteTable("SALLEGEP")));
    ASSERT_TRUE(ChercherSalleGEPParNom("B2"));
    EXPECT_EQ(rang, XiNumeroCourant(cadre::Handle(TableSalleGEP)));
    EnteteBaseCourante() = Version(10, 0, 0);
    const std::vector<uint8_t> courant = Fiche(24, {{0, 40}}, {{4, "C40"}});
    TFluxAncienFormat lecture2(courant);
    LireSallesGEPFlux(lecture2, 1, true);
    EXPECT_TRUE(ExisteSalleGEPDIdent(40));
    // The long name, S12, B1, B2 and C40: the room read with an Ident keeps its 40, whatever its
    // record number.
    EXPECT_EQ(NombreSallesGEP(), 5u);
}

} // namespace test_responsables_salles_gep
