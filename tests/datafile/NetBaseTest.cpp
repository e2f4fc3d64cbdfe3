/*
 * Checks the base file and the tables behind it: the bytes written, what a reading accepts or
 * refuses, saves that fail midway, snapshots, table checks and transfers between bases. Unite
 * plays a table unit by hooking its callbacks into a TNetBase, which calls them to create, read
 * and write records. Artisan builds the same file format by hand, so the writer is compared with
 * an independent image and the reader is given damaged ones. In most tests the order is: declare
 * the units, create the tables, add records, then save or load.
 */
#include "framework/base/AfficherMessage.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/codes/DataChange.h"
#include "framework/files/UtilitaireXML.h"
#include "framework/base/Dictionnaire.h"
#include "platform/EcritureSure.h"
#include "support/BaseDeTest.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

#pragma pack(push, 1)
// Packed, so that the first 12 bytes in memory are exactly the record on disk and a memcpy
// converts between the two. Position must stay after them.
struct Fiche {
    uint32_t Ident;
    char Nom[8];
    uint32_t Position; // in memory only: where the record was written
};
#pragma pack(pop)
constexpr uint32_t TailleDisque = 12; // Ident and Nom

// A table unit as the business subsystems write them: a handle, a buffer, a next identifier.
struct Unite {
    Fiche* h = nullptr;
    // Only as large as the record on disk: the callbacks copy TailleDisque bytes between it and
    // the 16-byte record in memory.
    uint8_t tampon[TailleDisque] = {};
    uint32_t prochainIdent = 1;
    std::vector<uint32_t> identsLus; // in reading order
    // Counts the calls to the defaults callback, which runs for a table the file lacks and not for
    // one it has.
    int defauts = 0;
    std::vector<uint32_t> defautsAjoutes;

    ~Unite() { XiDetruireTable(h); }

    // The callbacks capture this unit by address, so it must stay in place for as long as the base
    // may call them.
    TNetXi* Declarer(TNetBase& base, std::string_view nom)
    {
        TNetXi* t = base.DeclarerTable(tampon, h, TailleDisque, nom);
        t->SurCreer = [this](TNetXi&) {
            // Records are created with the full size in memory, 16 bytes, while the table is
            // declared with the 12 bytes on disk; the difference is Position.
            XiCreerTable(h, -1, sizeof(Fiche), 1);
            XiDefinirIndex(h, 1, 1, true);
            XiDefinirCle(h, 1, 1, &h->Ident, 4, ComparerCardinaux);
            prochainIdent = 1;
        };
        t->SurDefauts = [this](TNetXi&) {
            ++defauts;
            for (uint32_t id : defautsAjoutes)
                Ajouter(id, "defaut");
        };
        // The table's own data in its directory entry begins with the next identifier. It is saved
        // rather than recomputed, so it comes back even when it is above the highest identifier
        // plus one.
        t->SurEcrireDonnees = [this](uint8_t* d) { std::memcpy(d, &prochainIdent, 4); };
        t->SurLireDonnees = [this](const uint8_t* d) {
            std::memcpy(&prochainIdent, d, 4);
            return true;
        };
        t->SurLireArticle = [this](void* b, void* handle, uint32_t, int32_t) {
            auto* f = static_cast<Fiche*>(handle);
            // Clears Position as well, which the file does not hold and which would otherwise keep
            // the value of the record handled before.
            std::memset(f, 0, sizeof(Fiche));
            std::memcpy(f, b, TailleDisque);
            identsLus.push_back(f->Ident);
            return true;
        };
        t->SurEcrireArticle = [](void* handle, void* b, uint32_t position, int32_t mode) {
            auto* f = static_cast<Fiche*>(handle);
            EXPECT_EQ(mode, ModeEcritureArticle);
            std::memcpy(b, f, TailleDisque);
            // The write callback changes the record in memory. The snapshot tests rely on this:
            // such a change must be undone after a copy and must stay after a normal save.
            f->Position = position;
            return true;
        };
        return t;
    }

    void Ajouter(uint32_t ident, const char* nom)
    {
        std::memset(h, 0, sizeof(Fiche));
        h->Ident = ident;
        // strncpy fills the rest of the name with zeros, which the byte-for-byte comparison
        // depends on. A name of eight characters would fill the field with no terminator.
        std::strncpy(h->Nom, nom, sizeof(h->Nom));
        ASSERT_TRUE(XiAjouter(h));
        // Keeps the next identifier above all those added, whatever their order: adding 3, 1, 2
        // leaves it at 4.
        if (ident >= prochainIdent)
            prochainIdent = ident + 1;
    }

    std::vector<uint32_t> Idents()
    {
        std::vector<uint32_t> r;
        // Walks the index on Ident, so the list is in ascending identifier order and says nothing
        // about the order in the file; identsLus is there for that.
        for (bool ok = XiPremier(h, 1); ok; ok = XiSuivant(h, 1))
            r.push_back(h->Ident);
        return r;
    }
};

void Poser32(std::vector<uint8_t>& v, size_t p, uint32_t x)
{
    // Lowest byte first, over four bytes that must already exist: nothing is appended.
    for (int i = 0; i < 4; ++i)
        v[p + size_t(i)] = uint8_t(x >> (8 * i));
}

// Builds a base file by hand from the layout: prefix, 276-byte header, directory, then segments.
struct Artisan {
    std::vector<uint8_t> o;
    uint32_t tailleEntete = 276, tailleEntree = 208;
    // Optional block between the header and the directory. It must be set before Entete is called,
    // because its size goes into the prefix and moves the directory.
    std::vector<uint8_t> bloc;

    explicit Artisan(uint32_t entete = 276, uint32_t entree = 208) : tailleEntete(entete), tailleEntree(entree) {}

    // With the usual sizes and no block the directory starts at 20 + 276 = 296.
    size_t DebutRepertoire() const { return 20 + tailleEntete + bloc.size(); }

