/*
 * Drives the STS-Web viewer window on small XML files written to a temporary folder, first
 * directly and then through the command that InscrireVisionneurSTSWeb supplies. The fixture
 * redirects the user data folder and replaces the hook that opens a URL, so the pages land under
 * the test's folder and no real browser starts. The window tests follow how the chosen path
 * decides which controls are usable; the command tests follow the result to the written pages, the
 * URL opened and the messages shown.
 */
#include "exchange/sts/ui/FicVisionneurSTSWeb.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/dialogs/QxSkinCadreEditeur.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "exchange/sts/VuesSTSWeb.h"
#include "framework/base/Crochets.h"
#include "support/DossierTemporaire.h"
#include "support/GardeVariable.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QUrl>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;
using namespace vok::test;

namespace visionneur_sts_test {

// The pages in a user folder of the test's own, the browser recorded.
class VisionneurSTSWebTest : public ::testing::Test {
protected:
    VisionneurSTSWebTest()
    {
        // The root element tells the two kinds apart: STS_EDT here, EXPORT in the next file. Both
        // use the code 1, but the name ANGLAIS stands only in this one.
        EcrireFichier(Dossier / "import.xml",
                      "<?xml version=\"1.0\"?>\n<STS_EDT><DONNEES><MATIERE CODE=\"1\"><LIBELLE_LONG>ANGLAIS</LIBELLE_LONG>"
                      "</MATIERE></DONNEES></STS_EDT>\n");
        EcrireFichier(Dossier / "export.xml",
                      "<?xml version=\"1.0\"?>\n<EXPORT><DONNEES><SERVICE CODE_MATIERE=\"1\"/></DONNEES></EXPORT>\n");
        // Starts like an import file but never closes STS_EDT, so it is not well-formed XML.
        EcrireFichier(Dossier / "mal.xml", "<?xml version=\"1.0\"?>\n<STS_EDT>\n");
    }
    std::string Chemin(const char* nom) const { return (Dossier / nom).string(); }
    // Must stay in step with the folder given to XDG_DATA_HOME below.
    fs::path Pages() const { return Dossier / "donnees" / "vok" / "visionneur-stsweb"; }

    // Declared first because members are initialised in declaration order and Donnees builds its
    // path from it.
    DossierTemporaire Dossier{"vok-visionneur-sts"};
    GardeVariable Donnees{"XDG_DATA_HOME", (Dossier / "donnees").string()};
    std::vector<QUrl> ouvertes;
    TInstallationCrochet<std::function<bool(const QUrl&)>> navigateur{CrochetsDuCadreEditeur().OuvrirUrl, std::function<bool(const QUrl&)>(
                                                                            [this](const QUrl& url) {
                                                                                ouvertes.push_back(url);
                                                                                return true;
                                                                            })};
};

} // namespace visionneur_sts_test

using namespace visionneur_sts_test;

TEST_F(VisionneurSTSWebTest, TheAssociationIsOfferedForAnExportFileAndMustBeAnImportFile)
{
    TFicheVisionneurSTSWeb fiche;
    fiche.show();
    EXPECT_FALSE(fiche.BtnVisionner->isEnabled());
    EXPECT_TRUE(fiche.GroupBoxOption->isHidden());
    // Height without the association group, the baseline for the growth checked below.
    const int hauteurSeule = fiche.height();

    // An import file: nothing to associate.
    fiche.EditPath->setText(QString::fromStdString(Chemin("import.xml")));
    EXPECT_TRUE(fiche.DocumentEstImport());
    EXPECT_TRUE(fiche.GroupBoxOption->isHidden());
    EXPECT_TRUE(fiche.BtnVisionner->isEnabled());

    // An export file: the group shows under the path, the buttons under it.
    fiche.EditPath->setText(QString::fromStdString(Chemin("export.xml")));
    EXPECT_FALSE(fiche.DocumentEstImport());
    EXPECT_FALSE(fiche.GroupBoxOption->isHidden());
    EXPECT_GT(fiche.height(), hauteurSeule);
    EXPECT_TRUE(fiche.BtnVisionner->isEnabled());
    EXPECT_FALSE(fiche.BtnParcourirAssocier->isEnabled());

    // Checked, the association needs an import file.
    QTest::mouseClick(fiche.CheckBoxAssocier, Qt::LeftButton, {}, QPoint(5, 8));
    // A missed click would leave BtnVisionner enabled by the export path alone, so the checks
    // below need this state.
    ASSERT_TRUE(fiche.CheckBoxAssocier->Checked());
    EXPECT_TRUE(fiche.BtnParcourirAssocier->isEnabled());
    EXPECT_FALSE(fiche.BtnVisionner->isEnabled());
    // One has the wrong root, the other the right root but no end: each must keep BtnVisionner
    // disabled although the main path is good.
    for (const char* autre : {"export.xml", "mal.xml"}) {
        fiche.EditPathAssocier->setText(QString::fromStdString(Chemin(autre)));
        EXPECT_FALSE(fiche.LabelVerification->isHidden()) << autre;
        EXPECT_FALSE(fiche.BtnVisionner->isEnabled()) << autre;
    }
    // A valid choice after two refused ones must also clear the warning.
    fiche.EditPathAssocier->setText(QString::fromStdString(Chemin("import.xml")));
    EXPECT_TRUE(fiche.LabelVerification->isHidden());
    EXPECT_TRUE(fiche.BtnVisionner->isEnabled());
    Capturer(fiche, QStringLiteral("visionneur-sts-association"));
}

