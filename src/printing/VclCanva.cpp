/*
 * Sends the same drawing calls either to the printer or to an in-memory preview picture. A setting
 * that really changes first ends the open document, then usually goes through Actualiser, which
 * picks the canvas, works out the scale and places a blank picture. A drawing or measuring call
 * then derives the canvas's transformation from that scale, copies the tools from the printer's
 * canvas and passes its printer-pixel arguments on. The picture and the scroll box are plain
 * pointers that are not deleted here, so they must stay alive until they are unset.
 */
#include "printing/VclCanva.h"

#include "framework/time/Temps.h"
#include "printing/DessinImp.h"
#include "printing/VCLPrint.h"

#include <QtGui/QPainter>

#include <algorithm>

// ---- the preview picture ----

class TImageApercu::TCanvasImage : public TCanvas {
public:
    explicit TCanvasImage(QImage& image) : Image(image) {}
    // A QPainter must be gone before its QImage is replaced or handed out. The next call to
    // Peintre() opens a new one on the image as it then is.
    void Fermer() { FPeintre.reset(); }

protected:
    QPainter* Peintre() override
    {
        if (Image.isNull())
            return nullptr;
        if (!FPeintre)
            FPeintre = std::make_unique<QPainter>(&Image);
        return FPeintre.get();
    }

private:
    QImage& Image;
    std::unique_ptr<QPainter> FPeintre;
};

// No image is made yet: until the first Placer, FImage is null and Peintre() answers null. FImage
// is declared before FCanevas, so it outlives the painter when both are destroyed.
TImageApercu::TImageApercu(int32_t largeur, int32_t hauteur)
    : FLargeur(largeur), FHauteur(hauteur), FCanevas(std::make_unique<TCanvasImage>(FImage))
{
}

TImageApercu::~TImageApercu() = default;

void TImageApercu::Placer(int32_t largeur, int32_t hauteur)
{
    FCanevas->Fermer();
    FLargeur = largeur;
    FHauteur = hauteur;
    // A QImage of zero size is null and cannot be painted, hence at least one pixel each way.
    // Largeur() and Hauteur() still answer the sizes asked for.
    FImage = QImage(std::max(largeur, 1), std::max(hauteur, 1), QImage::Format_RGB32);
    FImage.fill(Couleur);
    if (SurChangement)
        SurChangement();
}

const QImage& TImageApercu::Graphique()
{
    FCanevas->Fermer();
    return FImage;
}

TCanvas& TImageApercu::Canevas()
{
    return *FCanevas;
}

// ---- the destination ----

TVokCanvasDestination::TVokCanvasDestination() = default;

TCanvas& TVokCanvasDestination::Canvas()
{
    return FCanvas != nullptr ? *FCanvas : static_cast<TCanvas&>(VokPrinter().Canvas());
}

void TVokCanvasDestination::AvantChangement() const
{
    // Waiting here would never end: the document is printed on this very thread.
    VokPrinter().CheckPrinting(false);
}

void TVokCanvasDestination::SetImage(TImageApercu* image)
{
    AvantChangement();
    FImage = image;
    // Without a picture Actualiser returns before it touches FCanvas, so the canvas of the picture
    // just removed is dropped here. On the printer, Actualiser clears it itself.
    if (FImage == nullptr && !FSurImprimante)
        FCanvas = nullptr;
    Actualiser();
}

void TVokCanvasDestination::SetDefilement(TBoiteDefilement* defilement)
{
    AvantChangement();
    FDefilement = defilement;
    if (FImage != nullptr)
        Actualiser();
}

void TVokCanvasDestination::SetZoom(uint32_t zoom)
{
    // An unchanged value must stop here: going on would end the open document and blank the
    // preview for nothing.
    if (zoom == FZoom)
        return;
    AvantChangement();
    FZoom = zoom;
    Actualiser();
}

void TVokCanvasDestination::SetAvecZoom(bool valeur)
{
    if (valeur == FAvecZoom)
        return;
    AvantChangement();
    FAvecZoom = valeur;
    Actualiser();
}

