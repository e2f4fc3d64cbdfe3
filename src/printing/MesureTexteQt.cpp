/*
 * Measures UTF-8 texts with Qt font metrics: the plain width uses the stored font as it stands,
 * while the styled extent first derives a copy with the asked pixel height and style bits, then
 * takes the metrics of the device when one is set.
 */
#include "printing/MesureTexteQt.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPaintDevice>

#include <algorithm>

namespace {

QString ChaineQtMesure(std::string_view texte)
{
    return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

} // namespace

int32_t TMesureTexteQt::LargeurTexte(std::string_view texte) const
{
    return QFontMetrics(Police).horizontalAdvance(ChaineQtMesure(texte));
}

QFont TMesureTexteQt::PoliceStylee(const QFont& police, int32_t hauteur, uint8_t style)
{
    QFont p = police;
    // Qt refuses a pixel size of zero or less, so a height of 0 or -5 becomes 1.
    p.setPixelSize(std::max(1, hauteur));
    p.setBold((style & 1) != 0);
    p.setItalic((style & 2) != 0);
    p.setUnderline((style & 4) != 0);
    p.setStrikeOut((style & 8) != 0);
    return p;
}

TEtendueTexte TMesureTexteQt::EtendueTexte(std::string_view texte, int32_t hauteur, uint8_t style) const
{
    const QFont p = PoliceStylee(Police, hauteur, style);
    const QFontMetrics m = Peripherique != nullptr ? QFontMetrics(p, Peripherique) : QFontMetrics(p);
    return {m.horizontalAdvance(ChaineQtMesure(texte)), m.height()};
}

QFont TMesureTexteQt::PoliceDesListes(bool petitesPolices)
{
    QFont police(QStringLiteral("Arial"), petitesPolices ? 7 : 8);
    police.setBold(true);
    return police;
}
