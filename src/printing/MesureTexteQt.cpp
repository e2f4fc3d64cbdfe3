#include "printing/MesureTexteQt.h"

#include <QtGui/QFontMetrics>

int32_t TMesureTexteQt::LargeurTexte(std::string_view texte) const
{
    return QFontMetrics(Police).horizontalAdvance(QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size())));
}

QFont TMesureTexteQt::PoliceDesListes(bool petitesPolices)
{
    QFont police(QStringLiteral("Arial"), petitesPolices ? 7 : 8);
    police.setBold(true);
    return police;
}
