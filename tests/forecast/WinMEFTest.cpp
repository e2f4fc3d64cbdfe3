/*
 * Checks the MEF records from creation to deletion: uniqueness of the code pair, the stored record
 * format, older streams, conversion, merging, repair, dumps and the lists that show them. Most
 * tests work on the table's current record, which creations and searches move, and which the
 * fixture's Courant() exposes for direct reading or writing. References to levels and GEP MEF are
 * record numbers in the tables but Idents in the file, so the reading and writing tests follow
 * them both ways. Tests on changes and deletions register their own steps to see what other
 * holders of a MEF are told, and when.
 */
#include <gtest/gtest.h>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/ControlesLecture.h"
#include "datafile/Conversion.h"
#include "datafile/EtapesChangement.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/services/WinRelationClasseMEF.h"
#include "model/records/Classes.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/base/Dictionnaire.h"
#include "lists/NomenclaturesEditables.h"
#include "lists/WinAffClasse.h"
#include "lists/WinAffEleve.h"
#include "model/records/Eleves.h"
#include "model/records/Niveaux.h"
#include "settings/InfosBase.h"
#include "support/EleveDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace test_win_mef {

using cadre::Article;

class WinMEFTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 21;
    // Records the messages issued during a test, so that the texts reported by VerifierMEF can be
    // compared.
    vok::test::MessagesEnregistres boite;
    WinMEFTest() : TablesDeTest(Slot, {&TableMEF, &TableNiveau, &TableMEFGEP, &TableEleve}) {}

    void TearDown() override
    {
        TablesDeTest::TearDown();
        // The old stream test changes the major number in the header of the current base. Setting
        // it again keeps later tests from reading in an old layout.
        InitialiserVersionDuProgramme(EnteteBaseCourante());
    }

    // Returns the record number and leaves the MEF current, so a test can go on to set its level,
    // GEP MEF or head count.
    static uint32_t Mef(const char* code, const char* code2, const char* libelleLong = "")
    {
        EXPECT_TRUE(CreerMEF(code, code2, "", libelleLong, true)) << code << " " << code2;
        return MEFCourant();
    }
    static uint32_t MEFGEP(const char* code, const char* libelle)
    {
        // The work record is prepared and given its codes before it is added; the label is then
        // set on the added record.
        InitialiserMEFGEP();
        FixerCodesMEFGEP(code, "");
        EXPECT_TRUE(AjouterMEFGEP());
        EXPECT_TRUE(ModifierLibelleMEFGEP(libelle));
        return XiNumeroCourant(cadre::Handle(TableMEFGEP));
    }
    // A reference to the table's work record, whose content follows the current record. A field
    // written through it reaches the table only with XiModifier, and a search or creation changes
    // what it shows.
    static TMEF& Courant() { return *Article<TMEF>(TableMEF); }
    static std::vector<std::string> Codes()
    {
        std::vector<std::string> codes;
        // Index 3 walks the MEF by code, so the result does not depend on creation order: B
        // created before A still gives A first.
        for (uint32_t n : cadre::NumerosDansIndex(TableMEF, 3))
            codes.push_back(CodeMEF(n) + "/" + Code2MEF(n));
        return codes;
    }
};

TEST_F(WinMEFTest, TheCodePairIsUniqueCaseIgnoredAndANewMEFTakesTheDefaultHeadCountPerClass)
{
    // Set before the first creation, because a new MEF takes its class size from this setting.
    InfosBase().EffectifClasseParDefaut = 27;
    const uint32_t ab = Mef("ab", "1", "Seconde");
    EXPECT_FALSE(CreerMEF("AB", "1", "", "", true));
    // The same first code with another second code is accepted: only the pair has to be unique.
    const uint32_t autre = Mef("ab", "2");
    EXPECT_FALSE(CreerMEF("AB", "2", "", "", false));
    EXPECT_EQ(NombreDeMEF(), 2u);
    EXPECT_EQ(IdentMEF(ab), 1u);
    // Idents 1 and 2 in a row, although a refused creation came between them: a refusal uses up no
    // Ident.
    EXPECT_EQ(IdentMEF(autre), 2u);
    ASSERT_TRUE(ChercherMEFParCodes("AB", "1"));
    EXPECT_EQ(MEFCourant(), ab);
    // The unary plus yields a plain value, so EXPECT_EQ does not bind a reference to a field of
    // the record. It also makes one-byte fields print as numbers.
    EXPECT_EQ(+Courant().EffectifParClasse, 27u);
    EXPECT_EQ(TexteEffectifParClasseMEFCourant(), "27");
    EXPECT_EQ(TexteEffectifMEFCourant(), "0");
    EXPECT_EQ(TexteCreationManuelleMEFCourant(), TraduireCle("WinConst/Vrai"));
    ASSERT_TRUE(ChercherMEFParLibelleLong("SECONDE"));
    EXPECT_EQ(MEFCourant(), ab);
    // Texts cut to their fields; the work record's own fill gives the default too.
    ASSERT_TRUE(CreerMEF("ABCDEFGH", "1234567", "Court", std::string(45, 'L'), false));
    EXPECT_EQ(CodeMEFCourant(), "ABCDEF");
    EXPECT_EQ(Code2MEFCourant(), "12345");
    EXPECT_EQ(LibelleLongMEFCourant(), std::string(40, 'L'));
    EXPECT_EQ(TexteCreationManuelleMEFCourant(), TraduireCle("WinConst/Faux"));
    InitialiserMEF();
    EXPECT_EQ(+Courant().EffectifParClasse, 27u);
    // A number without a record gives an empty text, unlike an existing MEF without pupils, which
    // gives "0".
    EXPECT_EQ(TexteEffectifMEF(999), "");
    EXPECT_EQ(MEFSansNom(), 0u);
}

