/*
 * Checks that the helpers which set a check box, a radio button or a memo from code stay silent
 * while they write, then leave the handlers working, with counters as witnesses.
 */
#include "printing/ui/ControlesImpressionSansEvenement.h"

#include "controls/edits/QxMemo.h"
#include "controls/buttons/QxSkinCheckBox.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace controles_impression_test {

TEST(ControlesImpressionSansEvenement, SetWithoutTheirHandlersWhichComeBack)
{
    int clics = 0;
    TQxSkinCheckBox boite(nullptr);
    boite.OnClick = [&](QObject*) { ++clics; };
    CocherSansEvenement(boite, true);
    EXPECT_TRUE(EstCoche(boite));
    EXPECT_EQ(clics, 0);
    boite.SetAllowGrayed(true);
    // Setting the state directly does fire OnClick, so the count reaching 1 proves the handler
    // came back after the silent call.
    boite.SetState(TCheckBoxState::cbGrayed);
    EXPECT_EQ(clics, 1) << "le gestionnaire est remis";
    EXPECT_FALSE(EstCoche(boite)) << "grisé n'est pas coché";
    CocherSansEvenement(boite, false);
    EXPECT_EQ(boite.State(), TCheckBoxState::cbUnchecked);
    EXPECT_EQ(clics, 1);

    TQxSkinRadioButton bouton(nullptr);
    bouton.OnClick = [&](QObject*) { ++clics; };
    CocherRadioSansEvenement(bouton, true);
    EXPECT_TRUE(bouton.Checked());
    EXPECT_EQ(clics, 1);
    ASSERT_TRUE(bouton.OnClick);

    TQxMemo memo;
    int changements = 0;
    QObject::connect(&memo, &QPlainTextEdit::textChanged, [&] { ++changements; });
    memo.setPlainText(QStringLiteral("ancien"));
    // The ordinary setPlainText above emits textChanged, so the count restarts at zero and what
    // follows measures the helper alone.
    changements = 0;
    RemplirMemoSansEvenement(memo, {"Bonjour", "à demain"});
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("Bonjour\nà demain"));
    EXPECT_EQ(changements, 0);
    memo.setPlainText(QStringLiteral("x"));
    EXPECT_EQ(changements, 1) << "le signal revient";
}

} // namespace controles_impression_test
