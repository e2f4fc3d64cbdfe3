/*
 * Places the session and class chooser in a host widget, changes its combo boxes, and checks the
 * current session, the class filter and the refreshes that follow. The current session and the
 * filter are global, so the fixture sets both before a panel is placed and clears the filter
 * afterwards. Refreshes pass through a hook that the fixture wraps to count them and keep their
 * flags. A test fetches the panel again after placing it, and any hook the panel consults when
 * made must be installed before that.
 */
#include "meetings/BaseRencontres.h"

#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/ListeSessionsRencontre.h"
#include "meetings/ui/FicChoixSessionRencontre.h"

#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <functional>
#include <string>

namespace test_choix_session_rencontre {

// Two sessions, the second with 3B and 3A; the panel placed in a display's panel.
class ChoixSessionRencontreTest : public vok::test::BaseRencontres {
protected:
    ChoixSessionRencontreTest() : BaseRencontres(28) { }

    void SetUp() override
    {
        BaseRencontres::SetUp();
        // Sessions and classes are created against their alphabetical order, B before A and 3B
        // before 3A, so a list in creation order would fail the checks.
        premiere = Session("B-Réunion");
        seconde = Session("A-Réunion", 1020, 120, EncodeDate(2024, 11, 5));
        troisB = Classe("3B");
        troisA = Classe("3A");
        ASSERT_TRUE(CreerRelationClasseSession(troisB, seconde));
        ASSERT_TRUE(CreerRelationClasseSession(troisA, seconde));
        SessionRencontreCourante() = premiere;
        ClasseFiltreRencontre() = 0;
        hote.resize(600, 30);
        hote.show();
    }
    void TearDown() override
    {
        // The panel is a child of the host and is removed while the host, a fixture member, still
        // exists.
        RetirerChoixSessionRencontre();
        ClasseFiltreRencontre() = 0;
        BaseRencontres::TearDown();
    }

    // The displays' refresh counted, then done as the program does it.
    std::function<void(uint32_t)> actualiser = cadre::CrochetsDuCadreTables().ActualiserAffichages;
    int32_t actualisations = 0;
    // Neither flag value the tests expect, so a refresh that did not come cannot pass for one.
    uint32_t drapeauxVus = 99;
    // Must stay declared after actualiser: members are initialised in order, so the former hook is
    // copied before this one replaces it. The other way round, the lambda would call itself
    // without end.
    TInstallationCrochet<std::function<void(uint32_t)>> compteur{cadre::CrochetsDuCadreTables().ActualiserAffichages,
                                                                 [this](uint32_t drapeaux) {
                                                                     ++actualisations;
                                                                     drapeauxVus = drapeaux;
                                                                     // The former hook may be empty, and calling an empty
                                                                     // std::function throws.
                                                                     if (actualiser)
                                                                         actualiser(drapeaux);
                                                                 }};
    QWidget hote;
    uint32_t premiere = 0, seconde = 0, troisA = 0, troisB = 0;
};

TEST_F(ChoixSessionRencontreTest, ChoosingASessionRefreshesOnceAndClearsTheFilter)
{
    PlacerChoixSessionRencontre(&hote, false);
    TFIcheChoixSessionRencontre* f = ChoixSessionRencontre();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->PanelChoixSession->parentWidget(), &hote);
    // The sessions by name, the current one shown; only "every class" for it.
    ASSERT_EQ(f->ComboSession->count(), 2);
    EXPECT_EQ(f->ComboSession->itemText(0).toStdString(), TexteChoixSession(seconde));
    // "A-Réunion" sorts first, so the current session, "B-Réunion", is at index 1.
    EXPECT_EQ(f->ComboSession->currentIndex(), 1);
    EXPECT_EQ(f->ComboClasse->count(), 1);
    // Filling the combos while placing the panel asks for no refresh.
    EXPECT_EQ(actualisations, 0);

    f->ComboSession->setCurrentIndex(0);
    EXPECT_EQ(SessionRencontreCourante(), seconde);
    // One choice gives one refresh, even though the class list is refilled as well.
    EXPECT_EQ(actualisations, 1);
    // "Every class", then 3A and 3B by name; index 2 below is therefore 3B.
    ASSERT_EQ(f->ComboClasse->count(), 3);
    EXPECT_EQ(f->ComboClasse->itemText(1).toStdString(), "3A");
    EXPECT_EQ(f->ComboClasse->currentIndex(), 0);

    f->ComboClasse->setCurrentIndex(2);
    EXPECT_EQ(ClasseFiltreRencontre(), troisB);
    EXPECT_EQ(actualisations, 2);
    // Back to the first session: the filter goes.
    f->ComboSession->setCurrentIndex(1);
    EXPECT_EQ(SessionRencontreCourante(), premiere);
    EXPECT_EQ(ClasseFiltreRencontre(), 0u);
    // The session changes and the filter is cleared, yet a single refresh covers both.
    EXPECT_EQ(actualisations, 3);
}

