/*
 * Exercises the table layer through small record types whose layouts, keys, references and dump
 * lines are plain constant descriptions. The fixture builds a fresh base in a numbered slot,
 * installs hooks that log dropped records and load reports, and withdraws them and the registered
 * cascades afterwards. Tests create places before the cards that name them, because a card stores
 * the record number of a place while its file image stores the Ident of that place. The calls
 * under test act on a table's current record and work record, so lookups come before edits, dumps
 * to bytes and deletions. A last group reads and writes raw bytes with a local state and needs no
 * base.
 */
#include <gtest/gtest.h>

#include "framework/base/AfficherMessage.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/EtapesChangement.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

using namespace cadre;

namespace test_cadre_tables {

// Two tables of the test's own: places (with a placeholder of empty name) and cards that refer to
// places under the three rules, and to another card; cards have an older layout.
#pragma pack(push, 1)
struct TLieuTest {
    // Not part of the file layouts below: loading sets it from the number passed to LireArticle,
    // 77 in the conversion test.
    int32_t Position;
    // Lasting identity of the record, 0 being invalid. It is what references become in the file,
    // since record numbers change when a base is saved and loaded again.
    uint32_t Ident;
    // Short string: byte 0 holds the length and the characters follow, so 11 bytes hold at most 10
    // characters.
    uint8_t Nom[11];
};
struct TFicheTest {
    int32_t Position;
    uint32_t Ident;
    uint8_t Nom[21];
    // In days: 0.5 is twelve hours, and the 90 minutes of the older layout become 90 / 1440 =
    // 0.0625.
    double Duree;
    uint32_t LieuA; // must resolve
    uint32_t LieuB; // 0 when it does not
    uint32_t LieuC; // may be none
    // Refers to the card table itself; 0 means no parent.
    uint32_t Parent;
};
#pragma pack(pop)

// Declared ahead because the field lists take the addresses of tables that are defined after them.
// The extern also gives external linkage to constants that would otherwise be internal to the
// file.
extern const Table TableLieuTest;
extern const Table TableFicheTest;

constexpr uint16_t LNom = offsetof(TLieuTest, Nom);
// The comparison ignores case, so "a" collides with "A" and the second creation is refused.
constexpr PartieCle CleLieu[] = {{LNom, 11, ComparerChainesCourtes}};
constexpr Index IndexLieu[] = {{true, CleLieu}};
// A field gives the file offset and width, then the record offset and width, then the conversion.
// Here the fields end at byte 15 of a 16-byte file record.
constexpr Champ ChampsLieu[] = {{0, 4, MembreIdent, 4}, {4, 11, LNom, 11, Conversion::Texte}};
constexpr Disposition DispositionsLieu[] = {{16, ChampsLieu}};
constexpr ChampTrace TraceLieu[] = {{"Nom = '%s';", LNom, 11}};

// Packing leaves no gaps: the name is at 8, the duration at 29, and the references at 37, 41, 45
// and 49. These are offsets in memory, distinct from the file offsets in the layouts below.
constexpr uint16_t FNom = offsetof(TFicheTest, Nom), FDuree = offsetof(TFicheTest, Duree),
                   FA = offsetof(TFicheTest, LieuA), FB = offsetof(TFicheTest, LieuB),
                   FC = offsetof(TFicheTest, LieuC), FP = offsetof(TFicheTest, Parent);
constexpr PartieCle CleFiche[] = {{FNom, 21, ComparerChainesCourtes}};
constexpr Index IndexFiche[] = {{true, CleFiche}};
// Before version 12: a name of 10 characters and a duration in minutes.
constexpr Champ ChampsFicheAncienne[] = {
    {0, 4, MembreIdent, 4},
    {4, 11, FNom, 21, Conversion::Texte},
    {16, 4, FDuree, 8, Conversion::MinutesEnJours},
    {20, 4, FA, 4, Conversion::Reference, &TableLieuTest, RegleReference::Abandonner},
    {24, 4, FB, 4, Conversion::Reference, &TableLieuTest, RegleReference::Zero},
    {28, 4, FC, 4, Conversion::Reference, &TableLieuTest, RegleReference::Optionnelle},
};
// The name ends at byte 25 and the duration starts at 28, so bytes 25 to 27 belong to no field.
// Parent exists in this layout alone; the older one has no source for it.
constexpr Champ ChampsFiche[] = {
    {0, 4, MembreIdent, 4},
    {4, 21, FNom, 21, Conversion::Texte},
    {28, 8, FDuree, 8, Conversion::Reel},
    {36, 4, FA, 4, Conversion::Reference, &TableLieuTest, RegleReference::Abandonner},
    {40, 4, FB, 4, Conversion::Reference, &TableLieuTest, RegleReference::Zero},
    {44, 4, FC, 4, Conversion::Reference, &TableLieuTest, RegleReference::Optionnelle},
    {48, 4, FP, 4, Conversion::Reference, &TableFicheTest, RegleReference::Optionnelle},
};
// The version is the first one that no longer uses the layout: 11 selects the 32-byte record, 12
// already selects the 52-byte one. The conversion test takes the older layout by its position, 0.
constexpr Disposition DispositionsFiche[] = {
    {32, ChampsFicheAncienne, {12, 0, 0, 0}, 1},
    {52, ChampsFiche},
};
// In a dump mask, bits 0 to 2 stand for the number, Position and Ident, so these lines begin at
// bit 3: Nom is bit 3 and LieuA bit 4. The last value of LieuA is the mask for the place it leads
// to, which shows the name of that place.
constexpr ChampTrace TraceFiche[] = {
    {"Nom = '%s';", FNom, 21},
    {"LieuA = %d;", FA, 4, GenreTrace::Reference, nullptr, &TableLieuTest, 1u << 3},
};
// The flag says whether 0 is acceptable. A card with LieuB at 0 is reported, while the same value
// in LieuC or Parent passes; a nonzero number without a record is reported in either case.
constexpr ControleReference ReferencesFiche[] = {
    {FA, &TableLieuTest, false, "NumeroLieuA incorrect pour la fiche "},
    {FB, &TableLieuTest, false, "NumeroLieuB incorrect pour la fiche "},
    {FC, &TableLieuTest, true, "NumeroLieuC incorrect pour la fiche "},
    {FP, &TableFicheTest, true, "NumeroParent incorrect pour la fiche "},
};

// The predicate protects the record whose name has length 0, the placeholder. Ordinary edits and
// unforced deletions of it are refused, and a repair may point a broken reference at it.
const Table TableLieuTest{
    .nom = "LIEU",
    .module = 0x42,
    .tailleArticle = sizeof(TLieuTest),
    .index = IndexLieu,
    .dispositions = DispositionsLieu,
    .membreCle = LNom,
    .largeurCle = 11,
    .avecSansLibelle = true,
    .libelle = "Lieu",
    .libelleInconnu = "Lieu",
    .trace = TraceLieu,
    .protege = [](const void* a) { return static_cast<const TLieuTest*>(a)->Nom[0] == 0; },
    .etat = EtatDe<TLieuTest>,
};

// champsIdentifiants picks bit 3, the name, as the text that identifies a card in check messages:
// "Fiche : Nom = 'Egaree';" follows the message of the failed reference.
const Table TableFicheTest{
    .nom = "PAYS",
    .module = 0x8D,
    .tailleArticle = sizeof(TFicheTest),
    .index = IndexFiche,
    .dispositions = DispositionsFiche,
    .membreCle = FNom,
    .largeurCle = 21,
    .libelle = "Fiche",
    .libelleInconnu = "Fiche",
    .trace = TraceFiche,
    .champsIdentifiants = 1u << 3,
    .correctionImpossible = "Correction impossible pour la fiche ",
    .references = ReferencesFiche,
    .etat = EtatDe<TFicheTest>,
};

// Typed view of the table's work record. What it shows depends on the last record read, so a test
// looks up its record before reading through it.
TLieuTest* Lieux() { return Article<TLieuTest>(TableLieuTest); }
TFicheTest* Fiches() { return Article<TFicheTest>(TableFicheTest); }

// Answers false when the name is already taken or when the Ident counter can no longer grow.
bool CreerLieu(const std::string& nom)
{
    return Creer(TableLieuTest, [&](void* a) { PoserTexte(a, LNom, 11, nom); });
}

// Gives the record number, not the Ident, and 0 when no place has this name. After a deletion the
// two differ: a new place can be record 2 with Ident 4.
uint32_t Lieu(const std::string& nom) { return NumeroDeTexte(TableLieuTest, 3, LNom, 11, nom); }

// References are stored as given and an unknown number does not stop the creation. The tests rely
// on this to build cards with parent 99 or place 9.
bool CreerFiche(const std::string& nom, uint32_t a, uint32_t b = 0, uint32_t c = 0, uint32_t parent = 0,
                double duree = 0)
{
    return Creer(TableFicheTest, [&](void* v) {
        auto* f = static_cast<TFicheTest*>(v);
        PoserTexte(v, FNom, 21, nom);
        f->Duree = duree;
        f->LieuA = a;
        f->LieuB = b;
        f->LieuC = c;
        f->Parent = parent;
    });
}

uint32_t Fiche(const std::string& nom) { return NumeroDeTexte(TableFicheTest, 3, FNom, 21, nom); }

// Low byte first, as the file stores integers: 90 becomes 5A 00 00 00. The buffer must already
// reach p + 4, since nothing here grows it.
void Ecrire32(std::vector<uint8_t>& o, size_t p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        o[p + i] = uint8_t(v >> (8 * i));
}

// Writes the length byte and then the characters. The bytes after the text keep what the buffer
// held, so callers start from zeros when they compare whole records.
void EcrireTexte(std::vector<uint8_t>& o, size_t p, const std::string& t)
{
    o[p] = uint8_t(t.size());
    std::memcpy(&o[p + 1], t.data(), t.size());
}

class CadreTablesTest : public ::testing::Test {
protected:
    static constexpr int32_t Slot = 12;
    // Second slot, for the tests that merge from another base or switch to one and back.
    static constexpr int32_t AutreSlot = 13;
    vok::test::MessagesEnregistres boite;
    // One "table/Ident/reason" entry for a record dropped while reading.
    std::vector<std::string> abandons;
    // One "table read/kept" entry for a load report: "PAYS 3/2" means three cards read and two
    // kept.
    std::vector<std::string> rapports;
    std::unique_ptr<vok::test::GardeEmplacementBase> garde;
    std::unique_ptr<TInstallationCrochet<CrochetsCadreTables>> crochets;
    std::unique_ptr<TInstallationCrochet<decltype(CrochetsBase::RapportChargement)>> rapport;

