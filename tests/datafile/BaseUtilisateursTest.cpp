/*
 * Checks the tables of users, groups and server profiles: built-in accounts, login, change
 * notifications, and the binary blocks in which users and groups are stored. The blocks are laid
 * out by hand with the small helpers, read through a memory stream, and compared with the tables
 * or with what the module writes back. A search or a move to the first record places it in the
 * buffer returned by the table's accessor, and the calls that change or delete act on that current
 * record, so the search has to come first. The tables are global, hence the end and restart of the
 * module around tests.
 */
#include "framework/base/Crochets.h"
#include "datafile/BaseUtilisateurs.h"
#include "datafile/Utilisateur.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "support/TablesDeTest.h"

#include "framework/files/Codage.h"
#include "framework/base/Dictionnaire.h"
#include "platform/PasswordHash.h"
#include "framework/base/Streams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

uint32_t NombreUtilisateurs()
{
    return XiNombreArticles(TableUtilisateurs());
}

// Little-endian helpers for blocks laid out by hand.
void U32(std::vector<uint8_t>& b, uint32_t v)
{
    // Low byte first: 666 becomes 9A 02 00 00, the mark that closes the blocks built here.
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}
// A length byte, then the text padded with zeros to its full width, so a field takes largeur + 1
// bytes: "SPR" in width 3 takes 4. The length written is that of the whole string, so callers keep
// the text within the width.
void Court(std::vector<uint8_t>& b, size_t largeur, const std::string& s)
{
    b.push_back(uint8_t(s.size()));
    for (size_t i = 0; i < largeur; ++i)
        b.push_back(i < s.size() ? uint8_t(s[i]) : 0);
}
void Octets(std::vector<uint8_t>& b, const std::string& s)
{
    b.insert(b.end(), s.begin(), s.end());
}

// Writing leaves the position at the end, so the stream is rewound; otherwise a reader would find
// nothing. An empty block skips the write, as its data pointer may be null.
TMemoryStream Flux(const std::vector<uint8_t>& b)
{
    TMemoryStream f;
    if (!b.empty())
        f.WriteBuffer(b.data(), int32_t(b.size()));
    f.Seek(0, TSeekOrigin::soBeginning);
    return f;
}

std::vector<uint8_t> Contenu(TMemoryStream& f)
{
    // Seeking to the end gives the size, and the second seek goes back so that the read starts at
    // the first byte.
    std::vector<uint8_t> b(size_t(f.Seek(0, TSeekOrigin::soEnd)));
    f.Seek(0, TSeekOrigin::soBeginning);
    if (!b.empty())
        f.ReadBuffer(b.data(), int32_t(b.size()));
    return b;
}

// Starts a test with empty tables, no application hooks and the default password setting put back.
// The setting is put back at the end too, because it can be changed by a test and is not part of
// the tables.
class BaseUtilisateurs : public ::testing::Test {
protected:
    // The application's hooks are the test's own, and the program's come back at the end.
    TInstallationCrochet<CrochetsUtilisateurs> crochets{CrochetsDesUtilisateurs(), {}};
    void SetUp() override
    {
        FixerMotDePasseParDefautTexte("");
        InitialiserBaseUtilisateurs();
    }
    void TearDown() override
    {
        // Ending the module also drops the subscribers, so those of one test hear nothing of the
        // next.
        FinaliserBaseUtilisateurs();
        // Empty tables again, as the start-up leaves them.
        InitialiserBaseUtilisateurs();
        FixerMotDePasseParDefautTexte("");
    }
};

// The tables stand from the start-up: on a base whose tables were all made again, a group of users is made
// and found at once, and so is the administration group.
class BaseUtilisateursDemarrage : public vok::test::TablesDeTest {
protected:
    BaseUtilisateursDemarrage() : TablesDeTest(35, {}) {}
};

TEST_F(BaseUtilisateursDemarrage, AGroupIsMadeFromTheStartUpOnABaseWhoseTablesWereMadeAgain)
{
    RecreerToutesLesTables();
    ASSERT_NE(TableGroupes(), nullptr);
    ASSERT_TRUE(CreerGroupe("Direction"));
    EXPECT_TRUE(ChercherGroupeDeNom("Direction"));
    ASSERT_TRUE(AssurerGroupeAdministration(true));
    EXPECT_TRUE(ChercherGroupeDeNom(TraduireCle("GroupeUtilisateursAdministration")));
    EXPECT_FALSE(NomGroupeAdministration().empty());
    // This fixture has no cleanup of its own for users and groups, so the test removes the groups
    // it made before others run.
    FinaliserBaseUtilisateurs();
    InitialiserBaseUtilisateurs();
}

