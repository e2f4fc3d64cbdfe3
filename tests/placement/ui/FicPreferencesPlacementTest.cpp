/*
 * Drives the placement preferences window on the test school and checks both directions between
 * its controls and the base's settings. The fixture brings settings, criteria and row descriptors
 * to known values and clears the base's modified flag, so a flag found set later comes from the
 * window. Tests then open the window, click or type as a user would, and read the settings
 * structure back. Descriptors have to be initialised before the window opens, since the rows of
 * the weights grid follow from them.
 */
#include "controls/buttons/QxSkinBouton.h"
#include "placement/solver/ContextePlacement.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VokStringList.h"
#include "datafile/OuvertureBase.h"
#include "framework/files/VclFichi.h"
#include "placement/solver/PlacementAutomatique.h"
#include "placement/solver/WinOptio.h"
#include "placement/ui/FicPreferencesPlacement.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>

#include <memory>

namespace vok::test {
namespace {

// Settings, descriptors and the solver context live outside the fixture, so what a test changes
// there outlasts its window and has to be put back on the way out.
class FicPreferencesPlacementTest : public EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        FixerValeursNouvelleBase(InfosBase());
        // Two places per hour make the half-hour and odd-course settings meaningful; with one
        // place the odd-courses row disappears from the grid.
        InfosBase().NombrePlacesParHeure = 2;
        InitialiserDescripteurs();
        ReinitialiserPreferences(ContextePlacement());
        ReinitialiserCriteres();
        // Comes last, after the steps that write settings, so that the tests start from an
        // unmodified base.
        EntreeFichierBase(Slot).SetModifie(false);
    }
    void TearDown() override
    {
        // The window goes first, while the school and the descriptors it was built on still exist.
        panneau.reset();
        ContextePlacement().CritereCoursImpairManuel = false;
        InitialiserDescripteurs();
        EcolePlacement::TearDown();
    }
    void Ouvrir()
    {
        panneau = std::make_unique<TFichePreferencesPlacement>();
        panneau->show();
        QCoreApplication::processEvents();
    }
    static bool Modifiee() { return EntreeFichierBase(Slot).Modifie(); }
    // Finds the grid line that shows a criterion. Lines count from 1, and a negative
    // CritereDeLigne marks the end of the grid and stops the loop. A hidden criterion gives -1.
    int32_t LigneDe(int32_t index) const
    {
        for (int32_t l = 1; panneau->CritereDeLigne(l) >= 0; ++l)
            if (panneau->CritereDeLigne(l) == index)
                return l;
        return -1;
    }
    // Double-clicks the weight of a criterion and types the text, then Enter.
    void Saisir(int32_t index, const char* texte)
    {
        TVokStringList* liste = panneau->GrilleCriteres()->Liste();
        const int32_t ligne = LigneDe(index) + liste->FixedRows() - 1;
        const QRect r = liste->RectangleCellule(1, ligne);
        bool ouvert = false;
        // Armed before the double-click because the callback has to run while mouseDClick is still
        // in progress: it captures locals by reference, and the check on ouvert follows
        // immediately.
        QTimer::singleShot(0, [&] {
            QLineEdit* champ = ChampTexteOuvert();
            ouvert = champ != nullptr;
            if (champ == nullptr)
                return;
            champ->selectAll();
            QTest::keyClicks(champ, QString::fromUtf8(texte));
            QTest::keyClick(champ, Qt::Key_Return);
        });
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, r.center());
        EXPECT_TRUE(ouvert) << index;
    }
    std::unique_ptr<TFichePreferencesPlacement> panneau;
};

TEST_F(FicPreferencesPlacementTest, TheControlsShowTheSettingsWithoutWritingThem)
{
    TypeInfosBase& infos = InfosBase();
    infos.CriteresPlacement[IndexTrousDemiHeure] = PoidsTrousDemiHeure;
    infos.CriteresPlacement[IndexRegrouperMemePlage] = 0;
    // 0x0D sets the bit of the same-subject box (0x01) and both bits of the resource choice
    // (0x0C). Bit 0x02 stays clear, so the subject choice falls on its AB button.
    infos.OptionsQuinzaine = 0x0C | 0x01;
    infos.RegrouperAutourMiJournee = false;
    infos.CompterTrousAutourDPClasses = false;
    Ouvrir();
    EXPECT_FALSE(Modifiee()); // nothing written back by the showing
    EXPECT_TRUE(panneau->CheckBoxLaisserTrousDemiHeure()->Checked());
    // This box reads its weight inverted: a weight of 0 means unticked here, while the half-hour
    // box is ticked by its non-zero weight.
    EXPECT_FALSE(panneau->CheckBoxRegrouperCoursQuinzaine()->Checked());
    EXPECT_TRUE(panneau->CheckBoxRepartirCoursQuinzaineMemeMatiere()->Checked());
    EXPECT_TRUE(panneau->RadioButtonMaxHRess_Q()->Checked());
    EXPECT_FALSE(panneau->RadioButtonMaxHMat_Q()->Checked());
    EXPECT_TRUE(panneau->RadioButtonMaxHMat_AB()->Checked());
    EXPECT_TRUE(panneau->RadioButtonRegrouperDebutJournee()->Checked());
    EXPECT_TRUE(panneau->CheckBoxPourLesClasses()->Checked()); // the byte is 0
    EXPECT_FALSE(panneau->CheckBoxPourLesProfs()->Checked());
    EXPECT_TRUE(panneau->ButtonReinitPreferences()->isEnabled());
    // The two reset buttons are independent: preferences differ from their defaults here, criteria
    // do not.
    EXPECT_FALSE(panneau->ButtonReinitCriteres()->isEnabled());

    QTest::mouseClick(panneau->ButtonReinitPreferences(), Qt::LeftButton);
    EXPECT_TRUE(PreferencesParDefaut());
    EXPECT_TRUE(Modifiee());
    EXPECT_FALSE(panneau->ButtonReinitPreferences()->isEnabled());
    EXPECT_TRUE(panneau->RadioButtonRegrouperMiJournee()->Checked());
    EXPECT_TRUE(panneau->CheckBoxRegrouperCoursQuinzaine()->Checked());
    EXPECT_FALSE(panneau->CheckBoxPourLesClasses()->Checked());
    Capturer(*panneau, QStringLiteral("preferences-placement"));
}

