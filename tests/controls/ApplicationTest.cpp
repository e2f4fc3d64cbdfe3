#include "controls/Application.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>

// Qt's own dialogs and the locale-bound controls must not show English on a workstation set to another language.
TEST(ApplicationFrancaise, QtParleFrancais)
{
    ASSERT_NE(Application(), nullptr);
    EXPECT_EQ(QLocale().language(), QLocale::French);
    EXPECT_EQ(QLocale().monthName(3), QStringLiteral("mars"));
    EXPECT_EQ(QLocale().toString(1.5), QStringLiteral("1,5"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Voir dans :"));
}