// The file record, offset by offset, as the Part's table lays it out.
std::vector<uint8_t> EnregistrementAttendu(uint32_t ident, uint32_t niveau, uint32_t gep)
{
    // Starts from zeros, so the unused tail of each text and the gaps between fields are compared
    // as zeros too.
    std::vector<uint8_t> o(100, 0);
    // A text is a length byte followed by its characters: "LIB" at 29 puts 3 at 29 and the letters
    // at 30 to 32.
    auto texte = [&](size_t at, const char* t) {
        o[at] = uint8_t(std::strlen(t));
        std::memcpy(&o[at + 1], t, std::strlen(t));
    };
    octets::PutU32(&o[0], ident);
    // Eleven characters and the length byte fill bytes 4 to 15 exactly, up to the code at 16.
    texte(4, "12345678901");
    texte(16, "ABCDEF");
    texte(23, "12345");
    texte(29, "LIB");
    texte(36, "6EME GENERALE");
    // The long label field takes 41 bytes from 36 and ends at 76; bytes 77 to 79 stay zero before
    // this number.
    octets::PutU32(&o[80], niveau);
    octets::PutU32(&o[84], gep);
    // The tests that use this record leave the default class size unchanged or do not compare it;
    // 30 is what creation gives without a setting.
    octets::PutU32(&o[88], 30);
    octets::PutU32(&o[92], 57);
    o[96] = 1;
    return o;
}

TEST_F(WinMEFTest, TheFileRecordByteForByteAndWhatTheReaderDrops)
{
    const uint32_t gep = MEFGEP("G1", "Gep");
    const uint32_t niveau = NiveauDeRang(1);
    ASSERT_TRUE(CreerMEF("ABCDEF", "12345", "LIB", "6EME GENERALE", true));
    ASSERT_TRUE(ModifierNiveauMEFCourant(niveau));
    ASSERT_TRUE(ModifierMEFGEPMEFCourant(gep));
    ASSERT_TRUE(ModifierEffectifMEFCourant(57));
    // CreerMEF takes no Matricule, so it is put straight into the work record. The size 12 counts
    // the length byte.
    cadre::PoserTexte(&Courant(), offsetof(TMEF, Matricule), 12, "12345678901");
    ASSERT_TRUE(XiModifier(&Courant()));
    // The level and the GEP MEF are expected as Idents, though the record in the table holds their
    // record numbers.
    const auto attendu = EnregistrementAttendu(1, IdentNiveau(niveau), IdentMEFGEP(gep));
    std::vector<uint8_t> ecrit(100, 0);
    cadre::EcrireArticle(TableMEF, *cadre::Etat(TableMEF), &Courant(), ecrit.data());
    EXPECT_EQ(ecrit, attendu);

    // A reference of 0 means none and is accepted, while 99 names no record and makes the reader
    // drop the whole MEF.
    struct Cas {
        const char* nom;
        uint32_t niveau, gep;
        bool lu;
    };
    const Cas cas[] = {
        {"as written", IdentNiveau(niveau), IdentMEFGEP(gep), true},
        {"no level", 0, IdentMEFGEP(gep), true},
        {"unknown level", 99, IdentMEFGEP(gep), false},
        {"no GEP MEF", IdentNiveau(niveau), 0, true},
        {"unknown GEP MEF", IdentNiveau(niveau), 99, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Ident 7 differs from the 1 of the MEF in the table, so a match can come only from the
        // bytes read.
        auto octets = EnregistrementAttendu(7, c.niveau, c.gep);
        TMEF lu{};
        // The last argument is the position of the record, which the reader stores in it.
        ASSERT_EQ(cadre::LireArticle(TableMEF, *cadre::Etat(TableMEF), cadre::DispositionCourante(TableMEF),
                                     octets.data(), &lu, 0x40),
                  c.lu);
        if (!c.lu)
            continue;
        EXPECT_EQ(+lu.Ident, 7u);
        EXPECT_EQ(+lu.Position, 0x40);
        // The Ident read from the bytes has been turned back into the record number in this base.
        EXPECT_EQ(+lu.Niveau, c.niveau == 0 ? 0u : niveau);
        EXPECT_EQ(+lu.MEFGEP, c.gep == 0 ? 0u : gep);
        EXPECT_EQ(+lu.EffectifParClasse, 30u);
        EXPECT_EQ(+lu.EffectifMEF, 57u);
        EXPECT_EQ(+lu.CreationManuelle, 1);
        EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TMEF, Matricule), 12), "12345678901");
        EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TMEF, LibelleLong), 41), "6EME GENERALE");
    }
}

TEST_F(WinMEFTest, AStudentKeepsItsMEFThroughTheBaseFileAndTheCounterFollows)
{
    const uint32_t gep = MEFGEP("G1", "Gep");
    const uint32_t mef = Mef("A", "1", "Premiere");
    ASSERT_TRUE(ModifierMEFGEPMEFCourant(gep));
    ASSERT_TRUE(ModifierNiveauMEFCourant(NiveauDeRang(6)));
    // Takes Ident 2 and is then deleted, so the counter stands beyond the only MEF left.
    Mef("B", "1");
    ASSERT_TRUE(cadre::Chercher(TableMEF, MEFDIdent(2)));
    ASSERT_TRUE(SupprimerMEFCourant());
    const uint32_t eleve = vok::test::AjouterEleveDeTest("DURAND", "Paul", 0);
    ASSERT_TRUE(cadre::Chercher(TableEleve, eleve));
    // The student holds the MEF's record number, not its Ident; the change is written by
    // XiModifier.
    Article<TEleve>(TableEleve)->MEF = mef;
    ASSERT_TRUE(XiModifier(cadre::Handle(TableEleve)));

    // The image is built before the tables are emptied. Saving and loading both go through this
    // byte vector.
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    ASSERT_EQ(NombreDeMEF(), 1u);
    // After loading, the MEF is looked up by Ident, since its record number may differ from the
    // one before saving.
    const uint32_t relu = MEFDIdent(1);
    EXPECT_EQ(LibelleLongMEF(relu), "Premiere");
    EXPECT_EQ(NiveauMEF(relu), NiveauDeRang(6));
    ASSERT_TRUE(cadre::Chercher(TableMEF, relu));
    EXPECT_EQ(IdentMEFGEP(Courant().MEFGEP), 1u);
    ASSERT_TRUE(cadre::Chercher(TableEleve, cadre::NumerosDansIndex(TableEleve, 0).front()));
    // The reference was translated on both ways: the student points to the record number the MEF
    // has now.
    EXPECT_EQ(+Article<TEleve>(TableEleve)->MEF, relu);
    // The counter was saved with the table: the deleted MEF's Ident is not given again.
    Mef("C", "1");
    // A took 1 and the deleted B took 2. Counting from the MEF present would give 2 again.
    EXPECT_EQ(IdentMEF(MEFCourant()), 3u);
}

