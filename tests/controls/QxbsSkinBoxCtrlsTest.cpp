/*
 * Drives the skinned input controls as a user would, with keys, clicks and focus changes, then
 * compares their text, value, events and painted pixels. The first group covers the edit, combo,
 * numeric and up-down fields, with the skin data they hold or find through a parent. The second
 * follows dates from the rule that accepts a partial text, to the edit that applies it key by key,
 * to the month calendar with its bounds and forbidden weekdays. In both, a date of 0 means no
 * date, or no bound when given as a minimum or maximum.
 */
#include "controls/menus/QxSkinMenu.h"
#include "controls/calendar/QxbsCalendar.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/calendar/QxbsSkinDateEdit.h"
#include "controls/gfx/SkinData.h"
#include "framework/base/DateUtils.h"
#include "framework/services/QxConstantes.h"

#include "support/ui/Fenetres.h"

#include <QtWidgets/QAbstractItemView>
#include <QtGui/QFocusEvent>
#include <QtTest/QTest>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(ChampsSkin, FieldsAre17HighWithCutCornersUnderASkin)
{
    // The parent is declared before its controls, so they are destroyed first and leave it; in the
    // other order the parent would delete objects that live on the stack.
    QWidget fiche;
    TQxbsSkinComboBox combo(&fiche);
    TQxbsSkinEdit edit(&fiche);
    TQxbsSkinNumericEdit numerique(&fiche);
    TQxbsSkinDateEdit date(&fiche);
    for (QWidget* w : std::vector<QWidget*>{&combo, &edit, &numerique, &date})
        EXPECT_EQ(w->height(), 17);
    // Without skin data there is no mask and the field is a full rectangle; the corners are cut
    // once a skin is set.
    EXPECT_TRUE(edit.mask().isEmpty());
    TQxbsSkinData skin;
    edit.SetQxSkinData(&skin);
    edit.resize(80, 17);
    EXPECT_FALSE(edit.mask().isEmpty());
    EXPECT_FALSE(edit.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(edit.mask().contains(QPoint(40, 8)));
}

TEST(ChampsSkin, ComboSelectsByTextAndSizesItsList)
{
    TQxbsSkinComboBox combo;
    combo.addItems({"un", "deux", "trois"});
    combo.setCurrentIndex(1);
    // An unknown text returns -1 and leaves the selection alone. The match is exact, so a capital
    // letter is enough to miss.
    EXPECT_EQ(combo.SelectionnerTexte("quatre"), -1);
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(combo.SelectionnerTexte("Trois"), -1);
    EXPECT_EQ(combo.SelectionnerTexte("trois"), 2);
    EXPECT_EQ(combo.currentIndex(), 2);

    combo.resize(300, 17);
    // 0 means that the list needs no width of its own, since the combo is wider than its longest
    // text.
    EXPECT_EQ(combo.LargeurListe(), 0);
    combo.resize(20, 17);
    // Measured in the font of the list, not of the combo: the widest text plus 20 pixels is the
    // width expected once the combo is too narrow.
    const QFontMetrics mesure(combo.view()->font());
    const int attendu = std::max({mesure.horizontalAdvance("un"), mesure.horizontalAdvance("deux"),
                                  mesure.horizontalAdvance("trois")}) + 20;
    EXPECT_EQ(combo.LargeurListe(), attendu);
    combo.Vider();
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.currentIndex(), -1);
}

