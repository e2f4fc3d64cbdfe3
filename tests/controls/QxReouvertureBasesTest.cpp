/*
 * Exercises the menu of recently opened bases and the dialog that sets how many are remembered.
 * The fixture points the registry at a file in a temporary folder before initialising it; the menu
 * tests then write "Base 1", "Base 2" and so on, build the items, refresh them and check the
 * result. The dialog tests act on its combo and buttons. The count and the hooks outlive a test,
 * so they are put back after use.
 */
#include "controls/dialogs/QxReouvertureBases.h"
#include "controls/menus/QxPopupMenu.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "framework/base/Version.h"
#include "framework/files/Registre.h"

#include "support/DossierTemporaire.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class BasesRecentes : public ::testing::Test {
protected:
    BasesRecentes()
    {
        RegistryStore::SetUserFile(dossier.Chemin() / "registre.ini");
        TypeVersion v{};
        InitialiserVersionDuProgramme(v);
        InitialiserRegistre(v);
    }
    ~BasesRecentes() override
    {
        // The registry is released before its user file is reset. The count is a global: the 12
        // set by one test would otherwise reach the next.
        LibererRegistre();
        RegistryStore::SetUserFile({});
        NombreBasesMemorisees = 5;
    }
    // With presente false the path is returned but no file is written, which gives a deleted base
    // in an existing folder. The temporary stream closes at the end of its statement, so the file
    // is complete on return.
    std::string Base(const std::string& nom, bool presente = true)
    {
        const fs::path chemin = dossier.Chemin() / nom;
        if (presente)
            std::ofstream(chemin) << "base";
        return chemin.string();
    }
    // Null entries, hidden items and separators are passed over, and the Tag test keeps only the
    // items that bear a base number, which leaves out the last one, ending in "...".
    QStringList Visibles(const TElementsBasesRecentes& elements) const
    {
        QStringList l;
        for (const auto& e : elements)
            if (e && e->isVisible() && !e->isSeparator() && e->Tag > 0)
                l << e->text();
        return l;
    }
    // Members are destroyed in reverse order after the destructor's body: the items, then the
    // menu, and the folder last, once the registry is released.
    vok::test::DossierTemporaire dossier{"vok-bases-recentes"};
    QMenu menu;
    TElementsBasesRecentes elements;
};

TEST_F(BasesRecentes, ADeletedBaseIsForgottenAndTheOthersRenumbered)
{
    const std::string b1 = Base("un.vok"), b2 = Base("deux.vok", false), b3 = Base("trois.vok");
    // A base whose folder is absent sits on a medium or share that is not there: it is kept.
    const std::string absente = (dossier.Chemin() / "cle-usb" / "quatre.vok").string();
    EcrireValeurSession("Base 1", b1);
    EcrireValeurSession("Base 2", b2);
    EcrireValeurSession("Base 3", b3);
    EcrireValeurSession("Base 4", absente);
    NombreBasesMemorisees = 5;
    CreerMenuBasesRecentes(elements, &menu);
    ASSERT_EQ(elements.size(), 7u);
    ActualiserMenuBasesRecentes(elements);
    EXPECT_EQ(Visibles(elements), (QStringList{QString::fromStdString("1:  " + b1), QString::fromStdString("2:  " + b3),
                                               QString::fromStdString("3:  " + absente)}));
    EXPECT_EQ(LireBaseMemorisee(1), b1);
    // Base 2 is gone, so 3 moves to 2 and 4 to 3; the places freed at the end read back as one
    // space, not as an empty string.
    EXPECT_EQ(LireBaseMemorisee(2), b3);
    EXPECT_EQ(LireBaseMemorisee(3), absente);
    EXPECT_EQ(LireBaseMemorisee(4), " ");
    EXPECT_EQ(LireBaseMemorisee(5), " ");
    EXPECT_TRUE(elements[5]->isSeparator());
    EXPECT_TRUE(elements[6]->text().endsWith("..."));
}

