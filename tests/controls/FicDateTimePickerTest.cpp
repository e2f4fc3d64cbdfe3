/*
 * Drives the modal date form from opening to closing and checks its place, its answer and the date
 * it hands back. Ouvrir does the whole round: SaisirDateSurCalendrier opens the form, a helper
 * acts on it while it is modal, and a click on the chosen button ends it. The place where the form
 * was left outlives the form, so the tests depend on the order of the openings.
 */
#include "controls/calendar/FicDateTimePicker.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/calendar/QxbsCalendar.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "support/ui/Fenetres.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

struct Picker : ::testing::Test {
    // The main window at (100, 50), 800 × 600.
    TInstallationCrochet<std::function<QRect()>> Principale{GeometrieFenetrePrincipalePicker(),
                                                            [] { return QRect(100, 50, 800, 600); }};
    // The remembered place is forgotten before and after each test, so that none starts from where
    // another left the form.
    Picker() { OublierPositionPicker(); }
    ~Picker() override { OublierPositionPicker(); }

    // Opens the form, notes where it shows, lets `agir` act on it, then the button given closes it.
    int32_t Ouvrir(double& date, int32_t cle, QRect& place, const std::function<void(TFicheSaisieDateSurPicker&)>& agir,
                   TQxbsSkinButton* TFicheSaisieDateSurPicker::*bouton, double dateMin = 0, double dateMax = 0)
    {
        // Neither answer of the form is -1: OK and no date give 1, cancel gives 2.
        int32_t resultat = -1;
        vok::test::RepondreAuxModales([&] { resultat = SaisirDateSurCalendrier(date, "Date de naissance", cle,
                                                                               dateMin, dateMax); },
                                      [&](QWidget& modale) {
                                          // The cast is to a reference, so another kind of modal
                                          // window throws instead of being used by mistake.
                                          auto& f = dynamic_cast<TFicheSaisieDateSurPicker&>(modale);
                                          // Read before `agir`, which may move the form.
                                          place = f.geometry();
                                          EXPECT_EQ(f.Caption(), QStringLiteral("Date de naissance"));
                                          if (agir)
                                              agir(f);
                                          QTest::mouseClick(f.*bouton, Qt::LeftButton);
                                      });
        return resultat;
    }
};

TEST_F(Picker, TheFormOpensAtItsKeyOrWhereItWasLeftForTheSameKey)
{
    double date = EncodeDate(2010, 5, 4);
    QRect place;
    const auto annuler = &TFicheSaisieDateSurPicker::BtnCancel;
    // The form is moved and then cancelled: its place is remembered all the same, as the next
    // opening with key 25 shows.
    EXPECT_EQ(Ouvrir(date, 25, place, [](TFicheSaisieDateSurPicker& f) { f.move(350, 260); }, annuler), 2);
    // A quarter of the height down, 25 % of the width across.
    EXPECT_EQ(place.topLeft(), QPoint(100 + 200, 50 + 150));
    EXPECT_EQ(date, EncodeDate(2010, 5, 4));

    EXPECT_EQ(Ouvrir(date, 25, place, nullptr, annuler), 2);
    EXPECT_EQ(place.topLeft(), QPoint(350, 260));
    EXPECT_EQ(Ouvrir(date, 60, place, nullptr, annuler), 2);
    // Another key ignores the remembered place: 60 % of 800 is 480 across, and the top is again 50
    // + 150 = 200.
    EXPECT_EQ(place.topLeft(), QPoint(100 + 480, 200));
    // Kept inside the main window.
    EXPECT_EQ(Ouvrir(date, 95, place, nullptr, annuler), 2);
    // Key 95 alone would put the left edge at 100 + 760 = 860, only 40 pixels from the window's
    // right edge at 900. The form is pushed back so that it ends there; right() is the last pixel
    // inside, hence the + 1.
    EXPECT_EQ(place.right() + 1, 900);
}

TEST_F(Picker, OkTakesTheCalendarsDateAndNoDateAnswersOkWithNone)
{
    const double debut = EncodeDate(2026, 9, 1), fin = EncodeDate(2027, 7, 4);
    double date = EncodeDate(2026, 10, 12);
    QRect place;
    // Starting values that no limit takes, so the checks below fail if the form was never acted
    // on.
    double min = -1, max = -1;
    EXPECT_EQ(Ouvrir(date, 40, place,
                     [&](TFicheSaisieDateSurPicker& f) {
                         min = f.Calendrier->DateMin();
                         max = f.Calendrier->DateMax();
                         EXPECT_EQ(f.Calendrier->Date(), EncodeDate(2026, 10, 12));
                         f.Calendrier->SetDate(EncodeDate(2026, 11, 3));
                     },
                     &TFicheSaisieDateSurPicker::BtnOk, debut, fin),
              1);
    EXPECT_EQ(date, EncodeDate(2026, 11, 3));
    EXPECT_EQ(min, debut);
    EXPECT_EQ(max, fin);

    // An earliest date alone leaves the end open.
    EXPECT_EQ(Ouvrir(date, 40, place, [&](TFicheSaisieDateSurPicker& f) { max = f.Calendrier->DateMax(); },
                     &TFicheSaisieDateSurPicker::PanelAucune, debut),
              1);
    // Zero stands for no limit; `max` still held the end date of the previous opening.
    EXPECT_EQ(max, 0);
    // The no-date panel answers 1 like OK, so a caller tells the two apart by the date, here set
    // to 0.
    EXPECT_EQ(date, 0);
}

} // namespace
