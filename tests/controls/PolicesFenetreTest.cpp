/*
 * Puts several controls and a free hint window side by side and checks that the fonts they really
 * use belong to the family of the program's font.
 */
#include "controls/menus/QxHint.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/QxSkinMemo.h"
#include "controls/calendar/QxbsCalendar.h"
#include "controls/gfx/Polices.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QFontInfo>
#include <QtWidgets/QWidget>

namespace {

// A form holding a list, a memo, a hint and a month calendar shows one family.
TEST(PolicesFenetre, AFormOfListMemoHintAndCalendarShowsOneFamily)
{
    QWidget fiche;
    fiche.resize(640, 240);
    auto* liste = new TQxSkinListe(&fiche);
    liste->setGeometry(4, 4, 200, 150);
    liste->AjouterColonne("Nom", 120, nullptr, nullptr, nullptr, nullptr, "");
    auto* memo = new TQxSkinMemo(&fiche);
    memo->setGeometry(210, 4, 200, 150);
    memo->setPlainText(QStringLiteral("Réunion des professeurs principaux"));
    auto* calendrier = new TQxbsSkinMonthCalendar(&fiche);
    calendrier->setGeometry(416, 4, 210, 160);
    // Has no parent, so it cannot inherit the form's font and must get the family by itself.
    THintWindow bulle;
    fiche.show();
    vok::test::Capturer(fiche, QStringLiteral("fiche-une-famille"));
    // QFontInfo gives the font actually used after substitution, not the one asked for. Both sides
    // go through it, so the comparison also holds on a machine that lacks the requested family.
    const QString famille = QFontInfo(PoliceProgramme()).family();
    for (QWidget* w : std::initializer_list<QWidget*>{liste->Liste(), memo, calendrier, calendrier->ListeMois, &bulle})
        EXPECT_EQ(QFontInfo(w->font()).family(), famille) << w->metaObject()->className();
}

} // namespace
