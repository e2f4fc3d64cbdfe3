/*
 * Drives the SCONET file selection window through real selections and button clicks, then checks
 * its table, its recorded messages and the descriptors it fills. A fixture writes small XML and
 * zip files into a temporary folder, and each test picks some by name and associates them with the
 * rows of the table. Two tests go through the modal entry points instead, where the clicks have to
 * come from a callback because the call returns only once the window closes. Listing the folder is
 * asynchronous, so a test must wait for the full list before it selects anything.
 */
#include "exchange/sts/ui/FicImportSconet.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "exchange/sts/sconet/ArticleDbSconet.h"
#include "framework/files/Registre.h"
#include "platform/ArchiveZip.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/RegistreDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtGui/QFileSystemModel>
#include <QtTest/QTest>
#include <QtWidgets/QListView>
#include <QtWidgets/QTableWidget>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace vok::test;

namespace import_sconet_test {

// The arguments go into the text unescaped, so they must already be valid XML. With donnees left
// out, DONNEES is present but empty, which is how resp-sans.xml comes to have no addresses.
std::string Sconet(const std::string& racine, const std::string& uaj, const std::string& date,
                   const std::string& donnees = std::string())
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + racine + ">\n<PARAMETRES><UAJ>" + uaj +
           "</UAJ><DATE_EXPORT>" + date + "</DATE_EXPORT></PARAMETRES>\n<DONNEES>" + donnees + "</DONNEES>\n</" +
           racine + ">\n";
}

const std::string AvecAdresses = "<ADRESSES><ADRESSE ADRESSE_ID=\"1\"><CODE_POSTAL>75002</CODE_POSTAL></ADRESSE></ADRESSES>";

