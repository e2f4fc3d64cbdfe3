/*
 * Checks that DecompresserArchiveSconet unpacks an archive holding a single XML member and turns
 * down the others without leaving anything behind. The fixture builds real archives with
 * EcrireArchiveZip and gives the extraction a temporary folder of its own, so each test can list
 * that folder and see exactly what was created. A successful result carries the fresh folder and
 * the file in it; in the other outcomes both paths are empty and the state tells why.
 */
#include "exchange/sts/sconet/ArchiveSconet.h"

#include "platform/ArchiveZip.h"
#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace vok::test;

namespace test_archive_sconet {

// The folders found in `dossier`.
std::vector<fs::path> Dossiers(const fs::path& dossier)
{
    // Files are listed as well as folders, so a stray file also shows up. The iteration order is
    // unspecified, so compare the result only with lists of at most one entry.
    std::vector<fs::path> trouves;
    for (const auto& e : fs::directory_iterator(dossier))
        trouves.push_back(e.path());
    return trouves;
}

class ArchiveSconetTest : public ::testing::Test {
protected:
    // An archive of the members (stored name -> content), written by the program's own zip writer.
    fs::path Archive(const std::string& nom, const std::vector<std::pair<std::string, std::string>>& membres)
    {
        std::vector<TFichierAArchiver> fichiers;
        int i = 0;
        for (const auto& [stocke, contenu] : membres) {
            const fs::path source = Sources / ("membre" + std::to_string(i++));
            EcrireFichier(source, contenu);
            // The stored name is independent of the source file's name, which is what lets a test
            // store "../x.xml" while the source is simply membre0.
            fichiers.push_back({stocke, source});
        }
        const fs::path archive = Dossier.Chemin() / nom;
        // An EXPECT and not an ASSERT, because ASSERT macros need a function returning void.
        EXPECT_EQ(EcrireArchiveZip(archive, fichiers, 64u << 20), EtatArchive::Lue);
        return archive;
    }

    DossierTemporaire Dossier{"vok-archive-sconet"};
    fs::path Sources = [this] {
        fs::create_directory(Dossier.Chemin() / "sources");
        return Dossier.Chemin() / "sources";
    }();
    // Two levels deep on purpose: a member "../x.xml" written as named would land in tmp, still
    // inside the test's folder, where the test can look for it.
    fs::path Temporaires = [this] {
        fs::create_directories(Dossier.Chemin() / "tmp" / "sous");
        return Dossier.Chemin() / "tmp" / "sous";
    }();
};

} // namespace test_archive_sconet

using namespace test_archive_sconet;

// Whatever name the member is stored under, it lands as the fixed name in a fresh folder, never outside.
TEST_F(ArchiveSconetTest, TheOnlyXMLMemberLandsUnderTheFixedNameInAFreshFolder)
{
    const std::string contenu = "<?xml version=\"1.0\"?>\n<BEE_ELEVES/>\n";
    for (const std::string nom : {"ElevesSansAdresses.xml", "../x.xml", "/abs.xml", "C:\\x.xml", "dossier/ELEVES.XML"}) {
        SCOPED_TRACE(nom);
        const fs::path archive = Archive("eleves.zip", {{nom, contenu}});
        std::vector<int32_t> etapes;
        const TArchiveSconet r =
            DecompresserArchiveSconet(archive, [&](int32_t p) { etapes.push_back(p); }, Temporaires);
        ASSERT_EQ(r.Etat, EtatArchiveSconet::Decompressee);
        EXPECT_EQ(r.Dossier.parent_path(), Temporaires);
        EXPECT_EQ(r.Fichier, r.Dossier / "sconet.xml");
        EXPECT_EQ(LireFichier(r.Fichier), contenu);
        EXPECT_EQ(Dossiers(r.Dossier), std::vector<fs::path>{r.Fichier});
        // Progress is reported as exactly two steps, 0 at the start and 100 at the end.
        EXPECT_EQ(etapes, (std::vector<int32_t>{0, 100}));
        EXPECT_EQ((fs::status(r.Dossier).permissions() & (fs::perms::group_all | fs::perms::others_all)), fs::perms::none);
        // Nothing beside the fresh folder, nor above it.
        EXPECT_EQ(Dossiers(Temporaires), std::vector<fs::path>{r.Dossier});
        EXPECT_FALSE(fs::exists(Temporaires.parent_path() / "x.xml"));
        EXPECT_FALSE(fs::exists("/abs.xml"));
        // Emptied for the next name, as each turn expects its own folder to be the only entry in
        // Temporaires.
        fs::remove_all(r.Dossier);
    }
}

