/*
 * Checks the search for base files from its text rules up to its window. The first tests call the
 * pure functions: pattern, size text, choice of mount points. The fixture then builds a small real
 * tree, with links that would make a careless walk repeat itself, and ChercherFichiers walks it
 * with callbacks that receive the finds or stop the walk. The last tests drive TRechercheFichiers
 * over the same tree through its widgets. There, a recorder of messages supplies the user's
 * answers, and must exist before the action that asks.
 */
#include "shell/FicRech.h"
#include "shell/RechercheBases.h"

#include "controls/buttons/QxSkinBouton.h"
#include "framework/files/Disque.h"
#include "shell/TableDesCommandes.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTreeWidget>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace fs = std::filesystem;
using vok::test::DossierTemporaire;
using vok::test::EcrireFichier;
using vok::test::MessagesEnregistres;

namespace {

TEST(RechercheBases, LeMotifSuitLeTexteDeLUtilisateur)
{
    // MotifDeRecherche gives two results: the pattern it returns, and its argument, which it may
    // complete in place. "base" becomes "base.Vok" in both, while "*.txt" stays as typed but
    // searches "*".
    struct Cas {
        std::string Texte, TexteAffiche, Motif;
    };
    // Text after a known extension is cut from the pattern only. In "x.bak;y" and "*.Arch9" what
    // is kept ends five characters from the dot, giving ".bak;" and ".Arch".
    const Cas cas[] = {
        {"base", "base.Vok", "base.Vok"},
        {"*.VOK", "*.VOK", "*.VOK"},
        {"*.vok", "*.vok", "*.vok"},
        {"*.txt", "*.txt", "*"},
        {"x.bak;y", "x.bak;y", "x.bak;"},
        {"*.Arch9", "*.Arch9", "*.Arch"},
        {"a.TMP.VOK", "a.TMP.VOK", "a.TMP.VOK"}, // .VOK is looked for first
        {"*", "*.Vok", "*.Vok"},
    };
    for (const Cas& c : cas) {
        // A fresh copy, because the call may rewrite it; the second expectation reads the
        // rewritten text.
        std::string texte = c.Texte;
        EXPECT_EQ(MotifDeRecherche(texte), c.Motif) << c.Texte;
        EXPECT_EQ(texte, c.TexteAffiche) << c.Texte;
    }
    // Matching ignores case and covers the whole name: an extra character before, inside or after
    // makes it fail. "?" stands for one character, as the 1 of "a1.bak".
    EXPECT_TRUE(CorrespondAuMotif("base.VOK", "base.Vok"));
    EXPECT_FALSE(CorrespondAuMotif("base2.vok", "base.Vok"));
    EXPECT_FALSE(CorrespondAuMotif("xbase.vok", "base.Vok"));
    EXPECT_TRUE(CorrespondAuMotif("Lycee.Vok", "*.VOK"));
    EXPECT_FALSE(CorrespondAuMotif("Lycee.Vok.txt", "*.VOK"));
    EXPECT_TRUE(CorrespondAuMotif("n'importe quoi", "*"));
    EXPECT_TRUE(CorrespondAuMotif("a1.bak", "a?.BAK"));
    EXPECT_TRUE(CheminDeBase("/home/x/Copie.Arch1"));
    EXPECT_FALSE(CheminDeBase("/home/x/notes.txt"));
}

TEST(RechercheBases, TexteDeLaTaille)
{
    // Under 1024 the number stands alone, without the unit. From 1024 on it is the whole kilobytes
    // plus one: 1024 / 1024 + 1 = 2, and 2047 gives 1 + 1 = 2 as well.
    EXPECT_EQ(TexteTaille(0, " Ko"), "0");
    EXPECT_EQ(TexteTaille(1023, " Ko"), "1023");
    EXPECT_EQ(TexteTaille(1024, " Ko"), "2 Ko");
    EXPECT_EQ(TexteTaille(2047, "K"), "2K");
    EXPECT_EQ(TexteTaille(int64_t{5} << 32, " Ko"), "20971521 Ko"); // 20 Gio: beyond 32 bits
}

TEST(RechercheBases, SeulsLesSystemesDeFichiersDeLUtilisateur)
{
    const std::vector<TMontage> montages = {
        {"overlay", "/", "overlay"},         {"proc", "/proc", "proc"},
        {"sysfs", "/sys", "sysfs"},          {"tmpfs", "/dev/shm", "tmpfs"},
        {"tmpfs", "/run/user/1000", "tmpfs"}, {"/dev/sda2", "/home", "ext4"},
        {"//serveur/partage", "/mnt/reseau", "cifs"}, {"/dev/sr0", "/media/cdrom", "iso9660"},
        {"tmpfs", "/mnt/ram", "tmpfs"},      {"/dev/loop3", "/snap/core/1", "squashfs"},
        {"cgroup2", "/sys/fs/cgroup", "cgroup2"}, {"/dev/sda2", "/home", "ext4"},
    };
    // The type alone does not decide: tmpfs is kept at /mnt/ram but dropped at /dev/shm and
    // /run/user/1000, and the overlay stays because it is the root. /home, mounted twice, comes
    // out once, and the order is that of first appearance.
    EXPECT_EQ(PointsDeRecherche(montages),
              (std::vector<std::string>{"/", "/home", "/mnt/reseau", "/media/cdrom", "/mnt/ram"}));
}

// root/a.vok (1024 bytes), root/s1/b.VOK, root/s1/s2/c.vok, root/s1/notes.txt, root/s1/boucle -> root,
// root/lien -> s1 (a second way to the same folder).
class ArbreDeRecherche : public ::testing::Test {
protected:
    DossierTemporaire dossier{"vok-rech"};
    std::string racine;

