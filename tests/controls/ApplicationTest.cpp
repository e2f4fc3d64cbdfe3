#include "controls/base/Application.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtWidgets/QFileIconProvider>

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

// The file dialogs name the kind of each entry through the icon provider, whose texts Qt's French
// catalogue lacks.
TEST(ApplicationFrancaise, GenresDesFichiersEnFrancais)
{
    ASSERT_NE(Application(), nullptr);
    EXPECT_EQ(QFileIconProvider().type(QFileInfo(QDir::tempPath())), QStringLiteral("Dossier"));
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Unknown"), QStringLiteral("Inconnu"));
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Drive"), QStringLiteral("Lecteur"));
    // Other contexts keep Qt's catalogue.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Voir dans :"));
}

// Files and exchanges write numbers with a point whatever the desktop's language: the application object
// keeps the C library's numbers in the C form after the toolkit has set the user's locale.
TEST(ApplicationFrancaise, NumbersKeepThePointUnderTheUsersLocale)
{
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    char texte[16];
    std::snprintf(texte, sizeof texte, "%.1f", 1.5);
    EXPECT_STREQ(texte, "1.5");
    EXPECT_EQ(std::strtod("2.5", nullptr), 2.5);
}