    void SetUp() override
    {
        InitialiserVersionDuProgramme(EnteteBaseCourante());
        // Preparer fills whichever slot is current, so the slot is taken first.
        garde = std::make_unique<vok::test::GardeEmplacementBase>(Slot);
        Preparer();
        CrochetsCadreTables c;
        // The views are copied into strings because the log is read after the call has ended, when
        // the text behind them may be gone.
        c.TracerAbandon = [this](std::string_view table, uint32_t ident, std::string_view raison) {
            abandons.push_back(std::string(table) + "/" + std::to_string(ident) + "/" + std::string(raison));
        };
        crochets = std::make_unique<TInstallationCrochet<CrochetsCadreTables>>(CrochetsDuCadreTables(), std::move(c));
        rapport = std::make_unique<TInstallationCrochet<decltype(CrochetsBase::RapportChargement)>>(
            CrochetsDeLaBase().RapportChargement, [this](TNetBase&, TNetXi& t, uint32_t lus, uint32_t ajoutes) {
                rapports.push_back(t.Nom + " " + std::to_string(lus) + "/" + std::to_string(ajoutes));
            });
        InitialiserTranslations();
    }

    // A base of the slot holding the two tables alone, empty.
    static void Preparer()
    {
        auto& slot = BasesOuvertes()[size_t(NumeroBaseCourante)];
        // A test may prepare the same slot twice, as the save and load test does, so the tables of
        // the former base are destroyed before the base is replaced.
        if (slot)
            slot->DetruireTables();
        slot = std::make_unique<TNetBase>();
        // Declaring attaches a description to the base; CreerTables then makes the tables declared
        // so far, so it has to come last.
        Declarer(TableLieuTest, *slot);
        Declarer(TableFicheTest, *slot);
        slot->CreerTables();
    }