TEST_F(ArchiveSconetTest, OtherArchivesAreIgnoredOrRefusedAndLeaveNoFolder)
{
    EcrireFichier(Dossier.Chemin() / "corrompue.zip", "PK\x03\x04 pas une archive");
    struct Cas {
        const char* Nom;
        fs::path Archive;
        EtatArchiveSconet Etat;
    };
    // The archives are all built here, before the first extraction. A missing archive gives the
    // same state as a damaged one, while a readable archive of the wrong shape is merely ignored.
    const std::vector<Cas> cas = {
        {"two members", Archive("deux.zip", {{"a.xml", "<A/>"}, {"b.xml", "<B/>"}}), EtatArchiveSconet::Ignoree},
        {"one non-XML member", Archive("texte.zip", {{"eleves.txt", "<A/>"}}), EtatArchiveSconet::Ignoree},
        {"not a zip", Dossier.Chemin() / "corrompue.zip", EtatArchiveSconet::Corrompue},
        {"missing", Dossier.Chemin() / "absente.zip", EtatArchiveSconet::Corrompue},
        // 4 MB of one byte deflate to a few kB: far over 200 to 1.
        {"over the ratio", Archive("bombe.zip", {{"eleves.xml", std::string(4u << 20, 'A')}}),
         EtatArchiveSconet::TropVolumineuse},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The empty callback shows that progress reporting is optional.
        const TArchiveSconet r = DecompresserArchiveSconet(c.Archive, {}, Temporaires);
        EXPECT_EQ(r.Etat, c.Etat);
        EXPECT_TRUE(r.Dossier.empty());
        EXPECT_TRUE(r.Fichier.empty());
        EXPECT_TRUE(Dossiers(Temporaires).empty());
    }
    // The archive's name appears only in the message for an oversized member; an ignored archive
    // has no message.
    EXPECT_EQ(MessageArchiveSconet(EtatArchiveSconet::Corrompue, "« a.zip »"), "Fichier zip corrompu.");
    EXPECT_EQ(MessageArchiveSconet(EtatArchiveSconet::TropVolumineuse, "« a.zip »"),
              "L'archive « a.zip » contient un fichier trop volumineux.");
    EXPECT_EQ(MessageArchiveSconet(EtatArchiveSconet::Ignoree, "« a.zip »"), "");
}

// A member near the ratio, but within it, is taken.
TEST_F(ArchiveSconetTest, AMemberWithinTheRatioIsTaken)
{
    std::string texte;
    // The multiplier scatters the identifiers (0, 7919, 15838, then 2944 at i = 13), so the text
    // compresses far less than a run of one byte. The loop ends at the first line that brings the
    // text to 200000 bytes or more.
    for (int i = 0; texte.size() < 200000; ++i)
        texte += "<ELEVE ELEVE_ID=\"" + std::to_string(i * 7919 % 100003) + "\"/>\n";
    const fs::path archive = Archive("eleves.zip", {{"eleves.xml", texte}});
    // With a ratio of 200 this holds for an archive under about 1.34 million bytes.
    ASSERT_LT(fs::file_size(archive) * RapportMaxMembreSconet, 256ull << 20);
    const TArchiveSconet r = DecompresserArchiveSconet(archive, {}, Temporaires);
    ASSERT_EQ(r.Etat, EtatArchiveSconet::Decompressee);
    EXPECT_EQ(LireFichier(r.Fichier), texte);
}