TEST_F(BaseUtilisateurs, TheShippedDefaultPasswordIsASettingGivenToTheBuiltInUsers)
{
    EXPECT_EQ(MotDePasseParDefautTexte(), "@pahutéma58#");
    CreerUtilisateursPredefinis(true);
    ASSERT_TRUE(ChercherUtilisateurDeCode("SPR"));
    Utilisateur* u = TableUtilisateurs();
    EXPECT_EQ(LireChaineCourte(u->Nom), TraduireCle("UtilisateurSupConstSuperviseur"));
    EXPECT_EQ(u->Superviseur, 1);
    EXPECT_EQ(u->Administrateur, 1);
    EXPECT_EQ(LireChaineCourte(u->Identifiant), "SPR");
    // The password is held as a hash: no part of the clear text may appear in it, yet the module
    // can still tell that it is the default one.
    ASSERT_NE(u->MotDePasse, nullptr);
    EXPECT_TRUE(IsPasswordHash(*u->MotDePasse));
    EXPECT_EQ(u->MotDePasse->find("pahut"), std::string::npos);
    EXPECT_TRUE(MotDePasseParDefaut(u->MotDePasse));
    EXPECT_TRUE(UtilisateurAvecMotDePasseParDefaut()); // the guest still has it

    // The whole password counts: nothing is cut after 12 characters.
    EXPECT_TRUE(VerifierConnexion("SPR", "@pahutéma58#"));
    // One character fewer, one character more and an unknown code must each be refused.
    EXPECT_FALSE(VerifierConnexion("SPR", "@pahutéma58"));
    EXPECT_FALSE(VerifierConnexion("SPR", "@pahutéma58#x"));
    EXPECT_FALSE(VerifierConnexion("XYZ", "@pahutéma58#"));
    ASSERT_TRUE(ChercherUtilisateurDeCode("spr")); // codes ignore case
    // Changes the password of the user just found, so the search above is what selects the
    // account.
    ASSERT_TRUE(ChangerMotDePasseUtilisateur("un mot de passe bien plus long que douze"));
    EXPECT_TRUE(VerifierConnexion("SPR", "un mot de passe bien plus long que douze"));
    // These are the first 12 characters of the new password; accepting them would mean that the
    // rest is ignored.
    EXPECT_FALSE(VerifierConnexion("SPR", "un mot de pa"));

    ASSERT_TRUE(ChercherUtilisateurDeCode("INV"));
    EXPECT_EQ(LireChaineCourte(TableUtilisateurs()->Nom), TraduireCle("UtilisateurIn"));
    EXPECT_EQ(TableUtilisateurs()->Superviseur, 0);
    EXPECT_EQ(CompteurUtilisateurs(), 2u);
}

// At namespace scope so that the hook's lambda can set it without a capture.
bool GHookAppele = false;

TEST_F(BaseUtilisateurs, BuiltInUsersAreCreatedOnlyWhenMissingAndTheHookFollows)
{
    // The default and the initial password differ on purpose: the login that follows shows that
    // the initial one is used to create the accounts.
    FixerMotDePasseParDefautTexte("autre-defaut-de-test");
    FixerMotDePasseInitial("initial-du-shell");
    CreerUtilisateursPredefinis(true);
    EXPECT_TRUE(VerifierConnexion("SPR", "initial-du-shell"));
    CrochetsDesUtilisateurs().ApresUtilisateursPredefinis = [](bool) { GHookAppele = true; };
    GHookAppele = false;
    // Nobody is missing now, so the count stays at 2, but the hook has to run all the same.
    CreerUtilisateursPredefinis(false);
    EXPECT_TRUE(GHookAppele);
    EXPECT_EQ(NombreUtilisateurs(), 2u);
    EXPECT_FALSE(CreerUtilisateurPredefini("SPR"));
}