    // Hooks and registrations outlive a single test unless withdrawn. The table descriptions are
    // shared by the whole program, and several registered callbacks refer to local variables of
    // the test that made them, so leaving them would let a later test call into variables that no
    // longer exist.
    void TearDown() override
    {
        vok::test::LibererEmplacementBase(AutreSlot);
        crochets.reset();
        garde.reset();
        rapport.reset();
        DesinscrireCascades(TableLieuTest);
        DesinscrireCascades(TableFicheTest);
        DetruireTranslations();
        InitialiserVersionDuProgramme(EnteteBaseCourante());
    }
};

TEST_F(CadreTablesTest, CurrentLayoutIsWrittenByteForByte)
{
    ASSERT_TRUE(CreerLieu("Nord"));
    ASSERT_TRUE(CreerLieu("Sud"));
    ASSERT_TRUE(CreerFiche("Alpha", Lieu("Sud"), 0, Lieu("Nord"), 0, 0.5));
    // The buffer starts at zero, so the unset LieuB at 40 and Parent at 48 are expected as 0
    // without being written.
    std::vector<uint8_t> attendu(52, 0);
    Ecrire32(attendu, 0, 1);
    EcrireTexte(attendu, 4, "Alpha");
    // The duration fills bytes 28 to 35, low byte first. 0.5 is 0x3FE0000000000000, so its two
    // highest bytes alone are not zero.
    attendu[34] = 0xE0, attendu[35] = 0x3F; // 0.5
    Ecrire32(attendu, 36, 2);               // the Ident of "Sud"
    Ecrire32(attendu, 44, 1);
    std::vector<uint8_t> o(52, 0);
    // Makes the card current, so that Fiches() below holds the record to be written.
    ASSERT_TRUE(ChercherIdent(TableFicheTest, 1));
    EcrireArticle(TableFicheTest, *Etat(TableFicheTest), Fiches(), o.data());
    EXPECT_EQ(o, attendu);
}

TEST_F(CadreTablesTest, OlderLayoutIsChosenByVersionAndConverted)
{
    TypeVersion v{};
    v.Majeure = 11;
    EXPECT_EQ(DispositionPourVersion(TableFicheTest, v).taille, 32u);
    v.Majeure = 12;
    EXPECT_EQ(DispositionPourVersion(TableFicheTest, v).taille, 52u);

    ASSERT_TRUE(CreerLieu("Nord"));
    ASSERT_TRUE(CreerLieu("Sud"));
    EtatTable& e = *Etat(TableFicheTest);
    const Disposition& ancienne = TableFicheTest.dispositions[0];
    // One record in the older layout: its Ident, the three place Idents, the length byte of its
    // name, whether the reader must keep it, and the value LieuB must end with.
    struct Cas {
        uint32_t ident, a, b, c;
        uint8_t longueur;
        bool garde;
        uint32_t attenduB;
    };
    const Cas cas[] = {
        {9, 2, 1, 0, 5, true, 1},        // every reference resolves; C none
        {10, 2, 7, 0, 5, true, 0},       // B unknown: 0, left to the check
        {11, 7, 1, 0, 5, false, 0},      // A unknown: dropped
        {0, 2, 1, 0, 5, false, 0},       // Ident 0: dropped
        {12, 1, 1, 0, 255, true, 1},     // a length above the field is cut to it
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ident);
        std::vector<uint8_t> o(32, 0);
        Ecrire32(o, 0, c.ident);
        // The length is written apart from the ten characters that follow. 5 gives "Bravo", while
        // 255 is cut to the 10 the older field can hold and gives "Bravo-----".
        o[4] = c.longueur;
        std::memcpy(&o[5], "Bravo-----", 10);
        Ecrire32(o, 16, 90);
        Ecrire32(o, 20, c.a);
        Ecrire32(o, 24, c.b);
        Ecrire32(o, 28, c.c);
        // Put back before each case, so the counter found afterwards can come from this record
        // alone: 9, 10 or 12.
        e.dernierIdent = 1;
        EXPECT_EQ(LireArticle(TableFicheTest, e, ancienne, o.data(), Fiches(), 77), c.garde);
        if (!c.garde)
            continue;
        const TFicheTest& f = *Fiches();
        // The unary plus makes a copy. EXPECT_EQ takes its arguments by reference, and a member of
        // a packed struct may not be aligned for one.
        EXPECT_EQ(+f.Position, 77);
        EXPECT_EQ(e.dernierIdent, c.ident); // the counter follows a loaded Ident
        EXPECT_DOUBLE_EQ(+f.Duree, 90.0 / 1440);
        EXPECT_EQ(+f.LieuA, Lieu(c.a == 1 ? "Nord" : "Sud"));
        EXPECT_EQ(+f.LieuB, c.attenduB);
        EXPECT_EQ(+f.LieuC, 0u);
        EXPECT_EQ(LireTexte(&f, FNom, 21), c.longueur == 5 ? "Bravo" : "Bravo-----");
    }
    // Two entries for five cases: an unknown LieuB or a name that is too long changes the record
    // without dropping it, so neither is logged.
    EXPECT_EQ(abandons, (std::vector<std::string>{"PAYS/11/référence inconnue", "PAYS/0/identifiant nul"}));
}

