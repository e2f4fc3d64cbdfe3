/*
 * Types, erases, cuts and pastes in a numeric field and checks both the text and the caret, since
 * each key must leave a well-formed number. The fixture puts the field in a known state, sends
 * keys and returns the outcome as one string. The last tests place the field in a window, where
 * focus and visibility matter.
 */
#include "controls/edits/VokEdit.h"
#include "framework/base/Exception.h"

#include <gtest/gtest.h>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

#include <utility>

#include <string>

namespace {

struct Champ : ::testing::Test {
    TVokEdit E;
    // The text goes first, because setText moves the cursor to the end.
    void Poser(const char* texte, int caret)
    {
        E.setText(QString::fromUtf8(texte));
        E.setCursorPosition(caret);
    }
    // Sends each character as its own key press, handled before the next one goes out. A digit's
    // key code equals its character code; other characters go as an unknown key, so the field must
    // judge them by their text.
    void Taper(const QString& texte)
    {
        for (const QChar c : texte) {
            QKeyEvent k(QEvent::KeyPress, c.isDigit() ? int(c.unicode()) : int(Qt::Key_unknown), Qt::NoModifier,
                        QString(c));
            QCoreApplication::sendEvent(&E, &k);
        }
    }
    // Text and caret in one string: "12,94|4" is the caret after the fourth character.
    std::string Etat() const { return E.text().toStdString() + "|" + std::to_string(E.cursorPosition()); }
};

TEST_F(Champ, ANewFieldShowsZeroWithTwoDecimals)
{
    EXPECT_EQ(E.text(), QStringLiteral("0,00"));
    EXPECT_EQ(E.width(), 73);
    EXPECT_TRUE(E.Alignment() & Qt::AlignRight);
}

TEST_F(Champ, KeysKeepTheShapeOfTheNumber)
{
    struct Cas {
        const char* texte;
        int caret;
        const char* touches; // '<' Backspace, '>' Delete
        std::string attendu;
    };
    // Decimals are overwritten and never grow: 9 at caret 3 turns 12,34 into 12,94, and at the end
    // it is ignored. An erased decimal becomes 0. Erasing towards the comma just steps over it,
    // and a point or a comma jumps behind it from any place. Letters and the minus sign are
    // ignored.
    const Cas cas[] = {
        {"0,00", 0, "5", "5,00|1"},
        {"0,00", 0, "57", "57,00|2"},
        {"12,34", 3, "9", "12,94|4"},
        {"12,34", 5, "9", "12,34|5"},
        {"12,34", 5, "<", "12,30|4"},
        {"12,34", 3, "<", "12,34|2"},
        {"12,34", 2, ">", "12,34|3"},
        {"5,00", 1, "<", "0,00|1"},
        {"12,34", 1, "<", "2,34|0"},
        {"12,34", 0, ".", "12,34|3"},
        {"12,34", 4, ",", "12,34|3"},
        {"12,34", 1, "a-", "12,34|1"},
        {"12,34", 1, "7", "17,34|2"},
        {"12,34", 4, ">", "12,30|4"},
    };
    for (const Cas& c : cas) {
        Poser(c.texte, c.caret);
        for (const char* t = c.touches; *t != 0; ++t) {
            if (*t == '<')
                QTest::keyClick(&E, Qt::Key_Backspace);
            else if (*t == '>')
                QTest::keyClick(&E, Qt::Key_Delete);
            else
                Taper(QString(QChar::fromLatin1(*t)));
        }
        EXPECT_EQ(Etat(), c.attendu) << c.texte << " " << c.caret << " " << c.touches;
    }
}

TEST_F(Champ, WithoutDecimalsDigitsAreInserted)
{
    E.SetDecimals(0);
    EXPECT_EQ(E.text(), QStringLiteral("0"));
    E.setCursorPosition(1);
    Taper(QStringLiteral("4,2"));
    // The 4 takes the place of the lone zero, the comma is dropped as there are no decimals, and
    // the 2 is added.
    EXPECT_EQ(Etat(), "42|2");
    E.setCursorPosition(1);
    QTest::keyClick(&E, Qt::Key_Backspace);
    EXPECT_EQ(Etat(), "2|0");
    E.setCursorPosition(1);
    QTest::keyClick(&E, Qt::Key_Backspace);
    // Erasing the last digit leaves a zero, never an empty field, with the caret behind it.
    EXPECT_EQ(Etat(), "0|1");
}

TEST_F(Champ, DecimalsStayWithinZeroAndNine)
{
    E.SetValue(3.5);
    // Out of range counts are brought to the nearest limit, 12 to 9 and -1 to 0. At 0 the value
    // 3.5 is shown rounded, as 4.
    E.SetDecimals(12);
    EXPECT_EQ(E.Decimals(), 9);
    EXPECT_EQ(E.text(), QStringLiteral("3,500000000"));
    E.SetDecimals(-1);
    EXPECT_EQ(E.Decimals(), 0);
    EXPECT_EQ(E.text(), QStringLiteral("4"));
    // setText does not go through the key rules, so the field can hold a text that is no number.
    // Reading its value then throws.
    E.setText(QStringLiteral("abc"));
    EXPECT_THROW(E.Value(), EConvertError);
}

TEST_F(Champ, CutAndPastePassThroughTheKeyRules)
{
    Poser("12,34", 0);
    E.setSelection(3, 2); // the decimals
    QTest::keyClick(&E, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("34"));
    // Cut decimals become zeros, as if each had been erased by key, and the caret stands where the
    // cut began.
    EXPECT_EQ(Etat(), "12,00|3");
    // A paste the field cannot take whole changes nothing, and says so; blanks take no place.
    QSignalSpy refus(&E, &QLineEdit::inputRejected);
    QGuiApplication::clipboard()->setText(QStringLiteral("8a.7"));
    E.setSelection(0, 2);
    QTest::keyClick(&E, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(E.text(), QStringLiteral("12,00"));
    // The selection survives the refusal, and the next paste relies on that: it replaces this same
    // "12".
    EXPECT_EQ(E.selectedText(), QStringLiteral("12"));
    EXPECT_EQ(refus.count(), 1);
    QGuiApplication::clipboard()->setText(QStringLiteral(" 8 .7 "));
    QTest::keyClick(&E, Qt::Key_V, Qt::ControlModifier);
    // The 8 replaces the selected 12, the point jumps behind the comma and the 7 overwrites the
    // first decimal.
    EXPECT_EQ(Etat(), "8,70|3");
    EXPECT_EQ(refus.count(), 1);
}

TEST(ChampFenetre, LeavingChecksTheRangeOnlyWhenItHasOne)
{
    QWidget fenetre;
    auto* champ = new TVokEdit(&fenetre);
    auto* autre = new QLineEdit(&fenetre);
    int hors = 0;
    champ->OnInvalidEntry = [&](TVokEdit*) { ++hors; };
    fenetre.show();
    fenetre.activateWindow();
    // Focus events reach the fields only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    champ->SetValue(50);
    // With the value at 50, equal bounds (0 and 0, 5 and 5) mean no range at all and 0 to 60
    // contains it, so 0 to 40 alone raises the event.
    for (auto [min, max] : {std::pair{0.0, 0.0}, std::pair{5.0, 5.0}, std::pair{0.0, 60.0}, std::pair{0.0, 40.0}}) {
        champ->MinValue = min;
        champ->MaxValue = max;
        champ->setFocus();
        autre->setFocus();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(hors, 1);
}

TEST(ChampFenetre, AnEmptyRectangleHidesTheField)
{
    QWidget fenetre;
    auto* champ = new TVokEdit(&fenetre);
    fenetre.show();
    champ->MontrerDans(QRect(10, 20, 50, 18));
    EXPECT_TRUE(champ->isVisible());
    // The field is made one pixel smaller than the rectangle each way: 50 by 18 gives 49 by 17.
    EXPECT_EQ(champ->geometry(), QRect(10, 20, 49, 17));
    champ->MontrerDans(QRect());
    EXPECT_FALSE(champ->isVisible());
}

} // namespace