TEST_F(WinMEFTest, ADamagedTableIsRefusedNamingTheFileAndTheTable)
{
    Mef("A", "1");
    std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    // The leading length byte of 3 keeps the search from stopping at a longer name such as MEFGEP.
    const uint8_t nom[] = {3, 'M', 'E', 'F', 0};
    auto entree = std::search(image.begin(), image.end(), std::begin(nom), std::end(nom));
    ASSERT_NE(entree, image.end());
    // Damages a single number in the entry found for the table; the rest of the image stays as
    // built.
    octets::PutU32(&*(entree + 132), 99);
    RecreerToutesLesTables();
    EXPECT_FALSE(BaseCourante()->ChargerOctets(image));
    EXPECT_EQ(BaseCourante()->Refus.Table, "MEF");
    // The path is only text for the message. The expected quotes have no-break spaces inside them.
    const std::string texte = TexteRefusBase(BaseCourante()->Refus, "/bases/college.vok");
    EXPECT_NE(texte.find("«\u00a0/bases/college.vok\u00a0»"), std::string::npos) << texte;
    EXPECT_NE(texte.find("table «\u00a0MEF\u00a0»"), std::string::npos) << texte;
}

// Builds one record of an older stream: 84 bytes without level and head count, 92 with them. It
// holds no Ident and no class size, and the second code comes after the long label. The level and
// the GEP MEF are ranks in their own tables.
std::vector<uint8_t> AncienMEF(bool avecNiveau, const char* code, const char* libelleLong, uint32_t niveau,
                               uint32_t effectif, uint32_t gep)
{
    std::vector<uint8_t> o(avecNiveau ? 92 : 84, 0);
    auto texte = [&](size_t at, const char* t) {
        o[at] = uint8_t(std::strlen(t));
        std::memcpy(&o[at + 1], t, std::strlen(t));
    };
    texte(0, "MAT");
    texte(12, code);
    texte(19, "LIB");
    texte(26, libelleLong);
    texte(67, "C2");
    // The level and the head count push the GEP MEF from 76 to 84 and the creation flag from 80 to
    // 88.
    if (avecNiveau) {
        octets::PutU32(&o[76], niveau);
        octets::PutU32(&o[80], effectif);
        octets::PutU32(&o[84], gep);
        o[88] = 1;
    } else {
        octets::PutU32(&o[76], gep);
        o[80] = 1;
    }
    return o;
}

TEST_F(WinMEFTest, OldStreamsInEachLayout)
{
    InfosBase().EffectifClasseParDefaut = 28;
    const uint32_t gep = MEFGEP("G", "Gep");
    const uint32_t niveau = NiveauDeRang(2);
    struct Cas {
        uint32_t majeure;
        bool avecNiveau;
    };
    for (const Cas& c : {Cas{7, false}, Cas{9, true}}) {
        SCOPED_TRACE(c.majeure);
        // Each layout starts with no MEF. The first number is read anew on every turn, because
        // each deletion changes the index.
        while (NombreDeMEF() != 0) {
            ASSERT_TRUE(cadre::Chercher(TableMEF, cadre::NumerosDansIndex(TableMEF, 0).front()));
            ASSERT_TRUE(SupprimerMEFCourant());
        }
        // Drops the translations of the previous turn, whose MEF ranks would lead to records
        // already deleted.
        DetruireTranslations();
        InitialiserTranslations();
        // The ranks of the level and GEP MEF tables read before.
        AjouterTranslation(ContexteTable("NIVEAU"), 4, niveau);
        AjouterTranslation(ContexteTable("MEFGEP"), 3, gep);
        EnteteBaseCourante().Majeure = c.majeure;
        // Its level has rank 4 and its GEP MEF rank 3, both announced above.
        std::vector<uint8_t> octets = AncienMEF(c.avecNiveau, "A", "Seconde", 4, 31, 3);
        // Ranks 9 and 8 have no translation, so this MEF has to end with neither a level nor a GEP
        // MEF.
        const auto second = AncienMEF(c.avecNiveau, "B", "Autre", 9, 32, 8);
        octets.insert(octets.end(), second.begin(), second.end());
        TFluxAncienFormat flux(octets);
        LireMEFSequentiel(flux, 2, true);
        // Nothing may remain: a wrong record size, 84 instead of 92 for example, would leave bytes
        // or run past the end.
        EXPECT_EQ(flux.Reste(), 0u);
        // Called once the whole stream is read. After both calls rank 3 has become the record
        // number of the GEP MEF, and rank 8 has become 0.
        RetablirMEFGEPDesMEF();
        ASSERT_EQ(Codes(), (std::vector<std::string>{"A/C2", "B/C2"}));
        uint32_t rang = 1;
        // Reading also registers each MEF by its rank, for the tables read later that refer to it:
        // rank 1 is now the record of "A".
        ASSERT_TRUE(AppliquerTranslation(rang, ContexteTable("MEF")));
        ASSERT_TRUE(cadre::Chercher(TableMEF, rang));
        EXPECT_EQ(CodeMEFCourant(), "A");
        EXPECT_EQ(LibelleLongMEFCourant(), "Seconde");
        EXPECT_EQ(cadre::LireTexte(&Courant(), offsetof(TMEF, Matricule), 12), "MAT");
        EXPECT_EQ(cadre::LireTexte(&Courant(), offsetof(TMEF, Libelle), 7), "LIB");
        // Neither layout carries a class size, so it comes from the default set at the start of
        // the test.
        EXPECT_EQ(+Courant().EffectifParClasse, 28u);
        // The shorter layout has no head count or level, so both stay 0.
        EXPECT_EQ(+Courant().EffectifMEF, c.avecNiveau ? 31u : 0u);
        EXPECT_EQ(+Courant().Niveau, c.avecNiveau ? niveau : 0u);
        EXPECT_EQ(+Courant().MEFGEP, gep);
        EXPECT_EQ(+Courant().CreationManuelle, 1);
        // Ranks the stream did not bring leave none.
        ASSERT_TRUE(ChercherMEFParCodes("B", "C2"));
        EXPECT_EQ(+Courant().Niveau, 0u);
        EXPECT_EQ(+Courant().MEFGEP, 0u);
    }

    // From version 10 on, the current records with their Idents; the GEP MEF stays as read.
    EnteteBaseCourante().Majeure = 10;
    // Ident 12 is far from the next free one, so finding it afterwards shows that it was kept from
    // the record.
    std::vector<uint8_t> courant = EnregistrementAttendu(12, 0, IdentMEFGEP(gep));
    TFluxAncienFormat flux10(courant);
    LireMEFSequentiel(flux10, 1, true);
    RetablirMEFGEPDesMEF();
    ASSERT_TRUE(ChercherMEFParIdent(12));
    EXPECT_EQ(+Courant().MEFGEP, gep);

    // A count the stream cannot hold is refused before anything is read.
    const uint32_t avant = NombreDeMEF();
    EnteteBaseCourante().Majeure = 9;
    // One record of 92 bytes while two are announced, which would need 184.
    const auto un = AncienMEF(true, "Z", "", 0, 0, 0);
    TFluxAncienFormat court(un);
    EXPECT_THROW(LireMEFSequentiel(court, 2, true), EReadVokError);
    // The first record was complete, yet not even that one was added.
    EXPECT_EQ(NombreDeMEF(), avant);
}

