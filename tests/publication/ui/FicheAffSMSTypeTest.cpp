/*
 * Drives the SMS template window as a user would and checks both what its widgets show and what
 * the template table then holds. The fixture leaves one known template in the table, opens the
 * window on it and selects rows. The tests then edit, type or leave the editor and read the result
 * back. Each test needs the window opened before a template is chosen, and text reaches the table
 * only when the editor's exit handler runs.
 */
#include "publication/ui/FicheAffSMSType.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VokStringList.h"
#include "datafile/CadreTables.h"
#include "datafile/ModeProgramme.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "publication/WinCourrierRubriquesVOK.h"
#include "publication/WinSMSType.h"
#include "publication/ui/FrameRichTextLettre.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtGui/QTextBlock>
#include <QtGui/QTextLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>

#include <memory>
#include <string>

namespace fiche_aff_sms_type_test {

using namespace vok::test;

class FicheAffSMSTypeTest : public TablesDeTest {
protected:
    FicheAffSMSTypeTest() : TablesDeTest(30, {&TableSMSType}) {}

    void SetUp() override
    {
        TablesDeTest::SetUp();
        // Templates already there after the base set-up are removed, so the one created next is
        // the only one to find.
        for (uint32_t n : cadre::NumerosDansIndex(TableSMSType, 0))
            ASSERT_TRUE(SupprimerSMSType(n));
        ASSERT_TRUE(CreerSMSType(GenreDestinataire::Responsable, CategorieCourrier::Divers, "Absence"));
        // The record number is read from the current record, so this must directly follow the
        // creation.
        responsable = XiNumeroCourant(SMSTypeCourant());
        ASSERT_TRUE(ModifierTexteSMSType(responsable, "Votre enfant est absent."));
        ASSERT_TRUE(ModifierEstDefautSMSType(responsable, true));
    }

    // The window is shown and exposed before it is entered, because isVisible() is true in Qt only
    // when the ancestors are shown too. The caller owns the window.
    std::unique_ptr<TFicheAffSMSType> Ouvrir()
    {
        auto f = std::make_unique<TFicheAffSMSType>();
        f->resize(900, 500);
        f->PanelSMSType->setGeometry(0, 0, 900, 500);
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        f->Entrer();
        return f;
    }

    // Selects the row by the template's position, then calls the selection handler itself. A
    // failed ASSERT leaves only this helper, and the test goes on.
    static void Choisir(TFicheAffSMSType& f, uint32_t modele)
    {
        f.ListeSMSType->ViderSelection();
        ASSERT_TRUE(f.ListeSMSType->SelectionnerLigne(f.Modeles().PositionDuModele(modele)));
        f.ListeSMSTypeSurSelection();
    }

    MessagesEnregistres messages;
    uint32_t responsable = 0;
};

// The current template's text in the editor, its counter following the typing (a line break counts two), the
// guardian's buttons inserting his name and the student's; the text stored when the editor is left.
TEST_F(FicheAffSMSTypeTest, EditingATemplate)
{
    auto f = Ouvrir();
    EXPECT_TRUE(f->LabelMessage->isVisible());
    EXPECT_FALSE(f->PanelSurSelection->isVisible());
    EXPECT_EQ(f->ListeSMSType->Liste()->FixedRows(), 2) << "titles and the creation row";
    Choisir(*f, responsable);
    EXPECT_TRUE(f->PanelSurSelection->isVisible());
    EXPECT_EQ(f->PanelSurSelection->MemoTexte->toPlainText().toStdString(), "Votre enfant est absent.");
    EXPECT_TRUE(f->PanelSurSelection->BtnAjoutNom2->isVisible());
    const std::string infos = TraduireCleFormat("FicAffSMSTypeInfos", {160});
    f->PanelSurSelection->MemoTexte->setPlainText(QStringLiteral("Bonjour\n"));
    // "Bonjour" is 7 characters and the line break counts 2, so 160 - 9 leaves 151.
    EXPECT_EQ(f->PanelSurSelection->PanelInfosSMS->text().toStdString(),
              infos + TraduireCleFormat("WinAffSMSTypeResteNCaracteres", {151}));
    // One character over the limit of 160 switches the message from characters left to characters
    // in excess.
    f->PanelSurSelection->MemoTexte->setPlainText(QString(161, QLatin1Char('a')));
    EXPECT_EQ(f->PanelSurSelection->PanelInfosSMS->text().toStdString(), infos + TraduireCleFormat("WinAffSMSTypeNCaracteresEnTrop", {1}));
    f->PanelSurSelection->MemoTexte->setPlainText(QStringLiteral("Bonjour "));
    // setPlainText puts the cursor back at the start, so without this move the name tag would land
    // before "Bonjour ".
    f->PanelSurSelection->MemoTexte->moveCursor(QTextCursor::End);
    f->PanelSurSelection->BtnAjoutNom1->Cliquer();
    EXPECT_EQ(f->PanelSurSelection->MemoTexte->toPlainText().toStdString(), "Bonjour «CivNomResp»");
    EXPECT_EQ(f->PanelSurSelection->PanelInfosSMS->text().toStdString(), infos) << "no count with a name";
    // The exit handler is called directly, so storing the text does not depend on the test moving
    // the focus.
    f->MemoTexteExit();
    EXPECT_EQ(TexteSMSType(responsable), "Bonjour «CivNomResp»");
}

// The editor checks the spelling while the user types, passing over the name tags.
TEST_F(FicheAffSMSTypeTest, TheEditorMarksMisspelledWords)
{
    if (!TCorrecteurOrthographe::DictionnairePresent())
        GTEST_SKIP() << "pas de dictionnaire français (hunspell-fr)";
    auto f = Ouvrir();
    Choisir(*f, responsable);
    QPlainTextEdit& memo = *f->PanelSurSelection->MemoTexte;
    memo.setPlainText(QString());
    // Real key events are sent so that the check runs on typed text. The sentence has no line
    // break and so stays in one block.
    QTest::keyClicks(&memo, QStringLiteral("Bonjour «CivNomResp», votre enfant est absentt."));
    std::vector<QString> marques;
    const QTextBlock bloc = memo.document()->begin();
    // The marks are read from the layout's formats, which are display only and not part of the
    // document's text. Here the expected range starts at 39 and is 7 long, which gives "absentt".
    for (const QTextLayout::FormatRange& r : bloc.layout()->formats())
        if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
            marques.push_back(bloc.text().mid(r.start, r.length));
    EXPECT_EQ(marques, std::vector<QString>{QStringLiteral("absentt")});
}

// Consulted only: no creation row, no editing, the editor read-only.
TEST_F(FicheAffSMSTypeTest, ConsultationChangesNothing)
{
    // Set before the window is created, but after SetUp has written the template it will show.
    Installer(ModeProgramme, ModesProgramme::Consultation);
    auto f = Ouvrir();
    EXPECT_EQ(f->ListeSMSType->Liste()->FixedRows(), 1);
    EXPECT_TRUE(f->PanelSurSelection->MemoTexte->isReadOnly());
    EXPECT_FALSE(f->PanelSurSelection->PanelBalises->isVisible());
    Choisir(*f, responsable);
    // A read-only editor still accepts text set by code, so the exit handler meets a changed text
    // and must leave the stored one alone.
    f->PanelSurSelection->MemoTexte->setPlainText(QStringLiteral("Autre"));
    f->MemoTexteExit();
    EXPECT_EQ(TexteSMSType(responsable), "Votre enfant est absent.");
    EXPECT_FALSE(f->ValiderLibelle(0, "Nouveau"));
}

} // namespace fiche_aff_sms_type_test
