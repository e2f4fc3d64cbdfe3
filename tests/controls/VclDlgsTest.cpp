/*
 * Checks the folder chooser and the open and save dialogs against a temporary folder of known
 * contents. One test drives the chooser directly, by changing the selection of its list; the
 * others run dialogs modally through RepondreAuxModales, which is given one function that opens
 * the dialog and another that acts on it while it is open. The call that opens a dialog returns
 * only when it closes, so what the second function sees is passed out through captured variables.
 * Inner widgets are found by the object names Qt gives them in its own dialog, which is why the
 * native one must not be used.
 */
#include "controls/dialogs/VclDlgs.h"
#include "support/DossierTemporaire.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QFileSystemModel>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>

#include <filesystem>

namespace fs = std::filesystem;
using vok::test::RepondreAuxModales;

namespace {

// A folder holding a subfolder, a file and a subfolder whose name is as long as a name may be.
struct DossiersAChoisir {
    vok::test::DossierTemporaire dossier{"vok-choix-dossier"};
    // Must stay declared after dossier, from which it is computed. The canonical form keeps the
    // string comparisons of the tests free of symbolic links in the temporary path.
    const QString Racine = QString::fromStdString(fs::canonical(dossier.Chemin()).string());
    // 255 is the usual limit in bytes on Linux file systems; a one-byte letter makes the count of
    // characters and of bytes the same.
    const QString NomLong = QString(255, QLatin1Char('n'));
    DossiersAChoisir()
    {
        fs::create_directory(dossier.Chemin() / "sous");
        fs::create_directory(dossier.Chemin() / NomLong.toStdString());
        vok::test::EcrireFichier(dossier.Chemin() / "fichier.txt", "x");
    }
};

// Selects an item of the folder shown, as a click in the list would.
void SelectionnerDansChoix(TChoixRepertoireDialog& dialogue, const QString& chemin)
{
    auto* vue = dialogue.findChild<QListView*>(QStringLiteral("listView"));
    // A failed ASSERT returns from this helper only: the failure is recorded, but the calling test
    // goes on.
    ASSERT_NE(vue, nullptr);
    auto* modele = qobject_cast<QFileSystemModel*>(vue->model());
    ASSERT_NE(modele, nullptr);
    const QModelIndex index = modele->index(chemin);
    ASSERT_TRUE(index.isValid()) << chemin.toStdString();
    // ClearAndSelect drops the item selected before, so that one row at a time is the choice.
    vue->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

} // namespace

TEST(ChoixRepertoire, TheActionButtonChoosesTheFolderShownOrTheSubfolderSelected)
{
    DossiersAChoisir d;
    const fs::path courant = fs::current_path();
    TChoixRepertoireDialog dialogue;
    EXPECT_EQ(dialogue.FileName(), QStringLiteral("NE PAS TOUCHER"));
    dialogue.SetFileName(QStringLiteral("autre"));
    EXPECT_EQ(dialogue.Filter(), QStringLiteral("NE PAS TOUCHER"));
    EXPECT_EQ(dialogue.fileMode(), QFileDialog::Directory);
    EXPECT_TRUE(dialogue.testOption(QFileDialog::DontUseNativeDialog));
    ASSERT_NE(dialogue.ButtonAction(), nullptr);
    EXPECT_EQ(dialogue.ButtonAction()->text(), QStringLiteral("&Choisir"));
    dialogue.SetLabelToButtonAction(QStringLiteral("&Exporter ici"));
    EXPECT_EQ(dialogue.ButtonAction()->text(), QStringLiteral("&Exporter ici"));

    dialogue.setDirectory(d.Racine);
    // With nothing selected, the choice is the folder shown, and FullPath gives it with a trailing
    // slash.
    dialogue.ChangementDossier();
    EXPECT_EQ(dialogue.FullPath(), d.Racine + "/");
    EXPECT_TRUE(dialogue.ButtonAction()->isEnabled());

    // A file is no folder to choose.
    SelectionnerDansChoix(dialogue, d.Racine + "/fichier.txt");
    EXPECT_EQ(dialogue.NomSelectionne(), QStringLiteral("fichier.txt"));
    EXPECT_FALSE(dialogue.ButtonAction()->isEnabled());
    dialogue.ValiderDossier();
    // A dialog's result is Rejected from the start, so this shows that ValiderDossier did not
    // accept the file.
    EXPECT_EQ(dialogue.result(), QDialog::Rejected);

    // A subfolder whose name is as long as names go is chosen whole.
    SelectionnerDansChoix(dialogue, d.Racine + "/" + d.NomLong);
    EXPECT_EQ(dialogue.NomSelectionne(), d.NomLong);
    EXPECT_TRUE(dialogue.ButtonAction()->isEnabled());
    dialogue.ValiderDossier();
    EXPECT_EQ(dialogue.result(), QDialog::Accepted);
    // A selected subfolder comes without the trailing slash that the folder shown has.
    EXPECT_EQ(dialogue.FullPath(), d.Racine + "/" + d.NomLong);
    // The process's current folder is not the chooser's to change.
    EXPECT_EQ(fs::current_path(), courant);
}

TEST(ChoixRepertoire, RunModallyWithNothingSelectedTheFolderShownIsChosen)
{
    DossiersAChoisir d;
    // Goes in as the folder to show and comes out as the folder chosen.
    QString dossier = d.Racine;
    bool choisi = false;
    bool cachesMasques = false;
    QStringList boutons;
    RepondreAuxModales([&] { choisi = ChoisirRepertoire(nullptr, QStringLiteral("Dossier d'export"), dossier); },
                       [&](QWidget& modale) {
                           auto& dialogue = static_cast<TChoixRepertoireDialog&>(modale);
                           EXPECT_EQ(dialogue.windowTitle(), QStringLiteral("Dossier d'export"));
                           QWidget* nom = dialogue.findChild<QWidget*>(QStringLiteral("fileNameEdit"));
                           QWidget* types = dialogue.findChild<QWidget*>(QStringLiteral("fileTypeCombo"));
                           // isHidden tells that the widget itself was hidden, whatever the state
                           // of its parents.
                           cachesMasques = nom != nullptr && nom->isHidden() && types != nullptr
                                           && types->isHidden();
                           for (QPushButton* bouton : dialogue.findChildren<QPushButton*>())
                               if (bouton->isVisible())
                                   boutons << bouton->text();
                           auto* vue = dialogue.findChild<QListView*>(QStringLiteral("listView"));
                           // QFileSystemModel fills in the background, so the list may still be
                           // empty when the dialog opens. The three rows are the two subfolders
                           // and the file, which shows that files are listed too.
                           EXPECT_TRUE(QTest::qWaitFor(
                               [&] { return vue->model()->rowCount(vue->rootIndex()) == 3; }, 2000));
                           vok::test::Capturer(dialogue, QStringLiteral("choix-dossier"));
                           QTest::mouseClick(dialogue.ButtonAction(), Qt::LeftButton);
                       });
    EXPECT_TRUE(choisi);
    EXPECT_TRUE(cachesMasques);
    // Sorting frees the check from the order in which findChildren meets the buttons; '&' sorts
    // before 'A'.
    boutons.sort();
    EXPECT_EQ(boutons, (QStringList{QStringLiteral("&Choisir"), QStringLiteral("Annuler")}));
    EXPECT_EQ(dossier, d.Racine + "/");

    // Escape chooses nothing and leaves the caller's folder.
    dossier = d.Racine;
    RepondreAuxModales([&] { choisi = ChoisirRepertoire(nullptr, QString(), dossier); },
                       [&](QWidget& modale) { QTest::keyClick(&modale, Qt::Key_Escape); });
    // The first run left this true, so false can only come from the second.
    EXPECT_FALSE(choisi);
    EXPECT_EQ(dossier, d.Racine);
}

TEST(ChoixRepertoire, OpenAndSaveDialogsHandTheirCallerTheDialogAndItsText)
{
    for (bool enregistrer : {false, true}) {
        std::string texte = "valeur de l'appelant";
        std::vector<std::string> vus;
        // Both dialogs receive this function and the address of the text. Appending to the text,
        // instead of setting it, makes a second call visible: it would end in " lue lue".
        const TSurAffichageDialogue surAffichage = [&](QFileDialog& dialogue) {
            vus.push_back(dialogue.acceptMode() == QFileDialog::AcceptSave ? "enregistrer" : "ouvrir");
            texte += " lue";
        };
        std::unique_ptr<QFileDialog> dialogue;
        if (enregistrer)
            dialogue = std::make_unique<TCustomizeSaveDialog>(nullptr, &texte, surAffichage);
        else
            dialogue = std::make_unique<TCustomizeOpenDialog>(nullptr, &texte, surAffichage);
        EXPECT_TRUE(dialogue->testOption(QFileDialog::DontUseNativeDialog));
        RepondreAuxModales([&] { dialogue->exec(); },
                           [&](QWidget& modale) { QTest::keyClick(&modale, Qt::Key_Escape); });
        // One entry a run: the function was called once, with the dialog already in its open or
        // save mode.
        EXPECT_EQ(vus, std::vector<std::string>{enregistrer ? "enregistrer" : "ouvrir"});
        EXPECT_EQ(texte, "valeur de l'appelant lue");
    }
}

// Given a folder, the open and save dialogs show it with an empty name, a file is shown selected.
TEST(ChoixRepertoire, AFolderGivenOpensTheDialogInItWithNoName)
{
    DossiersAChoisir d;
    struct Cas {
        QString Donne;
        QString Nom;
    };
    for (const Cas& c : {Cas{d.Racine + "/", QString()}, Cas{d.Racine, QString()},
                         Cas{d.Racine + "/fichier.txt", QStringLiteral("fichier.txt")}})
        for (bool enregistrer : {false, true}) {
            QString fichier = c.Donne;
            // Equal to no expected name, so the test also fails if the name field is not found.
            QString nom = QStringLiteral("?");
            QString dossier;
            RepondreAuxModales(
                [&] {
                    if (enregistrer)
                        EnregistrerFichier(nullptr, QString(), QString(), fichier);
                    else
                        OuvrirFichier(nullptr, QString(), QString(), fichier);
                },
                [&](QWidget& modale) {
                    auto& dialogue = static_cast<QFileDialog&>(modale);
                    if (auto* edit = dialogue.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                        nom = edit->text();
                    // absolutePath has no trailing slash, so the three ways of giving the path are
                    // compared with the same folder.
                    dossier = dialogue.directory().absolutePath();
                    QTest::keyClick(&modale, Qt::Key_Escape);
                });
            EXPECT_EQ(nom, c.Nom) << c.Donne.toStdString() << (enregistrer ? " enregistrer" : " ouvrir");
            EXPECT_EQ(dossier, d.Racine) << c.Donne.toStdString();
            // Escape leaves the caller's path exactly as given, with its trailing slash if it had
            // one.
            EXPECT_EQ(fichier, c.Donne);
        }
}