TEST_F(BaseUtilisateurs, UsersBlockVersion1IsReadAndItsCodedPasswordsReplacedByHashes)
{
    std::string code = TCustomCodage::Coder("secret12");
    // The record reserves exactly 16 bytes for the coded password, and an 8-character password
    // fills them.
    ASSERT_EQ(code.size(), 16u);
    std::vector<uint8_t> b;
    U32(b, 1);
    U32(b, 3);
    // The header holds the version, the number of records and the identifier counter. The counter
    // is stored apart from the count: 41 here for 3 records, and 41 again after reading.
    U32(b, 41);
    // Supervisor under another name, then a teacher, then a record with Ident 0 that is skipped.
    for (auto [ident, nom, cd] : {std::tuple{7u, std::string("Chef"), std::string("SPR")},
                                 std::tuple{9u, std::string("Dupont"), std::string("DUP")},
                                 std::tuple{0u, std::string("Vide"), std::string("VID")}}) {
        U32(b, ident);
        Court(b, 32, nom);
        Court(b, 3, cd);
        Octets(b, code);
        b.push_back(cd == "SPR" ? 1 : 0); // Superviseur
        Court(b, 20, "info");
        b.push_back(0); // Administrateur
    }
    U32(b, 666);
    // A version 1 record is 4 + 33 + 4 + 16 + 1 + 21 + 1 = 80 bytes, set between a 12-byte header
    // and the 4-byte closing mark.
    ASSERT_EQ(b.size(), 12u + 3 * 80 + 4);
    TMemoryStream f = Flux(b);
    LireUtilisateurs(f, false);
    EXPECT_EQ(CompteurUtilisateurs(), 41u);
    ASSERT_TRUE(ChercherUtilisateurDIdent(7));
    // The code SPR marks the supervisor: the name "Chef" gives way to the built-in one, and
    // Administrateur becomes 1 although the block held 0.
    EXPECT_EQ(LireChaineCourte(TableUtilisateurs()->Nom), TraduireCle("UtilisateurSupConstSuperviseur"));
    EXPECT_EQ(TableUtilisateurs()->Administrateur, 1);
    ASSERT_TRUE(ChercherUtilisateurDIdent(9));
    // Version 1 has no Identifiant field, so the code takes its place.
    EXPECT_EQ(LireChaineCourte(TableUtilisateurs()->Identifiant), "DUP");
    EXPECT_EQ(LireChaineCourte(TableUtilisateurs()->InfoComplementaire), "info");
    EXPECT_EQ(TableUtilisateurs()->Administrateur, 0);
    EXPECT_TRUE(IsPasswordHash(*TableUtilisateurs()->MotDePasse));
    EXPECT_TRUE(VerifierConnexion("DUP", "secret12"));
    EXPECT_FALSE(ChercherUtilisateurDIdent(0));

    // Written back, the block holds the hash after each record and no coded form.
    TMemoryStream sortie;
    EcrireUtilisateurs(sortie);
    std::vector<uint8_t> e = Contenu(sortie);
    // Long enough for the header and the fixed part of one record, so that the fixed offsets below
    // stay inside the block.
    ASSERT_GE(e.size(), 12u + 114);
    EXPECT_EQ(e[0], 8);
    // Two records, since the one with Ident 0 was not kept.
    EXPECT_EQ(e[4], 2);
    EXPECT_EQ(e[8], 41);
    EXPECT_EQ(std::memcmp(e.data() + 12, "\x07\0\0\0", 4), 0); // Ident
    EXPECT_EQ(e[16], TraduireCle("UtilisateurSupConstSuperviseur").size()); // Nom
    EXPECT_EQ(std::string(e.begin() + 12 + 37, e.begin() + 12 + 41), std::string("\x03SPR"));
    EXPECT_EQ(std::string(e.begin() + 12 + 41, e.begin() + 12 + 45), std::string("\x03SPR")); // Identifiant
    // The 16 bytes of the old coded form keep their place in the record but are written as zeros.
    EXPECT_EQ(std::vector<uint8_t>(e.begin() + 12 + 72, e.begin() + 12 + 88), std::vector<uint8_t>(16, 0));
    EXPECT_EQ(e[12 + 88], 1);  // Superviseur
    EXPECT_EQ(e[12 + 110], 1); // Administrateur
    // The two bytes at offset 112 give the length of the hash, low byte first, and the hash starts
    // at 114. A record therefore varies in size, and the next one begins where the hash ends.
    size_t l = e[12 + 112] | e[12 + 113] << 8;
    std::string hache(e.begin() + 12 + 114, e.begin() + 12 + 114 + long(l));
    EXPECT_TRUE(VerifyPassword(hache, "secret12"));
    EXPECT_EQ(std::vector<uint8_t>(e.end() - 4, e.end()), (std::vector<uint8_t>{0x9A, 0x02, 0, 0}));

    // And read again in a fresh module, the hashes are taken as they stand.
    FinaliserBaseUtilisateurs();
    InitialiserBaseUtilisateurs();
    TMemoryStream relu = Flux(e);
    LireUtilisateurs(relu, false);
    // A hash taken for a password and hashed again would make this login fail.
    EXPECT_TRUE(VerifierConnexion("DUP", "secret12"));
    EXPECT_TRUE(VerifierConnexion("SPR", "secret12"));
}