void TVokCanvasDestination::SetPleinePage(bool valeur)
{
    if (valeur == FPleinePage)
        return;
    AvantChangement();
    FPleinePage = valeur;
    Actualiser();
}

void TVokCanvasDestination::SetSurImprimante(bool valeur)
{
    if (valeur == FSurImprimante)
        return;
    AvantChangement();
    FSurImprimante = valeur;
    Actualiser();
}

void TVokCanvasDestination::SetSurEmail(bool valeur)
{
    if (valeur == FSurEmail)
        return;
    AvantChangement();
    FSurEmail = valeur;
    Actualiser();
}

void TVokCanvasDestination::Actualiser()
{
    AvantChangement();
    if (FSurImprimante) {
        FCanvas = nullptr;
        FEchelle = 100;
        return;
    }
    if (FImage == nullptr)
        return;
    FCanvas = &FImage->Canevas();
    if (FDefilement == nullptr) {
        FEchelle = 100;
        // Without a box the picture keeps its own size at 1:1, and the zoom goes back to 100 even
        // if SetZoom has just stored another value.
        FZoom = 100;
        FImage->Placer(FImage->Largeur(), FImage->Hauteur());
        return;
    }
    TVokPrinter& imprimante = VokPrinter();
    const int32_t largeurPage = imprimante.PageWidth(), hauteurPage = imprimante.PageHeight();
    // Printer pixels for 100 preview pixels. At 300 dpi and 96 screen pixels per inch, 300 * 110 /
    // 96 gives 344, so a page of 2480 x 3508 becomes 721 x 1020.
    FEchelle = MulDiv(imprimante.Metriques().ResolutionX, 110, PixelsParPouceEcran);
    const int32_t W0 = MulDiv(largeurPage, 100, FEchelle), H0 = MulDiv(hauteurPage, 100, FEchelle);
    int32_t w = W0, h = H0;
    if (FAvecZoom) {
        w = MulDiv(W0, static_cast<int32_t>(FZoom), 100);
        h = MulDiv(H0, static_cast<int32_t>(FZoom), 100);
    } else {
        const int32_t BW = FDefilement->LargeurClient(), BH = FDefilement->HauteurClient();
        // MulDiv rounds to the nearest, so callers take one point off the percentage to keep the
        // page inside the box.
        auto reduire = [&](int32_t p) {
            w = MulDiv(w, p, 100);
            h = MulDiv(h, p, 100);
        };
        const bool paysage = imprimante.Reglages() != nullptr && imprimante.Orientation() == 1;
        if (paysage) {
            if (H0 > BH)
                reduire(MulDiv(BH, 100, H0) - 1);
            if (FPleinePage) {
                if (BW < w)
                    reduire(MulDiv(BW, 100, w) - 1);
            } else if (BW < w) {
                const int32_t p = MulDiv(BH - HauteurBarreHorizontale, 100, H0) - 1;
                w = MulDiv(W0, p, 100);
                h = MulDiv(H0, p, 100);
            }
        } else {
            // With 721 x 1020 in a box of 500 x 600, the width gives 69 - 1 = 68 %, so 490 x 694.
            // The full page then shrinks to 85 %, 417 x 590. Otherwise the height will scroll, and
            // the percentage is taken again from W0 with the bar's 17 pixels removed: 66 %, 476 x
            // 673.
            if (W0 > BW)
                reduire(MulDiv(BW, 100, W0) - 1);
            if (FPleinePage) {
                if (BH < h)
                    reduire(MulDiv(BH, 100, h) - 1);
            } else if (BH < h) {
                const int32_t p = MulDiv(BW - LargeurBarreVerticale, 100, W0) - 1;
                w = MulDiv(W0, p, 100);
                h = MulDiv(H0, p, 100);
            }
        }
        // A box with no room yet still gets a picture of one pixel.
        w = std::max(w, 1);
        h = std::max(h, 1);
        // The scale follows the final width, rounding included: 2480 * 100 / 476 = 521, and
        // AppliquerEchelle then draws at 100 / 521.
        FEchelle = MulDiv(largeurPage, 100, w);
    }
    FImage->Placer(w, h);
}