// The fixture files of one folder, and the window on the set's descriptors.
class FicImportSconetTest : public ::testing::Test {
protected:
    FicImportSconetTest()
    {
        Ecrire("eleves.xml", Sconet("BEE_ELEVES", "0750001A", "13/06/2008"));
        // The school code differs from the one in eleves.xml only by its final lowercase letter,
        // so the pair passes only if the comparison ignores case.
        Ecrire("resp.xml", Sconet("BEE_RESPONSABLES", "0750001a", "13/06/2008", AvecAdresses));
        Ecrire("resp-autre.xml", Sconet("BEE_RESPONSABLES", "0750002B", "13/06/2008", AvecAdresses));
        Ecrire("resp-sans.xml", Sconet("BEE_RESPONSABLES", "0750001A", "13/06/2008"));
        Ecrire("geo.xml", Sconet("BEE_GEOGRAPHIQUE", "0750001A", "01/01/2007"));
        Ecrire("etab.xml", Sconet("BEE_ETABLISSEMENTS", "0750001A", "13/06/2008"));
        Ecrire("inconnu.xml", Sconet("AUTRE_RACINE", "0750001A", "13/06/2008"));
        // The eleventh file of the folder and the only one that is neither XML nor zip: the list
        // must leave it out, which gives the 10 rows that Attendre expects.
        Ecrire("texte.txt", "rien");
        // The member name climbs out of its folder on purpose, to show that the name stored in an
        // archive does not decide where the copy is written.
        Zip("eleves.zip", {{"../x.xml", Sconet("BEE_ELEVES", "0750001A", "13/06/2008")}});
        Zip("deux.zip", {{"a.xml", Sconet("BEE_ELEVES", "0750001A", "13/06/2008")}, {"b.xml", "<B/>"}});
        // Starts with the zip signature but holds no archive. The space after \x04 is needed: a
        // hex escape takes every hex digit that follows, so the a and b of the next word would be
        // absorbed into it.
        Ecrire("corrompue.zip", "PK\x03\x04 abimee");
    }
    void Ecrire(const std::string& nom, const std::string& contenu) { EcrireFichier(Dossier / nom, contenu); }
    // The members are first written to Sources, since any extra XML file in Dossier would change
    // the listed count. A fatal assertion here leaves only this method; the constructor that
    // called it carries on.
    void Zip(const std::string& nom, const std::vector<std::pair<std::string, std::string>>& membres)
    {
        std::vector<TFichierAArchiver> fichiers;
        for (const auto& [stocke, contenu] : membres) {
            // Keeps only what follows the last slash: "../x.xml" is written as "x.xml" while the
            // archive still stores the full name. For "a.xml", rfind gives npos, and npos + 1
            // wraps to 0, so the whole name is kept.
            const fs::path source = Sources / stocke.substr(stocke.rfind('/') + 1);
            EcrireFichier(source, contenu);
            fichiers.push_back({stocke, source});
        }
        ASSERT_EQ(EcrireArchiveZip(Dossier / nom, fichiers, 1u << 20), EtatArchive::Lue);
    }
    // The window shown on the fixture folder, its files listed.
    void Ouvrir(TFicheImportSconet& fiche)
    {
        fiche.show();
        fiche.OuvrirDossier(QString::fromStdString(Dossier.Chemin().string()));
        Attendre(fiche);
    }
    // The file model lists a folder in the background.
    static void Attendre(TFicheImportSconet& fiche)
    {
        // Waits at most 500 times 10 ms, about 5 seconds. qWait runs the event loop, without which
        // the model's background results would not arrive; the root index is read again on each
        // pass. A file added to the constructor or removed from it changes the 10 here and in the
        // assertion below.
        for (int i = 0; i < 500 && fiche.Modele->rowCount(fiche.ShellListView1->rootIndex()) < 10; ++i)
            QTest::qWait(10);
        ASSERT_EQ(fiche.Modele->rowCount(fiche.ShellListView1->rootIndex()), 10);
    }
    // Replaces the current selection with the named files. A name that is not listed is skipped
    // without an error, and files are selected in the model's order, not in the order of noms.
    static void Choisir(TFicheImportSconet& fiche, const std::vector<std::string>& noms)
    {
        fiche.ShellListView1->clearSelection();
        const QModelIndex racine = fiche.ShellListView1->rootIndex();
        for (int r = 0; r < fiche.Modele->rowCount(racine); ++r) {
            const QModelIndex i = fiche.Modele->index(r, 0, racine);
            for (const std::string& nom : noms)
                if (fiche.Modele->fileName(i).toStdString() == nom)
                    fiche.ShellListView1->selectionModel()->select(i, QItemSelectionModel::Select);
        }
    }
    void Associer(TFicheImportSconet& fiche, const std::vector<std::string>& noms)
    {
        Choisir(fiche, noms);
        // A click on a disabled button does nothing, so this stops the helper when no name
        // matched, for example after a spelling mistake. If only some names matched, the button is
        // enabled and the gap goes unnoticed here.
        ASSERT_TRUE(fiche.BtnAssociation->isEnabled());
        QTest::mouseClick(fiche.BtnAssociation, Qt::LeftButton);
    }
    // Relies on the cell having an item, even when it is blank: item() returns null for a cell
    // that was never given one.
    static QString Cellule(TFicheImportSconet& fiche, int l, int c) { return fiche.ListFichiers->item(l, c)->text(); }
    static bool Rouge(TFicheImportSconet& fiche, int l, int c)
    {
        return fiche.ListFichiers->item(l, c)->foreground().color() == QColor(Qt::red);
    }

    DossierTemporaire Dossier{"vok-import-sconet"};
    DossierTemporaire Sources{"vok-import-sconet-src"};
    // The fixture owns the descriptors and the window works on them, so a test can still read the
    // chosen files here after the window has closed. Their order is not that of the table: the
    // students are row 0 but index 5.
    std::vector<std::unique_ptr<TFichierXML>> Fichiers = DescripteursSconet();
    TRepertoiresTemporaires Temporaires;
    MessagesEnregistres Messages;
};

} // namespace import_sconet_test

using namespace import_sconet_test;