    void SetUp() override
    {
        racine = dossier.Chemin().string();
        // The sizes matter to the window's tests: 1024, 10 and 3000 bytes show as "2 Ko", "10" and
        // "3 Ko", and sort differently from the names.
        EcrireFichier(dossier / "a.vok", std::string(1024, 'a'));
        fs::create_directories(dossier / "s1" / "s2");
        EcrireFichier(dossier / "s1" / "b.VOK", std::string(10, 'b'));
        EcrireFichier(dossier / "s1" / "s2" / "c.vok", std::string(3000, 'c'));
        EcrireFichier(dossier / "s1" / "notes.txt", "x");
        // Followed, this link would lead back to the root again and again; the next one would list
        // b.VOK and c.vok a second time.
        fs::create_directory_symlink(dossier.Chemin(), dossier / "s1" / "boucle");
        fs::create_directory_symlink(dossier / "s1", dossier / "lien");
    }
};

TEST_F(ArbreDeRecherche, NiveauParNiveauSansSuivreLesLiens)
{
    std::vector<std::string> trouves;
    TSuiviRecherche suivi;
    suivi.Trouve = [&](const TFichierTrouve& f) { trouves.push_back(f.Nom); };
    const TBilanRecherche bilan = ChercherFichiers(racine, "*.VOK", suivi);
    EXPECT_EQ(trouves, (std::vector<std::string>{"a.vok", "b.VOK", "c.vok"})); // level by level
    EXPECT_EQ(bilan.Trouves, 3);
    // The root, s1 and s2; the two links to folders are not counted as folders searched.
    EXPECT_EQ(bilan.Dossiers, 3);
    EXPECT_FALSE(bilan.Arretee);

    // "*" lists the links themselves, without entering them.
    const TBilanRecherche tout = ChercherFichiers(racine, "*", {});
    // "*" also matches the folders, so s1 and s2 count among the finds.
    EXPECT_EQ(tout.Trouves, 8); // a.vok s1 lien | b.VOK s2 notes.txt boucle | c.vok
    EXPECT_EQ(tout.Dossiers, 3);
}

TEST_F(ArbreDeRecherche, ArretAvantUnDossierEtDossierIllisible)
{
    int appels = 0;
    TSuiviRecherche suivi;
    // Returning true stops the walk. The root is listed without a call: the first call lets s1
    // through, the second comes before s2.
    suivi.AvantDossier = [&] { return ++appels == 2; };
    const TBilanRecherche bilan = ChercherFichiers(racine, "*.vok", suivi);
    EXPECT_TRUE(bilan.Arretee);
    EXPECT_EQ(bilan.Dossiers, 2); // the root and s1, then stopped before s2

    // Permission bits do not hold root back, so the mode 0 set below would leave s1 readable and
    // the count would differ.
    if (::geteuid() == 0)
        GTEST_SKIP() << "l'administrateur lit tous les dossiers";
    ::chmod((dossier / "s1").c_str(), 0);
    // The mode is put back before the result is checked, so a failed expectation cannot leave s1
    // closed.
    const TBilanRecherche illisible = ChercherFichiers(racine, "*.vok", {});
    ::chmod((dossier / "s1").c_str(), 0755);
    // Only a.vok: an unreadable folder is passed over without ending the search, and the link to
    // it gives no other way in.
    EXPECT_EQ(illisible.Trouves, 1);
}

TEST(RechercheBases, LaTableGardeQuatreOrdres)
{
    TTableFichiersTrouves table;
    table.Ajouter({"élan.vok", "/b", 3000, 30});
    // Cut to 32 bits this size would be 0 and Zoo.vok would come first by size instead of last.
    table.Ajouter({"Zoo.vok", "/a", int64_t{1} << 33, 10});
    table.Ajouter({"abc.vok", "/c", 10, 20});
    auto noms = [&](TTableFichiersTrouves::Index i) {
        std::vector<std::string> n;
        for (const TFichierTrouve& f : table.DansLOrdre(i))
            n.push_back(f.Nom);
        return n;
    };
    // Neither case nor accent counts in the order of names; comparing bytes would put "Zoo" first
    // and "élan" last.
    EXPECT_EQ(noms(TTableFichiersTrouves::ParNom), (std::vector<std::string>{"abc.vok", "élan.vok", "Zoo.vok"}));
    EXPECT_EQ(noms(TTableFichiersTrouves::ParDossier), (std::vector<std::string>{"Zoo.vok", "élan.vok", "abc.vok"}));
    EXPECT_EQ(noms(TTableFichiersTrouves::ParTaille), (std::vector<std::string>{"abc.vok", "élan.vok", "Zoo.vok"}));
    EXPECT_EQ(noms(TTableFichiersTrouves::ParDate), (std::vector<std::string>{"Zoo.vok", "abc.vok", "élan.vok"}));
    // A row is found by folder and name together; removing it twice returns false the second time.
    EXPECT_TRUE(table.Retirer("/b", "élan.vok"));
    EXPECT_FALSE(table.Retirer("/b", "élan.vok"));
    EXPECT_EQ(table.Nombre(), 2u);
}

// Searches the test's tree as if it were the chosen disk.
void Chercher(TRechercheFichiers& fiche, const std::string& racine)
{
    // The root is added after the entries already there, then selected as the last one.
    // RechercherClick returns once the search has ended or been stopped, so callers can read the
    // list straight away.
    fiche.Lecteur->addItem(QString::fromStdString(racine));
    fiche.Lecteur->setCurrentIndex(fiche.Lecteur->count() - 1);
    fiche.RechercherClick();
}

// Reads the rows in the order displayed, which is how the tests see the sorting.
std::vector<std::string> Colonne(QTreeWidget* liste, int colonne)
{
    std::vector<std::string> textes;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        textes.push_back(liste->topLevelItem(i)->text(colonne).toStdString());
    return textes;
}

TEST_F(ArbreDeRecherche, LaFenetreChercheTrieEtSupprime)
{
    MessagesEnregistres messages(ResultatMessage::Oui);
    TRechercheFichiers fiche;
    EXPECT_EQ(fiche.ComboRech->currentText(), QStringLiteral("*.VOK"));
    EXPECT_TRUE(fiche.Caption().contains(QStringLiteral("*.VOK")));
    fiche.ListeRechercheColumnClick(2); // before any search: nothing
    EXPECT_EQ(fiche.ListeRecherche->topLevelItemCount(), 0);

    Chercher(fiche, racine);
    EXPECT_EQ(Colonne(fiche.ListeRecherche, 0), (std::vector<std::string>{"a.vok", "b.VOK", "c.vok"}));
    EXPECT_EQ(Colonne(fiche.ListeRecherche, 2), (std::vector<std::string>{"2 Ko", "10", "3 Ko"}));
    EXPECT_TRUE(fiche.PanelTrouve->text().startsWith(QStringLiteral("3 fichier")));
    EXPECT_FALSE(fiche.PanelTrouve->text().contains(QStringLiteral("arrêtée")));
    EXPECT_TRUE(fiche.Rechercher->isEnabled());
    fiche.show();
    const QImage image = vok::test::Capturer(fiche, QStringLiteral("recherche-bases"));
    EXPECT_EQ(image.size(), fiche.size());
    fiche.hide();

    // By size, b.VOK with its 10 bytes passes before a.vok, so row 0 is now the file to delete
    // below.
    fiche.ListeRechercheColumnClick(2);
    EXPECT_EQ(Colonne(fiche.ListeRecherche, 0), (std::vector<std::string>{"b.VOK", "a.vok", "c.vok"}));
    EXPECT_EQ(Colonne(fiche.ListeRecherche, 2), (std::vector<std::string>{"10", "2 Ko", "3 Ko"}));

    // Selecting a base enables the opening; Delete asks, then removes the file and its row.
    fiche.ListeRecherche->setCurrentItem(fiche.ListeRecherche->topLevelItem(0));
    EXPECT_TRUE(fiche.OuvrirFichier->isEnabled());
    QTest::keyClick(fiche.ListeRecherche, Qt::Key_Delete);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(messages.Contient((dossier / "s1" / "b.VOK").string()));
    EXPECT_FALSE(fs::exists(dossier / "s1" / "b.VOK"));
    EXPECT_EQ(Colonne(fiche.ListeRecherche, 0), (std::vector<std::string>{"a.vok", "c.vok"}));

    // Answered No: the file stays.
    messages.Effacer();
    // This queued answer is used in place of the Yes given to the constructor.
    messages.Repondre({ResultatMessage::Non});
    fiche.ListeRecherche->setCurrentItem(fiche.ListeRecherche->topLevelItem(0));
    QTest::keyClick(fiche.ListeRecherche, Qt::Key_Delete);
    EXPECT_TRUE(fs::exists(dossier / "a.vok"));
    EXPECT_EQ(fiche.ListeRecherche->topLevelItemCount(), 2);
}

TEST_F(ArbreDeRecherche, UnFichierQuiNePeutEtreSupprimeResteDansLaListe)
{
    MessagesEnregistres messages(ResultatMessage::Oui);
    TRechercheFichiers fiche;
    Chercher(fiche, racine);
    fiche.ListeRecherche->setCurrentItem(fiche.ListeRecherche->topLevelItem(0)); // a.vok
    fs::remove(dossier / "a.vok"); // gone meanwhile: the deletion fails
    QTest::keyClick(fiche.ListeRecherche, Qt::Key_Delete);
    // The confirmation comes first, then the failure, which is why the text is looked for at index
    // 1.
    ASSERT_EQ(messages.Nombre(), 2u);
    EXPECT_TRUE(messages.Recus[1].Texte.find("n’a pas pu être supprimé") != std::string::npos);
    // The reason is told in French, not in the system's words.
    EXPECT_TRUE(messages.Recus[1].Texte.find(TexteErreurSysteme(ENOENT)) != std::string::npos) << messages.Recus[1].Texte;
    // The row goes only when the deletion succeeds, even if the file is already missing.
    EXPECT_EQ(fiche.ListeRecherche->topLevelItemCount(), 3);
}

TEST_F(ArbreDeRecherche, ChoisirUneLigneArreteLaRecherche)
{
    TRechercheFichiers fiche;
    // Runs at the first yield, after the root's listing: the user selects the row shown.
    QTimer::singleShot(0, &fiche, [&] { fiche.ListeRecherche->setCurrentItem(fiche.ListeRecherche->topLevelItem(0)); });
    // The timer must be set before this call, which runs the whole search and lets events through
    // on the way.
    Chercher(fiche, racine);
    EXPECT_TRUE(fiche.PanelTrouve->text().contains(QStringLiteral("arrêtée"))) << fiche.PanelTrouve->text().toStdString();
    // Only a.vok, from the root: the search stopped before s1 could add its own.
    EXPECT_EQ(fiche.ListeRecherche->topLevelItemCount(), 1);
}

TEST_F(ArbreDeRecherche, MotifEtOuverture)
{
    MessagesEnregistres messages;
    TRechercheFichiers fiche;
    fiche.ComboRech->setEditText(QString());
    EXPECT_EQ(fiche.ComboRech->currentText(), QStringLiteral("*")); // an emptied pattern
    fiche.ComboRech->setEditText(QStringLiteral("notes.txt"));
    Chercher(fiche, racine);
    // A pattern without base extension lists every file: on the tree, eight entries.
    EXPECT_TRUE(fiche.Caption().contains(QString::fromStdString(racine)));
    EXPECT_EQ(fiche.ListeRecherche->topLevelItemCount(), 8);

    // A double click opens whatever the extension; the kernel reports that the file is not a base.
    auto lignes = fiche.ListeRecherche->findItems(QStringLiteral("notes.txt"), Qt::MatchExactly, 0);
    // One row, since the link to s1 is not entered and cannot show the file again.
    ASSERT_EQ(lignes.size(), 1);
    fiche.ListeRecherche->setCurrentItem(lignes.front());
    // The button follows the extension of the selected file, whereas the call below, passed true,
    // tries the opening all the same.
    EXPECT_FALSE(fiche.OuvrirFichier->isEnabled());
    fiche.OuvrirFichierClick(true);
    EXPECT_GE(messages.Nombre(), 1u);
    EXPECT_EQ(fiche.result(), 0); // still open
}

TEST(RechercheBases, LaCommandeDuMenuEstInscrite)
{
    EXPECT_TRUE(TableDesCommandes().Disponible("Rechercherunebase"));
}

} // namespace