    // Prefix, header and `n` blank entries.
    void Entete(uint32_t nombreEntrees, uint32_t nombreDeclare = UINT32_MAX)
    {
        // Starts the image over, always with the normal 276-byte header. The declared size only
        // changes the prefix and the final length, which lets a test announce a size the reader
        // must refuse.
        o.assign(20 + 276, 0);
        o[0] = 0xED;
        o[1] = 0xBD;
        Poser32(o, 4, tailleEntete);
        Poser32(o, 8, uint32_t(bloc.size()));
        Poser32(o, 12, tailleEntree);
        Poser32(o, 16, 8);
        o[20] = 3;
        std::memcpy(&o[21], "VOK", 3);
        Poser32(o, 20 + 256, 13);
        Poser32(o, 20 + 260, 0);
        Poser32(o, 20 + 264, 5);
        Poser32(o, 20 + 268, 7);
        // The number declared may differ from the number of entries laid out, so that a test can
        // leave a blank entry and bring it into use later.
        Poser32(o, 20 + 272, nombreDeclare == UINT32_MAX ? nombreEntrees : nombreDeclare);
        o.resize(20 + tailleEntete);
        o.insert(o.end(), bloc.begin(), bloc.end());
        o.resize(DebutRepertoire() + size_t(nombreEntrees) * tailleEntree, 0);
    }
    void Entree(uint32_t j, std::string_view nom, uint32_t taille, uint32_t premier, uint32_t dernier,
                uint32_t donnee = 0)
    {
        // Entries are numbered from 1, as the directory ordinals of the tables are.
        size_t e = DebutRepertoire() + size_t(j - 1) * tailleEntree;
        o[e] = uint8_t(nom.size());
        std::memcpy(&o[e + 1], nom.data(), nom.size());
        // Within an entry the name takes the start, then come the record size at 132, the first
        // and last segments at 136 and 140, and the table's data at 144.
        Poser32(o, e + 132, taille);
        Poser32(o, e + 136, premier);
        Poser32(o, e + 140, dernier);
        Poser32(o, e + 144, donnee);
    }
    // A segment at the end of the file holding these identifiers then `libres` free slots.
    uint32_t Segment(const std::vector<uint32_t>& idents, uint32_t libres, uint32_t suivant = 0)
    {
        // The offset of the new segment is the current end of the image, and it is returned so
        // that an entry or another segment can point to it.
        auto p = uint32_t(o.size());
        uint32_t slots = uint32_t(idents.size()) + libres;
        // A segment is 8 bytes of header, for its length and the next segment, followed by the
        // slots. Slots start as 0xFF, which marks them free, and those in use are then
        // overwritten: two identifiers and one free slot make 8 + 3 x 12 = 44 bytes.
        o.resize(o.size() + 8 + size_t(slots) * TailleDisque, 0xFF);
        Poser32(o, p, 8 + slots * TailleDisque);
        Poser32(o, p + 4, suivant);
        size_t s = p + 8;
        for (uint32_t id : idents) {
            std::memset(&o[s], 0, TailleDisque);
            Poser32(o, s, id);
            o[s + 4] = 'x';
            s += TailleDisque;
        }
        return p;
    }
};

class NetBaseTest : public ::testing::Test {
protected:
    vok::test::DossierTemporaire dossier{"vok-netbase"};
    vok::test::MessagesEnregistres messages;

    std::string Chemin(const char* nom) const { return dossier.Fichier(nom); }

