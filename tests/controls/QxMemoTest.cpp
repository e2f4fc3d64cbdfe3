#include "controls/edits/QxMemo.h"
#include "support/MessagesEnregistres.h"

#include <QtGui/QClipboard>
#include <QtGui/QTextBlock>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

namespace {

struct MemoLimite {
    TQxMemo Memo;
    vok::test::MessagesEnregistres Messages;
    MemoLimite(int32_t lignes, int32_t caracteres, const QString& texte)
    {
        Memo.NombreMaxLignes = lignes;
        Memo.NombreMaxCaracteresParLigne = caracteres;
        Memo.setPlainText(texte);
    }
    // The caret at a column of a line.
    void Caret(int32_t ligne, int32_t colonne)
    {
        QTextCursor c = Memo.textCursor();
        c.setPosition(Memo.document()->findBlockByNumber(ligne).position() + colonne);
        Memo.setTextCursor(c);
    }
    int32_t Position() const { return Memo.textCursor().position(); }
    void Coller(const QString& texte)
    {
        QGuiApplication::clipboard()->setText(texte);
        Memo.paste();
    }
};

TEST(QxMemo, EnterAtTheLineLimitMovesTheCaretAndOnTheLastLineSaysWhy)
{
    MemoLimite m(3, 0, QStringLiteral("un\ndeux\ntrois"));
    m.Caret(0, 1);
    QTest::keyClick(&m.Memo, Qt::Key_Return);
    EXPECT_EQ(m.Memo.toPlainText(), QStringLiteral("un\ndeux\ntrois"));
    EXPECT_EQ(m.Position(), 3); // start of the second line
    EXPECT_EQ(m.Messages.Nombre(), 0u);

    m.Caret(2, 2);
    QTest::keyClick(&m.Memo, Qt::Key_Enter);
    EXPECT_EQ(m.Memo.toPlainText(), QStringLiteral("un\ndeux\ntrois"));
    EXPECT_EQ(m.Position(), 13); // end of the third line
    EXPECT_EQ(m.Messages.Textes(), std::vector<std::string>{"3 lignes maximum."});

    // Below the limit Enter breaks the line.
    MemoLimite n(3, 0, QStringLiteral("ab"));
    n.Caret(0, 1);
    QTest::keyClick(&n.Memo, Qt::Key_Return);
    EXPECT_EQ(n.Memo.toPlainText(), QStringLiteral("a\nb"));
}

TEST(QxMemo, KeysThatWouldMakeALineTooLongAreRefused)
{
    MemoLimite m(0, 10, QStringLiteral("0123456789\nabcd\nefgh"));
    m.Caret(0, 4);
    QTest::keyClick(&m.Memo, Qt::Key_X);
    EXPECT_EQ(m.Memo.toPlainText(), QStringLiteral("0123456789\nabcd\nefgh"));
    EXPECT_EQ(m.Messages.Textes(), std::vector<std::string>{"10 caractères maximum par ligne."});

    // Joining "abcd" to the full line above, either way, is refused.
    m.Caret(1, 0);
    QTest::keyClick(&m.Memo, Qt::Key_Backspace);
    m.Caret(0, 10);
    QTest::keyClick(&m.Memo, Qt::Key_Delete);
    EXPECT_EQ(m.Memo.toPlainText(), QStringLiteral("0123456789\nabcd\nefgh"));
    EXPECT_EQ(m.Messages.Nombre(), 3u);

    // Two short lines join, and a short line takes characters.
    m.Caret(2, 0);
    QTest::keyClick(&m.Memo, Qt::Key_Backspace);
    QTest::keyClick(&m.Memo, Qt::Key_Z);
    EXPECT_EQ(m.Memo.toPlainText(), QStringLiteral("0123456789\nabcdzefgh"));
    EXPECT_EQ(m.Messages.Nombre(), 3u);
}

TEST(QxMemo, APasteGoesInPlaceOfTheSelectionWithinTheLimits)
{
    MemoLimite m(3, 10, QStringLiteral("wxyz"));
    m.Caret(0, 3);
    m.Coller(QStringLiteral("abc"));
    EXPECT_EQ(m.Memo.toPlainText(), QStringLiteral("wxyabcz"));
    EXPECT_EQ(m.Position(), 6);

    // A line too long, once joined to what surrounds the caret, refuses the whole paste.
    m.Coller(QStringLiteral("1234"));
    EXPECT_EQ(m.Memo.toPlainText(), QStringLiteral("wxyabcz"));
    EXPECT_EQ(m.Messages.Textes(),
              std::vector<std::string>{"Collage impossible : le nombre de caractères du presse-papier excède celui "
                                       "autorisé sur une ligne."});

    // Several short lines: each checked, not the clipboard as a whole.
    m.Coller(QStringLiteral("12\n345"));
    EXPECT_EQ(m.Memo.toPlainText(), QStringLiteral("wxyabc12\n345z"));
    // More lines than allowed are refused, not cut afterwards.
    m.Messages.Effacer();
    m.Coller(QStringLiteral("a\nb\nc"));
    EXPECT_EQ(m.Memo.toPlainText(), QStringLiteral("wxyabc12\n345z"));
    EXPECT_EQ(m.Messages.Textes(), std::vector<std::string>{"3 lignes maximum."});
}

TEST(QxMemo, PastingCanBeForbiddenAndExtraLinesAreDropped)
{
    MemoLimite m(2, 0, QStringLiteral("ab"));
    m.Memo.InterdireEvenementColler = true;
    m.Caret(0, 1);
    m.Coller(QStringLiteral("zz"));
    QTest::keyClick(&m.Memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(m.Memo.toPlainText(), QStringLiteral("ab"));
    EXPECT_EQ(m.Messages.Nombre(), 0u);

    // A text set by the program keeps the allowed lines only.
    m.Memo.setPlainText(QStringLiteral("1\n2\n3\n4"));
    EXPECT_EQ(m.Memo.toPlainText(), QStringLiteral("1\n2"));
}

} // namespace
