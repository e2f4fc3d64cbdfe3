/*
 * Checks the file layer from end to end: the objects describing open files and their events,
 * size-prefixed stream blocks, paths and folders, drive states, the registry component and
 * recursive deletion. Tests that touch the disk use a fixture with a temporary folder of their
 * own, while the others work in memory. Failures are reported in several ways, by a boolean, a
 * code, a message or an error object the caller must free, and the tests check which one each call
 * uses.
 */
#include "framework/base/DateUtils.h"
#include "framework/base/Erreur.h"
#include "framework/files/Disque.h"
#include "framework/files/QxDirectory.h"
#include "framework/files/QxFile.h"
#include "framework/files/QxPath.h"
#include "framework/files/QxStream.h"
#include "framework/files/VCLRegis.h"
#include "framework/files/VclXFile.h"
#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class DansUnDossier : public ::testing::Test {
protected:
    vok::test::DossierTemporaire dossier{"vok-fichiers"};
    // Members are initialised in the order they are declared, so this reference must stay after
    // the folder object it points into.
    const fs::path& Dossier = dossier.Chemin();
    std::string Chemin(const std::string& nom) const { return dossier.Fichier(nom); }
};

TEST(Fichier, FolderKeepsTheRootAndDropsOneSeparator)
{
    TFichier f;
    int noms = 0;
    f.OnNomFichier = [&](TObject*) { ++noms; };
    // Only one trailing separator is removed, so "/Bases//" keeps one, and "/" is left alone
    // because stripping it would leave no folder at all.
    struct Cas {
        const char *donne, *garde;
    } cas[] = {{"/", "/"}, {"/Bases/", "/Bases"}, {"/Bases//", "/Bases/"}, {"", ""}, {"/Bases", "/Bases"}};
    for (const Cas& c : cas) {
        f.SetRepertoire(c.donne);
        EXPECT_EQ(f.Repertoire(), c.garde) << c.donne;
    }
    EXPECT_EQ(noms, 5); // every case changed the stored folder
}

TEST(Fichier, UnloadingAModifiedFileFiresLoadThenModified)
{
    TFichier f;
    std::string ordre;
    f.OnCharge = [&](TObject* s) { ordre += s == &f ? "C" : "?"; };
    f.OnModifie = [&](TObject*) { ordre += "M"; };
    f.SetCharge(true);
    f.SetModifie(true);
    f.SetModifie(true); // same value: no event
    // Unloading also clears the modified mark, so one call fires both events, load first. That
    // gives the second "CM"; the repeated SetModifie adds nothing.
    f.SetCharge(false);
    EXPECT_EQ(ordre, "CMCM");
    EXPECT_FALSE(f.Modifie());
}