TEST_F(BasesRecentes, WithTwelveBasesTheFirstNineCaptionsStartWithASpace)
{
    NombreBasesMemorisees = 12;
    for (int n = 1; n <= 12; ++n)
        EcrireValeurSession("Base " + std::to_string(n), Base("b" + std::to_string(n) + ".vok"));
    CreerMenuBasesRecentes(elements, &menu);
    ActualiserMenuBasesRecentes(elements);
    const QStringList libelles = Visibles(elements);
    ASSERT_EQ(libelles.size(), 12);
    // Indexes 0 to 8 are the numbers 1 to 9, which take the space; 10, 11 and 12 already have two
    // digits.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(libelles[i].startsWith(' '), i < 9) << libelles[i].toStdString();
}

TEST_F(BasesRecentes, ABaseItemAsksTheShellWithItsNumber)
{
    EcrireValeurSession("Base 1", Base("un.vok"));
    int numero = 0;
    CrochetsDesBasesRecentes().SurBaseRecenteClick = [&](TQxMenuItem* e) { numero = e->Tag; };
    CreerMenuBasesRecentes(elements, &menu);
    ActualiserMenuBasesRecentes(elements);
    elements[0]->trigger();
    // The hook captures a local by reference, so it is emptied before the test returns.
    CrochetsDesBasesRecentes().SurBaseRecenteClick = nullptr;
    EXPECT_EQ(numero, 1);
}

TEST_F(BasesRecentes, TheDialogOffersOneToTwentyAndValidatesOnlyAChange)
{
    NombreBasesMemorisees = 5;
    int changements = 0;
    CrochetsDesBasesRecentes().SurNombreBasesChange = [&] { ++changements; };
    TFicheNombreBases fiche;
    fiche.show();
    ASSERT_EQ(fiche.ComboNombreBases->count(), 20);
    EXPECT_EQ(fiche.ComboNombreBases->itemText(0), "1");
    EXPECT_EQ(fiche.ComboNombreBases->itemText(19), "20");
    EXPECT_EQ(fiche.ComboNombreBases->currentText(), "5");
    EXPECT_FALSE(fiche.BtnValider->isEnabled());
    // The two texts stand one under the other, above the buttons.
    EXPECT_LE(fiche.LabelNombreBases->geometry().bottom(), fiche.LabelAfficherMenuRouvrir->y());
    EXPECT_LE(fiche.LabelAfficherMenuRouvrir->geometry().bottom(), fiche.BtnValider->y());
    // Index i stands for i + 1 bases: index 7 is 8, which differs from the current 5 and so
    // enables BtnValider.
    fiche.ComboNombreBases->setCurrentIndex(7);
    EXPECT_TRUE(fiche.BtnValider->isEnabled());
    fiche.BtnValider->OnClick(fiche.BtnValider);
    CrochetsDesBasesRecentes().SurNombreBasesChange = nullptr;
    EXPECT_EQ(NombreBasesMemorisees, 8);
    EXPECT_EQ(LireValeurSession("NombreBasesMemorisees"), "8");
    EXPECT_EQ(changements, 1);
    EXPECT_EQ(fiche.result(), QDialog::Accepted);
}

// Annuler closes the dialog, by a click or by Escape, and keeps the number.
TEST_F(BasesRecentes, CancellingClosesTheDialogAndKeepsTheNumber)
{
    NombreBasesMemorisees = 5;
    for (const bool clic : {true, false}) {
        TFicheNombreBases fiche;
        fiche.show();
        fiche.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fiche));
        // The combo is moved to 8 first; without that, a count still at 5 would prove nothing.
        fiche.ComboNombreBases->setCurrentIndex(7);
        if (clic)
            fiche.BtnAnnuler->Cliquer();
        else
            QTest::keyClick(fiche.ComboNombreBases, Qt::Key_Escape);
        EXPECT_FALSE(fiche.isVisible()) << clic;
        EXPECT_EQ(NombreBasesMemorisees, 5) << clic;
    }
}

} // namespace