TEST_F(CadreTablesTest, SavedAndLoadedRecordsAreRenumberedAndDropsReported)
{
    ASSERT_TRUE(CreerLieu("Nord"));
    ASSERT_TRUE(CreerLieu("Sud"));
    ASSERT_TRUE(CreerLieu("Est"));
    ASSERT_TRUE(CreerFiche("Un", Lieu("Est")));
    ASSERT_TRUE(CreerFiche("Deux", Lieu("Sud")));
    ASSERT_TRUE(CreerFiche("Trois", Lieu("Est")));
    // The middle place goes without its cascade: the card that named it cannot be read back.
    ASSERT_TRUE(XiLireArticle(Lieux(), Lieu("Sud")));
    ASSERT_TRUE(XiSupprimer(Lieux()));
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);

    // The base is replaced by an empty one, so whatever is found below came from the image.
    Preparer();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    EXPECT_EQ(Nombre(TableLieuTest), 2u);
    EXPECT_EQ(NumerosDansIndex(TableLieuTest, 0), (std::vector<uint32_t>{1, 2}));
    // "Est" moved from record 3 to record 2 when the gap left by "Sud" closed, and it kept Ident
    // 3.
    EXPECT_EQ(IdentDe(TableLieuTest, 2), 3u);
    EXPECT_EQ(Nombre(TableFicheTest), 2u);
    EXPECT_EQ(Fiche("Deux"), 0u);
    // Ident 3 is "Trois". Its place was record 3 when saved, went into the image as Ident 3, and
    // is resolved to record 2 on loading.
    ASSERT_TRUE(ChercherIdent(TableFicheTest, 3));
    EXPECT_EQ(+Fiches()->LieuA, 2u); // "Est", now record 2
    // The places came back without loss and add no entry of their own.
    EXPECT_EQ(rapports, std::vector<std::string>{"PAYS 3/2"});
    EXPECT_EQ(abandons, std::vector<std::string>{"PAYS/2/référence inconnue"});
    // The counter came back with the table.
    ASSERT_TRUE(CreerLieu("Ouest"));
    EXPECT_EQ(IdentDe(TableLieuTest, Lieu("Ouest")), 4u);
}

TEST_F(CadreTablesTest, IdentsAreNeverGivenTwice)
{
    for (const char* n : {"A", "B", "C"})
        ASSERT_TRUE(CreerLieu(n));
    ASSERT_TRUE(Supprimer(TableLieuTest, Lieu("B"), false));
    ASSERT_TRUE(CreerLieu("D"));
    // "D" takes record 2, freed by "B", but receives Ident 4 because 1 to 3 have already been
    // given.
    EXPECT_EQ(Lieu("D"), 2u); // the free slot
    EXPECT_EQ(IdentDe(TableLieuTest, 2), 4u);
    EXPECT_FALSE(CreerLieu("a")); // case ignored in the key
    // The refused "a" did not use up an Ident.
    EXPECT_EQ(Etat(TableLieuTest)->dernierIdent, 4u);
    // A counter that cannot grow refuses the creation.
    Etat(TableLieuTest)->dernierIdent = std::numeric_limits<uint32_t>::max();
    // One more would wrap the counter to 0, the value the reader rejects as a null Ident.
    EXPECT_FALSE(CreerLieu("E"));
    EXPECT_EQ(Nombre(TableLieuTest), 3u);
}

TEST_F(CadreTablesTest, EditsRunUnderTheirCodesAndPlaceholderRefusalsPushNothing)
{
    std::vector<std::string> vus;
    // The callback captures nothing and reaches the local vector through this pointer, which must
    // therefore be set before the hook is installed.
    static std::vector<std::string>* cible;
    cible = &vus;
    // Notes the code on top of the processing stack at the moment the base is marked modified, or
    // an empty string when the stack is empty.
    TInstallationCrochet marquer(CrochetsDesModifications().MarquerModifiee, std::function<void()>([] {
        const TPileTraitements& pile = PileDesTraitements();
        cible->push_back(pile.Nombre() ? std::string(pile.Nom(pile.Nombre() - 1)) : "");
    }));
    ASSERT_TRUE(CreerLieu(""));
    ASSERT_TRUE(CreerLieu("Nord"));
    // The creations above marked the base too; their entries are dropped so that the edits alone
    // are counted.
    vus.clear();
    const uint32_t profondeur = PileDesTraitements().Nombre();
    ASSERT_TRUE(Chercher(TableLieuTest, 1));
    // Record 1 has the empty name and is protected. The refusal comes before any code is pushed,
    // which the unchanged stack depth and the empty log confirm.
    EXPECT_FALSE(ModifierCourant(TableLieuTest, 0, [](void* a) { PoserTexte(a, LNom, 11, "X"); }));
    EXPECT_FALSE(SupprimerCourant(TableLieuTest, false));
    EXPECT_TRUE(vus.empty());
    EXPECT_EQ(PileDesTraitements().Nombre(), profondeur);
    ASSERT_TRUE(Chercher(TableLieuTest, 2));
    EXPECT_TRUE(ModifierCourant(TableLieuTest, 0, [](void* a) { PoserTexte(a, LNom, 11, "Nordet"); }));
    // A duplicate key puts the record back.
    EXPECT_FALSE(ModifierCourant(TableLieuTest, 0, [](void* a) { PoserTexte(a, LNom, 11, ""); }));
    EXPECT_EQ(TexteCourant(TableLieuTest, LNom, 11), "Nordet");
    // One entry for three attempted changes: neither the refusal on the placeholder nor the
    // duplicate key marked the base as modified.
    EXPECT_EQ(vus, (std::vector<std::string>{"CM_MODIFIER_LIBELLE_VILLE"}));
}