TEST(ChampsSkin, AReadOnlyEditsMenuOffersCopyAndSelectAll)
{
    struct Cas {
        bool lectureSeule;
        int debut, longueur;
        // Holds just the entries that a case checks; the states of the others are left open.
        std::map<QString, bool> actifs;
    };
    // The text has 7 letters, so a selection of 7 leaves nothing more to select and the last entry
    // is greyed. With no selection there is nothing to copy.
    const Cas cas[] = {
        {true, 0, 3, {{"Annuler", false}, {"Couper", false}, {"Copier", true}, {"Coller", false},
                      {"Supprimer", false}, {"Sélectionner tout", true}}},
        {true, 0, 0, {{"Copier", false}, {"Sélectionner tout", true}}},
        {true, 0, 7, {{"Copier", true}, {"Sélectionner tout", false}}},
        {false, 1, 2, {{"Couper", true}, {"Copier", true}, {"Supprimer", true}, {"Sélectionner tout", true}}},
    };
    for (const Cas& c : cas) {
        TQxbsSkinEdit edit;
        edit.setText("bonjour");
        edit.setReadOnly(c.lectureSeule);
        edit.setSelection(c.debut, c.longueur);
        TQxSkinPopupMenu* menu = edit.ConstruireMenuContextuel();
        QStringList libelles;
        std::map<QString, bool> actifs;
        for (QAction* a : menu->actions()) {
            // Separators are actions whose text is a dash, so they take a place in the compared
            // list, and both share one key in the map.
            libelles << a->text();
            actifs[a->text()] = a->isEnabled();
        }
        EXPECT_EQ(libelles, (QStringList{"Annuler", "-", "Couper", "Copier", "Coller", "Supprimer", "-",
                                         "Sélectionner tout"}));
        // A label absent from the menu would read as disabled here, because operator[] inserts
        // false; the comparison of the whole list is what catches it.
        for (const auto& [libelle, actif] : c.actifs)
            EXPECT_EQ(actifs[libelle], actif) << libelle.toStdString() << " " << c.debut << "+" << c.longueur;
        EXPECT_EQ(edit.MenuContextuel(), menu);
    }
}

TEST(ChampsSkin, ANumericEditOutOfRangeSaysSoOnceWhenLeft)
{
    QWidget fiche;
    TQxbsSkinNumericEdit numerique(&fiche);
    TQxbsSkinEdit autre(&fiche);
    numerique.MinValue = 0;
    numerique.MaxValue = 10;
    int corrections = 0;
    numerique.OnAutoCorrectionMinMax = [&](QObject*) { ++corrections; };
    struct Cas {
        QString texte;
        int attendues;
        double valeur;
    };
    // The cases share one control and their order counts: "abc" is no number and keeps the 5 of
    // the case before it. 12 is brought down to 10 and -3 up to 0, with one correction each.
    for (const Cas& c : {Cas{"12", 1, 10}, Cas{"5", 0, 5}, Cas{"abc", 0, 5}, Cas{"-3", 1, 0}}) {
        // Reset before the text is set, so that a correction raised by setText would be counted
        // along with the one on leaving.
        corrections = 0;
        numerique.setText(c.texte);
        // The event is sent directly, so the control reacts as if left without a window having to
        // be active.
        QFocusEvent sortie(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&numerique, &sortie);
        EXPECT_EQ(corrections, c.attendues) << c.texte.toStdString();
        EXPECT_EQ(numerique.Value(), c.valeur) << c.texte.toStdString();
    }
}

TEST(ChampsSkin, TheNumericEditsPointIsTheDecimalSeparator)
{
    TQxbsSkinNumericEdit numerique;
    numerique.ValueType = TQxbsSkinNumericEdit::vtReel;
    numerique.clear();
    // Typed as key events, because the point is replaced as it is entered; setText would put the
    // text in without a key press.
    QTest::keyClicks(&numerique, "1.5");
    EXPECT_EQ(numerique.text(), QStringLiteral("1,5"));
}