TEST_F(WinMEFTest, TheDefaultLevelOfALongLabelIsFoundByTheDefaultLevelsLabels)
{
    struct Cas {
        const char* libelle;
        int32_t rang; // 0 none
    };
    // The match looks at how the label begins and respects case: "1ERE S" finds rank 6 and
    // "SECONDE" rank 5, but "seconde" finds none.
    const Cas cas[] = {{"6EME", 1}, {"5EME", 2}, {"4EME", 3}, {"3EME", 4}, {"2NDE", 5}, {"1ERE S", 6},
                       {"TERM", 7}, {"SECONDE", 5}, {"seconde", 0}, {"Sec", 0}, {"", 0},
                       {"t", 0}, {"CAP", 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.libelle);
        // The running count makes each code new, M0, M1 and so on; a repeated pair would be
        // refused.
        ASSERT_TRUE(CreerMEF(std::string("M") + std::to_string(NombreDeMEF()), "", "", c.libelle, true));
        EXPECT_EQ(NiveauParDefautMEFCourant(), c.rang == 0 ? 0u : NiveauDeRang(uint32_t(c.rang)));
    }
    // The default levels deleted and their slots taken by other levels: the label, not the slot, names
    // the level of rank 1.
    const std::string sixieme = LibelleNiveauParDefaut(1);
    ASSERT_TRUE(ChercherNiveauParLibelle(sixieme));
    const uint32_t ancien = XiNumeroCourant(cadre::Handle(TableNiveau));
    // Frees the record number, which the next level created then takes. The ASSERT after it
    // confirms this, since the test proves nothing otherwise.
    ASSERT_TRUE(SupprimerNiveauCourant(true));
    ASSERT_TRUE(CreerNiveau("Autre"));
    ASSERT_EQ(XiNumeroCourant(cadre::Handle(TableNiveau)), ancien);
    // The label exists again under another record number, so only a search by label can find the
    // right level.
    ASSERT_TRUE(CreerNiveau(sixieme));
    const uint32_t nouveau = XiNumeroCourant(cadre::Handle(TableNiveau));
    ASSERT_NE(nouveau, ancien);
    const uint32_t mef = Mef("X6", "", "6EME BILANGUE");
    EXPECT_EQ(NiveauParDefautMEFCourant(), nouveau);

    // The conversion of bases before 8.5 gives it to each MEF without level, and leaves the others.
    const uint32_t avecNiveau = Mef("X5", "", "5EME");
    ASSERT_TRUE(ModifierNiveauMEFCourant(NiveauDeRang(4)));
    const TEtapeConversion& etape = EtapesDeConversion()[size_t(EtapeConversion::ReparationMEF)];
    ASSERT_TRUE(etape);
    // 8.4 lies just below the 8.5 limit, so the guard lets the step run.
    TypeVersion v{};
    v.Majeure = 8;
    v.Mineure = 4;
    EXPECT_TRUE(GardeEtapeConversion(EtapeConversion::ReparationMEF, v, 0));
    etape(TContexteConversion{v, Slot, true});
    EXPECT_EQ(NiveauMEF(mef), nouveau);
    EXPECT_EQ(NiveauMEF(avecNiveau), NiveauDeRang(4));
}

TEST_F(WinMEFTest, HeadCountAndLevelChangesAreHandedToTheSubjectRelations)
{
    const uint32_t mef = Mef("A", "1");
    const uint32_t autre = Mef("B", "1");
    ASSERT_TRUE(cadre::Chercher(TableMEF, mef));
    // Brings the head count to a known value before any test step is registered; the first change
    // recorded later then starts from 28.
    ASSERT_TRUE(ModifierEffectifMEFCourant(30));
    // With no relation unit the MEF alone changes.
    ASSERT_TRUE(ModifierEffectifMEFCourant(28));
    EXPECT_EQ(ValeurEffectifMEF(mef), 28u);

    // The change steps registered on the MEF in place of the start-up's: what each is handed, with the MEF
    // current, in their rank order.
    std::vector<std::string> recus;
    cadre::TCascadesRetirees retirees(TableMEF);
    // Registered first but expected last in the results: the order comes from the rank and not
    // from registration.
    cadre::InscrireEtapeChangement(TableMEF, RangChangementMEF::Structures, [&](uint32_t m, const cadre::TChangement& c) {
        if (c.champ == offsetof(TMEF, Niveau))
            recus.push_back("structures " + std::to_string(m));
    });
    // A step is called for a change of whichever field, so each one compares the field's offset
    // and notes only what concerns it.
    cadre::InscrireEtapeChangement(TableMEF, RangChangementMEF::RelationsMatieres,
                                   [&](uint32_t m, const cadre::TChangement& c) {
        EXPECT_EQ(MEFCourant(), m);
        if (c.champ == offsetof(TMEF, EffectifMEF))
            recus.push_back("effectif " + std::to_string(m) + " " + std::to_string(uint32_t(c.ancien)) + "->" +
                            std::to_string(uint32_t(c.nouveau)));
        ASSERT_TRUE(cadre::Chercher(TableMEF, autre)); // moves the table: the caller's MEF comes back
    });
    cadre::InscrireEtapeChangement(TableMEF, RangChangementMEF::ServicesPrevisionnels,
                                   [&](uint32_t m, const cadre::TChangement& c) {
        EXPECT_EQ(MEFCourant(), m);
        if (c.champ == offsetof(TMEF, Niveau))
            recus.push_back("niveau " + std::to_string(m) + " " + std::to_string(NiveauMEF(m)));
    });
    ASSERT_TRUE(cadre::Chercher(TableMEF, mef));
    ASSERT_TRUE(ModifierEffectifMEFCourant(30));
    // One of the steps has moved the table to another MEF, and the modifying call brings its own
    // back.
    EXPECT_EQ(MEFCourant(), mef);
    // The change by number also makes that MEF current for the steps, which check MEFCourant()
    // against what they receive.
    EXPECT_TRUE(ModifierEffectifMEF(autre, 25));
    EXPECT_FALSE(ModifierEffectifMEF(999, 25));
    ASSERT_TRUE(ModifierNiveauMEFCourant(NiveauDeRang(3)));
    // A level or GEP MEF that does not exist is refused before the steps run, so no further line
    // appears in the results.
    EXPECT_FALSE(ModifierNiveauMEFCourant(999));
    EXPECT_FALSE(ModifierMEFGEPMEFCourant(999));
    EXPECT_EQ(NiveauMEF(mef), NiveauDeRang(3));
    EXPECT_EQ(recus, (std::vector<std::string>{
                         "effectif " + std::to_string(mef) + " 28->30",
                         "effectif " + std::to_string(autre) + " 0->25",
                         "niveau " + std::to_string(mef) + " " + std::to_string(NiveauDeRang(3)),
                         "structures " + std::to_string(mef),
                     }));
}