TEST_F(CadreTablesTest, DeletionStepsRunByRankAndUsesOnlyWhenAsked)
{
    std::vector<std::string> ordre;
    // Registered as 3, 1, 2 to show that the rank decides the order. The rank is captured by value
    // because the loop variable ends with its iteration.
    for (int32_t rang : {3, 1, 2})
        InscrireEtapeSuppression(TableLieuTest, rang, [&, rang](uint32_t n) {
            ordre.push_back(std::to_string(rang) + ":" + std::to_string(n));
            // A step may look anything up: the record stays current for the next.
            EXPECT_EQ(Lieu("Sud"), 2u);
        });
    InscrireSondeUtilisation(TableLieuTest, 1, [&](uint32_t) {
        ordre.push_back("sonde1");
        return true;
    });
    InscrireSondeUtilisation(TableLieuTest, 2, [&](uint32_t) {
        ordre.push_back("sonde2");
        return false;
    });
    ASSERT_TRUE(CreerLieu(""));
    ASSERT_TRUE(CreerLieu("Sud"));
    ASSERT_TRUE(Chercher(TableLieuTest, 2));
    // Bit n of the mask asks the probe of rank n. 0b101 leaves out rank 1 and calls sonde2 alone,
    // which finds no use; 0b111 calls both, and sonde1 sets bit 1, giving 0b010.
    EXPECT_EQ(UtilisationsCourant(TableLieuTest, 0b101), 0u);
    EXPECT_EQ(UtilisationsCourant(TableLieuTest, 0b111), 0b010u);
    EXPECT_EQ(DernieresUtilisations(TableLieuTest), 0b010u);
    // An unforced deletion does not consult the probes: it succeeds although sonde1 would report a
    // use, and the log shows the three steps with no probe before them.
    EXPECT_TRUE(SupprimerCourant(TableLieuTest, false));
    EXPECT_EQ(ordre, (std::vector<std::string>{"sonde2", "sonde1", "sonde2", "1:2", "2:2", "3:2"}));
    // A forced deletion of a protected record still used is refused; unused, it goes.
    ASSERT_TRUE(Chercher(TableLieuTest, 1));
    EXPECT_TRUE(CourantNonSupprimable(TableLieuTest));
    // sonde1 still reports a use, so forcing is not enough. Once the registrations are withdrawn
    // the same call succeeds.
    EXPECT_FALSE(SupprimerCourant(TableLieuTest, true));
    DesinscrireCascades(TableLieuTest);
    ASSERT_TRUE(Chercher(TableLieuTest, 1));
    EXPECT_TRUE(SupprimerCourant(TableLieuTest, true));
    EXPECT_EQ(Nombre(TableLieuTest), 0u);
}

// The follow-ups of one occasion look at the record before the write, in their rank order, and what they give
// back runs after it, told the record written; another occasion's stay out, and a refused write launches nothing.
TEST_F(CadreTablesTest, FollowUpsSeeTheRecordBeforeTheWriteAndRunAfterIt)
{
    std::vector<std::string> ordre;
    ASSERT_TRUE(CreerLieu("Nord"));
    const uint32_t nord = Lieu("Nord");
    for (int32_t rang : {2, 1})
        InscrireSuivi(TableLieuTest, 1, rang, [&, rang](uint32_t n) -> TSuiviApres {
            ordre.push_back("avant" + std::to_string(rang) + ":" + std::to_string(Nombre(TableLieuTest)));
            // An empty result means that this follow-up has nothing to run after the write.
            if (rang == 2)
                return {};
            // The number is captured by value because this function runs after the call that
            // received it has returned. The vector is captured by reference and must live until
            // Lancer.
            return [&, n](uint32_t ecrit) {
                ordre.push_back("apres:" + std::to_string(n) + ">" + std::to_string(ecrit) + ":" +
                                std::to_string(Nombre(TableLieuTest)));
            };
        });
    InscrireSuivi(TableLieuTest, 2, 1, [&](uint32_t) -> TSuiviApres {
        ordre.push_back("autre");
        return {};
    });
    // Collecting runs the first halves at once, while the table still holds one place; Lancer runs
    // the second halves once "Est" exists. The entries read "avant1:1", "avant2:1", then
    // "apres:1>2:2".
    const TSuivis suivis = SuivisDe(TableLieuTest, 1, nord);
    ASSERT_TRUE(CreerLieu("Est"));
    suivis.Lancer(Lieu("Est"));
    EXPECT_EQ(ordre, (std::vector<std::string>{"avant1:1", "avant2:1",
                                               "apres:" + std::to_string(nord) + ">" + std::to_string(Lieu("Est")) + ":2"}));
    const std::vector<std::string> inscrits = CascadesInscrites();
    for (const char* ligne : {"LIEU suivi 1.1", "LIEU suivi 1.2", "LIEU suivi 2.1"})
        EXPECT_NE(std::find(inscrits.begin(), inscrits.end(), ligne), inscrits.end()) << ligne;
    {
        // Withdraws the table's registrations for this scope. They are back when it ends, as the
        // call for occasion 2 below shows.
        const TCascadesRetirees retirees(TableLieuTest);
        ordre.clear();
        SuivisDe(TableLieuTest, 1, nord).Lancer();
        EXPECT_TRUE(ordre.empty());
    }
    SuivisDe(TableLieuTest, 2, nord).Lancer();
    EXPECT_EQ(ordre, (std::vector<std::string>{"autre"}));
}