TEST_F(FicImportSconetTest, TheTableAndTheCaptionsFollowTheMode)
{
    // Mode 0 gives the import captions and mode 1 the update ones; both windows are built on the
    // same descriptors.
    TFicheImportSconet import(Fichiers, 0, Temporaires);
    EXPECT_EQ(import.Caption(), QStringLiteral("Import des élèves depuis SCONET"));
    EXPECT_EQ(import.BoutonCharger->Caption(), QStringLiteral("Importer"));
    TFicheImportSconet maj(Fichiers, 1, Temporaires);
    EXPECT_EQ(maj.Caption(), QStringLiteral("Mise à jour des élèves depuis SCONET"));
    EXPECT_EQ(maj.BoutonCharger->Caption(), QStringLiteral("Mettre à jour"));

    ASSERT_EQ(import.ListFichiers->rowCount(), 7);
    ASSERT_EQ(import.ListFichiers->columnCount(), 6);
    const int hauteurs[] = {57, 53, 57, 72, 36, 36, 36};
    for (int l = 0; l < 7; ++l)
        EXPECT_EQ(import.ListFichiers->rowHeight(l), hauteurs[l]);
    const int largeurs[] = {120, 140, 73, 63, 155, 100};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(import.ListFichiers->columnWidth(c), largeurs[c]);
    EXPECT_EQ(import.ListFichiers->horizontalHeaderItem(1)->text(), QStringLiteral("Fichier sélectionné"));
    EXPECT_EQ(Cellule(import, 5, 0), QStringLiteral("Etablissements\n(inutilisé dans VOK)"));
    EXPECT_EQ(Cellule(import, 0, 5), QStringLiteral("Structures\nNomenclatures\nResponsables"));
    EXPECT_FALSE(import.BtnReinit->isEnabled());
    EXPECT_FALSE(import.CBAvecTraces->isVisible());
}

TEST_F(FicImportSconetTest, ChosenFilesFillTheirRowsAndTheOneSchoolCheck)
{
    TFicheImportSconet fiche(Fichiers, 0, Temporaires);
    Ouvrir(fiche);

    // Only XML and zip files are listed; nothing selected, nothing to associate.
    const QModelIndex racine = fiche.ShellListView1->rootIndex();
    for (int r = 0; r < fiche.Modele->rowCount(racine); ++r)
        EXPECT_NE(fiche.Modele->fileName(fiche.Modele->index(r, 0, racine)), QStringLiteral("texte.txt"));
    EXPECT_FALSE(fiche.BtnAssociation->isEnabled());

    // Students and guardians of one school (case ignored), a geography of another date, the establishments.
    Associer(fiche, {"eleves.xml", "resp.xml", "geo.xml", "etab.xml"});
    EXPECT_EQ(Messages.Nombre(), 0u) << ::testing::PrintToString(Messages.Textes());
    EXPECT_EQ(fiche.Incoherences(), 0);
    EXPECT_TRUE(fiche.BoutonCharger->isEnabled());
    EXPECT_EQ(Cellule(fiche, 0, 1), QStringLiteral("eleves.xml"));
    EXPECT_EQ(Cellule(fiche, 0, 2), QStringLiteral("13/06/2008"));
    EXPECT_EQ(Cellule(fiche, 0, 3), QStringLiteral("0750001A"));
    EXPECT_EQ(Cellule(fiche, 6, 1), QStringLiteral("geo.xml"));
    EXPECT_EQ(Cellule(fiche, 6, 2), QString()); // no part in the check
    EXPECT_EQ(Cellule(fiche, 5, 1), QStringLiteral("etab.xml"));
    EXPECT_FALSE(fiche.Descripteur(5)->ATraiter); // shown, never read
    EXPECT_TRUE(fiche.Descripteur(6)->ATraiter);

    // Guardians of another school: both UAJ red, the message, no import.
    Associer(fiche, {"resp-autre.xml"});
    EXPECT_EQ(fiche.Incoherences(), 1);
    EXPECT_TRUE(Rouge(fiche, 0, 3));
    EXPECT_TRUE(Rouge(fiche, 1, 3));
    EXPECT_FALSE(fiche.BoutonCharger->isEnabled());
    ASSERT_EQ(Messages.Nombre(), 1u);
    EXPECT_EQ(Messages.Recus[0].Titre, "Fichiers incorrects");
    EXPECT_EQ(Messages.Recus[0].Texte, "Les fichiers doivent concerner le même établissement.\r\n");

    // Guardians without addresses: kept out, the message.
    Messages.Effacer();
    Associer(fiche, {"resp-sans.xml"});
    // The refused file does not replace the previous one, so row 1 still holds the file of the
    // other school.
    EXPECT_EQ(fiche.Descripteur(1)->CheminAffiche, (Dossier / "resp-autre.xml").string());
    // More than one message is accepted because the mismatch between schools is still there. Only
    // the first is checked, and rfind with position 0 tests that the text begins with the
    // sentence, whatever follows it.
    ASSERT_GE(Messages.Nombre(), 1u);
    EXPECT_EQ(Messages.Recus[0].Titre, "Fichiers incorrects");
    EXPECT_EQ(Messages.Recus[0].Texte.rfind("Le fichier des responsables doit comporter les adresses.", 0), 0u);

    // An unknown root: nothing changes, nothing shown.
    Messages.Effacer();
    Associer(fiche, {"inconnu.xml"});
    EXPECT_EQ(Messages.Nombre(), 0u);

    // Clearing the guardians' row mends the check; clearing everything disables the reset.
    fiche.SupprimerLigne(1);
    EXPECT_EQ(fiche.Incoherences(), 0);
    EXPECT_TRUE(fiche.BoutonCharger->isEnabled());
    EXPECT_TRUE(fiche.BtnReinit->isEnabled());
    QTest::mouseClick(fiche.BtnReinit, Qt::LeftButton);
    EXPECT_FALSE(fiche.BtnReinit->isEnabled());
    for (int l = 0; l < 7; ++l)
        EXPECT_EQ(Cellule(fiche, l, 1), QString());
}