TEST(ChampsSkin, ThePopupMenuTakesTheControlsSkinColours)
{
    QWidget fiche;
    TQxbsSkinEdit edit(&fiche);
    TQxbsSkinData skin;
    TJeuxCouleurs jeu = JeuCouleursParDefaut();
    skin.SetSkinJeuxCouleurs(jeu);
    edit.SetQxSkinData(&skin);
    // The menu is given no skin itself: it reads the colours through the edit that built it.
    TQxSkinPopupMenu* menu = edit.ConstruireMenuContextuel();
    // Flat mode: colour 3 of the set paints the background, the side bar and the border of the
    // selection, colour 5 the selected entry and the separators.
    menu->Reglages.Degrade = false;
    menu->AppliquerCouleursSkin();
    EXPECT_EQ(menu->Reglages.Color, jeu.Couleurs[3]);
    EXPECT_EQ(menu->Reglages.BarColor, jeu.Couleurs[3]);
    EXPECT_EQ(menu->Reglages.BarWidth, 10);
    EXPECT_EQ(menu->Reglages.SelectedColor, jeu.Couleurs[5]);
    EXPECT_EQ(menu->Reglages.SelectedBorderColor, jeu.Couleurs[3]);
    EXPECT_EQ(menu->Reglages.SeparatorColor, jeu.Couleurs[5]);
    // AppliquerCouleursSkin can be called again after a setting changes. With the gradient, the
    // bar takes the same starting colour as the background.
    menu->Reglages.Degrade = true;
    menu->AppliquerCouleursSkin();
    EXPECT_EQ(menu->Reglages.Color, menu->Reglages.BarColor);
    EXPECT_NE(menu->Reglages.EndGradientColor, 0);

    // Without skin data anywhere, the menu keeps its own colours.
    TQxbsSkinEdit seul;
    TQxSkinPopupMenu* autre = seul.ConstruireMenuContextuel();
    const TColor avant = autre->Reglages.Color;
    autre->AppliquerCouleursSkin();
    EXPECT_EQ(autre->Reglages.Color, avant);
}

// A bare window that can hold skin data, for a child control to find. QWidget comes first among
// the bases, so it is already built when the delegate receives this.
class FenetreAFleches : public QWidget, public TSkinnableDelegue<TQxCustomSkinnable> {
public:
    FenetreAFleches() : TSkinnableDelegue(this) { resize(100, 60); }
};

// Without wrapping, a step past a bound stops on it: 8 + 4 gives 10 and 2 − 4 gives 0. With
// wrapping it lands on the opposite bound and does not carry the excess: 8 + 4 gives 0, not 1.
TEST(ChampsSkin, UpDownArrowsStepWithinTheBoundsAndFindTheParentsSkin)
{
    struct Cas {
        int32_t depart;
        bool haut;
        bool tour;
        int32_t attendu;
    };
    // Bounds 0..10, steps of 4.
    for (const Cas& c : {Cas{0, true, false, 4}, Cas{8, true, false, 10}, Cas{2, false, false, 0},
                         Cas{8, true, true, 0}, Cas{2, false, true, 10}, Cas{10, false, false, 6}}) {
        TQxbsSkinUpDown fleches;
        fleches.Max = 10;
        fleches.Increment = 4;
        fleches.Wrap = c.tour;
        fleches.SetPosition(c.depart);
        // Records the direction of each click, true for up. Comparing the whole vector also proves
        // that one press raises one event.
        std::vector<bool> clics;
        fleches.OnClick = [&](QObject*, bool haut) { clics.push_back(haut); };
        QTest::mouseClick(c.haut ? fleches.BoutonHaut() : fleches.BoutonBas(), Qt::LeftButton);
        EXPECT_EQ(fleches.Position(), c.attendu) << c.depart << c.haut << c.tour;
        EXPECT_EQ(clics, std::vector<bool>{c.haut});
    }
    TQxbsSkinUpDown hors;
    hors.SetPosition(500);
    // SetPosition brings the value within the bounds too; with none set here, the upper one is
    // 100.
    EXPECT_EQ(hors.Position(), 100);

    TQxbsSkinData skin;
    FenetreAFleches fenetre;
    fenetre.SetQxSkinData(&skin);
    auto* fleches = new TQxbsSkinUpDown(&fenetre);
    // The arrows do not follow the fixed height of 17 that the fields have.
    EXPECT_NE(fleches->height(), 17);
    EXPECT_TRUE(fleches->mask().isEmpty());
    vok::test::Capturer(fenetre, QStringLiteral("fleches-skinnees"));
    // Only the window was given the skin data, so this pointer was found through the parent. Even
    // with it the arrows get no mask, unlike an edit.
    EXPECT_EQ(fleches->QxSkinData(), &skin);
    EXPECT_TRUE(fleches->mask().isEmpty());
}