// The checks later tables add to a record's run in their rank order with it current, all of them, and the record
// is sound when each says so; one that deletes it ends the rest.
TEST_F(CadreTablesTest, DependentChecksRunByRankOnTheRecordCurrent)
{
    ASSERT_TRUE(CreerLieu("Nord"));
    ASSERT_TRUE(CreerLieu("Sud"));
    const uint32_t nord = Lieu("Nord"), sud = Lieu("Sud");
    // With no check registered, the record counts as sound.
    EXPECT_TRUE(ControlerDansDependants(TableLieuTest, nord, false, true));
    std::vector<std::string> vus;
    for (int32_t rang : {2, 1, 3})
        InscrireControle(TableLieuTest, rang, [&, rang](uint32_t n, bool reparer, bool) {
            // Records 1 when the record to check is current on entry. Ranks 2 and 3 move to
            // another record before they return, so a 1 for the next rank shows that the position
            // was set again.
            vus.push_back(std::to_string(rang) + ":" + std::to_string(XiNumeroCourant(Handle(TableLieuTest)) == n));
            // The first finds the record unsound and, repairing, deletes it.
            if (rang == 1 && reparer)
                EXPECT_TRUE(SupprimerCourant(TableLieuTest, true));
            if (rang == 1)
                return false;
            EXPECT_TRUE(Chercher(TableLieuTest, nord)); // a check may move: the next finds the record again
            return true;
        });
    // A position on another record, which must be found again after the checks of "Sud".
    ASSERT_TRUE(Chercher(TableLieuTest, nord));
    // Rank 1 answers false, yet ranks 2 and 3 still run and their true does not change the result.
    EXPECT_FALSE(ControlerDansDependants(TableLieuTest, sud, false, true));
    EXPECT_EQ(vus, (std::vector<std::string>{"1:1", "2:1", "3:1"}));
    EXPECT_EQ(XiNumeroCourant(Handle(TableLieuTest)), nord);
    vus.clear();
    // With repair on, rank 1 deletes "Sud". Ranks 2 and 3 would have no record to look at, so the
    // run ends there.
    EXPECT_FALSE(ControlerDansDependants(TableLieuTest, sud, true, true));
    EXPECT_EQ(vus, (std::vector<std::string>{"1:1"}));
    EXPECT_EQ(Lieu("Sud"), 0u);
    const std::vector<std::string> inscrits = CascadesInscrites();
    EXPECT_NE(std::find(inscrits.begin(), inscrits.end(), "LIEU controle 2"), inscrits.end());
}

TEST_F(CadreTablesTest, ArrayFormsRunFromTheLastEntryAndKeepTheFailures)
{
    for (const char* n : {"A", "B", "C", "D"})
        ASSERT_TRUE(CreerLieu(n));
    TListeCardinaux vide{};
    // The callback would answer false, but an empty list never calls it and the result is true.
    EXPECT_TRUE(PourChaqueDuTableau(TableLieuTest, vide, [] { return false; }));
    TListeCardinaux liste{};
    for (uint32_t n : {1u, 3u, 4u})
        AjouterEnFinDeListe(n, liste);
    ASSERT_TRUE(Chercher(TableLieuTest, 2));
    std::vector<uint32_t> vus;
    // Entries whose callback answers true leave the list, and a failed one stays. The visit goes
    // 4, 3, 1 and leaves 3 behind; the result is still true.
    EXPECT_TRUE(PourChaqueDuTableau(TableLieuTest, liste, [&] {
        vus.push_back(XiNumeroCourant(Lieux()));
        return XiNumeroCourant(Lieux()) != 3;
    }));
    EXPECT_EQ(vus, (std::vector<uint32_t>{4, 3, 1}));
    ASSERT_EQ(liste.Nombre, 1u);
    EXPECT_EQ(liste.Elements[0], 3u);
    EXPECT_EQ(XiNumeroCourant(Lieux()), 2u); // the position is restored
    LibererListeCardinaux(liste);
    // A walk may delete what it visits.
    EXPECT_FALSE(Parcourir(TableLieuTest, 3, [] { return !SupprimerCourant(TableLieuTest, false); }));
    EXPECT_EQ(Nombre(TableLieuTest), 0u);
}

TEST_F(CadreTablesTest, CheckReportsRepairsAndDeletes)
{
    ASSERT_TRUE(CreerLieu("Nord"));
    const uint32_t nord = Lieu("Nord");
    ASSERT_TRUE(CreerFiche("Bonne", nord, nord));
    ASSERT_TRUE(CreerFiche("Orpheline", nord, 0));
    // Three cards: one sound, one whose required LieuB is 0, and one whose optional Parent names a
    // record that does not exist.
    ASSERT_TRUE(CreerFiche("Egaree", nord, nord, 0, 99));

    // Report without repair: the messages alone.
    EXPECT_FALSE(Verifier(TableFicheTest, false, true));
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{"NumeroLieuB incorrect pour la fiche Fiche : Nom = 'Orpheline';",
                                                  "NumeroParent incorrect pour la fiche Fiche : Nom = 'Egaree';"}));
    boite.Effacer();
    EXPECT_EQ(Nombre(TableFicheTest), 3u);

    // No placeholder can be made: the card that needs one goes; an optional reference becomes none.
    Etat(TableLieuTest)->dernierIdent = std::numeric_limits<uint32_t>::max();
    // The answer is false even though the repair leaves the table sound, because it tells what was
    // found. "Orpheline" is deleted for lack of a placeholder, while "Egaree" stays with its
    // Parent cleared.
    EXPECT_FALSE(Verifier(TableFicheTest, true, true));
    EXPECT_EQ(boite.Textes(),
              (std::vector<std::string>{"NumeroLieuB incorrect pour la fiche Fiche : Nom = 'Orpheline';",
                                        "Correction impossible pour la fiche Fiche : Nom = 'Orpheline';",
                                        "NumeroParent incorrect pour la fiche Fiche : Nom = 'Egaree';"}));
    EXPECT_EQ(Fiche("Orpheline"), 0u);
    ASSERT_TRUE(Chercher(TableFicheTest, Fiche("Egaree")));
    EXPECT_EQ(+Fiches()->Parent, 0u);
    boite.Effacer();

    // A missing placeholder is made again before anything is deleted; a silent repair answers false.
    Etat(TableLieuTest)->dernierIdent = 1;
    ASSERT_TRUE(CreerFiche("Perdue", nord, 0));
    EXPECT_FALSE(Verifier(TableFicheTest, true, false));
    EXPECT_EQ(boite.Nombre(), 0u);
    const uint32_t sansLibelle = SansLibelle(TableLieuTest);
    ASSERT_NE(sansLibelle, 0u);
    ASSERT_TRUE(Chercher(TableFicheTest, Fiche("Perdue")));
    EXPECT_EQ(+Fiches()->LieuB, sansLibelle);
    // A second pass finds nothing, which confirms that the silent repair was written to the table.
    EXPECT_TRUE(Verifier(TableFicheTest, false, true));
    EXPECT_EQ(boite.Nombre(), 0u);
}

