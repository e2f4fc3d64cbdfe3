/*
 * Builds the title label, the framed captions and the masked pictures of the preference pages,
 * with texts translated from a key.
 */
#include "settings/ui/ElementsPagesPreferences.h"

#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"

#include <QtGui/QBitmap>
#include <QtGui/QFont>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

QLabel* CreerTitrePage(QWidget* page, std::string_view cle)
{
    auto* titre = new QLabel(page);
    titre->setObjectName(QStringLiteral("LabelTitre"));
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    police.setBold(true);
    titre->setFont(police);
    titre->move(10, 4);
    titre->setText(TexteTraduit(cle));
    // Sizing comes last because it depends on the font and the text set above.
    titre->adjustSize();
    return titre;
}

QString TexteEncadre(std::string_view cle)
{
    return QLatin1Char(' ') + TexteTraduit(cle) + QLatin1Char(' ');
}

QPixmap ImageTransparente(const char* nom)
{
    QPixmap image = QPixmap::fromImage(ChargerImageRessource(TClasseGraphique::Png, nom));
    // Pixels of exactly this colour become transparent; a near shade stays visible.
    image.setMask(image.createMaskFromColor(QColor(0xFF, 0x00, 0xFF), Qt::MaskInColor));
    return image;
}