TEST_F(BaseUtilisateurs, UsersBlockVersion7RecordsAndMergeReplaceByIdent)
{
    CreerUtilisateursPredefinis(true);
    ASSERT_TRUE(ChercherUtilisateurDeCode("INV"));
    // Read from the table rather than assumed, because the merge matches records by this number.
    uint32_t identInvite = TableUtilisateurs()->Ident;
    std::vector<uint8_t> b;
    U32(b, 7);
    U32(b, 2);
    U32(b, 5);
    // The first record carries the guest's Ident and replaces that account, renamed "Professeurs";
    // the second has a new Ident and is added. Hence one modified and one added.
    for (auto [ident, nom, cd] : {std::tuple{identInvite, std::string("Professeurs"), std::string("INV")},
                                 std::tuple{4u, std::string("Martin"), std::string("MAR")}}) {
        U32(b, ident);
        Court(b, 32, nom);
        Court(b, 3, cd);
        // The Identifiant stored in a version 7 record is not used: after reading, Martin's is the
        // code MAR.
        Court(b, 30, "ignored");
        Octets(b, std::string(16, '\0'));
        b.push_back(0);
        Court(b, 20, "");
        b.push_back(1);
        b.push_back(0);
    }
    U32(b, 666);
    TMemoryStream f = Flux(b);
    ComptesLecture comptes;
    LireUtilisateurs(f, true, &comptes);
    EXPECT_EQ(comptes.Ajoutes, 1);
    EXPECT_EQ(comptes.Modifies, 1);
    ASSERT_TRUE(ChercherUtilisateurDeCode("INV"));
    EXPECT_EQ(LireChaineCourte(TableUtilisateurs()->Nom), "Professeurs");
    ASSERT_TRUE(ChercherUtilisateurDeCode("MAR"));
    EXPECT_EQ(LireChaineCourte(TableUtilisateurs()->Identifiant), "MAR");
    EXPECT_TRUE(VerifierConnexion("MAR", "")); // an all-zero coded form is no password
    EXPECT_FALSE(VerifierConnexion("MAR", "x"));
}

TEST_F(BaseUtilisateurs, ShortOrCraftedBlocksStopWithoutHarm)
{
    const std::vector<std::vector<uint8_t>> cas = {
        {},                                     // nothing to read
        {7, 0},                                 // short version
        {9, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},   // unknown version
        {7, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 1, 2, 3}, // huge count, short records
        {8, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0},   // version 8 without its record
    };
    // The same tables serve all the cases in turn, so a record kept from one would also show in
    // the next. With the count of 0xFFFFFFFF, three bytes follow the header: reading has to stop
    // when the data runs out, not when the count is reached.
    for (const auto& b : cas) {
        TMemoryStream f = Flux(b);
        LireUtilisateurs(f, false);
        EXPECT_EQ(NombreUtilisateurs(), 0u);
    }
    // A version-8 record whose hash length is out of bounds is refused.
    std::vector<uint8_t> b;
    U32(b, 8);
    U32(b, 1);
    U32(b, 1);
    U32(b, 1);
    Court(b, 32, "A");
    Court(b, 3, "AAA");
    Court(b, 30, "AAA");
    Octets(b, std::string(16, '\0'));
    // These 24 zeros stand for Superviseur (1), the additional information (21), Administrateur
    // (1) and one last byte, which brings the record to its hash length. That length then says
    // 65535 with no byte behind it.
    b.resize(b.size() + 24);
    b.push_back(0xFF);
    b.push_back(0xFF);
    TMemoryStream f = Flux(b);
    LireUtilisateurs(f, false);
    EXPECT_EQ(NombreUtilisateurs(), 0u);
}

