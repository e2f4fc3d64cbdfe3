/*
 * Clicks the buttons of a panel of week selectors and calls its setters, then reads back the
 * weeks, the button states and the recorded events. The fixture builds two selectors in a shown
 * window and has the panel's handlers append short texts to one journal, so a test can check the
 * order of events as well as the result. Selectors are numbered from 1, buttons from 0. Most tests
 * first choose a mode and a current selector, because the buttons act on the current selector and
 * mean different things in each mode. Tests that look at events clear the journal just before the
 * action they check.
 */
#include "controls/calendar/VclEdDom.h"
#include "controls/calendar/VclObDom.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Exception.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <memory>
#include <string>
#include <vector>

namespace {

using D = TypeDomaineHebdomadaire;

// Gives a week set as ranges, so that a failed check reads easily: weeks 10 to 13 and 27 to 30
// give "[10..13,27..30]", and the empty set gives "[]".
std::string TexteObDom(const D& d)
{
    return TMethodesDomaine::DomaineEnChaine(d, 52);
}

// Builds a set week by week from an empty one, for sets with gaps that a single DeA range cannot
// give.
D SemainesObDom(std::initializer_list<int32_t> s)
{
    D d{};
    for (int32_t w : s)
        d.Inclure(w);
    return d;
}

// A panel of two selectors in a window of its own, its owner's events recorded.
struct PanneauDomaines : ::testing::Test {
    // Must stay declared before P, whose initialiser uses it: members are built in the order of
    // their declaration.
    std::unique_ptr<QWidget> Fenetre = std::make_unique<QWidget>();
    // Owned by the window through Qt's parent link, so it is never deleted here.
    TObjetDomaine* P = new TObjetDomaine(Fenetre.get());
    std::vector<std::string> Journal;