// ---- Dates ----

TEST(Dates, KeystrokesAreTakenByTheAcceptanceRule)
{
    // A Saturday, on which the weekday cases below rest: days are numbered from Sunday as 1 to
    // Saturday as 7. If this did not hold, those cases would mean nothing, so the test stops.
    const double samedi = EncodeDate(2009, 2, 7);
    ASSERT_EQ(DayOfWeek(samedi), 7);
    struct Cas {
        const char* texte;
        // A set of weekdays with one bit per day, built with JourSemaine; 0 forbids none.
        TJoursSemaine interdits;
        bool accepte;
    };
    // A blank stands for a place not typed yet, and a partial text is accepted while it can still
    // become a date. "0 " may turn into 01 to 09, whereas "00" is complete and names no day.
    const Cas cas[] = {
        {"4 /  /    ", 0, false},  // first day digit above 3
        {"3 /  /    ", 0, true},
        {"31/2 /    ", 0, false},  // first month digit above 1
        {"31/1 /    ", 0, true},
        {"32/  /    ", 0, false},
        {"31/13/    ", 0, false},
        {"31/02/200 ", 0, true},   // any digit while the year is incomplete
        {"31/02/2009", 0, false},  // no such day
        {"28/02/2009", 0, true},
        {"07/02/2009", JourSemaine(7) | JourSemaine(1), false},
        {"06/02/2009", JourSemaine(7) | JourSemaine(1), true},
        {"0 /  /    ", 0, true},
        {"00/  /    ", 0, false},
        {"ab/  /    ", 0, false},
        {"31/12/0000", 0, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TexteDateAcceptable(c.texte, 0, 0, c.interdits), c.accepte) << c.texte;
    // The two middle arguments are the earliest and latest dates, 0 for no bound. Against 11
    // February, the 10th is too early and the 12th too late.
    EXPECT_FALSE(TexteDateAcceptable("10/02/2009", EncodeDate(2009, 2, 11), 0, 0));
    EXPECT_FALSE(TexteDateAcceptable("12/02/2009", 0, EncodeDate(2009, 2, 11), 0));
}

TEST(Dates, TheDateEditDropsRefusedKeysAndSetsDatesSilentlyWhenAsked)
{
    TQxbsSkinDateEdit edit;
    edit.show();
    edit.setFocus();
    edit.setCursorPosition(0);
    // No day starts with 4, so the key is dropped and the two places stay blank.
    QTest::keyClick(&edit, Qt::Key_4);
    EXPECT_EQ(edit.displayText().left(2), QStringLiteral("  "));
    // The separators are skipped while typing. The last 9 would complete 31 February and is
    // refused, which leaves the year one digit short.
    QTest::keyClicks(&edit, "31022009");
    EXPECT_EQ(edit.displayText(), QStringLiteral("31/02/200 "));

    int changements = 0;
    edit.OnChange = [&](QObject*) { ++changements; };
    edit.FixerDateSansEvenement(EncodeDate(2010, 3, 4));
    EXPECT_EQ(changements, 0);
    EXPECT_EQ(edit.Date(), EncodeDate(2010, 3, 4));
    // The silent setter must leave the handler in place, or later changes would go unheard; the
    // SetDate below proves that it still fires.
    EXPECT_TRUE(edit.OnChange);
    edit.SetDate(EncodeDate(2010, 3, 5));
    EXPECT_EQ(changements, 1);
}

// What the field answers for what the user typed: a part not typed in full (a three-digit year above all)
// makes no date, however the text would read without its blanks.
TEST(Dates, OnlyAFullyTypedDateIsTheFieldsDate)
{
    struct Cas {
        const char* frappe;
        double date;
    };
    const Cas cas[] = {
        {"12092024", EncodeDate(2024, 9, 12)},
        {"1209202", 0},  // 12/09/202: no year 202
        {"120920", 0},
        {"12092", 0},
        {"1209", 0},
        {"1", 0},
        {"29022024", EncodeDate(2024, 2, 29)},
    };
    TQxbsSkinDateEdit edit;
    edit.show();
    edit.setFocus();
    std::vector<double> annonces;
    // Reads the date at the moment of the event, so what is recorded is what a window would see
    // then.
    edit.OnChange = [&](QObject*) { annonces.push_back(edit.Date()); };
    for (const Cas& c : cas) {
        // Empties the field without an event, so that each case types into blanks; the list is
        // cleared next and holds just the events of the typing.
        edit.FixerDateSansEvenement(0);
        annonces.clear();
        edit.setCursorPosition(0);
        QTest::keyClicks(&edit, c.frappe);
        EXPECT_EQ(edit.Date(), c.date) << c.frappe;
        // Incomplete means that something was typed but makes no date. An empty field is not
        // incomplete, as the end of the test shows.
        EXPECT_EQ(edit.DateIncomplete(), c.date == 0) << c.frappe;
        // Only a complete date is announced to the window.
        EXPECT_TRUE(std::all_of(annonces.begin(), annonces.end(), [](double d) { return d != 0; })) << c.frappe;
        EXPECT_EQ(annonces.empty(), c.date == 0) << c.frappe;
    }
    // The dates the program writes in the field read back, from the first year to the last.
    for (const double date : {EncodeDate(1, 1, 1), EncodeDate(9, 12, 31), EncodeDate(202, 9, 12),
                              EncodeDate(2024, 9, 12), EncodeDate(9999, 12, 31)}) {
        // Year 202 reads back when the program sets it, while the typed 1209202 above gives no
        // date because its last place is still blank.
        edit.SetDate(date);
        EXPECT_EQ(edit.Date(), date) << edit.displayText().toStdString();
        EXPECT_FALSE(edit.DateIncomplete());
    }
    edit.SetDate(0);
    EXPECT_EQ(edit.Date(), 0);
    EXPECT_FALSE(edit.DateIncomplete());
}

TEST(Dates, AFieldLeftWithAnIncompleteDateShowsItsDateAgain)
{
    QWidget fiche;
    auto* edit = new TQxbsSkinDateEdit(&fiche);
    auto* autre = new QLineEdit(&fiche);
    autre->move(0, 40);
    fiche.show();
    fiche.activateWindow();
    // setFocus moves the focus, and so tells the edit that it is left, only in an active window.
    // Without this wait the edit would never restore its date.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fiche));
    const double date = EncodeDate(2024, 9, 12);
    edit->FixerDateSansEvenement(date);
    int changements = 0;
    edit->OnChange = [&](QObject*) { ++changements; };
    edit->setFocus();
    // Position 10 is the end of the text dd/mm/yyyy, so Backspace removes the last digit of the
    // year.
    edit->setCursorPosition(10);
    QTest::keyClick(edit, Qt::Key_Backspace);
    ASSERT_EQ(edit->displayText(), QStringLiteral("12/09/202 "));
    EXPECT_EQ(edit->Date(), 0);
    autre->setFocus();
    EXPECT_EQ(edit->displayText(), QStringLiteral("12/09/2024"));
    EXPECT_EQ(edit->Date(), date);
    // Neither the loss of the date while typing nor its return on leaving is announced: for the
    // window, the date never changed.
    EXPECT_EQ(changements, 0);

    // A date typed in full is kept when the field is left, and becomes the one shown again.
    edit->setFocus();
    edit->setCursorPosition(0);
    // The keys replace the two digits of the day in place, so the month and year stay and the date
    // is complete again.
    QTest::keyClicks(edit, "15");
    EXPECT_EQ(edit->Date(), EncodeDate(2024, 9, 15));
    EXPECT_GT(changements, 0);
    edit->setCursorPosition(10);
    QTest::keyClick(edit, Qt::Key_Backspace);
    autre->setFocus();
    // The date restored is the last complete one, the 15th, not the 12th that the program had set
    // at the start.
    EXPECT_EQ(edit->displayText(), QStringLiteral("15/09/2024"));
    // An emptied field stays empty: it holds no date.
    edit->setFocus();
    edit->clear();
    autre->setFocus();
    EXPECT_EQ(edit->Date(), 0);
    EXPECT_FALSE(edit->DateIncomplete());
}

// Each test starts from a calendar that shows 10 February 2009 and has been painted once, with no
// bounds and no forbidden days.
class Calendrier : public ::testing::Test {
protected:
    Calendrier()
    {
        calendrier.resize(210, 160);
        calendrier.SetDate(EncodeDate(2009, 2, 10));
        calendrier.show();
        vok::test::Capturer(calendrier, QStringLiteral("calendrier"));
    }
    TQxbsSkinMonthCalendar calendrier;
};

TEST_F(Calendrier, DayNamesStandApartInTheirColumns)
{
    // Each name's ink keeps off its column's edges, so that two names never touch, even in a narrow
    // calendar where they are shortened.
    for (const int largeur : {210, 150, 110}) {
        calendrier.resize(largeur, 160);
        const QImage vue = vok::test::Capturer(calendrier, QStringLiteral("calendrier-jours-%1").arg(largeur));
        const QColor fond = calendrier.palette().color(QPalette::Window);
        // Seven equal columns inside a border of one pixel on each side: widths of 210, 150 and
        // 110 give columns of 29, 21 and 15 pixels.
        const int colonne = (largeur - 2) / 7;
        const int haut = calendrier.Entete->geometry().bottom() + 2;
        // Day 1 is in the first row of days whatever the month, so its top marks where the strip
        // of day names ends.
        const int bas = calendrier.CelluleDuJour(1).top() - 3;
        for (int c = 0; c < 7; ++c) {
            const QRect zone(1 + c * colonne, haut, colonne, bas - haut);
            const QRect encre = vok::test::EtendueEncre(vue, fond, zone);
            // An empty extent has no meaningful edges to compare, so the test stops here if a name
            // was not drawn.
            ASSERT_FALSE(encre.isEmpty()) << largeur << " " << c;
            EXPECT_GT(encre.left(), zone.left()) << largeur << " " << c;
            EXPECT_LT(encre.right(), zone.right()) << largeur << " " << c;
        }
    }
}

TEST_F(Calendrier, ForbiddenDaysAreGreyItalicAndCannotBePicked)
{
    calendrier.SetJoursInterdits(JourSemaine(7) | JourSemaine(1));
    const QImage vue = vok::test::Capturer(calendrier, QStringLiteral("calendrier-interdits"));
    // 7 is the day of the month here, and 7 February 2009 is also a Saturday, one of the two
    // forbidden weekdays.
    const QRect samedi = calendrier.CelluleDuJour(7);
    ASSERT_FALSE(samedi.isEmpty());
    // The background is read inside the cell, one pixel off its corner, so that ink is measured
    // against the colour the cell really has.
    const QRect encre = vok::test::EtendueEncre(vue, vue.pixelColor(samedi.topLeft() + QPoint(1, 1)), samedi);
    ASSERT_FALSE(encre.isEmpty());
    // The ink's darkest pixels are the grey 0xB3B3B3 (the glyphs' edges lighter), never darker.
    int plusSombre = 255;
    for (int x = encre.left(); x <= encre.right(); ++x)
        for (int y = encre.top(); y <= encre.bottom(); ++y)
            plusSombre = std::min(plusSombre, qGray(vue.pixel(x, y)));
    EXPECT_GE(plusSombre, 0xB3);
    // The upper limit makes sure that some pixels carry nearly the full grey; very faint text
    // would pass the lower one alone.
    EXPECT_LE(plusSombre, 0xB3 + 0x20);

    int choix = 0;
    calendrier.OnNumberClick = [&](QObject*) { ++choix; };
    // Hit testing still names a forbidden day. The refusal comes when it is clicked: the date
    // stays and no event is raised.
    EXPECT_EQ(calendrier.JourSous(samedi.center()), 7);
    QTest::mouseClick(&calendrier, Qt::LeftButton, {}, samedi.center());
    EXPECT_EQ(calendrier.Date(), EncodeDate(2009, 2, 10));
    EXPECT_EQ(choix, 0);
    const QRect jeudi = calendrier.CelluleDuJour(12);
    QTest::mouseClick(&calendrier, Qt::LeftButton, {}, jeudi.center());
    EXPECT_EQ(calendrier.Date(), EncodeDate(2009, 2, 12));
    EXPECT_EQ(choix, 1);
    // A point outside the days gives 0, which is no day of the month.
    EXPECT_EQ(calendrier.JourSous(QPoint(-5, 80)), 0);
}

TEST_F(Calendrier, ALaterMinimumMovesTheDateAndTrimsTheMonths)
{
    calendrier.SetDateMin(EncodeDate(2009, 4, 15));
    EXPECT_EQ(calendrier.Date(), EncodeDate(2009, 4, 15));
    // From April to December nine months remain in 2009. The list then starts at April, so an
    // index in it is not the month number less one.
    ASSERT_EQ(calendrier.ListeMois->count(), 9);
    EXPECT_EQ(calendrier.ListeMois->itemText(0), QStringLiteral("avril"));
    EXPECT_EQ(calendrier.ListeMois->currentText(), QStringLiteral("avril"));
    EXPECT_EQ(calendrier.ChampAnnee->minimum(), 2009);
    calendrier.SetDate(EncodeDate(2008, 1, 1));
    // A date before the minimum is not ignored but brought up to it.
    EXPECT_EQ(calendrier.Date(), EncodeDate(2009, 4, 15));
}

TEST_F(Calendrier, ChangingTheYearKeepsADayOfTheMonth)
{
    calendrier.SetDate(EncodeDate(2008, 2, 29));
    int clics = 0;
    calendrier.OnClick = [&](QObject*) { ++clics; };
    calendrier.ChampAnnee->setValue(2009);
    // 29 February does not exist in 2009, so the day falls to the last of the month instead of
    // running over into March.
    EXPECT_EQ(calendrier.Date(), EncodeDate(2009, 2, 28));
    EXPECT_EQ(clics, 1);
    calendrier.ChampAnnee->setValue(1700);
    // A year this early is not taken, and the total of 2 clicks at the end shows that it raised
    // none.
    EXPECT_EQ(YearOf(calendrier.Date()), 2009);
    // With no bounds the list holds all twelve months, so index 4 is May. The day stays 28: the
    // earlier 29 is not remembered.
    calendrier.ListeMois->setCurrentIndex(4);
    EXPECT_EQ(calendrier.Date(), EncodeDate(2009, 5, 28));
    EXPECT_EQ(clics, 2);
}

TEST_F(Calendrier, AZeroMaximumRemovesTheBoundWithoutMovingTheDate)
{
    calendrier.SetDateMax(EncodeDate(2009, 3, 1));
    // The maximum trims the list to January, February and March.
    EXPECT_EQ(calendrier.ListeMois->count(), 3);
    // Read as a real date, 0 would pull the calendar far back; it lifts the bound instead, and the
    // full list and the last year return.
    calendrier.SetDateMax(0);
    EXPECT_EQ(calendrier.Date(), EncodeDate(2009, 2, 10));
    EXPECT_EQ(calendrier.ListeMois->count(), 12);
    EXPECT_EQ(calendrier.ChampAnnee->maximum(), 9999);
    calendrier.SetDate(EncodeDate(2030, 6, 1));
    EXPECT_EQ(calendrier.Date(), EncodeDate(2030, 6, 1));
}

} // namespace