TEST_F(CadreTablesTest, DumpsOfRecordsFieldsAndUnknownNumbers)
{
    ASSERT_TRUE(CreerLieu("Nord"));
    ASSERT_TRUE(CreerFiche("Alpha", Lieu("Nord")));
    // A mask of 0 asks for no field and leaves the label alone.
    EXPECT_EQ(Tracer(TableFicheTest, 1, 0), "Fiche");
    // The last argument is the number of spaces put before the text.
    EXPECT_EQ(Tracer(TableFicheTest, 1, 0, "fin", false, false, 7), "       Fiche fin");
    EXPECT_EQ(Tracer(TableFicheTest, 9, 0xFF, "fin", false, false, 3), "   Fiche N°9 inconnu fin");
    // Five bits: number, Position and Ident, then the two lines described for the table, Nom and
    // LieuA.
    EXPECT_EQ(Tracer(TableFicheTest, 1, 0b11111),
              "Fiche : N°1; Position =        0; Ident = 1; Nom = 'Alpha'; LieuA = 1;");
    // With both flags set, the place named by LieuA is dumped too, on its own line and two spaces
    // further in, using the mask given in the description of that field.
    EXPECT_EQ(Tracer(TableFicheTest, 1, 0b10000, "", true, true), "Fiche : LieuA = 1;\r\n  Lieu : Nom = 'Nord';");
}

TEST_F(CadreTablesTest, MergeTranslatesReferencesAndMatchesByKey)
{
    ASSERT_TRUE(CreerLieu("Nord"));
    ASSERT_TRUE(CreerLieu("Sud"));
    {
        BaseCouranteGuard autre(AutreSlot);
        Preparer();
        ASSERT_TRUE(CreerLieu("Est"));
        ASSERT_TRUE(CreerLieu("Sud"));
        ASSERT_TRUE(CreerFiche("Alpha", Lieu("Sud"), Lieu("Est")));
        // The number is stored unchecked here; the merge is what drops the card, so "Beta" must be
        // absent from the destination.
        ASSERT_TRUE(CreerFiche("Beta", 9)); // its place cannot be translated
    }
    // The guard's scope has ended, so the current base is the destination again. "Sud" is matched
    // by name and "Est" is added, making three places. "Alpha" has its references translated to
    // the numbers these places have here.
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[AutreSlot].get(), 1, nullptr));
    EXPECT_EQ(Nombre(TableLieuTest), 3u);
    ASSERT_TRUE(ChercherTexte(TableFicheTest, 3, FNom, 21, "Alpha"));
    EXPECT_EQ(+Fiches()->LieuA, Lieu("Sud"));
    EXPECT_EQ(+Fiches()->LieuB, Lieu("Est"));
    EXPECT_EQ(+Fiches()->Ident, 1u); // a new Ident of the destination
    EXPECT_EQ(Fiche("Beta"), 0u);
}

// The state of a table is kept from one lookup to the next: it follows the current base, a table
// destroyed and a unit declared again on the same base.
TEST_F(CadreTablesTest, TheStateFoundFollowsTheBaseADestroyedTableAndAUnitDeclaredAgain)
{
    ASSERT_TRUE(CreerLieu("Nord"));
    void* ici = Handle(TableLieuTest);
    ASSERT_NE(ici, nullptr);
    {
        BaseCouranteGuard autre(AutreSlot);
        Preparer();
        EXPECT_NE(Handle(TableLieuTest), ici);
        EXPECT_EQ(Nombre(TableLieuTest), 0u);
    }
    EXPECT_EQ(Handle(TableLieuTest), ici);
    EXPECT_EQ(Nombre(TableLieuTest), 1u);
    TNetBase& base = *BaseCourante();
    base.DetruireTables();
    EXPECT_EQ(Handle(TableLieuTest), nullptr);
    Declarer(TableLieuTest, base);
    base.CreerTables();
    ASSERT_NE(Handle(TableLieuTest), nullptr);
    // The handle must be the one of the unit now registered for this base, not one remembered from
    // before the tables were destroyed.
    EXPECT_EQ(Handle(TableLieuTest), Unites<Unite<TLieuTest>>()[&base]->h);
    ASSERT_TRUE(CreerLieu("Sud"));
    // "Nord" went with the destroyed table, so "Sud" is the one record.
    EXPECT_EQ(Nombre(TableLieuTest), 1u);
}

TEST_F(CadreTablesTest, ThePlaceholderFoundFollowsRenamesDeletionsAndTheBase)
{
    ASSERT_TRUE(CreerLieu("Nord"));
    ASSERT_TRUE(CreerLieu("Sud"));
    void* h = Handle(TableLieuTest);
    const uint32_t nord = Lieu("Nord"), sud = Lieu("Sud");
    EXPECT_EQ(SansLibelle(TableLieuTest), 0u);
    // Asked twice because an absence may be remembered as well, and the rename below must still be
    // noticed.
    EXPECT_EQ(SansLibelle(TableLieuTest), 0u);
    // Writes through the lower-level calls, without ModifierCourant, so the remembered placeholder
    // has to follow changes made there too. A failed ASSERT leaves this function alone, not the
    // test.
    auto renommer = [&](uint32_t n, const std::string& nom) {
        ASSERT_TRUE(XiLireArticle(h, n));
        PoserTexte(h, LNom, 11, nom);
        ASSERT_TRUE(XiModifier(h));
    };
    renommer(sud, "");
    EXPECT_EQ(SansLibelle(TableLieuTest), sud);
    // Asked again with the work record changed and not saved: the same answer both times, the caller's change
    // kept in the work record.
    ASSERT_TRUE(XiLireArticle(h, nord));
    for (int fois = 0; fois < 2; ++fois) {
        PoserTexte(h, LNom, 11, "Ouest");
        EXPECT_EQ(SansLibelle(TableLieuTest), sud);
        EXPECT_EQ(XiNumeroCourant(h), nord);
        // "Ouest" has 5 letters and the saved "Nord" has 4, so the length byte shows that the
        // unsaved text survived the search.
        EXPECT_EQ(Lieux()->Nom[0], 5u);
    }
    ASSERT_TRUE(XiLireArticle(h, nord));
    // "Sud" must give up the empty name before "Nord" takes it, since the key refuses duplicates.
    renommer(sud, "Sud");
    renommer(nord, "");
    EXPECT_EQ(SansLibelle(TableLieuTest), nord);
    // Forced, because the record now has the empty name and is protected.
    ASSERT_TRUE(Supprimer(TableLieuTest, nord, true));
    EXPECT_EQ(SansLibelle(TableLieuTest), 0u);
    ASSERT_TRUE(CreerSansLibelle(TableLieuTest));
    const uint32_t vide = SansLibelle(TableLieuTest);
    EXPECT_NE(vide, 0u);
    EXPECT_EQ(Lieu(""), vide);
    {
        BaseCouranteGuard autre(AutreSlot);
        Preparer();
        EXPECT_EQ(SansLibelle(TableLieuTest), 0u);
    }
    EXPECT_EQ(SansLibelle(TableLieuTest), vide);
}