    PanneauDomaines()
    {
        Fenetre->resize(800, 200);
        P->setGeometry(0, 0, 800, 200);
        P->SetNombreDomaines(2);
        P->SetPremierJour("03/09/2007");
        // Event texts carry the number received, a selector for "pre" and "post", a button for
        // "bouton". The handlers hold this, so they must not outlive the fixture.
        P->SurPreModificationDomaine = [this](QObject*, int32_t n) { Journal.push_back("pre " + std::to_string(n)); };
        P->SurPostModificationDomaine = [this](QObject*, int32_t n) { Journal.push_back("post " + std::to_string(n)); };
        P->SurClickBoutonDomaine = [this](QObject*, int32_t k) { Journal.push_back("bouton " + std::to_string(k)); };
        P->SurPreAnnulationDomaine = [this](QObject*) { Journal.push_back("pre annulation"); };
        P->SurPostAnnulationDomaine = [this](QObject*) { Journal.push_back("post annulation"); };
        P->SurPreValidationDomaine = [this](QObject*) { Journal.push_back("pre validation"); };
        P->SurPostValidationDomaine = [this](QObject*) { Journal.push_back("post validation"); };
        Fenetre->show();
        // Lets the window handle its show and layout events before a test sends clicks or reads
        // geometry.
        QApplication::processEvents();
    }
    ~PanneauDomaines() override
    {
        // Destroys the panel while the journal its handlers write to still exists. Left to the
        // members' own destruction, Journal would go first, being declared last.
        Fenetre.reset();
        FantomeDomaine::Masquer();
    }
};

TEST_F(PanneauDomaines, PresetsPlusAndMinusOnTheCurrentSelector)
{
    P->SetOptionDomaine(TypeOptionDomaine::OdEdition); // no edition window, the changes are told
    P->SetItemIndexDomaines(1);
    ASSERT_EQ(P->DomaineCourant(), P->Domaine(1));
    // The number in a caption is not the button's index: button 0 reads "Période 1" in the normal
    // mode, while button 3 reads "Période 3".
    EXPECT_EQ(P->BoutonPreselection(3)->text(), QStringLiteral("Période 3"));
    EXPECT_EQ(P->BoutonPlus(1)->text(), QStringLiteral("!"));
    EXPECT_EQ(P->BoutonMoins(3)->text(), QStringLiteral("-"));

    QTest::mouseClick(P->BoutonPreselection(3), Qt::LeftButton);
    EXPECT_EQ(TexteObDom(P->Domaine(1)->Semaines()), "[14..26]");
    // A preset replaces the weeks instead of adding to them: after 14 to 26, this click leaves 26
    // to 39, not 14 to 39. Week 26 belongs to both presets.
    QTest::mouseClick(P->BoutonPreselection(4), Qt::LeftButton);
    EXPECT_EQ(TexteObDom(P->Domaine(1)->Semaines()), "[26..39]");
    P->Domaine(1)->AffecterSemaines(D::DeA(10, 30));
    // Minus takes the weeks of preset 3, 14 to 26, out of 10 to 30, which splits the range in two.
    // Plus then puts the same weeks back and the two parts join again.
    QTest::mouseClick(P->BoutonMoins(3), Qt::LeftButton);
    EXPECT_EQ(TexteObDom(P->Domaine(1)->Semaines()), "[10..13,27..30]");
    QTest::mouseClick(P->BoutonPlus(3), Qt::LeftButton);
    EXPECT_EQ(TexteObDom(P->Domaine(1)->Semaines()), "[10..30]");
    // Nothing to change: no event.
    Journal.clear();
    QTest::mouseClick(P->BoutonPlus(3), Qt::LeftButton);
    EXPECT_TRUE(Journal.empty());
    QTest::mouseClick(P->BoutonPreselection(1), Qt::LeftButton);
    // The button's own event comes between the two change events, and emptying the weeks counts as
    // a change like another.
    EXPECT_EQ(Journal, (std::vector<std::string>{"pre 1", "bouton 1", "post 1"}));
    EXPECT_EQ(TexteObDom(P->Domaine(1)->Semaines()), "[]");

    // Only the active weeks are touched.
    P->Domaine(1)->AffecterSemainesActives(D::DeA(1, 20));
    // Preset 3 covers 14 to 26, but with weeks 1 to 20 active it stops at 20.
    QTest::mouseClick(P->BoutonPreselection(3), Qt::LeftButton);
    EXPECT_EQ(TexteObDom(P->Domaine(1)->Semaines()), "[14..20]");
}

TEST_F(PanneauDomaines, DefinitionModeThinsTheWeeks)
{
    // In this mode the buttons no longer stand for periods: they keep one chosen week out of
    // several, and the plus buttons lose their captions.
    P->SetOptionDomaine(TypeOptionDomaine::OdDefinition);
    EXPECT_TRUE(P->BoutonPlus(3)->text().isEmpty());
    EXPECT_TRUE(P->BoutonPreselection(2)->isHidden());
    EXPECT_TRUE(P->Domaine(1)->LibelleEditable());
    P->SetItemIndexDomaines(2);
    P->Domaine(2)->AffecterSemaines(D::DeA(3, 10));
    QTest::mouseClick(P->BoutonPreselection(3), Qt::LeftButton);
    // One week in two is kept, counted from the first chosen week: 3 to 10 leaves 3, 5, 7 and 9.
    EXPECT_EQ(P->Domaine(2)->Semaines(), SemainesObDom({3, 5, 7, 9}));
    P->Domaine(2)->AffecterSemaines(D::DeA(3, 10));
    QTest::mouseClick(P->BoutonPreselection(5), Qt::LeftButton);
    // One week in four, again from week 3. Counting from week 1 would have left 5 and 9 instead.
    EXPECT_EQ(P->Domaine(2)->Semaines(), SemainesObDom({3, 7}));
    // Button 0 does not thin what is there: starting from weeks 3 and 7 it chooses the whole year.
    QTest::mouseClick(P->BoutonPreselection(0), Qt::LeftButton);
    EXPECT_EQ(TexteObDom(P->Domaine(2)->Semaines()), "[1..52]");
    // The journal was not cleared in this test, so this also shows that setting the mode, the
    // current selector or the weeks by code tells the owner nothing.
    EXPECT_EQ(Journal, (std::vector<std::string>{"pre 2", "bouton 3", "post 2", "pre 2", "bouton 5", "post 2",
                                                 "pre 2", "bouton 0", "post 2"}));
    EXPECT_FALSE(P->EnEdition()) << "no edition outside the normal mode";
}

TEST_F(PanneauDomaines, TheEditionHoldsTheOtherWindowsAndCancelRestoresTheWeeks)
{
    // A second top-level window, there to be disabled while an edition is open.
    QWidget autre;
    autre.show();
    P->SetItemIndexDomaines(1);
    P->Domaine(1)->AffecterSemaines(D::DeA(1, 5));
    QTest::mouseClick(P->BoutonPreselection(4), Qt::LeftButton);
    EXPECT_TRUE(P->EnEdition());
    // The saved weeks are those from before the click that opened the edition, not the 26 to 39 it
    // has just set.
    EXPECT_EQ(TexteObDom(P->SemainesSauvees()), "[1..5]");
    EXPECT_FALSE(autre.isEnabled());
    EXPECT_TRUE(Fenetre->isEnabled());
    EXPECT_TRUE(P->MinuterieActive());
    // Ticks are made by hand, so the test does not wait for the timer. The first colours the
    // cancel button, the second the validate button.
    P->TopMinuterie();
    EXPECT_EQ(P->BoutonAnnuler()->palette().color(QPalette::ButtonText), QColor(0, 128, 0));
    P->TopMinuterie();
    EXPECT_EQ(P->BoutonValider()->palette().color(QPalette::ButtonText), QColor(255, 255, 0));

    // The owner may refuse.
    P->SurClickAnnuler = [](QObject*) { return false; };
    // A handler that returns false keeps the edition open. With no handler, as set just below,
    // cancelling goes ahead.
    QTest::mouseClick(P->BoutonAnnuler(), Qt::LeftButton);
    EXPECT_TRUE(P->EnEdition());
    P->SurClickAnnuler = nullptr;
    Journal.clear();
    QTest::mouseClick(P->BoutonAnnuler(), Qt::LeftButton);
    EXPECT_FALSE(P->EnEdition());
    // Cancelling puts back the saved weeks in place of the 26 to 39 chosen by the preset.
    EXPECT_EQ(TexteObDom(P->Domaine(1)->Semaines()), "[1..5]");
    EXPECT_EQ(Journal, (std::vector<std::string>{"pre annulation", "post annulation"}));
    EXPECT_TRUE(autre.isEnabled());
    EXPECT_FALSE(P->MinuterieActive());
    EXPECT_EQ(P->BoutonAnnuler()->palette().color(QPalette::ButtonText), QColor(Qt::black));
    // Closing an edition leaves no current selector, yet the index keeps its last value. Code that
    // needs the selector must test the pointer, not the index.
    EXPECT_EQ(P->DomaineCourant(), nullptr);
    EXPECT_EQ(P->ItemIndexDomaines(), 1);

    // A change in the grid makes it current again and opens an edition; validate keeps the weeks.
    P->Domaine(1)->SurPreModificationDomaine(P->Domaine(1));
    // The selector's event was called directly, as a change in its grid would do, so no mouse
    // position in the grid is needed.
    EXPECT_EQ(P->DomaineCourant(), P->Domaine(1));
    // Opens the second edition, which is validated below: the weeks 14 to 26 must then stay.
    QTest::mouseClick(P->BoutonPreselection(3), Qt::LeftButton);
    Journal.clear();
    QTest::mouseClick(P->BoutonValider(), Qt::LeftButton);
    EXPECT_EQ(Journal, (std::vector<std::string>{"pre validation", "post validation"}));
    EXPECT_EQ(TexteObDom(P->Domaine(1)->Semaines()), "[14..26]");
    // Outside an edition both do nothing.
    Journal.clear();
    // Called directly rather than through the buttons, so it is the methods themselves that are
    // checked outside an edition.
    P->Valider();
    P->Annuler();
    EXPECT_TRUE(Journal.empty());
}

TEST_F(PanneauDomaines, CurrentSelectorButtonStatesAndCopy)
{
    // No selector has been made current yet, so a preset has nothing to act on.
    EXPECT_FALSE(P->BoutonPreselection(3)->isEnabled());
    EXPECT_TRUE(P->BoutonPreselection(1)->isEnabled()) << "\"Vide\" always";
    EXPECT_FALSE(P->BoutonPlus(1)->isEnabled());
    P->Domaine(2)->setEnabled(false);
    P->SetItemIndexDomaines(2);
    // A disabled selector cannot become current: the index falls to -1 and the buttons stay
    // disabled.
    EXPECT_EQ(P->ItemIndexDomaines(), -1);
    EXPECT_FALSE(P->BoutonPreselection(3)->isEnabled());
    // A selector with no active week is refused in the same way, even though it is enabled.
    P->Domaine(1)->AffecterSemainesActives(D{});
    P->SetItemIndexDomaines(1);
    EXPECT_EQ(P->ItemIndexDomaines(), -1);
    P->Domaine(1)->AffecterSemainesActives(D::Toutes());
    P->Domaine(2)->setEnabled(true);
    // Selector 2 is accepted now that it is enabled again, and the preset and plus buttons follow.
    P->SetItemIndexDomaines(2);
    EXPECT_TRUE(P->BoutonPreselection(3)->isEnabled());
    EXPECT_TRUE(P->BoutonPlus(3)->isEnabled());

    // Copy: selector 1 takes selector 2's weeks, the current selector stays.
    P->SetOptionDomaine(TypeOptionDomaine::OdEdition);
    P->Domaine(2)->AffecterSemaines(D::DeA(5, 8));
    Journal.clear();
    P->Copier();
    EXPECT_EQ(TexteObDom(P->Domaine(1)->Semaines()), "[5..8]");
    // The events name selector 1, which receives the weeks, not selector 2, which is current. No
    // "bouton" entry appears, since Copier is called directly.
    EXPECT_EQ(Journal, (std::vector<std::string>{"pre 1", "post 1"}));
    EXPECT_EQ(P->DomaineCourant(), P->Domaine(2));
    Journal.clear();
    // Both selectors now hold weeks 5 to 8, so a second copy changes nothing and stays silent.
    P->Copier();
    EXPECT_TRUE(Journal.empty());

    // Copy and information buttons on the right of two selectors.
    int32_t infos = 0;
    P->SurClickInfoDomaine = [&](QObject*) { ++infos; };
    P->SetOrientationBoutons(TypeOrientationBoutons::ObDroite);
    P->SetAvecCopie(true);
    EXPECT_EQ(P->PanneauPetitsBoutons()->width(), 19);
    EXPECT_FALSE(P->BoutonCopie()->isHidden());
    EXPECT_TRUE(P->BoutonInfo()->isHidden()) << "two selectors with the copy: no information button";
    P->SetAvecCopie(false);
    // The information button comes back as soon as the copy button gives up its place.
    EXPECT_FALSE(P->BoutonInfo()->isHidden());
    QTest::mouseClick(P->BoutonInfo(), Qt::LeftButton);
    EXPECT_EQ(infos, 1);
    vok::test::Capturer(*P, "panneau-domaines-droite");
}

// The picture a button shows in a mode, at its size.
QImage ImageBoutonObDom(QToolButton* b, QIcon::Mode mode = QIcon::Normal)
{
    // The picture is asked for at the button's own icon size, so its pixels can be read by
    // position. ARGB32 lets them be compared with 0xAARRGGBB values.
    return b->icon().pixmap(b->iconSize(), mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST_F(PanneauDomaines, ButtonsShowTheirPictures)
{
    // Full alpha is part of these values, because whole pixels are compared. The second colour is
    // the paler ink of the disabled glyphs.
    const QRgb encre = 0xFF898C1C, encreGrise = 0xFFD6D98D, blanc = 0xFFFFFFFF;
    P->SetOptionDomaine(TypeOptionDomaine::OdDefinition);
    P->SetItemIndexDomaines(1);
    // Eight week cells, filled where the button chooses the week.
    const std::vector<std::pair<int32_t, std::string>> motifs = {
        {0, "11111111"}, {1, "00000000"}, {3, "10101010"}, {4, "10010010"}, {5, "10001000"}};
    for (const auto& [bouton, motif] : motifs) {
        SCOPED_TRACE(bouton);
        QToolButton* b = P->BoutonPreselection(bouton);
        EXPECT_TRUE(b->text().isEmpty());
        ASSERT_EQ(b->iconSize(), QSize(35, 14));
        const QImage image = ImageBoutonObDom(b);
        EXPECT_EQ(qAlpha(image.pixel(0, 13)), 0) << "the fuchsia around is transparent";
        std::string lu;
        for (int k = 0; k < 8; ++k) {
            // Cells are 4 pixels apart from x = 3, so the eighth is read at 3 + 4 * 7 = 31, inside
            // the 35 pixel picture.
            const QRgb p = image.pixel(3 + 4 * k, 6);
            // Only the two exact colours are accepted: a blended one would mean that the picture
            // had been scaled.
            EXPECT_TRUE(p == encre || p == blanc) << k;
            lu += p == encre ? '1' : '0';
        }
        EXPECT_EQ(lu, motif);
    }
    // Shown whole on the button, not shrunk to the style's icon size.
    const QImage bouton = P->BoutonPreselection(0)->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The bounds start crossed, so that the first ink pixel sets both. With no ink at all the
    // width comes out negative and the check fails.
    int gauche = bouton.width(), droite = -1;
    for (int y = 0; y < bouton.height(); ++y)
        for (int x = 0; x < bouton.width(); ++x)
            if (bouton.pixel(x, y) == encre) {
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
            }
    EXPECT_EQ(droite - gauche + 1, 31) << P->BoutonPreselection(0)->size().width();
    vok::test::Capturer(*P, "panneau-domaines-definition");

    // The other modes: the captions, no picture.
    P->SetOptionDomaine(TypeOptionDomaine::OdNormal);
    EXPECT_TRUE(P->BoutonPreselection(0)->icon().isNull());
    EXPECT_EQ(P->BoutonPreselection(0)->text(), QStringLiteral("Période 1"));

    // Information and copy: the first of their four glyphs, the second when disabled.
    const std::vector<std::pair<QToolButton*, QPoint>> petits = {{P->BoutonInfo(), {4, 8}},
                                                                 {P->BoutonCopie(), {8, 11}}};
    for (const auto& [b, point] : petits) {
        EXPECT_TRUE(b->text().isEmpty());
        ASSERT_EQ(b->iconSize(), QSize(16, 16));
        EXPECT_EQ(qAlpha(ImageBoutonObDom(b).pixel(0, 15)), 0);
        EXPECT_EQ(ImageBoutonObDom(b).pixel(point), encre);
        // The same pixel in the disabled mode must come from another glyph, drawn in the paler
        // ink.
        EXPECT_EQ(ImageBoutonObDom(b, QIcon::Disabled).pixel(point), encreGrise);
    }
}

TEST_F(PanneauDomaines, WithoutButtonsOneSelectorFillsThePanel)
{
    P->SetOptionDomaine(TypeOptionDomaine::OdSansBouton);
    P->SetNombreDomaines(1);
    P->SetLibelleDomaines({QStringLiteral("SemainesObDom")});
    // One pixel is left free on the left, at the top and on the right: 800 - 2 = 798 wide, 200 - 1
    // = 199 high.
    EXPECT_EQ(P->PanneauDomaines()->geometry(), QRect(1, 1, 798, 199));
    EXPECT_EQ(P->Domaine(1)->geometry().width(), 797);
    EXPECT_EQ(P->Domaine(1)->Libelle(), "SemainesObDom");
    EXPECT_TRUE(P->PanneauCommandes()->isHidden());
    // isVisible is also false when a parent is hidden, as the command panel is here. isHidden
    // would look at the button's own state.
    EXPECT_FALSE(P->BoutonPreselection(0)->isVisible());
    vok::test::Capturer(*P, "panneau-domaines-sans-bouton");
}

TEST_F(PanneauDomaines, DatesReachEverySelector)
{
    P->SetPremierJour("03/09/2007"); // a Monday
    P->SetDernierJour("04/06/2008"); // a Wednesday
    // The last day is moved on to the Sunday of its week: Wednesday 4 June becomes 8 June. From 3
    // September that makes 280 days, or 40 weeks.
    EXPECT_EQ(P->DernierJour(), "08/06/2008");
    EXPECT_EQ(P->NombreSemaines(), 40);
    EXPECT_EQ(P->Domaine(2)->NombreSemaines(), 40);
    // Zero weeks is refused and the former count stays.
    P->SetNombreSemaines(0);
    EXPECT_EQ(P->NombreSemaines(), 40);
    P->SetNombreSemaines(52);
    // 52 weeks are 364 days, which from 3 September 2007 end on 31 August 2008.
    EXPECT_EQ(P->DernierJour(), "31/08/2008");
    EXPECT_EQ(P->Domaine(1)->PremierJour(), "03/09/2007");
    // A text that is not a date throws before anything changes: the first day read next is still
    // the old one.
    EXPECT_THROW(P->SetPremierJour("pas une date"), EConvertError);
    EXPECT_EQ(P->PremierJour(), "03/09/2007");

    // The calendar list.
    std::vector<int32_t> choix;
    P->SurChangeCalendrier = [&](QObject*, int32_t i) { choix.push_back(i); };
    P->SetNombreCalendriers(3);
    EXPECT_EQ(P->ListeCalendriers()->count(), 3);
    P->SetItemIndexCalendriers(2);
    P->SetNombreCalendriers(2);
    // Index 2 no longer exists with two calendars, so the choice falls back to 0. That fallback is
    // not reported: choix holds the earlier 2 alone.
    EXPECT_EQ(P->ItemIndexCalendriers(), 0);
    EXPECT_EQ(choix, std::vector<int32_t>{2});

    // The list's clicks and the label's double click reach the owner, the list as Sender.
    std::vector<std::string> journal;
    P->SurClickCalendrier = [&](QObject* s) { journal.push_back(s == P->ListeCalendriers() ? "clic" : "?"); };
    P->SurDblClickCalendrier = [&](QObject* s) { journal.push_back(s == P->ListeCalendriers() ? "double" : "?"); };
    P->SurClickEditer = [&](QObject* s) { journal.push_back(s == P ? "editer" : "?"); };
    // Emitted by hand, since Qt sends activated for a choice made by the user and not for an index
    // set by code.
    emit P->ListeCalendriers()->activated(1);
    QTest::mouseDClick(P->ListeCalendriers(), Qt::LeftButton);
    // A press on a combo box can open its list, which would otherwise stand in the way of the
    // click on the label.
    P->ListeCalendriers()->hidePopup();
    QTest::mouseDClick(P->LibelleCalendrier(), Qt::LeftButton);
    EXPECT_EQ(journal, (std::vector<std::string>{"clic", "double", "editer"}));
}

} // namespace