TEST_F(WinMEFTest, ListOperationsAndTheTextOfCodes)
{
    const uint32_t b = Mef("B", "1"), a = Mef("A", "1"), c = Mef("C", "1");
    TListeCardinaux liste{};
    for (uint32_t m : {a, b, c})
        AjouterDansListeTrieeSansDoublon(m, liste);
    // The deleted MEF stays in the list as a number without a record.
    ASSERT_TRUE(cadre::Chercher(TableMEF, b));
    ASSERT_TRUE(SupprimerMEFCourant());
    // MEF that were changed leave the list and those that could not be stay: of three, only b
    // remains. The call succeeds because at least one was changed.
    EXPECT_TRUE(ModifierEffectifDesMEF(liste, 25));
    ASSERT_EQ(liste.Nombre, 1u);
    EXPECT_EQ(liste.Elements[0], b);
    EXPECT_EQ(ValeurEffectifMEF(a), 25u);
    EXPECT_EQ(ValeurEffectifMEF(c), 25u);
    EXPECT_FALSE(ModifierEffectifParClasseDesMEF(liste, 20)); // only the deleted one left
    // The level 999 does not exist, so the call fails.
    EXPECT_FALSE(ModifierNiveauDesMEF(liste, 999));
    LibererListeCardinaux(liste);
    // With an empty list there is nothing to fail, so the result is true.
    EXPECT_TRUE(ModifierNiveauDesMEF(liste, NiveauDeRang(1))); // empty
    AjouterDansListeTrieeSansDoublon(c, liste);
    EXPECT_TRUE(ModifierNiveauDesMEF(liste, NiveauDeRang(1)));
    EXPECT_EQ(NiveauMEF(c), NiveauDeRang(1));
    LibererListeCardinaux(liste);

    TListeCardinaux positions{};
    EXPECT_EQ(TexteCodesMEF(positions), "");
    PourChaqueMEF(0, [&] { return AjouterPositionMEFCourantALaListe(positions); });
    EXPECT_EQ(TexteCodesMEF(positions), "A, C");
    LibererListeCardinaux(positions);
    // Only c has a level by now, so one position is found. It is turned back into a record number
    // through the same index 3.
    PositionsDesNiveauxAvecMEF(positions);
    ASSERT_EQ(positions.Nombre, 1u);
    EXPECT_EQ(XiArticleALaPosition(cadre::Handle(TableNiveau), positions.Elements[0], 3), NiveauDeRang(1));
    LibererListeCardinaux(positions);

    std::pair<uint32_t, uint32_t> cumul{0, 0};
    uint32_t minimum = UINT32_MAX;
    ASSERT_TRUE(cadre::Chercher(TableMEF, a));
    ASSERT_TRUE(ModifierEffectifParClasseMEFCourant(24));
    // The second call runs only when the first returns false. The minimum checked below could not
    // be reached otherwise, since it starts at UINT32_MAX.
    PourChaqueMEF(3, [&] { return CumulerEffectifMEF(cumul) || MinimumEffectifParClasse(minimum); });
    // Two MEF of 25 pupils: the pair holds their number, then their sum.
    EXPECT_EQ(cumul, (std::pair<uint32_t, uint32_t>{2, 50}));
    EXPECT_EQ(minimum, 24u);
    // Only a was given 24, so the walk has to end with a current again.
    EXPECT_TRUE(EffectifParClasseMEFCourantEgal(24));
}

TEST_F(WinMEFTest, DeletionClearsStudentsFirstThenRunsTheOtherHoldersStepsInOrder)
{
    const uint32_t mef = Mef("A", "1");
    const uint32_t eleve = vok::test::AjouterEleveDeTest("MARTIN", "Lea", 0);
    ASSERT_TRUE(cadre::Chercher(TableEleve, eleve));
    Article<TEleve>(TableEleve)->MEF = mef;
    ASSERT_TRUE(XiModifier(cadre::Handle(TableEleve)));
    ASSERT_TRUE(cadre::Chercher(TableMEF, mef));
    // The mask asks about students alone, and the answer has the same bit set because one student
    // holds this MEF.
    EXPECT_EQ(cadre::UtilisationsCourant(TableMEF, 1u << BitUtilisationMEF::Eleves), 1u << BitUtilisationMEF::Eleves);
    // Stand for the class-MEF, subject-MEF and forecast class-MEF relations, not built yet.
    std::vector<std::string> etapes;
    // Each step notes the student's MEF at the moment it runs. A 0 shows the student was cleared
    // before; 99 would mean that the student was not found.
    auto etape = [&](const char* nom) {
        return [&etapes, nom, eleve](uint32_t n) {
            const uint32_t mefEleve = cadre::SurArticle(TableEleve, eleve, 99u, [](void* a) {
                return static_cast<TEleve*>(a)->MEF;
            });
            etapes.push_back(std::string(nom) + " " + std::to_string(n) + " eleve " + std::to_string(mefEleve));
        };
    };
    // Registered with the forecast classes first, though they run last: the ranks decide.
    cadre::InscrireEtapeSuppression(TableMEF, RangSuppressionMEF::RelationsClassesPrev, etape("classes prev"));
    cadre::InscrireEtapeSuppression(TableMEF, RangSuppressionMEF::RelationsClasses, etape("classes"));
    cadre::InscrireEtapeSuppression(TableMEF, RangSuppressionMEF::RelationsMatieres, etape("matieres"));
    ASSERT_TRUE(cadre::Chercher(TableMEF, mef));
    ASSERT_TRUE(SupprimerMEFCourant(false));
    const std::string m = std::to_string(mef);
    EXPECT_EQ(etapes, (std::vector<std::string>{"classes " + m + " eleve 0", "matieres " + m + " eleve 0",
                                                "classes prev " + m + " eleve 0"}));
    EXPECT_EQ(NombreDeMEF(), 0u);
    // The table is empty, so there is no current MEF to delete.
    EXPECT_FALSE(SupprimerMEFCourant());
}

