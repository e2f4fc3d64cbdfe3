/*
 * Tests the reading, restoring and writing of zip archives, with the emphasis on what is left on
 * disk after a refusal or a failure. Input archives are written with libzip by EcrireArchive, and
 * ModifierPremierMembre then falsifies header fields where a damaged one is needed. TLecteurZip is
 * driven directly, Ouvrir before Membres and Lire, while RestaurerBaseArchivee and
 * EcrireArchiveZip are judged by their returned state and by the folder's contents.
 * PanneFichierGuard makes a chosen file operation fail for as long as the guard is in scope.
 */
#include "platform/ArchiveZip.h"
#include "platform/EcritureSure.h"
#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <zip.h>

#include <string>
#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

namespace vok::test {
namespace {

namespace fs = std::filesystem;
using Membres = std::vector<std::pair<std::string, std::string>>;

// An archive written by the library itself, deflated, members in the order given.
void EcrireArchive(const fs::path& chemin, const Membres& membres)
{
    int code = 0;
    // ZIP_TRUNCATE drops the members of an existing file, so a test can write the same path
    // several times, as the loop over a.zip does.
    zip_t* z = zip_open(chemin.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(z, nullptr);
    for (const auto& [nom, octets] : membres) {
        // A name ending in a slash becomes a folder entry, and the bytes paired with it are
        // ignored.
        if (!nom.empty() && nom.back() == '/') {
            ASSERT_GE(zip_dir_add(z, nom.c_str(), ZIP_FL_ENC_UTF_8), 0);
            continue;
        }
        // The last argument 0 leaves the buffer with the caller. libzip reads it only in
        // zip_close, so the strings in membres must live until then; iterating by reference rather
        // than over copies ensures it.
        zip_source_t* s = zip_source_buffer(z, octets.data(), octets.size(), 0);
        ASSERT_NE(s, nullptr);
        ASSERT_GE(zip_file_add(z, nom.c_str(), s, ZIP_FL_ENC_UTF_8), 0) << nom;
    }
    // The file is written here, so a compression or disk error shows up in this result and not in
    // the calls above.
    ASSERT_EQ(zip_close(z), 0);
}

// Overwrites four bytes in place, lowest byte first as zip stores numbers: 0x12345678 becomes 78
// 56 34 12. The string must already reach at + 4.
void PoserU32(std::string& s, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s[at + size_t(i)] = char((v >> (8 * i)) & 0xFF);
}

// The first member's fields as stored: the local header (offset 0) holds its checksum at 14 and its
// inflated size at 22; the central header (signature 50 4B 01 02) at 16 and 24.
void ModifierPremierMembre(const fs::path& chemin, size_t champLocal, uint32_t valeur)
{
    std::string octets = LireFichier(chemin);
    // The first match is taken as the first member's central header, which holds as long as no
    // compressed data before it contains these four bytes.
    const size_t central = octets.find(std::string("PK\x01\x02", 4));
    ASSERT_NE(central, std::string::npos);
    PoserU32(octets, champLocal, valeur);
    // The central header has one more two-byte field before these, hence + 2: 14 becomes 16 and 22
    // becomes 24. Both copies get the same value, so comparing the two headers does not reveal the
    // change.
    PoserU32(octets, central + champLocal + 2, valeur);
    EcrireFichier(chemin, octets);
}

// Lists folders as well as files, relative to the given folder. Directory iteration has no fixed
// order, hence the sort; it goes by bytes, so College.ZIP comes before College.cfg.
std::vector<std::string> Fichiers(const fs::path& dossier)
{
    std::vector<std::string> noms;
    for (const auto& e : fs::recursive_directory_iterator(dossier))
        noms.push_back(fs::relative(e.path(), dossier).string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

TEST(ArchiveZip, MemberNamesStayInsideTheFolder)
{
    const fs::path d = "/srv/tests";
    struct Cas {
        const char* Nom;
        const char* Attendu; // nullptr: refused
    };
    // Refusal is wider than escaping the folder: "./a" and "a//b" would stay inside and are still
    // refused, and so is a backslash, although it is an ordinary character in a Linux file name. A
    // folder name loses its final slash.
    const Cas cas[] = {
        {"College.VOK", "/srv/tests/College.VOK"},
        {"docs/lisez-moi.txt", "/srv/tests/docs/lisez-moi.txt"},
        {"docs/", "/srv/tests/docs"},
        {"..", nullptr},
        {"../x", nullptr},
        {"a/../../x", nullptr},
        {"./a", nullptr},
        {"/etc/passwd", nullptr},
        {"C:/Windows/x", nullptr},
        {"a\\..\\..\\x", nullptr},
        {"a//b", nullptr},
        {"", nullptr},
    };
    for (const Cas& c : cas) {
        const auto chemin = CheminMembreDansDossier(d, c.Nom);
        if (c.Attendu == nullptr)
            EXPECT_FALSE(chemin.has_value()) << c.Nom;
        else
            EXPECT_EQ(chemin.value_or(""), fs::path(c.Attendu)) << c.Nom;
    }
    // The explicit length keeps the zero byte in the name; taken as a C string it would be tested
    // as plain "a".
    EXPECT_FALSE(CheminMembreDansDossier(d, std::string_view("a\0b", 3)).has_value());
}

TEST(ArchiveZip, ACompactedBaseIsRestoredUnderTheChosenNames)
{
    DossierTemporaire source{"vok-zip-src"}, cible{"vok-zip-dst"};
    EcrireArchive(source / "College.ZIP", {{"College.VOK", std::string(5000, 'b')},
                                           {"College.CFG", "reglages"},
                                           {"College.Imp", "imports"},
                                           {"docs/", ""},
                                           {"docs/lisez-moi.txt", "texte"}});
    TLecteurZip lecteur;
    ASSERT_EQ(lecteur.Ouvrir(source / "College.ZIP"), EtatArchive::Lue);
    // The folder entry "docs/" counts as a member, so indices follow the order of writing with
    // folders included.
    ASSERT_EQ(lecteur.Membres().size(), 5u);
    EXPECT_EQ(lecteur.Membres()[0].Nom, "College.VOK");
    EXPECT_EQ(lecteur.Membres()[0].Taille, 5000u);
    EXPECT_TRUE(lecteur.Membres()[3].Dossier);
    // "reglages" is exactly 8 bytes long: a member as large as the bound is accepted.
    EXPECT_EQ(lecteur.Lire(1, 8).value_or(""), "reglages");

    // The companions land where the caller names them, by their extension in upper case.
    const auto compagnon = [&cible](const std::string& e) -> std::optional<fs::path> {
        if (e == ".CFG" || e == ".IMP")
            return cible / ("Copie" + e);
        return std::nullopt;
    };
    ASSERT_EQ(RestaurerBaseArchivee(source / "College.ZIP", cible / "Copie.VOK", compagnon, 1 << 20), EtatArchive::Lue);
    EXPECT_EQ(Fichiers(cible.Chemin()),
              (std::vector<std::string>{"Copie.CFG", "Copie.IMP", "Copie.VOK", "docs", "docs/lisez-moi.txt"}));
    EXPECT_EQ(LireFichier(cible / "Copie.VOK"), std::string(5000, 'b'));
    EXPECT_EQ(LireFichier(cible / "Copie.IMP"), "imports");
    EXPECT_EQ(LireFichier(cible / "docs/lisez-moi.txt"), "texte");
}

TEST(ArchiveZip, ANameLeavingTheFolderWritesNothing)
{
    DossierTemporaire source{"vok-zip-src"}, parent{"vok-zip-dst"};
    // The target is a subfolder of the temporary one, so a file escaping through ".." would land
    // in the parent, where the listing below sees it.
    const fs::path cible = parent / "tests";
    fs::create_directories(cible);
    for (const char* nom : {"../evade.txt", "sous/../../evade.txt", "/tmp/evade.txt"}) {
        SCOPED_TRACE(nom);
        // The valid base comes first, so a restoration that wrote members before checking all the
        // names would leave Copie.VOK behind.
        EcrireArchive(source / "a.zip", {{"College.VOK", "base"}, {nom, "dehors"}});
        EXPECT_EQ(RestaurerBaseArchivee(source / "a.zip", cible / "Copie.VOK", {}, 1 << 20), EtatArchive::NomRefuse);
        // Only the empty target folder itself may be listed.
        EXPECT_EQ(Fichiers(parent.Chemin()), std::vector<std::string>{"tests"});
    }
    // An archive without a base restores nothing either.
    EcrireArchive(source / "b.zip", {{"notes.txt", "x"}});
    EXPECT_EQ(RestaurerBaseArchivee(source / "b.zip", cible / "Copie.VOK", {}, 1 << 20), EtatArchive::Illisible);
    EXPECT_TRUE(fs::is_empty(cible));
}

TEST(ArchiveZip, SizesAndDamageAreCheckedBeforeAnythingIsKept)
{
    DossierTemporaire d{"vok-zip"};
    const std::string mille(1000, 'z');
    // Absent, not an archive, too many members.
    TLecteurZip lecteur;
    EXPECT_EQ(lecteur.Ouvrir(d / "absent.zip"), EtatArchive::Absente);
    EcrireFichier(d / "faux.zip", "ceci n'est pas une archive");
    EXPECT_EQ(lecteur.Ouvrir(d / "faux.zip"), EtatArchive::Illisible);
    EcrireArchive(d / "trois.zip", {{"a", "1"}, {"b", "2"}, {"c", "3"}});
    // Three members against a limit of 2. The refused archive leaves no members in the reader,
    // which is reused from one archive to the next.
    EXPECT_EQ(lecteur.Ouvrir(d / "trois.zip", 2), EtatArchive::TropGrande);
    EXPECT_TRUE(lecteur.Membres().empty());

    // A member above the bound is refused on its announced size.
    EcrireArchive(d / "mille.zip", {{"College.VOK", mille}});
    ASSERT_EQ(lecteur.Ouvrir(d / "mille.zip"), EtatArchive::Lue);
    EtatArchive etat = EtatArchive::Lue;
    // 1000 bytes fail against 999 and pass against 1000 just below, so the bound is inclusive and
    // a refused read leaves the reader usable.
    EXPECT_FALSE(lecteur.Lire(0, 999, &etat).has_value());
    EXPECT_EQ(etat, EtatArchive::TropGrande);
    EXPECT_EQ(lecteur.Lire(0, 1000, &etat).value_or(""), mille);
    // The same bound applies to a restoration, and the base is not created.
    EXPECT_EQ(RestaurerBaseArchivee(d / "mille.zip", d / "petit" / "x.VOK", {}, 999), EtatArchive::TropGrande);
    EXPECT_FALSE(fs::exists(d / "petit" / "x.VOK"));

    // A member announcing 10 bytes that inflates to 1000 is refused, as is a wrong checksum.
    EcrireArchive(d / "ment.zip", {{"College.VOK", mille}});
    // Offset 22 is the inflated size, falsified to 10; offset 14, used for crc.zip, is the
    // checksum.
    ModifierPremierMembre(d / "ment.zip", 22, 10);
    EcrireArchive(d / "crc.zip", {{"College.VOK", mille}});
    ModifierPremierMembre(d / "crc.zip", 14, 0x12345678);
    for (const char* nom : {"ment.zip", "crc.zip"}) {
        SCOPED_TRACE(nom);
        TLecteurZip l;
        // The damage may be noticed on opening or only on reading; both are accepted, but if the
        // archive opens, the read has to fail.
        if (l.Ouvrir(d / nom) == EtatArchive::Lue) {
            // The bound of 1 << 20 is far above 1000 bytes, so the failure comes from the damage
            // and the state is Illisible, not TropGrande.
            EXPECT_FALSE(l.Lire(0, 1 << 20, &etat).has_value());
            EXPECT_EQ(etat, EtatArchive::Illisible);
        }
        EXPECT_NE(RestaurerBaseArchivee(d / nom, d / "sortie" / "x.VOK", {}, 1 << 20), EtatArchive::Lue);
        EXPECT_FALSE(fs::exists(d / "sortie" / "x.VOK"));
    }
}

TEST(ArchiveZip, ABaseAndItsSettingsAreWrittenIntoOneArchive)
{
    DossierTemporaire d{"vok-zip-ecr"};
    // Every byte value, so that a text-mode or a truncating write shows.
    std::string base;
    // 7 is odd, so i * 7 passes through all 256 values in each block of 256 bytes, and i / 256
    // shifts each block by one: byte 0 is 0, byte 256 is 1. A lost or repeated block would
    // therefore change the content.
    for (int i = 0; i < 70000; ++i)
        base += char((i * 7 + i / 256) & 0xFF);
    EcrireFichier(d / "College.VOK", base);
    EcrireFichier(d / "College.cfg", "reglages");
    std::string enCause = "rien";
    std::vector<int32_t> progression;
    ASSERT_EQ(EcrireArchiveZip(d / "College.ZIP",
                               {{"College.VOK", d / "College.VOK"}, {"College.cfg", d / "College.cfg"}}, 1 << 20, &enCause,
                               [&progression](int32_t p) { progression.push_back(p); }),
              EtatArchive::Lue);
    ASSERT_FALSE(progression.empty());
    // Equal neighbours are allowed; progress must not go back, and it has to end at 100.
    EXPECT_TRUE(std::is_sorted(progression.begin(), progression.end()));
    EXPECT_EQ(progression.back(), 100);
    // A zip file: local header signature first, end of central directory last.
    const std::string octets = LireFichier(d / "College.ZIP");
    // 22 bytes is the size of the end record when the archive has no comment. The check also keeps
    // the subtraction below from wrapping around.
    ASSERT_GE(octets.size(), 22u);
    EXPECT_EQ(octets.substr(0, 4), std::string("PK\x03\x04", 4));
    EXPECT_EQ(octets.substr(octets.size() - 22, 4), std::string("PK\x05\x06", 4));
    TLecteurZip lecteur;
    ASSERT_EQ(lecteur.Ouvrir(d / "College.ZIP"), EtatArchive::Lue);
    ASSERT_EQ(lecteur.Membres().size(), 2u);
    EXPECT_EQ(lecteur.Membres()[0].Nom, "College.VOK");
    EXPECT_EQ(lecteur.Membres()[1].Nom, "College.cfg");
    EXPECT_EQ(lecteur.Lire(0, 1 << 20).value_or(""), base);
    EXPECT_EQ(lecteur.Lire(1, 1 << 20).value_or(""), "reglages");
    // Deflated: far smaller than what it holds.
    EXPECT_LT(octets.size(), base.size() / 2);
    // The exact listing also shows that no temporary file stays beside the archive.
    EXPECT_EQ(Fichiers(d.Chemin()), (std::vector<std::string>{"College.VOK", "College.ZIP", "College.cfg"}));
}

TEST(ArchiveZip, AFailedWritingKeepsTheOldArchive)
{
    DossierTemporaire d{"vok-zip-ecr"};
    EcrireFichier(d / "College.VOK", "base");
    // Not a real zip: the old file only has to be recognisable, byte for byte, at the end of the
    // test.
    EcrireFichier(d / "College.ZIP", "ancienne archive");
    std::string enCause;
    // A source that is missing, or larger than the bound: nothing written, the source named.
    EXPECT_EQ(EcrireArchiveZip(d / "College.ZIP", {{"x.VOK", d / "absent.VOK"}}, 1 << 20, &enCause),
              EtatArchive::SourceIllisible);
    EXPECT_EQ(enCause, (d / "absent.VOK").string());
    // "base" has 4 bytes, one more than the bound of 3.
    EXPECT_EQ(EcrireArchiveZip(d / "College.ZIP", {{"College.VOK", d / "College.VOK"}}, 3, &enCause),
              EtatArchive::TropGrande);
    // The disk failing at any step of the write.
    for (const OperationFichier op : {OperationFichier::Ouvrir, OperationFichier::Ecrire, OperationFichier::Synchroniser,
                                      OperationFichier::Renommer}) {
        SCOPED_TRACE(int(op));
        // The 1 selects the first operation of that kind. The guard lives for one turn of the
        // loop, so each step fails on its own.
        PanneFichierGuard panne({op, 1, 28});
        EXPECT_EQ(EcrireArchiveZip(d / "College.ZIP", {{"College.VOK", d / "College.VOK"}}, 1 << 20, &enCause),
                  EtatArchive::EcritureImpossible);
        // Proves that the write really went through this operation; otherwise the refusal could
        // have another cause.
        EXPECT_TRUE(panne.Declenchee());
    }
    EXPECT_EQ(LireFichier(d / "College.ZIP"), "ancienne archive");
    // No partly written file remains, whichever step failed.
    EXPECT_EQ(Fichiers(d.Chemin()), (std::vector<std::string>{"College.VOK", "College.ZIP"}));
}

TEST(ArchiveZip, AFailedRestorationLeavesNothingHalfWritten)
{
    DossierTemporaire source{"vok-zip-src"}, cible{"vok-zip-dst"};
    const std::string mille(1000, 'z');
    std::string enCause;
    // A member "..\x" (a backslash) is refused and named.
    EcrireArchive(source / "oblique.zip", {{"College.VOK", "base"}, {"..\\x", "dehors"}});
    EXPECT_EQ(RestaurerBaseArchivee(source / "oblique.zip", cible / "Copie.VOK", {}, 1 << 20, &enCause),
              EtatArchive::NomRefuse);
    // The culprit is given by its name as stored in the archive, not by a path on disk.
    EXPECT_EQ(enCause, "..\\x");
    EXPECT_TRUE(fs::is_empty(cible.Chemin()));

    // A truncated archive, and one whose second member is damaged: the first member is not written either.
    EcrireArchive(source / "entiere.zip", {{"College.VOK", mille}, {"College.CFG", "reglages"}});
    const std::string entiere = LireFichier(source / "entiere.zip");
    // A zip's directory and end record sit at its end, so keeping the first half loses them.
    EcrireFichier(source / "tronquee.zip", entiere.substr(0, entiere.size() / 2));
    EXPECT_NE(RestaurerBaseArchivee(source / "tronquee.zip", cible / "Copie.VOK", {}, 1 << 20), EtatArchive::Lue);
    EXPECT_TRUE(fs::is_empty(cible.Chemin()));
    // ModifierPremierMembre reaches only the first member, so docs/a.txt is the damaged one here
    // and the base after it is intact. Neither is written: the contents are checked before the
    // first file is created.
    EcrireArchive(source / "deux.zip", {{"docs/a.txt", "a"}, {"College.VOK", mille}});
    ModifierPremierMembre(source / "deux.zip", 14, 0x12345678);
    EXPECT_EQ(RestaurerBaseArchivee(source / "deux.zip", cible / "Copie.VOK", {}, 1 << 20, &enCause), EtatArchive::Illisible);
    EXPECT_EQ(enCause, "docs/a.txt");
    EXPECT_TRUE(fs::is_empty(cible.Chemin()));

    // The disk failing on the second file: the first one, and the folder made for it, are taken back.
    EcrireArchive(source / "trois.zip", {{"docs/a.txt", "a"}, {"College.VOK", mille}});
    {
        // The 2 lets the first rename succeed and makes the second fail. Files go out in archive
        // order, so docs/a.txt is already in place when Copie.VOK fails, and undoing has to remove
        // both the file and docs.
        PanneFichierGuard panne({OperationFichier::Renommer, 2, 28});
        EXPECT_EQ(RestaurerBaseArchivee(source / "trois.zip", cible / "Copie.VOK", {}, 1 << 20, &enCause),
                  EtatArchive::EcritureImpossible);
        // For a failed write the culprit is the destination path, unlike a bad member, which is
        // named as in the archive.
        EXPECT_EQ(enCause, (cible / "Copie.VOK").string());
    }
    // Checked after the guard's scope, with file operations back to normal.
    EXPECT_TRUE(fs::is_empty(cible.Chemin()));

    // A folder that refuses new files (permission denied), injected so that it holds under any user.
    {
        PanneFichierGuard refus({OperationFichier::Ouvrir, 1, EACCES});
        // The state is EcritureImpossible and not Illisible: the injected failure hits the opening
        // of an output file, not the reading of the archive.
        EXPECT_EQ(RestaurerBaseArchivee(source / "entiere.zip", cible / "Copie.VOK", {}, 1 << 20), EtatArchive::EcritureImpossible);
    }
    EXPECT_TRUE(fs::is_empty(cible.Chemin()));
}

} // namespace
} // namespace vok::test