TEST_F(FicImportSconetTest, ArchivesAreUnpackedUnderAFixedNameOrLeftOut)
{
    TFicheImportSconet fiche(Fichiers, 0, Temporaires);
    Ouvrir(fiche);
    // An archive with two members is left out without a message, and row 0 stays unused.
    Associer(fiche, {"deux.zip"});
    EXPECT_EQ(Messages.Nombre(), 0u);
    EXPECT_FALSE(fiche.Descripteur(0)->ATraiter);

    Associer(fiche, {"corrompue.zip"});
    ASSERT_EQ(Messages.Nombre(), 1u);
    EXPECT_EQ(Messages.Recus[0].Texte, "Fichier zip corrompu.");
    EXPECT_EQ(Messages.Recus[0].Titre, "Traitement impossible");
    // Covers both archives tried so far: neither the one with two members nor the damaged one
    // leaves a temporary folder behind.
    EXPECT_TRUE(Temporaires.Dossiers().empty());

    Associer(fiche, {"eleves.zip"});
    const TFichierXMLSconet* eleves = fiche.Descripteur(0);
    ASSERT_TRUE(eleves->ATraiter);
    // The two paths differ for an archive: CheminAffiche keeps the zip the user chose, while
    // NomFichier points to the unpacked copy, named sconet.xml whatever the member was called.
    EXPECT_EQ(eleves->CheminAffiche, (Dossier / "eleves.zip").string());
    EXPECT_EQ(fs::path(eleves->NomFichier).filename(), "sconet.xml");
    ASSERT_EQ(Temporaires.Dossiers().size(), 1u);
    EXPECT_EQ(fs::path(eleves->NomFichier).parent_path(), fs::path(Temporaires.Dossiers()[0]));
    EXPECT_EQ(Cellule(fiche, 0, 1), QStringLiteral("eleves.zip"));
    // Where "../x.xml" would land if it were resolved from the folder that holds the archive.
    EXPECT_FALSE(fs::exists(Dossier.Chemin().parent_path() / "x.xml"));
    // The path is copied before Supprimer, so the check that follows does not depend on what the
    // list holds afterwards.
    const std::string dossier = Temporaires.Dossiers()[0];
    Temporaires.Supprimer();
    EXPECT_FALSE(fs::exists(dossier));
}