TEST_F(WinMEFTest, ALevelOrAGEPMEFDeletedLeavesItsMEFWithoutIt)
{
    ASSERT_TRUE(CreerNiveau("BTS"));
    const uint32_t bts = XiNumeroCourant(cadre::Handle(TableNiveau));
    const uint32_t gep = MEFGEP("G", "Gep");
    const uint32_t mef = Mef("A", "1");
    ASSERT_TRUE(ModifierNiveauMEFCourant(bts));
    ASSERT_TRUE(ModifierMEFGEPMEFCourant(gep));
    // A second MEF with the same level, to check that the deletion clears every holder and not
    // just the first.
    Mef("B", "1");
    ASSERT_TRUE(ModifierNiveauMEFCourant(bts));
    ASSERT_TRUE(cadre::Chercher(TableNiveau, bts));
    EXPECT_EQ(NiveauCourantUtilise(UtilisationNiveau::MEF), UtilisationNiveau::MEF);
    ASSERT_TRUE(SupprimerNiveauCourant(false));
    EXPECT_EQ(NiveauMEF(mef), 0u);
    EXPECT_EQ(NiveauMEF(MEFDIdent(2)), 0u);
    ASSERT_TRUE(SupprimerMEFGEP(gep));
    ASSERT_TRUE(cadre::Chercher(TableMEF, mef));
    EXPECT_EQ(+Courant().MEFGEP, 0u);
    // The deletions left no reference to a missing record, so the check finds nothing.
    EXPECT_TRUE(VerifierMEF(false, false));
}

TEST_F(WinMEFTest, TheCheckReportsTheLevelFirstAndRepairsBothReferences)
{
    ASSERT_TRUE(CreerNiveau("BTS"));
    const uint32_t bts = XiNumeroCourant(cadre::Handle(TableNiveau));
    const uint32_t gep = MEFGEP("G", "Gep");
    ASSERT_TRUE(CreerMEF("A", "1", "LA", "", true));
    // This MEF will have two broken references and the next only one, which shows how many are
    // reported for each.
    const uint32_t lesDeux = MEFCourant();
    ASSERT_TRUE(ModifierNiveauMEFCourant(bts));
    ASSERT_TRUE(ModifierMEFGEPMEFCourant(gep));
    ASSERT_TRUE(CreerMEF("B", "1", "LB", "", true));
    ASSERT_TRUE(ModifierMEFGEPMEFCourant(gep));
    {
        // Records gone without their cascades, as a damaged base would hold them.
        cadre::TCascadesRetirees niveaux(TableNiveau), geps(TableMEFGEP);
        ASSERT_TRUE(cadre::Supprimer(TableNiveau, bts, false));
        ASSERT_TRUE(SupprimerMEFGEP(gep));
    }
    // Here the faults are reported without repair. Each MEF yields one message, so the GEP MEF of
    // 'LA' is not mentioned.
    EXPECT_FALSE(VerifierMEF(false, true));
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{"NumeroNiveau incorrect pour le MEF MEF : Libelle = 'LA';",
                                                        "NumeroMEFGEP incorrect pour le MEF MEF : Libelle = 'LB';"}));
    // A pass that repairs something still returns false. This one clears the level of the first
    // MEF and the GEP MEF of the second.
    EXPECT_FALSE(VerifierMEF(true, false));
    // The level repaired, the GEP MEF of the first is reported at the next pass.
    EXPECT_FALSE(VerifierMEF(true, false));
    EXPECT_TRUE(VerifierMEF(false, false));
    // A repair clears the reference and keeps the MEF.
    EXPECT_EQ(NombreDeMEF(), 2u);
    ASSERT_TRUE(cadre::Chercher(TableMEF, lesDeux));
    EXPECT_EQ(+Courant().Niveau, 0u);
    EXPECT_EQ(+Courant().MEFGEP, 0u);
}