    // A file that can't be opened gives an empty vector, so a comparison with real contents fails
    // instead of stopping the test.
    static std::vector<uint8_t> Lire(const std::string& nom)
    {
        std::ifstream f(nom, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    static void Ecrire(const std::string& nom, const std::vector<uint8_t>& o)
    {
        std::ofstream f(nom, std::ios::binary);
        f.write(reinterpret_cast<const char*>(o.data()), std::streamsize(o.size()));
    }
};

// Header callback for the tests that want the program's version in the file. Without it the
// version bytes are written as zeros.
void EnteteProgramme(uint8_t* entete)
{
    TypeVersion v;
    InitialiserVersionDuProgramme(v);
    auto octets = VersionVersOctets(v);
    std::memcpy(entete, octets.data(), octets.size());
}

// A segment is sized from the number of records with some room to spare: 24 and 25 records both
// get 30 slots, 69 get 80 and 70 still get 80. A segment without a free slot would leave no place
// for the next record.
TEST(CapaciteSegment, LeavesAtLeastOneFreeSlot)
{
    struct Cas {
        uint32_t n, slots;
    };
    for (Cas c : {Cas{0, 5}, Cas{4, 10}, Cas{24, 30}, Cas{25, 30}, Cas{69, 80}, Cas{70, 80}, Cas{499, 520},
                  Cas{500, 550}, Cas{999, 1050}, Cas{1000, 1100}}) {
        EXPECT_EQ(CapaciteSegment(c.n), c.slots) << c.n;
        EXPECT_GT(CapaciteSegment(c.n), c.n);
    }
}

// The offsets follow from the layout. Two entries end at 296 + 2 x 208 = 712, where the first
// segment starts; three records get 5 slots, so it takes 8 + 5 x 12 = 68 bytes and the second
// starts at 780. The last value of each entry is the next identifier, 4 after records 3, 1 and 2,
// and 1 for the empty table.
TEST_F(NetBaseTest, SavedFileMatchesTheLayoutByteForByte)
{
    TNetBase base;
    base.SurEntete = EnteteProgramme;
    Unite civilites, pays;
    civilites.Declarer(base, "CIVILITE");
    pays.Declarer(base, "PAYS");
    base.CreerTables();
    civilites.Ajouter(3, "M.");
    civilites.Ajouter(1, "Mme");
    civilites.Ajouter(2, "Mlle");
    ASSERT_TRUE(base.Enregistrer(Chemin("ecole.vok"), false));

    Artisan a;
    a.Entete(2);
    a.Entree(1, "CIVILITE", 12, 712, 712, 4);
    a.Entree(2, "PAYS", 12, 780, 780, 1);
    // Records in ascending record number: the order of insertion here.
    EXPECT_EQ(a.Segment({3, 1, 2}, 2), 712u);
    EXPECT_EQ(a.Segment({}, 5), 780u);
    // Segment puts an 'x' in each name; these are cleared before the names the unit wrote are
    // copied in.
    for (size_t s : {720u, 732u, 744u}) // names as the unit wrote them
        std::memset(&a.o[s + 4], 0, 8);
    std::memcpy(&a.o[720 + 4], "M.", 2);
    std::memcpy(&a.o[732 + 4], "Mme", 3);
    std::memcpy(&a.o[744 + 4], "Mlle", 4);
    EXPECT_EQ(Lire(Chemin("ecole.vok")), a.o);

    // The write callbacks learnt where each record went; the free slots are listed.
    ASSERT_TRUE(XiLireArticle(civilites.h, 2));
    // Record number 2 is the second one added, identifier 1. It sits in the second slot, at 712 +
    // 8 + 12 = 732.
    EXPECT_EQ(civilites.h->Position, 732u);
    TNetXi* t = base.ChercherTable("civilite");
    ASSERT_EQ(t->PositionsLibres.Nombre, 2u);
    // Three used slots come first, so the first free one is at 720 + 3 x 12 = 756.
    EXPECT_EQ(t->PositionsLibres.Elements[0], 756u);
    EXPECT_EQ(base.ChercherTable("PAYS")->PositionsLibres.Nombre, 5u);
    EXPECT_EQ(base.NomFichier, Chemin("ecole.vok"));
}

TEST_F(NetBaseTest, ExtraBlockSizeIsInThePrefixAndMovesTheDirectory)
{
    TNetBase base;
    Unite u;
    u.Declarer(base, "CIVILITE");
    base.CreerTables();
    base.SurEcrireBloc = [](std::vector<uint8_t>& bloc, int64_t limite) {
        EXPECT_EQ(limite, 0x7FFFFFFF);
        bloc.insert(bloc.end(), {0xA1, 0xA2, 0xA3});
        return true;
    };
    ASSERT_TRUE(base.Enregistrer(Chemin("bloc"), false));
    Artisan a;
    a.bloc = {0xA1, 0xA2, 0xA3};
    a.Entete(1);
    // The three bytes of the block push the directory and the segments along: 20 + 276 + 3 + 208 =
    // 507 here, where it would be 504 without it.
    uint32_t p = uint32_t(a.o.size());
    a.Entree(1, "CIVILITE", 12, p, p, 1);
    a.Segment({}, 5);
    std::memset(&a.o[20], 0, 276 - 4); // no header hook: only the count is written
    EXPECT_EQ(Lire(Chemin("bloc.vok")), a.o);

    std::vector<uint8_t> lu;
    TNetBase relue;
    Unite v;
    v.Declarer(relue, "CIVILITE");
    relue.CreerTables();
    relue.SurLireBloc = [&](std::span<const uint8_t> b) {
        lu.assign(b.begin(), b.end());
        return true;
    };
    ASSERT_TRUE(relue.Charger(Chemin("bloc.vok")));
    EXPECT_EQ(lu, a.bloc);
    // The block callback has a say in the load: when it returns false the whole file is refused,
    // although its bytes are the ones just accepted.
    relue.SurLireBloc = [](std::span<const uint8_t>) { return false; };
    EXPECT_FALSE(relue.Charger(Chemin("bloc.vok")));
}

TEST_F(NetBaseTest, RoundTripKeepsRecordsIdentifiersAndFreeSlots)
{
    TNetBase base;
    Unite u, vide;
    u.Declarer(base, "CIVILITE");
    vide.Declarer(base, "PAYS");
    base.CreerTables();
    // The identifiers differ from the record numbers, 10 to 240 for records 1 to 24, so a mix-up
    // between them would show. The next identifier is then 241.
    for (uint32_t i = 1; i <= 24; ++i)
        u.Ajouter(i * 10, "n");
    ASSERT_TRUE(base.Enregistrer(Chemin("rt.vok"), false));

    TNetBase relue;
    Unite u2, vide2;
    u2.Declarer(relue, "CIVILITE");
    vide2.Declarer(relue, "PAYS");
    relue.CreerTables();
    ASSERT_TRUE(relue.Charger(Chemin("rt.vok")));
    EXPECT_EQ(u2.Idents(), u.Idents());
    EXPECT_EQ(u2.prochainIdent, 241u);
    EXPECT_EQ(relue.ChercherTable("CIVILITE")->PositionsLibres.Nombre, 6u); // 30 slots for 24 records
    EXPECT_EQ(relue.ChercherTable("PAYS")->PositionsLibres.Nombre, 5u);
    EXPECT_EQ(EnteteBaseCourante().Majeure, 0u); // no header hook was set
}

TEST_F(NetBaseTest, ReadsByNameAnyCaseAndInChainOrder)
{
    Artisan a;
    a.Entete(3);
    uint32_t s2 = 0;
    // An entry for a table the program does not declare: it is passed over, and it makes the
    // ordinals in the file differ from the order of declaration.
    a.Entree(1, "inconnue", 12, 0, 0);
    uint32_t s1 = a.Segment({7, 5}, 1);
    s2 = a.Segment({2}, 0);
    // The link can only be written once the second segment exists, since its offset is not known
    // before.
    Poser32(a.o, s1 + 4, s2); // first segment chained to the second
    a.Entree(2, "civilite", 12, s1, s2, 9);
    a.Entree(3, "PAYS", 12, 0, 0, 4);
    Ecrire(Chemin("a.vok"), a.o);

    TNetBase base;
    Unite u, p, absente;
    absente.defautsAjoutes = {42};
    u.Declarer(base, "CIVILITE");
    p.Declarer(base, "PAYS");
    absente.Declarer(base, "VILLE");
    base.CreerTables();
    ASSERT_TRUE(base.Charger(Chemin("a.vok")));
    // 7, 5, 2 is the order of the slots along the chain. Neither a sort nor a reading of a single
    // segment would give it.
    EXPECT_EQ(u.identsLus, (std::vector<uint32_t>{7, 5, 2}));
    // Taken from the entry, where 9 was written; the highest identifier read would have led to 8.
    EXPECT_EQ(u.prochainIdent, 9u);
    EXPECT_EQ(base.ChercherTable("CIVILITE")->Repertoire, 2);
    EXPECT_EQ(base.ChercherTable("CIVILITE")->PositionsLibres.Nombre, 1u);
    // Present tables keep their records only; the absent one gets its defaults and its ordinal.
    EXPECT_EQ(u.defauts, 0);
    EXPECT_EQ(p.defauts, 0);
    EXPECT_EQ(absente.Idents(), (std::vector<uint32_t>{42}));
    // VILLE has no entry in the file, so it takes its place in the declarations, 3, whereas
    // CIVILITE took its entry's number.
    EXPECT_EQ(base.ChercherTable("VILLE")->Repertoire, 3);
    EXPECT_EQ(EnteteBaseCourante().Majeure, 13u);
    EXPECT_EQ(EnteteBaseCourante().Construction, 7u);
    EXPECT_EQ(NomVersion(EnteteBaseCourante()), "VOK");
}

// The defaults a table the file lacks receives (a base of an older writer) are what every opening of that file
// gives: they leave the base as the file has it, not marked modified; a change made after still marks it.
TEST_F(NetBaseTest, TheDefaultsOfATableTheFileLacksLeaveTheBaseUnmodified)
{
    Artisan a;
    a.Entete(1);
    a.Entree(1, "PAYS", 12, 0, 0, 4);
    Ecrire(Chemin("a.vok"), a.o);
    int32_t marques = 0;
    TInstallationCrochet<std::function<void()>> marquer(CrochetsDesModifications().MarquerModifiee,
                                                        [&marques] { ++marques; });
    TNetBase base;
    Unite p, absente;
    absente.defautsAjoutes = {42};
    p.Declarer(base, "PAYS");
    TNetXi* t = absente.Declarer(base, "VILLE");
    // A copy is needed: the new callback calls the old one, and going through t->SurDefauts
    // instead would make it call itself without end.
    const auto defauts = t->SurDefauts;
    t->SurDefauts = [defauts](TNetXi& x) {
        defauts(x);
        MarkCurrentBaseModified(); // as the record kernel does for each record added
    };
    base.CreerTables();
    ASSERT_TRUE(base.Charger(Chemin("a.vok")));
    EXPECT_EQ(absente.Idents(), (std::vector<uint32_t>{42}));
    // The callback did ask for the mark while the file was loading, and it must have been held
    // back. The explicit call after the load gets through, which shows that marking was only
    // suspended.
    EXPECT_EQ(marques, 0);
    MarkCurrentBaseModified();
    EXPECT_EQ(marques, 1);
}

TEST_F(NetBaseTest, MissingFileIsCreatedEmptyAndEveryTableGetsItsDefaults)
{
    TNetBase base;
    Unite u, p;
    u.defautsAjoutes = {1, 2, 3, 4};
    u.Declarer(base, "CIVILITE");
    p.Declarer(base, "PAYS");
    base.CreerTables();
    // A name without extension gets .vok, and a missing file is a success: it is created, then
    // loaded as an empty base.
    ASSERT_TRUE(base.Charger(Chemin("neuve")));
    EXPECT_EQ(base.NomFichier, Chemin("neuve.vok"));
    EXPECT_EQ(u.Idents().size(), 4u);
    EXPECT_EQ(p.defauts, 1);

    Artisan a;
    a.Entete(2);
    std::memset(&a.o[20], 0, 272);
    // The file on disk has no segment and a next identifier of 1 although four defaults are in
    // memory. It was thus written before they were added, and they stay unsaved until the next
    // save.
    a.Entree(1, "CIVILITE", 12, 0, 0, 1);
    a.Entree(2, "PAYS", 12, 0, 0, 1);
    EXPECT_EQ(Lire(Chemin("neuve.vok")), a.o);
}

TEST_F(NetBaseTest, CorruptFilesAreRefusedWithoutReadingOutside)
{
    using C = CauseRefusBase;
    // One kind of damage and the cause the reader must give for it. The two sizes are set apart
    // from the damage because they act while the image is being built.
    struct Cas {
        const char* nom;
        C cause;
        // Called on a complete image. The segment of three slots is the last thing in it, so it
        // starts at the size minus 44, written in some rows as - 8 - 36.
        std::function<void(Artisan&)> abimer;
        uint32_t entete = 276, entree = 208;
    };
    std::vector<Cas> cas = {
        {"bad magic", C::Magique, [](Artisan& a) { a.o[0] = 0x12; }},
        {"header above 276", C::TailleEntete, [](Artisan&) {}, 300},
        {"entry below 208", C::TailleEntree, [](Artisan&) {}, 276, 200},
        {"count beyond the file", C::RepertoireHorsFichier, [](Artisan& a) { Poser32(a.o, 20 + 272, 1000); }},
        {"extra block beyond the file", C::BlocHorsFichier, [](Artisan& a) { Poser32(a.o, 8, 1u << 30); }},
        {"name length above 128", C::NomTable, [](Artisan& a) { a.o[a.DebutRepertoire()] = 200; }},
        {"record size differs", C::TailleArticle, [](Artisan& a) { Poser32(a.o, a.DebutRepertoire() + 132, 14); }},
        {"segment beyond the file", C::SegmentHorsFichier, [](Artisan& a) { Poser32(a.o, a.DebutRepertoire() + 136, 1u << 30); }},
        {"segment length beyond the file", C::LongueurSegment, [](Artisan& a) { Poser32(a.o, a.o.size() - 8 - 36, 5000); }},
        {"segment length below its header", C::LongueurSegment, [](Artisan& a) { Poser32(a.o, a.o.size() - 8 - 36, 4); }},
        {"segment length not whole slots", C::SegmentIncomplet, [](Artisan& a) { Poser32(a.o, a.o.size() - 8 - 36, 8 + 30); }},
        {"segment inside the directory", C::SegmentDansRepertoire,
         [](Artisan& a) { Poser32(a.o, a.DebutRepertoire() + 136, uint32_t(a.DebutRepertoire())); }},
        {"chain looping on itself", C::ChaineEnBoucle,
         [](Artisan& a) { Poser32(a.o, a.o.size() - 44 + 4, uint32_t(a.o.size() - 44)); }},
        {"chain into the middle of a segment", C::LongueurSegment,
         [](Artisan& a) { Poser32(a.o, a.o.size() - 44 + 4, uint32_t(a.o.size() - 44 + 12)); }},
        {"file cut in the header", C::EnteteTronque, [](Artisan& a) { a.o.resize(100); }},
        {"second entry for one table", C::EntreeEnDouble,
         [](Artisan& a) {
             // Puts the blank second entry into use as a copy of the first: the same table is then
             // described twice.
             Poser32(a.o, 20 + 272, 2);
             std::memcpy(&a.o[a.DebutRepertoire() + 208], &a.o[a.DebutRepertoire()], 208);
         }},
    };
    // The undamaged image goes first as a control. Without it, a mistake in Artisan could make the
    // other rows fail to load for a reason of its own.
    cas.insert(cas.begin(), Cas{"intact", C::Aucune, [](Artisan&) {}});
    for (const Cas& c : cas) {
        Artisan a(c.entete, c.entree);
        // One table of three slots and room for a second entry.
        a.Entete(2, 1);
        uint32_t s = a.Segment({1, 2}, 1);
        a.Entree(1, "CIVILITE", 12, s, s);
        c.abimer(a);
        Ecrire(Chemin("c.vok"), a.o);
        TNetBase base;
        Unite u;
        u.Declarer(base, "CIVILITE");
        base.CreerTables();
        // Only the undamaged image may load; the cause is then compared, so that a refusal for
        // another reason does not pass.
        EXPECT_EQ(base.Charger(Chemin("c.vok")), c.cause == C::Aucune) << c.nom;
        EXPECT_EQ(base.Refus.Cause, c.cause) << c.nom;
    }
    // Where and in which table, in the user's words.
    {
        Artisan a;
        a.Entete(1);
        uint32_t s = a.Segment({1, 2}, 1);
        a.Entree(1, "CIVILITE", 12, s, s);
        // 30 bytes of slots are not a multiple of the 12 of a record. The refusal must give the
        // offset of the segment itself and the name of its table, both of which appear in the text
        // shown to the user.
        Poser32(a.o, s, 8 + 30);
        TNetBase base;
        Unite u;
        u.Declarer(base, "CIVILITE");
        base.CreerTables();
        ASSERT_FALSE(base.ChargerOctets(a.o));
        EXPECT_EQ(base.Refus.Position, s);
        EXPECT_EQ(base.Refus.Table, "CIVILITE");
        EXPECT_EQ(TexteRefusBase(base.Refus, "/bases/b.vok"),
                  "Le fichier de base «\u00a0/bases/b.vok\u00a0» n'a pas pu être lu\u00a0: un segment ne contient pas "
                  "un nombre entier de fiches (octet " + std::to_string(s) + ", table «\u00a0CIVILITE\u00a0»).");
    }
}

TEST_F(NetBaseTest, FileKindsByFirstWord)
{
    // The kind is read from the first two bytes. A file of one byte has no complete first word and
    // counts as invalid, not as missing.
    Ecrire(Chemin("ancien.vok"), {0xFF, 0xFF, 1, 2});
    Ecrire(Chemin("autre.vok"), {0x12, 0x34});
    Ecrire(Chemin("court.vok"), {0xED});
    Artisan a;
    a.Entete(0);
    Ecrire(Chemin("courant.vok"), a.o);
    TypeVersion v;
    EXPECT_EQ(TypeDeFichierBase(Chemin("ancien.vok")), GenreFichierBase::Ancien);
    EXPECT_EQ(TypeDeFichierBase(Chemin("autre.vok")), GenreFichierBase::Invalide);
    EXPECT_EQ(TypeDeFichierBase(Chemin("court.vok")), GenreFichierBase::Invalide);
    EXPECT_EQ(TypeDeFichierBase(Chemin("absent.vok")), GenreFichierBase::Absent);
    EXPECT_EQ(TypeDeFichierBase(Chemin("courant.vok"), &v), GenreFichierBase::Courant);
    EXPECT_EQ(v.Revision, 5u);
    // The name is given without its extension here and still finds the file. The old format is
    // refused by the next call, since it has no header of this layout.
    EXPECT_TRUE(LireEnteteFichier(Chemin("courant"), v));
    EXPECT_FALSE(LireEnteteFichier(Chemin("ancien.vok"), v));

    TNetBase base;
    EXPECT_FALSE(base.Charger(Chemin("ancien.vok")));
}

TEST_F(NetBaseTest, SavingOverAFileKeepsTheBackupAndLeavesNoTemporaryFile)
{
    TNetBase base;
    Unite u;
    u.Declarer(base, "CIVILITE");
    base.CreerTables();
    u.Ajouter(1, "a");
    ASSERT_TRUE(base.Enregistrer(Chemin("b.VOK"), false)); // the extension becomes the default one
    auto premier = Lire(Chemin("b.vok"));
    u.Ajouter(2, "b");
    ASSERT_TRUE(base.Enregistrer(Chemin("b.vok"), false));
    auto second = Lire(Chemin("b.vok"));
    // One generation is kept: after the second save the backup holds the first file, after the
    // third it holds the second.
    EXPECT_EQ(Lire(Chemin("b.BAK")), premier);
    u.Ajouter(3, "c");
    ASSERT_TRUE(base.Enregistrer(Chemin("b.vok"), false));
    EXPECT_EQ(Lire(Chemin("b.BAK")), second);
    EXPECT_FALSE(fs::exists(Chemin("b.~vok")));
    EXPECT_EQ(NomFichierTemporaireBase("/x/b.vok", ".vok"), "/x/b.~vok");

    // A failing extra block fails the save, says so, and touches neither the file nor its backup.
    auto avant = Lire(Chemin("b.vok"));
    // The block is asked for while the file is being built, so a refusal must end the save before
    // the previous file or its backup is replaced.
    base.SurEcrireBloc = [](std::vector<uint8_t>&, int64_t) { return false; };
    EXPECT_FALSE(base.Enregistrer(Chemin("b.vok"), false));
    EXPECT_EQ(Lire(Chemin("b.vok")), avant);
    EXPECT_EQ(Lire(Chemin("b.BAK")), second);
    EXPECT_FALSE(fs::exists(Chemin("b.~vok")));
    ASSERT_EQ(messages.Nombre(), 1u);

    // The folder does not exist, so the save fails for another reason and adds a second message.
    EXPECT_FALSE(base.Enregistrer(Chemin("dossier-absent/b.vok"), false));
    EXPECT_EQ(messages.Nombre(), 2u);
}

// Saves over a base of records 1 and 2 with record 3 added, with faults on the file layer; each row is
// one fault, or two where the first is got around. Every step of the save is hit once.
TEST_F(NetBaseTest, SaveWithAFaultAtEveryStepKeepsThePreviousBaseAndSaysWhichStepFailed)
{
    using O = OperationFichier;
    struct Cas {
        // Faults by operation and rank: {O::Supprimer, 2} makes the second deletion of the save
        // fail. Two of them are needed to reach the copy of the backup, which is only made when
        // the link is refused.
        std::vector<PanneFichier> pannes;
        const char* etape; // the step named to the user; empty when the save gets around the fault
        const char* erreur = "ErreurSystemeEntreeSortie";
    };
    const std::vector<Cas> cas = {
        {{{O::Supprimer, 1}}, "EcritureSureSuppressionTemporaire"},
        {{{O::Ouvrir, 1, 13}}, "EcritureSureCreation", "ErreurSystemeAccesRefuse"},
        {{{O::Ecrire, 1, 28}}, "EcritureSureEcriture", "ErreurSystemeDisquePlein"},
        {{{O::Ecrire, 1, 5, true}}, ""}, // a short write is carried on
        {{{O::Synchroniser, 1}}, "EcritureSureSynchronisation"},
        {{{O::Supprimer, 2, 13}}, "EcritureSureSuppressionSauvegarde", "ErreurSystemeAccesRefuse"},
        {{{O::Lier, 1, 1}}, ""}, // links refused: the backup is a copy
        {{{O::Lier, 1, 1}, {O::Ouvrir, 2, 28}}, "EcritureSureSauvegarde", "ErreurSystemeDisquePlein"},
        {{{O::Lier, 1, 1}, {O::Ecrire, 2}}, "EcritureSureSauvegarde"},
        {{{O::Renommer, 1, 18}}, "EcritureSureRemplacement", "ErreurSystemeLiensRefuses"},
    };
    TNetBase base;
    Unite u;
    u.Declarer(base, "CIVILITE");
    base.CreerTables();
    u.Ajouter(1, "a");
    u.Ajouter(2, "b");
    const std::string nom = Chemin("b.vok");
    ASSERT_TRUE(base.Enregistrer(nom, false));
    // The reference for the failed saves: records 1 and 2, taken before record 3 is added in
    // memory.
    const auto precedent = Lire(nom);
    u.Ajouter(3, "c");
    // Loads the file into a fresh base, so the answer depends on the disk alone. A refused file
    // gives an empty list, which no row expects.
    auto ouvrir = [&] {
        TNetBase relue;
        Unite r;
        r.Declarer(relue, "CIVILITE");
        relue.CreerTables();
        return relue.Charger(nom) ? r.Idents() : std::vector<uint32_t>{};
    };

    std::map<O, int> appels, touches;
    {
        Ecrire(nom + ".BAK", {'x'});
        // A guard without a fault only counts: a normal save gives the number of calls of each
        // file operation, compared at the end with the faults tried.
        PanneFichierGuard compte;
        ASSERT_TRUE(base.Enregistrer(nom, false));
        for (int o = 0; o < int(O::Nombre); ++o)
            appels[O(o)] = compte.Appels(O(o));
    }
    for (const Cas& c : cas) {
        const std::string etape = c.etape;
        SCOPED_TRACE(etape.empty() ? "contourne" : etape);
        // Each row starts from the same file and the same placeholder backup, because a row that
        // succeeds replaces both.
        Ecrire(nom, precedent);
        Ecrire(Chemin("b.BAK"), {'x'});
        messages.Effacer();
        std::vector<std::unique_ptr<PanneFichierGuard>> gardes;
        for (const PanneFichier& p : c.pannes)
            gardes.push_back(std::make_unique<PanneFichierGuard>(p));
        // Only the rows with a single fault count, by their highest rank. In a pair, the second
        // fault hits a call that the normal save does not make.
        if (c.pannes.size() == 1)
            touches[c.pannes[0].Operation] = std::max(touches[c.pannes[0].Operation], c.pannes[0].Rang);
        const bool ok = base.Enregistrer(nom, false);
        // A fault that never fired would leave the row testing an ordinary save.
        for (const auto& g : gardes)
            EXPECT_TRUE(g->Declenchee());
        // The guards are nested, so they must go in reverse order, and a vector does not promise
        // that when it destroys its elements. They must also be gone before the file is opened
        // again.
        while (!gardes.empty()) // innermost first
            gardes.pop_back();
        EXPECT_FALSE(fs::exists(Chemin("b.~vok")));
        if (etape.empty()) {
            EXPECT_TRUE(ok);
            EXPECT_EQ(messages.Nombre(), 0u);
            // The fault was got around: the new base is complete, its backup is the previous file
            // and the user was told nothing.
            EXPECT_EQ(ouvrir(), (std::vector<uint32_t>{1, 2, 3}));
            EXPECT_EQ(Lire(Chemin("b.BAK")), precedent);
            continue;
        }
        EXPECT_FALSE(ok);
        // The previous base is compared byte for byte and also loaded again, and exactly one
        // message names the step, the system error and the file.
        EXPECT_EQ(Lire(nom), precedent);
        EXPECT_EQ(ouvrir(), (std::vector<uint32_t>{1, 2}));
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("NetBaseEnregistrementFailed"));
        EXPECT_THAT(messages.Recus[0].Texte, ::testing::HasSubstr(TraduireCle(etape)));
        EXPECT_THAT(messages.Recus[0].Texte, ::testing::HasSubstr(TraduireCle(c.erreur)));
        EXPECT_THAT(messages.Recus[0].Texte, ::testing::HasSubstr(nom));
    }
    // Fails when a save gains a call that no row covers: with a third deletion, say, the count
    // would be 3 and the highest rank still 2. The table above must then grow with it.
    EXPECT_EQ(touches, appels); // every call of a save was made to fail once
}

TEST_F(NetBaseTest, FirstSaveOfANewBaseGoesThroughATemporaryFileToo)
{
    TNetBase base;
    Unite u;
    u.Declarer(base, "CIVILITE");
    base.CreerTables();
    u.Ajouter(1, "a");
    {
        // Renaming is the step that puts the finished file in place. When it fails on a new base,
        // neither the final name nor the temporary one may remain.
        PanneFichierGuard panne({OperationFichier::Renommer, 1});
        EXPECT_FALSE(base.Enregistrer(Chemin("neuve.vok"), false));
        EXPECT_TRUE(panne.Declenchee());
    }
    EXPECT_FALSE(fs::exists(Chemin("neuve.vok")));
    EXPECT_FALSE(fs::exists(Chemin("neuve.~vok")));
    EXPECT_EQ(messages.Nombre(), 1u);
    {
        PanneFichierGuard compte;
        EXPECT_TRUE(base.Enregistrer(Chemin("neuve.vok"), false));
        EXPECT_EQ(compte.Appels(OperationFichier::Renommer), 1);
        EXPECT_EQ(compte.Appels(OperationFichier::Lier), 0); // nothing to keep
    }
    EXPECT_FALSE(fs::exists(Chemin("neuve.BAK")));
}

TEST_F(NetBaseTest, ACopyGivesBackItsSnapshotWhateverTheBuildingRaises)
{
    TNetBase base;
    Unite u;
    u.Declarer(base, "CIVILITE");
    base.CreerTables();
    u.Ajouter(5, "a");
    u.Ajouter(6, "b");
    // Throws while the file is being built, at a time when the snapshot asked for by the second
    // argument of Enregistrer already exists. The exception reaches the caller, but the snapshot
    // must have been released and the records be as before.
    base.ChercherTable("CIVILITE")->SurEcrireArticle = [](void*, void*, uint32_t, int32_t) -> bool {
        throw std::runtime_error("panne");
    };
    EXPECT_THROW(base.Enregistrer(Chemin("copie.sav"), true), std::runtime_error);
    EXPECT_FALSE(base.CopiesExistent);
    EXPECT_EQ(base.ChercherTable("CIVILITE")->Copie, nullptr);
    EXPECT_EQ(u.Idents(), (std::vector<uint32_t>{5, 6}));
    EXPECT_FALSE(fs::exists(Chemin("copie.sav")));
}

TEST_F(NetBaseTest, SnapshotSaveLeavesTablesAsTheyWere)
{
    TNetBase base;
    Unite u;
    u.Declarer(base, "CIVILITE");
    base.CreerTables();
    u.Ajouter(5, "a");
    u.Ajouter(6, "b");
    // Places the cursor on the second record before the save, to check that it is found there
    // afterwards.
    ASSERT_TRUE(XiLireArticle(u.h, 2));
    ASSERT_TRUE(base.Enregistrer(Chemin("copie.sav"), true));
    EXPECT_TRUE(fs::exists(Chemin("copie.sav"))); // a copy keeps its own extension
    // Saving a copy does not make it the file of the base: the name stays empty, so a later save
    // is not sent to the copy.
    EXPECT_TRUE(base.NomFichier.empty());
    EXPECT_FALSE(base.CopiesExistent);
    EXPECT_EQ(XiNumeroCourant(u.h), 2u);
    ASSERT_TRUE(XiLireArticle(u.h, 1));
    // A normal save leaves the offset of the slot here. For a copy it would be wrong, as it refers
    // to a file the base is not tied to.
    EXPECT_EQ(u.h->Position, 0u); // the positions stored while writing were undone
    EXPECT_EQ(u.Idents(), (std::vector<uint32_t>{5, 6}));
}

TEST_F(NetBaseTest, SnapshotsRestoreWithAndWithoutKeeping)
{
    TNetBase base;
    Unite u;
    u.Declarer(base, "CIVILITE");
    base.CreerTables();
    u.Ajouter(1, "a");
    std::vector<std::string> ordre;
    base.SurAvantRestaurer = [&](bool g) { ordre.push_back(g ? "avant+" : "avant-"); };
    base.SurApresRestaurer = [&](bool g) { ordre.push_back(g ? "apres+" : "apres-"); };
    // The snapshot holds record 1 only. Restoring with true drops record 2 and keeps the snapshot,
    // so the same state can be restored again after record 3; restoring with false releases it.
    base.DupliquerTables();
    u.Ajouter(2, "b");
    base.RestaurerTables(true);
    EXPECT_EQ(u.Idents(), (std::vector<uint32_t>{1}));
    EXPECT_TRUE(base.CopiesExistent);
    u.Ajouter(3, "c");
    base.RestaurerTables(false);
    EXPECT_EQ(u.Idents(), (std::vector<uint32_t>{1}));
    EXPECT_FALSE(base.CopiesExistent);
    EXPECT_EQ(base.ChercherTable("CIVILITE")->Copie, nullptr);
    base.RestaurerTables(false); // without snapshots: nothing
    // Two pairs for three calls: the last one found no snapshot and did not run the callbacks.
    EXPECT_EQ(ordre, (std::vector<std::string>{"avant+", "apres+", "avant-", "apres-"}));
}

TEST_F(NetBaseTest, DeclarationReusesNamesAndNamesEmptyOnesByOrdinal)
{
    TNetBase base;
    Unite a, b, c;
    TNetXi* t = a.Declarer(base, "Civilite");
    // A leftover free position, to see it cleared when the name is declared again: a position from
    // the earlier declaration would point into a file that no longer applies.
    AjouterEnFinDeListe(99, t->PositionsLibres);
    // Names are compared without regard to case. The same table object comes back, now with the
    // new spelling, so pointers to it stay good and the count remains 1.
    EXPECT_EQ(b.Declarer(base, "CIVILITE"), t);
    EXPECT_EQ(t->PositionsLibres.Nombre, 0u);
    EXPECT_EQ(t->Nom, "CIVILITE");
    EXPECT_EQ(base.NombreTables(), 1);
    // An empty name becomes the ordinal, here 2 as one table is declared already. Names longer
    // than the 128 characters of a directory entry are cut.
    EXPECT_EQ(c.Declarer(base, "")->Nom, "2");
    EXPECT_EQ(base.Table(3), nullptr);
    EXPECT_EQ(base.DeclarerTable(nullptr, a.h, 4, std::string(200, 'x'))->Nom.size(), 128u);
    // Bit n stands for phase n, so a table takes part in phases 1 and 3 unless told otherwise.
    EXPECT_EQ(t->Phases, 0b1010);
}

TEST_F(NetBaseTest, ChecksMarkTheFailedTables)
{
    TNetBase base;
    Unite a, b;
    a.Declarer(base, "A")->SurVerifier = [](TNetXi&, bool, bool) { return true; };
    b.Declarer(base, "B")->SurVerifier = [](TNetXi&, bool, bool) { return false; };
    EXPECT_FALSE(base.VerifierTables(true, false));
    // Bits are numbered like the tables, from 1. Bit 0 is left for the check of the base as a
    // whole, as the second half shows.
    EXPECT_TRUE(base.TablesEnEchec.test(2));
    EXPECT_FALSE(base.TablesEnEchec.test(1));
    base.SurAvantVerifier = [](bool, bool) { return false; };
    base.ChercherTable("B")->SurVerifier = nullptr;
    // A failed check of the base marks bit 0. The mark of table 2 has gone, since each run starts
    // from an empty set, and a table without a callback is not a failure.
    EXPECT_FALSE(base.VerifierTables(true, false));
    EXPECT_TRUE(base.TablesEnEchec.test(0));
    EXPECT_FALSE(base.TablesEnEchec.test(2));
}

TEST_F(NetBaseTest, TransferRunsPhaseZeroAndTheAskedPhaseOnTheTablesThatTakePart)
{
    TNetBase source, destination;
    Unite s1, s2, s3, d1, d2;
    s1.Declarer(source, "A");
    s2.Declarer(source, "B");
    s3.Declarer(source, "SEULEMENT_SOURCE");
    std::vector<std::string> appels;
    // The callbacks outlive this call, so they hold the list by reference and the label by value.
    // Each records its label, the table and the phase, for example "avb0".
    auto tracer = [&](const char* quoi) {
        return [&appels, quoi](TNetXi& s, TNetXi& d, TypeTransfertBases& t) {
            EXPECT_EQ(s.Nom.size(), d.Nom.size());
            appels.push_back(std::string(quoi) + d.Nom + std::to_string(t.PhaseCourante));
            return true;
        };
    };
    // Declared in lower case to show that source and destination are matched without regard to
    // case. SEULEMENT_SOURCE has no counterpart and is left out.
    for (TNetXi* d : {d1.Declarer(destination, "a"), d2.Declarer(destination, "b")}) {
        d->SurAvantTransfert = tracer("av");
        d->SurTransfert = tracer("tr");
        d->SurApresTransfert = tracer("ap");
    }
    // Table a keeps phases 1 and 3 and so never appears when phase 2 is asked for, neither in the
    // preliminary phase 0 nor in phase 2 itself.
    destination.ChercherTable("b")->Phases = 0b0101; // phases 0 and 2
    destination.SurDebutPhase = [&](TNetBase*, TNetBase*, TypeTransfertBases& t) {
        EXPECT_EQ(t.PhaseDemandee, 2);
        appels.push_back("debut" + std::to_string(t.PhaseCourante));
        return true;
    };
    EXPECT_TRUE(destination.Fusionner(&source, 2, nullptr));
    EXPECT_EQ(appels, (std::vector<std::string>{"debut0", "avb0", "trb0", "apb0", "debut2", "avb2", "trb2", "apb2"}));

    appels.clear();
    // The failure comes in phase 0: the transfer callback of b is not run and phase 2 never
    // starts, so "debut0" is all that is recorded. The end-of-phase callback is still called.
    destination.ChercherTable("b")->SurAvantTransfert = [](TNetXi&, TNetXi&, TypeTransfertBases&) { return false; };
    bool finAppelee = false;
    destination.SurFinPhase = [&](TNetBase*, TNetBase*, TypeTransfertBases&) { return finAppelee = true; };
    EXPECT_FALSE(destination.Fusionner(&source, 2, nullptr));
    EXPECT_TRUE(finAppelee);
    EXPECT_EQ(appels, (std::vector<std::string>{"debut0"}));
    EXPECT_FALSE(destination.Fusionner(nullptr, 2, nullptr));
    // Succeeds although the callback of b would still return false: asking for phase 0 runs no
    // transfer.
    EXPECT_TRUE(destination.Fusionner(&source, 0, nullptr));
}

TEST_F(NetBaseTest, XmlSummaryListsVersionAndTables)
{
    TNetBase base;
    Unite u, p;
    u.Declarer(base, "CIVILITE");
    p.Declarer(base, "PAYS");
    base.CreerTables();
    u.Ajouter(1, "a");
    u.Ajouter(2, "b");
    // The version in the summary is that of the current base's header, so it is set here to the
    // program's and not left to an earlier test.
    EnteteBaseCourante() = {};
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    TDocumentXML doc;
    TNoeudXML racine = doc.CreerDocumentElement("RACINE");
    base.EcrireResumeXML(racine, "ident-1");
    ASSERT_EQ(racine.Fils().size(), 1u);
    TNoeudXML test = racine.Fils("TEST");
    std::vector<std::string> noms;
    for (TNoeudXML n : test.Fils("BASE").Fils())
        noms.push_back(n.Nom() + "=" + n.Texte());
    EXPECT_EQ(noms, (std::vector<std::string>{"IDENTIFIANT=ident-1", "VERSION=13", "SOUSVERSION=0", "RELEASE=5",
                                              "SOUSRELEASE=7"}));
    noms.clear();
    for (TNoeudXML t : test.Fils("TABLES").Fils()) {
        EXPECT_EQ(t.Nom(), "TABLE");
        noms.push_back(t.Fils("NOM").Texte() + "=" + t.Fils("NBARTICLES").Texte());
    }
    EXPECT_EQ(noms, (std::vector<std::string>{"CIVILITE=2", "PAYS=0"}));
}

TEST_F(NetBaseTest, CurrentBaseDeclaresRegisteredTablesInTheFixedOrder)
{
    ASSERT_EQ(OrdreDesTables().size(), 147u);
    EXPECT_EQ(OrdreDesTables().front(), "GENREETABLISSEMENT");
    EXPECT_EQ(OrdreDesTables().back(), "WinSaisiePrecision");
    EXPECT_THROW(InscrireDeclarationTable("PAS_UNE_TABLE", nullptr), Exception);

    // The program's own registrations come back whatever happens below, for the tests that follow.
    struct RemettreDeclaration {
        // Keeps the registration in force before the test and puts it back on leaving, even after
        // a failed ASSERT. The name must be declared before the saved declaration, whose
        // initialiser reads it.
        std::string nom;
        TDeclarationTable avant = DeclarationTableInscrite(nom);
        ~RemettreDeclaration()
        {
            if (avant)
                InscrireDeclarationTable(nom, avant);
            else
                DesinscrireDeclarationTable(nom);
        }
    } remettrePays{"PAYS"}, remettreCivilites{"CIVILITE"};
    Unite pays, civilites;
    vok::test::GardeEmplacementBase garde(7);
    // A copy of all the hooks: the one added below refers to a local variable and must be gone
    // before the test ends.
    const CrochetsBase crochetsAvant = CrochetsDeLaBase();
    // Registered in the other order: declared in the fixed one.
    InscrireDeclarationTable("PAYS", [&](TNetBase& b) { pays.Declarer(b, "PAYS"); });
    InscrireDeclarationTable("civilite", [&](TNetBase& b) { civilites.Declarer(b, "CIVILITE"); });
    int creations = 0;
    // Called once after all the tables exist, not once for each table.
    CrochetsDeLaBase().ApresCreation.push_back([&] { ++creations; });
    RecreerToutesLesTables();
    TNetBase* b = BaseCourante();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(NumeroDeBase(b), 7);
    EXPECT_EQ(NumeroDeBase(nullptr), -1);
    // Tables registered at start take their own places in the order around these two.
    std::vector<std::string> noms;
    for (int32_t i = 1; i <= b->NombreTables(); ++i)
        noms.push_back(b->Table(i)->Nom);
    // The relative order is checked and not the exact ranks, because other tables registered by
    // the program may stand before, between or after the two.
    const auto rangCivilite = std::find(noms.begin(), noms.end(), "CIVILITE");
    const auto rangPays = std::find(noms.begin(), noms.end(), "PAYS");
    EXPECT_TRUE(rangCivilite < rangPays && rangPays != noms.end());
    EXPECT_EQ(creations, 1);
    EXPECT_NE(pays.h, nullptr);

    // Saved positions come back with the result code that held before.
    civilites.Ajouter(1, "a");
    // An arbitrary value. The search inside the block changes it, and the guard must put it back
    // along with the positions, so that code which saves and restores them does not alter the
    // result seen by its caller.
    XiResultat = 5;
    {
        ToutesLesTablesGuard positions;
        civilites.h->Ident = 99;
        XiChercher(civilites.h, 1);
        EXPECT_NE(XiResultat, 5);
    }
    EXPECT_EQ(XiResultat, 5);

    // The after-check hook of the current base wants its file on disk.
    b->NomFichier = Chemin("disparue.vok");
    EXPECT_FALSE(b->VerifierTables(false, true));
    // Tables registered from the start of the program may report on their empty records first; the
    // after-check hook speaks last. No early return: the registrations below must be taken back.
    EXPECT_FALSE((messages.Nombre() == 0));
    if (!(messages.Nombre() == 0)) {
        EXPECT_NE(messages.Textes().back().find("Le fichier de base «\u00a0" + Chemin("disparue.vok") + "\u00a0» est introuvable"),
                  std::string::npos);
    }

    DetruireToutesLesTables();
    // Destroying the tables also resets the handle held by the unit, so its destructor does not
    // find a table already destroyed.
    EXPECT_EQ(pays.h, nullptr);
    CrochetsDeLaBase() = crochetsAvant;
}

} // namespace
