/*
 * Drives the printer choice dialog with mouse and key events and checks what it leaves in the
 * printer object that VokPrinter() returns. The fixture installs a recording printer and the PDF
 * destination before it shows the dialog, so a test begins with the first printer chosen and
 * nothing changed. The caption of the close button and the dialog's result go together: 2 under
 * the cancel caption, 1 once a printer was selected or configured. The last test lets the setup
 * component open a dialog of its own, modally.
 */
#include "printing/ui/VclPrStp.h"

#include "framework/base/Dictionnaire.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "support/ui/Fenetres.h"
#include "support/ui/ImprimanteFactice.h"

#include <QtTest/QTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace vcl_pr_stp_test {

QString Texte(const char* cle)
{
    return QString::fromStdString(TraduireCle(cle));
}

// The dialog shown on the recording printer followed by the PDF destination.
class ChoixImprimante : public ::testing::Test {
protected:
    ChoixImprimante()
        : pilote(std::make_shared<vok::test::ImprimanteFactice>()),
          installation({pilote, std::make_shared<TDestinationPdf>()})
    {
        fiche.show();
    }

    void DoubleCliquer(int ligne)
    {
        QListWidget* liste = fiche.ListeImprimantes;
        // visualItemRect answers in the viewport's coordinates, so the events go to the viewport
        // and not to the list itself.
        const QRect cadre = liste->visualItemRect(liste->item(ligne));
        // The press of the first click, then the second click's, as the mouse gives them.
        QTest::mousePress(liste->viewport(), Qt::LeftButton, {}, cadre.center());
        QTest::mouseRelease(liste->viewport(), Qt::LeftButton, {}, cadre.center());
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, cadre.center());
    }

    // Declared in the order of use: the drivers are installed before the dialog is built, and the
    // dialog is destroyed before they go.
    std::shared_ptr<vok::test::ImprimanteFactice> pilote;
    TInstallationPilotesImprimantes installation;
    TFicheCnfImpression fiche;
};

TEST_F(ChoixImprimante, UntouchedItListsThePrintersAndTheCloseButtonCancels)
{
    EXPECT_EQ(fiche.windowTitle(), Texte("vclPrStpCaption"));
    EXPECT_EQ(fiche.GroupBox1->title(), Texte("vclPrStpImprimanteSelectionnee"));
    EXPECT_EQ(fiche.GroupBox2->title(), Texte("vclPrStpImprimantesInstallees"));
    EXPECT_EQ(fiche.BoutonDefaut->text(), Texte("vclPrStpSelectionnerLImprimante"));
    EXPECT_EQ(fiche.BoutonConfigurer->text(), Texte("vclPrStpConfigurer"));
    EXPECT_EQ(fiche.size(), QSize(500, 316));
    // The PDF destination comes last, at row 3, after the rows of the recording printer.
    ASSERT_EQ(fiche.ListeImprimantes->count(), 4);
    EXPECT_EQ(fiche.ListeImprimantes->item(3)->text(), QString::fromUtf8(TDestinationPdf::NomPeripherique));
    EXPECT_EQ(fiche.ListeImprimantes->currentRow(), 0);
    EXPECT_EQ(fiche.LabelImprimanteSelection->text(), QStringLiteral("Salle des professeurs"));
    EXPECT_EQ(fiche.BoutonFermer->text(), Texte("vclPrStpAnnuler"));
    const QImage capture = vok::test::Capturer(fiche, QStringLiteral("ChoixImprimante"));
    EXPECT_EQ(capture.size(), QSize(500, 316));
    QTest::mouseClick(fiche.BoutonFermer, Qt::LeftButton);
    EXPECT_EQ(fiche.result(), 2);
    EXPECT_FALSE(fiche.isVisible());
}

TEST_F(ChoixImprimante, ADoubleClickSelectsAsTheButtonDoesWithTheNewPrintersDefaults)
{
    // Four copies, so that the 1 expected below can only come from the settings of the newly
    // selected printer.
    VokPrinter().SetCopies(4);
    for (bool doubleClic : {true, false}) {
        SCOPED_TRACE(doubleClic);
        fiche.show();
        if (doubleClic) {
            DoubleCliquer(2);
        } else {
            fiche.ListeImprimantes->setCurrentRow(2);
            QTest::mouseClick(fiche.BoutonDefaut, Qt::LeftButton);
        }
        EXPECT_EQ(VokPrinter().PrinterIndex(), 2);
        EXPECT_EQ(VokPrinter().Copies(), 1) << "les réglages du pilote de la nouvelle imprimante";
        EXPECT_EQ(VokPrinter().Reglages()->Peripherique, "Direction");
        EXPECT_EQ(fiche.LabelImprimanteSelection->text(), QStringLiteral("Direction"));
        EXPECT_EQ(fiche.BoutonFermer->text(), Texte("vclPrStpFermer"));
        QTest::mouseClick(fiche.BoutonFermer, Qt::LeftButton);
        EXPECT_EQ(fiche.result(), 1);
        // The second pass, by the button, must start from printer 0 and 4 copies again, or its
        // checks would hold without any selection.
        VokPrinter().SetPrinterIndex(0);
        VokPrinter().SetCopies(4);
    }
}

TEST_F(ChoixImprimante, ConfiguringMarksTheDialogChanged)
{
    pilote->Editer = [](TReglagesImprimante& r) { r.Copies = 5; };
    QTest::mouseClick(fiche.BoutonConfigurer, Qt::LeftButton);
    EXPECT_EQ(pilote->Appels("EditerReglages Salle des professeurs"), 1u);
    EXPECT_EQ(VokPrinter().Copies(), 5);
    EXPECT_EQ(VokPrinter().PrinterIndex(), 0);
    EXPECT_EQ(fiche.BoutonFermer->text(), Texte("vclPrStpFermer"));
    QTest::keyClick(&fiche, Qt::Key_Escape);
    EXPECT_EQ(fiche.result(), 1) << "échap répond comme le bouton";
}

TEST_F(ChoixImprimante, NoLineSelectedSelectsNothing)
{
    // In Qt this leaves row 0 current, so the button has to go by the selection and not by the
    // current row.
    fiche.ListeImprimantes->clearSelection();
    QTest::mouseClick(fiche.BoutonDefaut, Qt::LeftButton);
    EXPECT_FALSE(fiche.Modifie);
    EXPECT_EQ(fiche.BoutonFermer->text(), Texte("vclPrStpAnnuler"));
}

TEST_F(ChoixImprimante, ExecuteShowsTheDialogModallyAndForgetsIt)
{
    // Hidden so that the dialog made by Execute is the one answered below.
    fiche.hide();
    TVokPrinterSetup setup;
    const int repondues = vok::test::RepondreAuxModales([&] { setup.Execute(); }, [&](QWidget& modale) {
        // A cast to a reference throws if another kind of window opens, rather than giving a null
        // pointer.
        auto& f = dynamic_cast<TFicheCnfImpression&>(modale);
        EXPECT_EQ(setup.Fiche, &f);
        f.ListeImprimantes->setCurrentRow(3);
        QTest::mouseClick(f.BoutonDefaut, Qt::LeftButton);
        QTest::mouseClick(f.BoutonFermer, Qt::LeftButton);
    });
    EXPECT_EQ(repondues, 1);
    EXPECT_EQ(setup.Fiche, nullptr);
    EXPECT_EQ(VokPrinter().Reglages()->Peripherique, TDestinationPdf::NomPeripherique);
}

} // namespace vcl_pr_stp_test
