#pragma once

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPaintDevice>

#include <cstdint>
#include <memory>
#include <vector>

class QPainter;
class QPaintEngine;

// One page of a report as drawn, in printer pixels: a painter opened on it records what it draws (shapes, texts
// with fonts sized in pixels, pictures, clips), measured at the printer's resolution. The page is replayed onto
// any painter (the printer's document, a PDF, a picture) at any scale, and tells the texts it holds with their
// rectangles.
class TMetafichierImp : public QPaintDevice {
public:
    TMetafichierImp(int32_t largeur, int32_t hauteur, int32_t resolutionX, int32_t resolutionY);
    ~TMetafichierImp() override;
    TMetafichierImp(const TMetafichierImp&) = delete;
    TMetafichierImp& operator=(const TMetafichierImp&) = delete;

    int32_t Largeur() const { return FLargeur; }
    int32_t Hauteur() const { return FHauteur; }
    int32_t ResolutionX() const { return FResolutionX; }
    int32_t ResolutionY() const { return FResolutionY; }
    long double LargeurMillimetres() const;
    long double HauteurMillimetres() const;

    // The page with its top-left corner at `origine`, each printer pixel `echelleX` × `echelleY` of the painter's.
    void Rejouer(QPainter& peintre, const QPointF& origine = QPointF(), qreal echelleX = 1, qreal echelleY = 1) const;
    // The whole page stretched over the rectangle.
    void RejouerDans(QPainter& peintre, const QRectF& cible) const;
    // The page drawn on a white picture of that size.
    QImage Image(int32_t largeur, int32_t hauteur) const;

    struct TTexte {
        QString Texte;
        // Printer pixels of the page: the advance of the text by its line's height.
        QRect Rect;
        QFont Police;
    };
    std::vector<TTexte> Textes() const;
    // What was drawn since the page was made.
    size_t NombreCommandes() const;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metrique) const override;

private:
    class TMoteur;
    struct TContenu;
    int32_t FLargeur, FHauteur, FResolutionX, FResolutionY;
    std::unique_ptr<TContenu> FContenu;
    std::unique_ptr<TMoteur> FMoteur;
};