TEST(MultiFichier, CurrentNumberFollowsRemovals)
{
    TMultiFichier m;
    std::vector<uint32_t> ajoutes, enleves;
    m.SurAjouterBase = [&](uint32_t n) { ajoutes.push_back(n); };
    m.SurEnleverBase = [&](uint32_t n) { enleves.push_back(n); };
    // -1 means there is no current file; the first one added becomes current with number 0.
    EXPECT_EQ(m.IndiceFichierCourant(), -1);
    EXPECT_EQ(m.Enlever(0), TMultiFichier::EnleverAucunFichier);
    EXPECT_EQ(EnleverBase(nullptr, 0), TMultiFichier::EnleverSansComposant);
    for (int i = 0; i < 3; ++i)
        m.Ajouter();
    EXPECT_EQ(ajoutes, (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(m.IndiceFichierCourant(), 0);
    m.SetIndiceFichierCourant(2);
    m.EcrireActive(1, true);
    // Activating the same base twice must count once, so the counter follows changes of state and
    // not calls.
    m.EcrireActive(1, true);
    EXPECT_EQ(m.NombreActifs(), 1);
    EXPECT_EQ(m.Enlever(3), TMultiFichier::EnleverNumeroInvalide);

    int charges = 0;
    m.SetSurChargement([&](TObject*) { ++charges; }); // reaches the files already held
    m.EcrireCharge(1, true);
    EXPECT_EQ(m.Enlever(0), TMultiFichier::EnleverOk);
    // Removing number 0 shifts the others down: the current number goes from 2 to 1 and still
    // designates the same file.
    EXPECT_EQ(m.IndiceFichierCourant(), 1);
    EXPECT_TRUE(m.LireCharge(0)); // the former base 1
    EXPECT_EQ(m.Enlever(1), TMultiFichier::EnleverOk); // the current one: the number stays
    EXPECT_EQ(m.IndiceFichierCourant(), 1);
    EXPECT_EQ(m.Nombre(), 1);
    EXPECT_EQ(enleves, (std::vector<uint32_t>{0, 1}));
    // This is the former base 1, both loaded and active. Removing it unloads it, which fires the
    // second load event, and brings the active count to zero.
    EXPECT_EQ(m.Enlever(0), TMultiFichier::EnleverOk);
    EXPECT_EQ(charges, 2); // loaded, then unloaded on removal
    EXPECT_EQ(m.NombreActifs(), 0);
    EXPECT_EQ(m.LireNomFichier(7), "");
    m.EcrireNomFichier(7, "x"); // ignored
}

TEST(QxStream, BlocksAreSizePrefixedAndReadersStayInStep)
{
    TMemoryStream flux;
    const uint8_t dix[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(TQxStream::EcrireBloc(flux, dix, 10));
    ASSERT_TRUE(TQxStream::EcrireBloc(flux, "fin", 3));
    const std::vector<uint8_t> entete = {10, 0, 0, 0, 1, 2};
    EXPECT_TRUE(std::equal(entete.begin(), entete.end(), flux.Octets().begin()));
    // A block of ten bytes takes 4 + 10 = 14, and "fin" takes 4 + 3 = 7, so 63 in all.
    EXPECT_EQ(flux.Size(), 4 * 14 + 7);

    flux.SetPosition(0);
    uint8_t t[16] = {};
    EXPECT_TRUE(TQxStream::LireBloc(flux, t, 10));
    // The buffer is cleared so that the zero in t[4] proves the short read wrote nothing after its
    // four bytes.
    std::fill(std::begin(t), std::end(t), 0);
    // False means that the size asked for is not the size stored, even though bytes were
    // delivered. The rest of the block is skipped so that the next read starts on a size and not
    // in the middle of data.
    EXPECT_FALSE(TQxStream::LireBloc(flux, t, 4)); // fills 4, skips 6
    EXPECT_EQ(t[3], 4);
    EXPECT_EQ(t[4], 0);
    EXPECT_FALSE(TQxStream::LireBloc(flux, t, 16)); // fills 10
    EXPECT_EQ(t[9], 10);
    EXPECT_TRUE(TQxStream::LireBloc(flux, t, 10));
    char fin[3];
    EXPECT_TRUE(TQxStream::LireBloc(flux, fin, 3));
    EXPECT_EQ(std::string(fin, 3), "fin");
    EXPECT_FALSE(TQxStream::LireBloc(flux, t, 1)); // nothing left

    // A crafted count past the end neither reads nor seeks beyond the stream.
    TMemoryStream faux(std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0x7F, 1, 2});
    EXPECT_FALSE(TQxStream::LireBloc(faux, t, 1));
    EXPECT_EQ(faux.Position(), 6); // at the end, not past it
    EXPECT_FALSE(TQxStream::LireBloc(faux, t, 4));
}

TEST_F(DansUnDossier, PathsFilesAndFolders)
{
    ASSERT_TRUE(TDirectory::Creer(Chemin("a/b/c")));
    EXPECT_TRUE(TDirectory::Existe(Chemin("a/b")));
    std::ofstream(Chemin("a/f1")) << "x";
    std::ofstream(Chemin("a/f2")) << "y";
    fs::create_symlink(Chemin("a/b"), Chemin("a/lien"));
    auto noms = TDirectory::ListerFichiers(Chemin("a"));
    // The order in which a folder is listed is not fixed by the system, so the names are sorted
    // before comparing.
    std::sort(noms.begin(), noms.end());
    // The link is listed among the files although it points to a folder, while the real subfolder
    // "b" is left out.
    EXPECT_EQ(noms, (std::vector<std::string>{"f1", "f2", "lien"}));
    EXPECT_EQ(TDirectory::NombreFichiers(Chemin("absent")), 0);

    EXPECT_TRUE(TFile::Existe(Chemin("a/f1")));
    EXPECT_FALSE(TFile::Existe(Chemin("a/b")));
    EXPECT_TRUE(TPath::Existe(Chemin("a/b")));
    // TFile acts on files only: a folder is neither seen by Existe nor removed by Supprimer,
    // whereas TPath::Existe accepts both.
    EXPECT_FALSE(TFile::Supprimer(Chemin("a/b")));
    EXPECT_TRUE(TFile::Supprimer(Chemin("a/lien")));
    EXPECT_TRUE(TDirectory::Existe(Chemin("a/b"))); // the link went, not its target
    EXPECT_TRUE(TFile::Supprimer(Chemin("a/f2")));
    EXPECT_FALSE(TFile::Supprimer(Chemin("a/f2")));

    double date = TFile::DateModification(Chemin("a/f1"));
    EXPECT_GT(date, 40000.0);
    // The date is on the same scale as Now(), so the two can be subtracted. A missing file gives
    // 0.
    EXPECT_LT(std::abs(date - Now()), 1.0);
    EXPECT_EQ(TFile::DateModification(Chemin("a/absent")), 0);

    EXPECT_EQ(TPath::AssemblerChemin(Chemin("a") + "/", "f1"), Chemin("a/f1"));
    // The ".." is resolved in the result, and an empty folder below stands for the current one.
    EXPECT_EQ(TPath::AssemblerChemin(Chemin("a/b"), "../f1"), Chemin("a/f1"));
    std::string courant = fs::current_path().string();
    EXPECT_EQ(TPath::AssemblerChemin("", "nom.vok"), courant + "/nom.vok");
    EXPECT_EQ(TFile::CheminComplet("nom.vok"), courant + "/nom.vok");
    // A name that already has a folder part is returned as it is, even when that part is relative.
    EXPECT_EQ(TFile::CheminComplet("x/nom.vok"), "x/nom.vok");
}

TEST_F(DansUnDossier, DriveStates)
{
    std::string message;
    EXPECT_TRUE(DisqueDisponible(Dossier.string(), &message, true)); // an empty folder answers
    EXPECT_EQ(message, "");
    // With true as last argument the path itself is examined; without it, the drive that holds the
    // path is.
    EXPECT_EQ(EtatDisque(Chemin("absent"), &message, true), edCheminIntrouvable);
    EXPECT_NE(message.find(Chemin("absent") + "/)"), std::string::npos) << message;
    EXPECT_FALSE(DisqueDisponible(Chemin("absent"), nullptr, true));
    // The drive of a path that does not exist is its mount point, which answers.
    EXPECT_TRUE(DisqueDisponible(Chemin("absent/base.vok")));
    EXPECT_EQ(LecteurDuChemin("/"), "/");

    // A full disk still counts as available, unlike the other failures in the table. A code with
    // no state of its own, such as EACCES, falls into edAutreErreur.
    struct Cas {
        int erreur;
        TEtatDisque etat;
        bool disponible;
    } cas[] = {{0, edDisponible, true},           {ENOENT, edCheminIntrouvable, false},
               {ENOMEDIUM, edSansSupport, false}, {ENOSPC, edDisquePlein, true},
               {EIO, edDisqueCorrompu, false},    {EHOSTUNREACH, edReseauInjoignable, false},
               {EACCES, edAutreErreur, false}};
    for (const Cas& c : cas)
        EXPECT_EQ(EtatDeErreur(c.erreur), c.etat) << c.erreur;
    EXPECT_FALSE(TexteEtatDisque()[0].empty());
    EXPECT_TRUE(TexteEtatDisque()[3].empty());
}

TEST_F(DansUnDossier, RegistryComponentWritesUserValues)
{
    // The user values are sent to a file in the temporary folder, so the test does not write into
    // the real ones of the account running it.
    RegistryStore::SetUserFile(Dossier / "registre.ini");
    VCLRegis::TRegistre r;
    r.EcrireValeurUtilisateur("Software\\Tarvesk\\VOK\\13.0\\Session", "Version executable", "13.0.5.7");
    EXPECT_FALSE(r.Erreur());
    EXPECT_EQ(RegistryStore::User().ReadString("Software\\Tarvesk\\VOK\\13.0\\Session", "Version executable"),
              "13.0.5.7");
    // Writing under LocalMachine is refused: the component does not throw but raises its error
    // flag and keeps a message naming the path.
    r.EcrireValeur(RegistryRoot::LocalMachine, "Software\\X", "v", "n");
    EXPECT_TRUE(r.Erreur());
    EXPECT_EQ(r.DernierMessage(), "CreateKey failed for path \"Software\\X\"");
    r.EcrireValeurUtilisateur("Software\\X", "n", "v");
    EXPECT_FALSE(r.Erreur()); // each call starts clean
    // The user file is shared by the whole process and would outlive this test, so the redirection
    // to the temporary folder is dropped here.
    RegistryStore::SetUserFile({});
}

} // namespace

namespace {

TEST_F(DansUnDossier, DeletingAFolderNeverFollowsLinks)
{
    ASSERT_TRUE(TDirectory::Creer(Chemin("garder/sous")));
    std::ofstream(Chemin("garder/sous/precieux")) << "x";
    ASSERT_TRUE(TDirectory::Creer(Chemin("jeter/a/b")));
    std::ofstream(Chemin("jeter/a/b/f")) << "x";
    std::ofstream(Chemin("jeter/g")) << "x";
    // Two links lead to the folder to keep, one inside the tree being deleted and one that will
    // itself be given as the folder to delete. The first must be removed as a plain entry.
    fs::create_directory_symlink(Chemin("garder"), Chemin("jeter/lien"));
    fs::create_directory_symlink(Chemin("garder"), Chemin("lien"));

    std::unique_ptr<TErreur> erreur(TDirectory::Supprimer(Chemin("jeter"), true));
    EXPECT_EQ(erreur, nullptr);
    EXPECT_FALSE(TPath::Existe(Chemin("jeter")));
    // A link given in place of the folder is refused, and its target left whole.
    erreur.reset(TDirectory::Supprimer(Chemin("lien"), true));
    ASSERT_NE(erreur, nullptr);
    EXPECT_TRUE(TFile::Existe(Chemin("garder/sous/precieux")));

    erreur.reset(TDirectory::Supprimer(Chemin("absent"), false));
    ASSERT_NE(erreur, nullptr);
    EXPECT_EQ(erreur->Message.rfind("Impossible de supprimer le dossier \"" + Chemin("absent") + "\" : ", 0), 0u)
        << erreur->Message;
}

TEST_F(DansUnDossier, AFileThatCannotGoReportsWithTheFolderErrorUnderIt)
{
    // Root may delete the file whatever the folder's rights, so the failure expected below would
    // not happen.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    ASSERT_TRUE(TDirectory::Creer(Chemin("d/verrou")));
    std::ofstream(Chemin("d/verrou/f")) << "x";
    // Without the write right on "verrou" its entries can be listed but not removed, so deletion
    // fails on the file and not on the listing.
    fs::permissions(Chemin("d/verrou"), fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    std::unique_ptr<TErreur> erreur(TDirectory::Supprimer(Chemin("d"), true));
    // The rights are restored before the checks, since a failed assertion leaves the test at once
    // and the temporary folder could then not be cleaned up.
    fs::permissions(Chemin("d/verrou"), fs::perms::owner_all, fs::perm_options::replace);
    ASSERT_NE(erreur, nullptr);
    // Only the start of the message is compared, up to "(ATTR=", so the value after it is left
    // open. The spaces inside the quotation marks are non-breaking ones and must match.
    EXPECT_EQ(erreur->Message.rfind("Impossible de supprimer le fichier «\u00a0" + Chemin("d/verrou") + "/f\u00a0» (ATTR=", 0),
              0u)
        << erreur->Message;
    // Both folders' failures hang under the file's.
    EXPECT_EQ(erreur->NombreFils(), 2);
}

} // namespace