TEST_F(FicPreferencesPlacementTest, AClickWritesThePreferences)
{
    Ouvrir();
    TypeInfosBase& infos = InfosBase();
    struct Cas {
        std::function<TQxCustomCBRB*()> controle;
        std::function<bool()> ecrit;
    };
    // Each entry pairs a control with the condition its click must produce, starting from the
    // default settings. The order of the two radio entries does not matter, since 0x02 and 0x0C
    // are separate bits. The last two boxes store the opposite of their tick, so ticking them
    // clears the setting.
    const Cas cas[] = {
        {[&] { return panneau->CheckBoxRegrouperCoursQuinzaine(); },
         [&] { return infos.CriteresPlacement[IndexRegrouperMemePlage] == 0; }},
        {[&] { return panneau->CheckBoxLaisserTrousDemiHeure(); },
         [&] { return infos.CriteresPlacement[IndexTrousDemiHeure] == PoidsTrousDemiHeure; }},
        {[&] { return panneau->CheckBoxRepartirCoursQuinzaineMemeMatiere(); },
         [&] { return (infos.OptionsQuinzaine & 0x01) != 0; }},
        {[&] { return panneau->RadioButtonMaxHMat_Q(); }, [&] { return (infos.OptionsQuinzaine & 0x02) != 0; }},
        {[&] { return panneau->RadioButtonMaxHRess_Q(); }, [&] { return (infos.OptionsQuinzaine & 0x0C) == 0x0C; }},
        {[&] { return panneau->RadioButtonRegrouperDebutJournee(); }, [&] { return !infos.RegrouperAutourMiJournee; }},
        {[&] { return panneau->CheckBoxPourLesClasses(); }, [&] { return !infos.CompterTrousAutourDPClasses; }},
        {[&] { return panneau->CheckBoxPourLesProfs(); }, [&] { return !infos.CompterTrousAutourDPProfesseurs; }},
    };
    int i = 0;
    for (const Cas& c : cas) {
        // Cleared on each turn; otherwise the first click's flag would satisfy the check for the
        // clicks after it.
        EntreeFichierBase(Slot).SetModifie(false);
        c.controle()->Cliquer();
        EXPECT_TRUE(c.ecrit()) << i;
        EXPECT_TRUE(Modifiee()) << i;
        EXPECT_TRUE(panneau->ButtonReinitPreferences()->isEnabled()) << i;
        ++i;
    }
}

// Weight 2 is shown negated (the grid shows 10 for -10), weight 1 as it stands.
TEST_F(FicPreferencesPlacementTest, AWeightTypedInTheGridIsReadAsTheDescriptorSays)
{
    // The odd-courses choice is the program's, which this test changes: put back at its end.
    TInstallationCrochet impairManuel(ContextePlacement().CritereCoursImpairManuel, false);
    Ouvrir();
    const auto& c = InfosBase().CriteresPlacement;
    Saisir(2, "25");
    EXPECT_EQ(c[2], -25);
    EXPECT_TRUE(panneau->ButtonReinitCriteres()->isEnabled());
    Saisir(1, "40");
    EXPECT_EQ(c[1], 40);
    Saisir(1, "a");
    EXPECT_EQ(c[1], 40); // a letter keeps the weight
    EXPECT_FALSE(ContextePlacement().CritereCoursImpairManuel);
    Saisir(9, "b");
    EXPECT_TRUE(ContextePlacement().CritereCoursImpairManuel); // confirmed, even though no number
    // The letter gives no weight, so the stored 0 stays, yet pressing Enter on this row still
    // counts as choosing it by hand.
    EXPECT_EQ(c[9], 0);

    QTest::mouseClick(panneau->ButtonReinitCriteres(), Qt::LeftButton);
    EXPECT_TRUE(CriteresParDefaut());
    EXPECT_EQ(c[1], 30);
    EXPECT_EQ(c[2], -10);
    EXPECT_FALSE(panneau->ButtonReinitCriteres()->isEnabled());
}

TEST_F(FicPreferencesPlacementTest, OnePlaceAnHourHidesTheOddCoursesRow)
{
    Ouvrir();
    EXPECT_GT(LigneDe(IndexCoursImpairs), 0);
    // Taken while the row is still there, so the later count can be compared without fixing the
    // grid's size.
    const int32_t lignes = panneau->GrilleCriteres()->RowCount();
    // The window is closed before the descriptors change, and reopened afterwards to build its
    // rows from the new ones.
    panneau.reset();
    InfosBase().NombrePlacesParHeure = 1;
    InitialiserDescripteurs();
    Ouvrir();
    EXPECT_EQ(LigneDe(IndexCoursImpairs), -1);
    EXPECT_EQ(panneau->GrilleCriteres()->RowCount(), lignes - 1);
    // The visible rows: 1, 2, 3, 5, 6, 7.
    EXPECT_EQ(panneau->CritereDeLigne(4), 5);
    EXPECT_EQ(panneau->CritereDeLigne(7), -1);
}

} // namespace
} // namespace vok::test