TEST_F(VisionneurSTSWebTest, TheMenuCommandWritesThePagesAndOpensTheMenuOrWritesNothingWhenCancelled)
{
    std::function<void()> visualiser;
    InscrireVisionneurSTSWeb(visualiser);
    // Not emptied between the three runs, so the final count of one covers them all.
    MessagesEnregistres boites;

    // The cancelled run comes first, while the folder is still empty; after a successful run
    // menu.html would exist anyway.
    RepondreAuxModales(visualiser, [](QWidget& modale) { QTest::keyClick(&modale, Qt::Key_Escape); });
    EXPECT_FALSE(fs::exists(Pages() / "menu.html"));
    EXPECT_TRUE(ouvertes.empty());
    EXPECT_TRUE(boites.Textes().empty());

    RepondreAuxModales(visualiser, [this](QWidget& modale) {
        // A cast to a reference throws std::bad_cast if another kind of window opens, instead of
        // giving a null pointer.
        auto& fiche = dynamic_cast<TFicheVisionneurSTSWeb&>(modale);
        // The export path goes in first, since the group holding the check box stays hidden until
        // such a file is chosen.
        fiche.EditPath->setText(QString::fromStdString(Chemin("export.xml")));
        QTest::mouseClick(fiche.CheckBoxAssocier, Qt::LeftButton, {}, QPoint(5, 8));
        fiche.EditPathAssocier->setText(QString::fromStdString(Chemin("import.xml")));
        QTest::mouseClick(fiche.BtnVisionner, Qt::LeftButton);
    });
    ASSERT_EQ(ouvertes.size(), 1u);
    EXPECT_EQ(ouvertes[0], QUrl::fromLocalFile(QString::fromStdString((Pages() / "menu.html").string())));
    // The export file holds only CODE_MATIERE 1; finding the name proves that the associated
    // import file was used to resolve it.
    EXPECT_NE(LireFichier(Pages() / "donnees.html").find("(ANGLAIS)"), std::string::npos);
    EXPECT_TRUE(boites.Textes().empty());

    // A browser that does not start is told.
    TInstallationCrochet refus{CrochetsDuCadreEditeur().OuvrirUrl,
                               std::function<bool(const QUrl&)>([](const QUrl&) { return false; })};
    // An import file is enough here, as it needs no association before BtnVisionner is enabled.
    RepondreAuxModales(visualiser, [this](QWidget& modale) {
        auto& fiche = dynamic_cast<TFicheVisionneurSTSWeb&>(modale);
        fiche.EditPath->setText(QString::fromStdString(Chemin("import.xml")));
        QTest::mouseClick(fiche.BtnVisionner, Qt::LeftButton);
    });
    ASSERT_EQ(boites.Textes().size(), 1u);
    EXPECT_NE(boites.Textes()[0].find("ne parvient pas"), std::string::npos) << boites.Textes()[0];
}