TEST_F(BaseUtilisateurs, GroupsBlockLevelsOfOlderVersionsAndExactLayout)
{
    struct Cas {
        uint32_t version;
        uint8_t stocke;
        uint8_t attendu;
    };
    // The stored level is translated according to the version. In version 1, level 1 becomes 0; in
    // version 2, level 2 becomes 1 and 7 is brought down to 3; in version 3, level 2 is kept.
    for (Cas c : {Cas{1, 0, 0}, Cas{1, 1, 0}, Cas{2, 2, 1}, Cas{2, 3, 3}, Cas{2, 7, 3}, Cas{3, 2, 2}, Cas{5, 3, 3}}) {
        // The cases all use Ident 3, so the group left by the previous one has to go first.
        SupprimerGroupes();
        std::vector<uint8_t> b;
        U32(b, c.version);
        U32(b, 1);
        U32(b, 12);
        U32(b, 3);
        Court(b, 32, "Profs");
        b.push_back(c.stocke);
        for (int i = 0; i < 32; ++i)
            b.push_back(uint8_t(i));
        b.push_back(0);
        b.push_back(0);
        U32(b, 666);
        TMemoryStream f = Flux(b);
        // Static so that the lambda can write to it without a capture. It is initialised once,
        // hence the reset for each case; a value still at 0 means that the conversion was not
        // called, as expected for version 5.
        static uint32_t versionConvertie;
        versionConvertie = 0;
        LireGroupes(f, false, [](uint32_t v, uint8_t*) { versionConvertie = v; });
        ASSERT_TRUE(ChercherGroupeDIdent(3)) << c.version;
        EXPECT_EQ(TableGroupes()->Niveau, c.attendu) << c.version << " " << int(c.stocke);
        EXPECT_EQ(versionConvertie, c.version == 5 ? 0u : c.version);
        EXPECT_EQ(CompteurGroupes(), 12u);
        if (c.version == 5) {
            TMemoryStream sortie;
            EcrireGroupes(sortie);
            // Version 5 is the layout written, so the block must come back byte for byte, counter
            // and closing mark included.
            EXPECT_EQ(Contenu(sortie), b);
        }
    }
}

TEST_F(BaseUtilisateurs, AdministrationGroupThenTheApplicationsHookAndAccessLevels)
{
    CreerUtilisateursPredefinis(true);
    // The staff functions that follow belong to the interface (tested with its start-up): a stand-in
    // tells when it runs, with which flag, and gives the answer.
    std::vector<bool> drapeaux;
    bool reponse = false;
    // Declared after drapeaux and reponse, which its lambda uses by reference, so it is removed
    // before they disappear.
    TInstallationCrochet apres(CrochetsDesUtilisateurs().ApresGroupeAdministration, [&](bool drapeau) {
        EXPECT_TRUE(ChercherGroupeDeNom(NomGroupeAdministration())) << "le groupe existe avant";
        EXPECT_EQ(TableGroupes()->Niveau, NiveauAdministration);
        drapeaux.push_back(drapeau);
        return reponse;
    });
    // The result is the hook's own answer, even though the group was made: false here, true once
    // reponse changes.
    EXPECT_FALSE(AssurerGroupeAdministration(true));
    reponse = true;
    EXPECT_TRUE(AssurerGroupeAdministration(false)); // again: nothing doubled
    EXPECT_EQ(drapeaux, (std::vector<bool>{true, false}));
    // The hook ran twice, but the counter shows that a single group was created.
    EXPECT_EQ(CompteurGroupes(), 1u);
    ASSERT_TRUE(ChercherGroupeDeNom(NomGroupeAdministration()));
    EXPECT_EQ(TableGroupes()->Niveau, NiveauAdministration);

    FixerCodeUtilisateurCourant("SPR");
    EXPECT_TRUE(EstSuperviseurCourant());
    EXPECT_EQ(NiveauUtilisateurCourant(1), NiveauAdministration);
    EXPECT_TRUE(UtilisateurCourantAdministrateur(1));
    FixerCodeUtilisateurCourant("INV");
    EXPECT_FALSE(EstSuperviseurCourant());
    // The guest belongs to no group and is not the supervisor, so no level is granted; the
    // supervisor had the administration level without belonging to a group either.
    EXPECT_EQ(NiveauUtilisateurCourant(1), NiveauAucun);
    EXPECT_FALSE(UtilisateurCourantAdministrateur(1));
    FixerCodeUtilisateurCourant("ZZZ");
    EXPECT_FALSE(EstSuperviseurCourant());
    FixerCodeUtilisateurCourant("");
}

int GSuppressions = 0;