TEST_F(WinMEFTest, DumpFormatsAndTreatmentNames)
{
    const uint32_t gep = MEFGEP("G", "Gep");
    const uint32_t niveau = NiveauDeRang(1);
    ASSERT_TRUE(CreerMEF("A", "1", "L", "6EME", false));
    const uint32_t mef = MEFCourant();
    ASSERT_TRUE(ModifierNiveauMEFCourant(niveau));
    ASSERT_TRUE(ModifierMEFGEPMEFCourant(gep));
    ASSERT_TRUE(ModifierEffectifMEFCourant(57));
    // Written directly to get a known value in the dump, where it appears in hexadecimal,
    // right-aligned on 8 characters.
    Courant().Position = 0x1A4;
    cadre::PoserTexte(&Courant(), offsetof(TMEF, Matricule), 12, "M1");
    ASSERT_TRUE(XiModifier(&Courant()));
    const std::string n = std::to_string(mef);
    // The mask has 13 bits, one for each item in the order of the text: the record number is bit
    // 0, the position bit 1, and so on to the creation flag at bit 12.
    EXPECT_EQ(TracerMEF(mef, 0x1FFF, "fin", 0, false, false),
              "MEF : N°" + n + "; Position =      1A4; Ident = 1; Matricule = 'M1'; Code = 'A'; Code2 = '1'; "
              "Libelle = 'L'; LibelleLong = '6EME'; Niveau = " + std::to_string(niveau) + "; MEFGEP = " +
                  std::to_string(gep) + "; EffectifParClasse = 30; EffectifMEF = 57; CreationManuelle = " +
                  TraduireCle("WinConst/Faux") + "; fin");
    // With the referenced records, by their Idents.
    EXPECT_EQ(TracerMEF(mef, 1u << 8 | 1u << 9, "", 2, true, true),
              "  MEF : Niveau = " + std::to_string(IdentNiveau(niveau)) + "; MEFGEP = " +
                  std::to_string(IdentMEFGEP(gep)) + ";\r\n" + TracerNiveau(niveau, 8, "", 4) + "\r\n" +
                  TracerMEFGEP(gep, 64, "", 4));
    EXPECT_EQ(TracerNiveau(niveau, 8, "", 4), "    Niveau : Libelle = '" + LibelleNiveauParDefaut(1) + "';");
    EXPECT_EQ(TracerMEFGEP(gep, 64, "", 4), "    MEFGEP : Libelle = 'Gep';");
    // With no bit set, only the name and the closing text remain, without a colon.
    EXPECT_EQ(TracerMEF(mef, 0, "seul"), "MEF seul");
    // An unknown number gives a line of its own instead of failing, and keeps the indentation
    // asked for.
    EXPECT_EQ(TracerMEF(77, 1, "x", 3), "   MEF N°77 inconnu x");
    // Without a level nor GEP MEF nothing is dumped below.
    Mef("B", "1");
    EXPECT_EQ(TracerMEFCourant(1u << 8 | 1u << 9, "", 0, true), "MEF : Niveau = 0; MEFGEP = 0;");

    // In the codes from 0x80390200 to 0x8039020D an even code acts on one MEF and the odd one
    // after it makes the same change on a list.
    const std::pair<CodeTraitement, const char*> noms[] = {
        {0x80390000, "CM_CREER_MEFS_PAR_DEFAUT"},
        {0x80390100, "CM_CREER_MEF"},
        {0x80390200, "CM_MODIFIER_MATRICULE_MEF"},
        {0x80390201, "CM_MODIFIER_MATRICULE_TABLEAU_MEFS"},
        {0x80390202, "CM_MODIFIER_LIBELLE_MEF"},
        {0x80390203, "CM_MODIFIER_LIBELLE_TABLEAU_MEFS"},
        {0x80390204, "CM_MODIFIER_LIBELLELONG_MEF"},
        {0x80390205, "CM_MODIFIER_LIBELLELONG_TABLEAU_MEFS"},
        {0x80390206, "CM_MODIFIER_NIVEAU_MEF"},
        {0x80390207, "CM_MODIFIER_NIVEAU_TABLEAU_MEFS"},
        {0x80390208, "CM_MODIFIER_MEFGEP_MEF"},
        {0x80390209, "CM_MODIFIER_MEFGEP_TABLEAU_MEFS"},
        {0x8039020A, "CM_MODIFIER_EFFECTIFPARCLASSE_MEF"},
        {0x8039020B, "CM_MODIFIER_EFFECTIFPARCLASSE_TABLEAU_MEFS"},
        {0x8039020C, "CM_MODIFIER_EFFECTIFMEF_MEF"},
        {0x8039020D, "CM_MODIFIER_EFFECTIFMEF_TABLEAU_MEFS"},
        {0x80390300, "CM_SUPPRIMER_MEF"},
        {0x80390301, "CM_SUPPRIMER_MEFS_DU_TABLEAU"},
        {0x80390302, "CM_SUPPRIMER_TOUS_LES_MEFS"},
    };
    for (const auto& [code, nom] : noms)
        EXPECT_EQ(NomTraitement(code), nom);
}

TEST_F(WinMEFTest, MergeTranslatesLevelsAndGEPMEFAndMatchesTheCodePair)
{
    // The hooks run at the start and end of a phase are replaced by empty ones, so the merge works
    // here without them.
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    for (uint8_t phase : {uint8_t(1), uint8_t(3)}) {
        SCOPED_TRACE(int(phase));
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        // Uses up Ident 1 in the target, so A takes 2 there, the very Ident that B has in the
        // source.
        Mef("Z", "1");
        ASSERT_TRUE(SupprimerMEFCourant());
        const uint32_t ici = Mef("A", "1", "Ici");
        const int32_t autre = Slot + 1;
        // Declared outside the block because the numbers of the source records are translated
        // after the merge, once the target is current again.
        uint32_t sourceA = 0, sourceGep = 0;
        {
            BaseCouranteGuard g(autre);
            RecreerToutesLesTables();
            InitialiserToutesLesTables();
            // Differs from the target's "A" only by case, so the two have to be taken as the same
            // MEF.
            sourceA = Mef("a", "1", "La-bas");
            const uint32_t gep = MEFGEP("G", "Gep");
            sourceGep = Mef("B", "1", "Sans GEP");
            ASSERT_TRUE(ModifierMEFGEPMEFCourant(gep));
            ASSERT_TRUE(ModifierNiveauMEFCourant(NiveauDeRang(2)));
            ASSERT_TRUE(CreerNiveau("BTS"));
            const uint32_t bts = XiNumeroCourant(cadre::Handle(TableNiveau));
            Mef("C", "1", "Niveau perdu");
            ASSERT_TRUE(ModifierNiveauMEFCourant(bts));
            // Gone without their cascades: their MEF name records the merge cannot translate.
            cadre::TCascadesRetirees niveaux(TableNiveau), geps(TableMEFGEP);
            ASSERT_TRUE(cadre::Supprimer(TableNiveau, bts, false));
            ASSERT_TRUE(SupprimerMEFGEP(gep));
        }
        DetruireTranslations();
        InitialiserTranslations();
        ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[autre].get(), phase, nullptr));
        // Phase 1 adds B and leaves out C, whose level cannot be translated; a GEP MEF that cannot
        // be translated does not keep B out. Phase 3 adds no MEF.
        EXPECT_EQ(Codes(), phase == 1 ? (std::vector<std::string>{"A/1", "B/1"}) : std::vector<std::string>{"A/1"});
        uint32_t n = sourceA;
        ASSERT_TRUE(AppliquerTranslation(n, ContexteTable("MEF")));
        // In both phases the source MEF leads to the one already present, which keeps its own long
        // label.
        EXPECT_EQ(n, ici);
        EXPECT_EQ(LibelleLongMEF(ici), "Ici");
        if (phase == 1) {
            ASSERT_TRUE(ChercherMEFParCodes("B", "1"));
            EXPECT_EQ(+Courant().MEFGEP, 0u);
            // The level was found again in the target by translation, while the lost GEP MEF
            // became 0.
            EXPECT_EQ(+Courant().Niveau, NiveauDeRang(2));
            EXPECT_EQ(IdentMEF(MEFCourant()), 3u); // the target's next Ident, not the source's 2
            n = sourceGep;
            ASSERT_TRUE(AppliquerTranslation(n, ContexteTable("MEF")));
            EXPECT_EQ(n, MEFCourant());
        }
        // Each phase builds its source afresh, so the slot is given back at the end of the turn.
        vok::test::LibererEmplacementBase(autre);
    }
}

