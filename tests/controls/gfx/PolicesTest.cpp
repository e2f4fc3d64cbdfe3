#include "controls/gfx/Polices.h"

#include <gtest/gtest.h>

#include <QtGui/QFontDatabase>
#include <QtGui/QFontInfo>
#include <QtGui/QGuiApplication>

namespace {

// The family a control gets for a name: the family itself where the system has it, else its Liberation
// family, which scripts/install-deps installs.
QString Attendue(const QString& nommee, const QString& liberation)
{
    return QFontDatabase::hasFamily(nommee) ? nommee : liberation;
}

TEST(Polices, TheFamiliesTheControlsNameResolveToTheirMetricFamily)
{
    struct Cas {
        QFont Police;
        QString Famille;
        bool Gras;
    };
    QFont arialBlack(QStringLiteral("Arial Black"), 8);
    arialBlack.setBold(true); // as the holiday "F" asks for it
    QFont arialGras(QStringLiteral("Arial"), 8);
    arialGras.setBold(true);
    const QString sans = QStringLiteral("Liberation Sans");
    const Cas cas[] = {
        {PoliceProgramme(), Attendue(QStringLiteral("Arial"), sans), false},
        {QFont(QStringLiteral("Arial"), 8), Attendue(QStringLiteral("Arial"), sans), false},
        {arialGras, Attendue(QStringLiteral("Arial"), sans), true},
        {arialBlack, Attendue(QStringLiteral("Arial Black"), sans), true},
        {QFont(QStringLiteral("Courier New"), 9), Attendue(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")), false},
        {QFont(QStringLiteral("Times New Roman"), 9),
         Attendue(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")), false},
    };
    for (const Cas& c : cas) {
        const QFontInfo info(c.Police);
        EXPECT_EQ(info.family(), c.Famille) << c.Police.family().toStdString();
        EXPECT_EQ(info.weight() >= QFont::Bold, c.Gras) << c.Police.family().toStdString();
        EXPECT_FALSE(info.italic()) << c.Police.family().toStdString();
    }
    // The application font, which controls without one of their own take, is the program's.
    EXPECT_EQ(QGuiApplication::font(), PoliceProgramme());
    EXPECT_EQ(QFontInfo(QGuiApplication::font()).pointSize(), 8);
}

} // namespace