TEST_F(BaseUtilisateurs, DeletionsAreNotifiedAndKeepTheSupervisorWhenAsked)
{
    // A deletion is announced with a null user pointer, so a subscriber has nothing but the
    // identifier to work with.
    AbonnerUtilisateurs(
        [](void*, TypeGenreModif genre, uint32_t, TypePointeurUtilisateur u) {
            if (genre == GM_Suppression) {
                ++GSuppressions;
                EXPECT_EQ(u, nullptr);
            }
        },
        nullptr);
    CreerUtilisateursPredefinis(true);
    GSuppressions = 0;
    // The flag keeps the supervisor: of the two built-in users the guest alone goes, which makes
    // one notification. Ending the module removes the supervisor as well and brings the count to
    // 2.
    SupprimerUtilisateurs(true);
    EXPECT_EQ(GSuppressions, 1);
    EXPECT_TRUE(ChercherUtilisateurDeCode("SPR"));
    EXPECT_FALSE(ChercherUtilisateurDeCode("INV"));
    FinaliserBaseUtilisateurs(); // the end empties the table with notification
    EXPECT_EQ(GSuppressions, 2);
    InitialiserBaseUtilisateurs();
}

// A server profile added as a caller fills the table (the module has no reader of profiles).
void AjouterProfil(uint32_t ident, const std::string& nom, const std::string& nom2)
{
    ProfilServeur* p = TableProfils();
    // The table's own record buffer is filled and then added; clearing it first keeps bytes of an
    // earlier profile out of the new one.
    std::memset(p, 0, sizeof(ProfilServeur));
    p->Ident = ident;
    EcrireChaineCourte(p->Nom, 32, nom);
    EcrireChaineCourte(p->Nom2, 30, nom2);
    ASSERT_TRUE(XiAjouter(p));
}

TEST_F(BaseUtilisateurs, ProfileDeletionsReachEverySubscriberWithTheirData)
{
    struct Recu {
        std::vector<uint32_t> Idents;
        int Autres = 0;
    } premier, second;
    // Both subscribers share this routine and are told apart by the pointer given at subscription.
    // Autres counts whatever is not a deletion with a null record; it ends at 0, so adding through
    // XiAjouter notifies nobody.
    auto routine = [](void* donnee, TypeGenreModif genre, uint32_t ident, TypePointeurProfilServeur p) {
        auto* r = static_cast<Recu*>(donnee);
        if (genre == GM_Suppression && p == nullptr)
            r->Idents.push_back(ident);
        else
            ++r->Autres;
    };
    AbonnerProfils(routine, &premier);
    AbonnerProfils(routine, &second);
    AjouterProfil(7, "Vie scolaire", "VS");
    AjouterProfil(9, "Direction", "DIR");
    AjouterProfil(11, "Secretariat", "SEC");

    ASSERT_TRUE(XiPremier(TableProfils(), 2)); // by Ident
    // Deletes the current record, which is Ident 7 since the move above went to the first in Ident
    // order.
    ASSERT_TRUE(SupprimerProfil(false));
    EXPECT_EQ(premier.Idents, (std::vector<uint32_t>{7}));
    SupprimerProfils();
    EXPECT_EQ(XiNombreArticles(TableProfils()), 0u);
    // Sorted before comparing, so that the test does not depend on the order in which the profiles
    // are removed.
    std::sort(premier.Idents.begin(), premier.Idents.end());
    EXPECT_EQ(premier.Idents, (std::vector<uint32_t>{7, 9, 11}));
    EXPECT_EQ(second.Idents.size(), 3u);
    EXPECT_EQ(premier.Autres + second.Autres, 0);

    // The module's end empties the table with notification, then forgets the subscribers.
    AjouterProfil(12, "Vie scolaire", "VS");
    // Must run while premier and second still exist, since the subscriptions point to them and the
    // end of the module notifies. The fixture's own cleanup comes after they are gone.
    FinaliserBaseUtilisateurs();
    EXPECT_EQ(premier.Idents.back(), 12u);
    InitialiserBaseUtilisateurs();
    AjouterProfil(13, "Direction", "DIR");
    ASSERT_TRUE(XiPremier(TableProfils(), 0));
    ASSERT_TRUE(SupprimerProfil(false));
    // Still 12 after the deletion of 13: restarting the module does not bring the old
    // subscriptions back.
    EXPECT_EQ(premier.Idents.back(), 12u);
}

} // namespace