TEST_F(WinMEFTest, TheListsAndTheReferenceEditorReadTheMEF)
{
    using T = TypeListeEdition;
    InfosBase().EffectifClasseParDefaut = 26;
    EXPECT_TRUE(CreerEntree(T::Formations, {"2GT", "1", "Seconde generale"}).Accepte);
    EXPECT_FALSE(CreerEntree(T::Formations, {"2gt", "1", "Double"}).Accepte);
    EXPECT_TRUE(CreerEntree(T::Formations, {"1S", "1", "Premiere S"}).Accepte);
    const std::vector<LigneEdition> lignes = LignesListeEdition(T::Formations);
    ASSERT_EQ(lignes.size(), 2u);
    // The rows are in code order, "1S" before "2GT", although the second was created first.
    const uint32_t premiere = lignes[0].Article, seconde = lignes[1].Article;
    // Column 0 is the code, column 1 the second code and column 2 the long label, as in the lists
    // given to CreerEntree.
    EXPECT_EQ(TexteEntree(T::Formations, seconde, 0), "2GT");
    EXPECT_EQ(TexteEntree(T::Formations, seconde, 2), "Seconde generale");
    ASSERT_TRUE(cadre::Chercher(TableMEF, seconde));
    EXPECT_EQ(+Courant().EffectifParClasse, 26u);
    EXPECT_EQ(+Courant().CreationManuelle, 1);
    // The second code is still "1", so the change would produce the pair 2GT/1 that the other MEF
    // already has.
    EXPECT_FALSE(ModifierEntree(T::Formations, premiere, 0, "2GT").Accepte);
    EXPECT_TRUE(ModifierEntree(T::Formations, premiere, 1, "2").Accepte);
    EXPECT_TRUE(ModifierEntree(T::Formations, premiere, 2, "Premiere generale").Accepte);
    EXPECT_EQ(Codes(), (std::vector<std::string>{"1S/2", "2GT/1"}));
    EXPECT_EQ(LibelleLongMEF(premiere), "Premiere generale");

    // A MEF a student holds asks first; deleting it clears the student.
    const uint32_t eleve = vok::test::AjouterEleveDeTest("BERT", "Ana", 0);
    ASSERT_TRUE(cadre::Chercher(TableEleve, eleve));
    Article<TEleve>(TableEleve)->MEF = seconde;
    ASSERT_TRUE(XiModifier(cadre::Handle(TableEleve)));
    EXPECT_EQ(CrochetsDeLaListeEleves().LibelleMEF(seconde), "Seconde generale");
    const ExamenSuppression examen = ExaminerSuppression(T::Formations, seconde);
    EXPECT_FALSE(examen.Interdite);
    // rfind from position 0 that returns 0 means the text begins with this sentence; what follows
    // it is left open.
    EXPECT_EQ(examen.Texte.rfind(TraduireCle("WinAffInfosEleveIdentFormationUtiliseeDansFicheDUnEleve"), 0), 0u);
    EXPECT_TRUE(SupprimerEntree(T::Formations, seconde));
    // 0 means the reference was cleared, while 99 would mean that the student itself was gone.
    EXPECT_EQ(cadre::SurArticle(TableEleve, eleve, 99u, [](void* a) { return static_cast<TEleve*>(a)->MEF; }), 0u);
    EXPECT_EQ(NombreDeMEF(), 1u);

    // The class lists: the planned head count of a level, and the MEF of a class through the class-MEF
    // relations.
    ASSERT_TRUE(cadre::Chercher(TableMEF, premiere));
    ASSERT_TRUE(ModifierNiveauMEFCourant(NiveauDeRang(6)));
    ASSERT_TRUE(ModifierEffectifMEFCourant(40));
    const uint32_t autre = Mef("1L", "1", "Premiere L");
    ASSERT_TRUE(ModifierNiveauMEFCourant(NiveauDeRang(6)));
    ASSERT_TRUE(ModifierEffectifMEFCourant(15));
    const CrochetsListeClasses& classes = CrochetsDeLaListeClasses();
    // 40 + 15, the head counts of the two MEF at this level; a level without MEF gives 0.
    EXPECT_EQ(classes.EffectifPrevuNiveau(NiveauDeRang(6)), 55u);
    EXPECT_EQ(classes.EffectifPrevuNiveau(NiveauDeRang(1)), 0u);
    ASSERT_TRUE(CreerClasse("1A"));
    const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
    ASSERT_TRUE(CreerClasse("1B"));
    const uint32_t sansMEF = XiNumeroCourant(cadre::Handle(TableClasse));
    EXPECT_FALSE(classes.ClasseAvecMEF(classe));
    EXPECT_EQ(classes.MefsClasse(classe, true), "");
    // Both relations belong to the same class, so its text has to join two MEF; the other class
    // keeps none.
    ASSERT_TRUE(AjouterRelationClasseMEF(classe, premiere));
    ASSERT_TRUE(AjouterRelationClasseMEF(classe, autre));
    EXPECT_TRUE(classes.ClasseAvecMEF(classe));
    EXPECT_FALSE(classes.ClasseAvecMEF(sansMEF));
    // In the order of the class-MEF relations: by MEF record; each code whole, its second code after a slash.
    const bool premiereDAbord = premiere < autre;
    const std::string codes = CodeCompletMEF(premiere);
    EXPECT_EQ(codes.rfind("1S/", 0), 0u) << codes;
    EXPECT_EQ(classes.MefsClasse(classe, true), premiereDAbord ? codes + ", 1L/1" : "1L/1, " + codes);
    EXPECT_EQ(classes.MefsClasse(classe, false),
              premiereDAbord ? "Premiere generale, Premiere L" : "Premiere L, Premiere generale");
}

} // namespace test_win_mef