TEST_F(FicImportSconetTest, TheModalRunReturnsTheConfirmedFiles)
{
    std::string dossier = Dossier.Chemin().string();
    bool premier = true;
    bool confirme = false;
    // ChoisirFichiersSconet blocks until the window closes, so the second function does the
    // clicking while it is open. The locals captured by reference carry the results out.
    RepondreAuxModales([&] { confirme = ChoisirFichiersSconet(Fichiers, 0, Temporaires, dossier); },
                       [&](QWidget& modale) {
                           auto* fiche = qobject_cast<TFicheImportSconet*>(&modale);
                           // Any modal that is not the selection window is left alone.
                           if (fiche == nullptr)
                               return;
                           Attendre(*fiche);
                           if (premier) {
                               premier = false;
                               // Without students: stays open.
                               QTest::mouseClick(fiche->BoutonCharger, Qt::LeftButton);
                               EXPECT_TRUE(fiche->isVisible());
                               EXPECT_TRUE(Messages.Contient("Le format xml contenant les élèves est obligatoire"));
                               // A chosen file deleted before OK: named, stays open.
                               Associer(*fiche, {"eleves.xml", "geo.xml"});
                               // The file goes only after it has been associated, so its row is
                               // filled and the absence can be noticed only on confirmation.
                               // Attendre has already run by then; with 9 files left it would
                               // fail.
                               fs::remove(Dossier / "geo.xml");
                               // The message about the missing students is still recorded and
                               // would spoil the count of one below.
                               Messages.Effacer();
                               QTest::mouseClick(fiche->BoutonCharger, Qt::LeftButton);
                               EXPECT_TRUE(fiche->isVisible());
                               ASSERT_EQ(Messages.Nombre(), 1u);
                               EXPECT_EQ(Messages.Recus[0].Texte,
                                         "Le fichier " + (Dossier / "geo.xml").string() + " n'existe pas\u00A0!");
                               // Row 6 is the geography, the row that blocked the confirmation.
                               // Once it is cleared only the students remain, and the click below
                               // closes the window.
                               fiche->SupprimerLigne(6);
                           }
                           QTest::mouseClick(fiche->BoutonCharger, Qt::LeftButton);
                       });
    EXPECT_TRUE(confirme);
    EXPECT_EQ(Fichiers[5]->NomFichier, (Dossier / "eleves.xml").string());
    EXPECT_TRUE(Fichiers[5]->ATraiter);
    EXPECT_FALSE(Fichiers[0]->ATraiter);
    EXPECT_EQ(dossier, Dossier.Chemin().string());
}

// The menu command: the window in update mode on the remembered folder; cancelled after an archive was
// unpacked, nothing is imported and the unpacked copy's folder is gone.
TEST_F(FicImportSconetTest, TheMenuCommandCancelledLeavesNoUnpackedCopy)
{
    // The registry file sits in Sources to keep Dossier at its 10 listed files, and it is set up
    // before the session value is written.
    RegistreDeTest registre(Sources / "registre.ini");
    EcrireValeurSession("Import Sconet", Dossier.Chemin().string());
    std::function<void(bool)> importer;
    InscrireImportSconet(importer);
    std::string copie;
    QString titre;
    // The command receives no folder, so Attendre finding 10 files in the callback also proves
    // that the window opened on the remembered one.
    RepondreAuxModales([&] { importer(true); },
                       [&](QWidget& modale) {
                           auto* fiche = qobject_cast<TFicheImportSconet*>(&modale);
                           if (fiche == nullptr)
                               return;
                           titre = fiche->Caption();
                           Attendre(*fiche);
                           Associer(*fiche, {"eleves.zip"});
                           // Copied out because the path is needed after the window and its
                           // descriptors are no longer in reach.
                           copie = fiche->Descripteur(0)->NomFichier;
                           EXPECT_TRUE(fs::exists(copie));
                           QTest::mouseClick(fiche->BtnAnnuler, Qt::LeftButton);
                       });
    EXPECT_EQ(titre, QStringLiteral("Mise à jour des élèves depuis SCONET"));
    // Guards the next check: if the callback had returned early, copie would be empty and an empty
    // path does not exist either, so the test would pass without proving anything.
    ASSERT_FALSE(copie.empty());
    EXPECT_FALSE(fs::exists(fs::path(copie).parent_path()));
    EXPECT_EQ(Messages.Nombre(), 0u) << ::testing::PrintToString(Messages.Textes());
}