void TVokCanvasDestination::AppliquerEchelle()
{
    const double vue = FAvecZoom && !FSurImprimante ? static_cast<double>(FZoom) : 100.0;
    const double fenetre = FEchelle > 0 ? static_cast<double>(FEchelle) : 100.0;
    Canvas().Transformation = QTransform::fromScale(vue / fenetre, vue / fenetre);
}

void TVokCanvasDestination::CopierOutils(bool policeSeule)
{
    TCanvas& cible = Canvas();
    TVokPrinterCanvas& source = VokPrinter().Canvas();
    // On the printer, source and target are one canvas and there is nothing to copy.
    if (&cible == &source)
        return;
    cible.Font = source.Font;
    if (policeSeule)
        return;
    cible.Brush = source.Brush;
    cible.Pen = source.Pen;
}

void TVokCanvasDestination::TextOut(int32_t x, int32_t y, const QString& texte)
{
    AppliquerEchelle();
    CopierOutils(false);
    Canvas().TextOut(x, y, texte);
}

int32_t TVokCanvasDestination::DrawText(QRect& rect, int32_t x, int32_t y, const QString& texte, uint32_t format,
                                        int32_t angle)
{
    AppliquerEchelle();
    CopierOutils(false);
    TCanvas& canevas = Canvas();
    QString ecrit = texte;
    // An empty text is measured as one space.
    if ((format & FormatTexte::CalculerRect) && ecrit.isEmpty())
        ecrit = QStringLiteral(" ");
    ecrit.truncate(255);
    if (angle != 0) {
        const TPoliceInclineeImp inclinee = TDessinImp::PoliceInclinee(canevas.Font, angle * 10);
        // On the printer this is the caller's own font, so it must be put back. The height
        // answered is that of the upright text, and `format` plays no part in writing it.
        const QFont droite = canevas.Font;
        canevas.Font = inclinee.Police;
        canevas.TexteIncline(rect, x, y, ecrit, inclinee.Angle);
        canevas.Font = droite;
        return canevas.TextHeight(ecrit);
    }
    return canevas.DrawText(rect, ecrit, format | FormatTexte::SansPrefixe);
}

void TVokCanvasDestination::Rectangle(int32_t gauche, int32_t haut, int32_t droite, int32_t bas)
{
    AppliquerEchelle();
    CopierOutils(false);
    Canvas().Rectangle(gauche, haut, droite, bas);
}

void TVokCanvasDestination::FillRect(const QRect& rect)
{
    AppliquerEchelle();
    CopierOutils(false);
    Canvas().FillRect(rect);
}

void TVokCanvasDestination::MoveTo(int32_t x, int32_t y)
{
    AppliquerEchelle();
    CopierOutils(false);
    Canvas().MoveTo(x, y);
}

void TVokCanvasDestination::LineTo(int32_t x, int32_t y)
{
    AppliquerEchelle();
    CopierOutils(false);
    Canvas().LineTo(x, y);
}

int32_t TVokCanvasDestination::TextWidth(const QString& texte)
{
    AppliquerEchelle();
    CopierOutils(true);
    return Canvas().TextWidth(texte);
}

int32_t TVokCanvasDestination::TextHeight(const QString& texte)
{
    AppliquerEchelle();
    CopierOutils(true);
    return Canvas().TextHeight(texte);
}

void TVokCanvasDestination::StretchDraw(const QRect& rect, const QImage& image)
{
    AppliquerEchelle();
    CopierOutils(false);
    Canvas().StretchDraw(rect, image);
}

TVokCanvasDestination& VokCanvasDestination()
{
    static TVokCanvasDestination destination;
    return destination;
}
