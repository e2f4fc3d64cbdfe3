/*
 * Keeps a list of pictures and draws them by index, as they are or greyed when disabled.
 */
#include "controls/gfx/ListeImages.h"

#include <QtGui/QPainter>

int32_t TListeImages::Ajouter(const QImage& image)
{
    FImages.push_back(image);
    return Count() - 1;
}

void TListeImages::Dessiner(QPainter& peintre, int32_t x, int32_t y, int32_t index, bool actif) const
{
    if (index < 0 || index >= Count())
        return;
    const QImage& image = FImages[static_cast<size_t>(index)];
    if (actif) {
        peintre.drawImage(x, y, image);
        return;
    }
    QImage grise = image.convertToFormat(QImage::Format_ARGB32);
    for (int j = 0; j < grise.height(); ++j) {
        auto* ligne = reinterpret_cast<QRgb*>(grise.scanLine(j));
        for (int i = 0; i < grise.width(); ++i) {
            const int g = qGray(ligne[i]);
            // Opaque red (255, 0, 0) has a qGray of 87 and becomes (87, 87, 87) with alpha 127.
            // The stored picture is untouched, as `grise` is a copy.
            ligne[i] = qRgba(g, g, g, qAlpha(ligne[i]) / 2);
        }
    }
    peintre.drawImage(x, y, grise);
}