TEST_F(CadreTablesTest, ReferenceFieldsComeFromTheOwnLinksTheTestsAndTheLayout)
{
    // Writes a link as member offset, then "?" when 0 is accepted or "!" when it is not, then the
    // target table or "-" when there is none. LieuA gives "37!LIEU".
    auto resume = [](const Table& d) {
        std::vector<std::string> r;
        for (const Lien& l : Liens(d))
            r.push_back(std::to_string(l.membre) + (l.optionnelle ? "?" : "!") + (l.cible ? l.cible->nom : "-"));
        return r;
    };
    auto champ = [](uint16_t membre, const char* regle, const char* table) {
        return std::to_string(membre) + regle + table;
    };
    // From the current layout alone, the rule telling whether 0 names nothing.
    Table t = TableFicheTest;
    // Without its reference tests the copy has the current layout as its one source of references.
    t.references = {};
    EXPECT_EQ(resume(t), (std::vector<std::string>{champ(FA, "!", "LIEU"), champ(FB, "!", "LIEU"),
                                                   champ(FC, "?", "LIEU"), champ(FP, "?", "PAYS")}));
    // The reference tests come before the layout, the table's own links before all; one entry a
    // field, and a test written on the Ident is no reference.
    static constexpr Lien propres[] = {{.nom = "LieuB", .membre = FB, .existe = [](uint32_t) { return true; }}};
    static constexpr ControleReference tests[] = {
        {FC, &TableLieuTest, false, "NumeroLieuC incorrect pour la fiche "},
        {MembreIdent, nullptr, false, "Fiche incorrecte ", [](uint32_t) { return true; }},
    };
    t.liens = propres;
    t.references = tests;
    // LieuB comes first from the table's own link. LieuC follows from the tests, whose "!" wins
    // over the optional rule of the layout. LieuA and Parent are then filled in from the layout,
    // and the test on the Ident adds nothing.
    EXPECT_EQ(resume(t), (std::vector<std::string>{champ(FB, "?", "-"), champ(FC, "!", "LIEU"),
                                                   champ(FA, "!", "LIEU"), champ(FP, "?", "PAYS")}));
    // The description of each declared table is known by its name.
    EXPECT_EQ(TableDecrite("PAYS"), &TableFicheTest);
    EXPECT_EQ(TableDecrite("INCONNUE"), nullptr);
}

// Raw bytes (a week set of 7) between file fields narrower and wider than the record's.
#pragma pack(push, 1)
struct TSemainierTest {
    int32_t Position;
    uint32_t Ident;
    uint8_t Semaines[7];
};
#pragma pack(pop)
constexpr uint16_t SSemaines = offsetof(TSemainierTest, Semaines);
constexpr Champ ChampsSemainierAncien[] = {{0, 4, MembreIdent, 4}, {4, 5, SSemaines, 7, Conversion::Octets}};
constexpr Champ ChampsSemainier[] = {{0, 4, MembreIdent, 4}, {4, 8, SSemaines, 7, Conversion::Octets}};
// Sizes follow from the fields: 4 + 5 = 9 bytes before version 9, and 4 + 8 = 12 since.
constexpr Disposition DispositionsSemainier[] = {{9, ChampsSemainierAncien, {9, 0, 0, 0}, 1}, {12, ChampsSemainier}};
const Table TableSemainierTest{
    .nom = "SEMAINIER",
    .tailleArticle = sizeof(TSemainierTest),
    .dispositions = DispositionsSemainier,
};

TEST(CadreTablesOctets, RawBytesAreCopiedToTheNarrowerWidthAndTheRestCleared)
{
    EtatTable e;
    TSemainierTest s;
    // A filler that appears in neither input, so a byte the reader failed to set or clear would
    // show.
    std::memset(&s, 0xEE, sizeof s);

    const std::vector<uint8_t> ancien{5, 0, 0, 0, 0x11, 0x22, 0x33, 0x44, 0x55};
    // The file gives 5 bytes for a field of 7: they are copied and the last two become 0.
    ASSERT_TRUE(LireArticle(TableSemainierTest, e, TableSemainierTest.dispositions[0], ancien.data(), &s, 3));
    const std::vector<uint8_t> lu(s.Semaines, s.Semaines + 7);
    EXPECT_EQ(lu, (std::vector<uint8_t>{0x11, 0x22, 0x33, 0x44, 0x55, 0, 0}));

    const std::vector<uint8_t> courant{6, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    // The file gives 8 bytes for a field of 7: the eighth is left out.
    ASSERT_TRUE(LireArticle(TableSemainierTest, e, TableSemainierTest.dispositions[1], courant.data(), &s, 3));
    EXPECT_EQ(std::vector<uint8_t>(s.Semaines, s.Semaines + 7), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7}));

    // Filled with 0xFF so that the final 0 proves the writer clears the byte the record cannot
    // supply.
    std::vector<uint8_t> ecrit(12, 0xFF);
    EcrireArticle(TableSemainierTest, e, &s, ecrit.data());
    EXPECT_EQ(ecrit, (std::vector<uint8_t>{6, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 0}));
}

} // namespace test_cadre_tables
