#pragma once

#include "printing/Canevas.h"

#include <QtGui/QColor>
#include <QtGui/QImage>

#include <cstdint>
#include <functional>
#include <memory>

class QPainter;

// The picture of a preview: its size, its graphic and the colour it is cleared with. The window that shows it
// is told of every new graphic (SurChangement) and takes it through Graphique().
class TImageApercu {
public:
    TImageApercu(int32_t largeur = 0, int32_t hauteur = 0);
    ~TImageApercu();
    TImageApercu(const TImageApercu&) = delete;
    TImageApercu& operator=(const TImageApercu&) = delete;

    int32_t Largeur() const { return FLargeur; }
    int32_t Hauteur() const { return FHauteur; }
    // Placed at (0, 0) with that size, the graphic too, cleared with the colour.
    void Placer(int32_t largeur, int32_t hauteur);
    // The graphic as drawn so far.
    const QImage& Graphique();
    TCanvas& Canevas();

    QColor Couleur = Qt::white;
    std::function<void()> SurChangement;

private:
    class TCanvasImage;
    int32_t FLargeur, FHauteur;
    QImage FImage;
    std::unique_ptr<TCanvasImage> FCanevas;
};

// The scroll box that holds the picture: the room it gives.
class TBoiteDefilement {
public:
    virtual ~TBoiteDefilement() = default;
    virtual int32_t LargeurClient() const = 0;
    virtual int32_t HauteurClient() const = 0;
};

// One drawing routine for the printer and the preview: the drawing code works in printer pixels and sets its
// font, brush and pen on the canvas of VokPrinter(); the destination copies them onto the canvas it draws on
// (the printer's, or the preview picture's) and maps printer pixels onto it at Zoom / Echelle (100 / Echelle
// when the page is fitted to its box, 1:1 on the printer). Its settings cannot change while a document is open:
// the document ends first.
class TVokCanvasDestination {
public:
    TVokCanvasDestination();

    // The canvas drawn on now.
    TCanvas& Canvas();
    TImageApercu* Image() const { return FImage; }
    void SetImage(TImageApercu* image);
    TBoiteDefilement* Defilement() const { return FDefilement; }
    void SetDefilement(TBoiteDefilement* defilement);
    int32_t Echelle() const { return FEchelle; }
    uint32_t Zoom() const { return FZoom; }
    void SetZoom(uint32_t zoom);
    bool AvecZoom() const { return FAvecZoom; }
    void SetAvecZoom(bool valeur);
    bool PleinePage() const { return FPleinePage; }
    void SetPleinePage(bool valeur);
    bool SurImprimante() const { return FSurImprimante; }
    void SetSurImprimante(bool valeur);
    bool SurEmail() const { return FSurEmail; }
    void SetSurEmail(bool valeur);

    // What the screen gives, which the windows set: its pixels per inch and the thickness of its scroll bars.
    int32_t PixelsParPouceEcran = 96;
    int32_t HauteurBarreHorizontale = 17;
    int32_t LargeurBarreVerticale = 17;

    // Coordinates in printer pixels.
    void TextOut(int32_t x, int32_t y, const QString& texte);
    // `angle` in degrees; with an angle the text is written at (x, y) along its turned base line, clipped to
    // the rectangle. Answers the text's height.
    int32_t DrawText(QRect& rect, int32_t x, int32_t y, const QString& texte, uint32_t format, int32_t angle);
    void Rectangle(int32_t gauche, int32_t haut, int32_t droite, int32_t bas);
    void FillRect(const QRect& rect);
    void MoveTo(int32_t x, int32_t y);
    void LineTo(int32_t x, int32_t y);
    int32_t TextWidth(const QString& texte);
    int32_t TextHeight(const QString& texte);
    void StretchDraw(const QRect& rect, const QImage& image);

    void Actualiser();

private:
    void AvantChangement() const;
    void AppliquerEchelle();
    void CopierOutils(bool policeSeule);

    // None: the printer's canvas.
    TCanvas* FCanvas = nullptr;
    TImageApercu* FImage = nullptr;
    TBoiteDefilement* FDefilement = nullptr;
    int32_t FEchelle = 100;
    uint32_t FZoom = 90;
    bool FAvecZoom = false;
    bool FPleinePage = false;
    bool FSurImprimante = false;
    bool FSurEmail = false;
};

// The one destination of the program, as the global form holds it (AvecZoom false, Zoom 90).
TVokCanvasDestination& VokCanvasDestination();
