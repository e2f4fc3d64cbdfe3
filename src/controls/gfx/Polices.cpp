#include "controls/gfx/Polices.h"
#include "framework/base/Crochets.h"

#include <QtGui/QGuiApplication>

void InstallerPolicesProgramme()
{
    VOK_UNITE_INSCRITE();
    // A substitute serves only where the family itself is missing: a machine that has Arial keeps it.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial Black"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QGuiApplication::setFont(PoliceProgramme());
}

QFont PoliceProgramme()
{
    return QFont(QStringLiteral("Arial"), 8);
}