TEST_F(ChoixSessionRencontreTest, TheLabelsAndCombosTakeOneRowOrTwo)
{
    PlacerChoixSessionRencontre(&hote, false);
    TFIcheChoixSessionRencontre* f = ChoixSessionRencontre();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->LabelSession->x(), 5);
    EXPECT_EQ(f->ComboSession->x(), 5 + f->LabelSession->width() + 5);
    EXPECT_EQ(f->ComboSession->width(), 200);
    // Qt's right() is the left edge plus the width minus 1, so adding 11 leaves 10 free pixels: a
    // combo at x = 50 ends at 249 and the label starts at 260.
    EXPECT_EQ(f->LabelClasse->x(), f->ComboSession->geometry().right() + 11);
    EXPECT_EQ(f->ComboClasse->y(), f->ComboSession->y());

    hote.resize(300, 60);
    PlacerChoixSessionRencontre(&hote, true);
    // Fetched again because the pointer from the first placing may no longer be the current panel.
    f = ChoixSessionRencontre();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->LabelSession->x(), 5);
    EXPECT_EQ(f->LabelClasse->x(), 5);
    // On two rows the combos share one left edge, whatever the widths of their labels.
    EXPECT_EQ(f->ComboSession->x(), f->ComboClasse->x());
    EXPECT_GT(f->ComboClasse->y(), f->ComboSession->y());
    // The panel follows its host.
    hote.resize(400, 60);
    // The width changes with the host's resize alone, without placing the panel again.
    EXPECT_EQ(f->PanelChoixSession->width(), 400);
}

// No main window here: which display is current, and its control, are stood in for.
TEST_F(ChoixSessionRencontreTest, TheListsAreRefreshedExceptOverThePlanningAndTheTableByRoom)
{
    struct TCas {
        const char* affichage;
        uint32_t drapeaux;
    };
    for (const TCas& cas : {TCas{"", 1}, TCas{"LISTE", 1}, TCas{"VOK", 1}, TCas{"PLANNING", 0}, TCas{"TAB", 0}}) {
        SCOPED_TRACE(cas.affichage);
        // Each case must start from the first session, at index 1; otherwise choosing index 0
        // below would change nothing and bring no refresh.
        SessionRencontreCourante() = premiere;
        int32_t groupes = 0;
        TInstallationCrochet courant{CrochetsDesAffichages().EstAffichageCourant,
                                     [&](const std::string& g, const std::string& o, const std::string& a) {
                                         return g == "RENC" && o == "RENC" && a == cas.affichage;
                                     }};
        TInstallationCrochet etat{CrochetsDesAffichages().RafraichirEtatGroupesDeTravail, [&] { ++groupes; }};
        // Placed after the hooks are installed, since the panel asks which display is current
        // while it is being made.
        PlacerChoixSessionRencontre(&hote, false);
        TFIcheChoixSessionRencontre* f = ChoixSessionRencontre();
        ASSERT_NE(f, nullptr);
        actualisations = 0;
        f->ComboSession->setCurrentIndex(0);
        EXPECT_EQ(actualisations, 1);
        EXPECT_EQ(drapeauxVus, cas.drapeaux);
        EXPECT_EQ(groupes, 1);
        // The flag was fixed when the panel was made: another display current changes nothing.
        TInstallationCrochet ailleurs{CrochetsDesAffichages().EstAffichageCourant,
                                      [](const std::string&, const std::string&, const std::string&) { return false; }};
        // Index 1 is 3A, in the class list of the session just chosen.
        f->ComboClasse->setCurrentIndex(1);
        EXPECT_EQ(actualisations, 2);
        EXPECT_EQ(drapeauxVus, cas.drapeaux);
        EXPECT_EQ(groupes, 2);
        // Removed inside the loop so that the next case makes a new panel with its own flag, and
        // before the local hooks and the counter they capture go out of scope.
        RetirerChoixSessionRencontre();
    }
}

TEST_F(ChoixSessionRencontreTest, EscapeGivesTheFocusToTheCurrentDisplaysControl)
{
    QLineEdit controle(&hote);
    controle.show();
    TInstallationCrochet focus{CrochetsDesAffichages().ControleFocusEchap, [&]() -> QWidget* { return &controle; }};
    PlacerChoixSessionRencontre(&hote, false);
    TFIcheChoixSessionRencontre* f = ChoixSessionRencontre();
    ASSERT_NE(f, nullptr);
    for (TQxbsSkinComboBox* combo : {f->ComboSession, f->ComboClasse}) {
        combo->setFocus();
        // focusWidget() remembers the last child given the focus even if the window is not active,
        // so the check does not depend on the desktop.
        ASSERT_EQ(hote.focusWidget(), combo);
        QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent delivers the key before returning, so the event can live on the stack and the
        // focus can be checked at once.
        QApplication::sendEvent(combo, &echap);
        EXPECT_EQ(hote.focusWidget(), &controle);
    }
    // Escape moves the focus without changing a choice, so no refresh is asked for.
    EXPECT_EQ(actualisations, 0);
}

} // namespace test_choix_session_rencontre
