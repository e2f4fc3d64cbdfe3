/*
 * Records paint calls as a list of commands and replays them in the same order onto another
 * painter. The engine receives QPainter's state changes and keeps a running copy, which enters the
 * list only ahead of the next shape; clips enter it at once. Replay combines the recorded
 * transformations with the placement of the page. Opening a painter resets the running state but
 * not the list, so a second painter on the same page adds to what the first one drew.
 */
#include "printing/MetafichierImp.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPixmap>
#include <QtGui/QPolygonF>
#include <QtGui/QRegion>

#include <cmath>
#include <limits>

namespace metafichier_imp {

// The painter's settings that shapes are drawn with.
struct TEtat {
    QPen Stylo;
    QBrush Brosse;
    QPointF OrigineBrosse;
    QBrush Fond;
    Qt::BGMode ModeFond = Qt::TransparentMode;
    QTransform Transformation;
    qreal Opacite = 1;
    QPainter::RenderHints Rendu;
    QPainter::CompositionMode Composition = QPainter::CompositionMode_SourceOver;
};

enum class TGenre : uint8_t { Etat, Decoupe, DecoupeActive, Rects, Lignes, Polygone, Chemin, Ellipse, Points, Texte,
                              Image, Pave };

// One record for the different kinds of command: Genre tells which of the fields count, and the
// others keep their defaults.
struct TCommande {
    explicit TCommande(TGenre genre) : Genre(genre) {}
    TGenre Genre;
    // Set in Etat commands only and null in the others; shared and const, so copying a command
    // does not copy the pens and brushes.
    std::shared_ptr<const TEtat> Etat;
    // Clips: the region or path with its operation, under the transformation of the moment it was set.
    QRegion Region;
    // Either a clip path, when AvecChemin is set, or the path of a Chemin shape.
    QPainterPath Chemin;
    bool AvecChemin = false;
    Qt::ClipOperation Operation = Qt::NoClip;
    QTransform Transformation;
    bool Actif = false;
    // Shapes.
    std::vector<QRectF> Rects;
    std::vector<QLineF> Lignes;
    // Also holds the separate points of a Points command.
    QPolygonF Polygone;
    QPaintEngine::PolygonDrawMode ModePolygone = QPaintEngine::OddEvenMode;
    // Where a picture or a tiled pattern goes, or the box around an ellipse.
    QRectF Cible;
    QRectF Source;
    // The start of a text on its baseline, or the offset inside the tile of a Pave command.
    QPointF Point;
    QImage Image;
    // Texts.
    QString Texte;
    QFont Police;
    // In page pixels, with the transformation already applied; Textes() reports it and the replay
    // does not use it.
    QRect Etendue;
};

} // namespace metafichier_imp

using namespace metafichier_imp;

struct TMetafichierImp::TContenu {
    std::vector<TCommande> Commandes;
};

class TMetafichierImp::TMoteur : public QPaintEngine {
public:
    // Declaring every feature makes QPainter pass gradients, transformations and the like as they
    // are, instead of reducing them to simpler calls first.
    explicit TMoteur(TMetafichierImp& page) : QPaintEngine(QPaintEngine::AllFeatures), Page(page) {}

    using QPaintEngine::drawEllipse;
    using QPaintEngine::drawLines;
    using QPaintEngine::drawPoints;
    using QPaintEngine::drawPolygon;
    using QPaintEngine::drawRects;

    bool begin(QPaintDevice*) override
    {
        // A new painter starts from default settings, so nothing may remain of the previous one.
        // The flag makes the first shape record a state even if no update came before it.
        Etat = TEtat();
        EtatChange = true;
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& s) override
    {
        // Only the settings flagged as changed are read; the others keep the value of an earlier
        // update.
        const QPaintEngine::DirtyFlags f = s.state();
        if (f & DirtyPen)
            Etat.Stylo = s.pen();
        if (f & DirtyBrush)
            Etat.Brosse = s.brush();
        if (f & DirtyBrushOrigin)
            Etat.OrigineBrosse = s.brushOrigin();
        if (f & DirtyBackground)
            Etat.Fond = s.backgroundBrush();
        if (f & DirtyBackgroundMode)
            Etat.ModeFond = s.backgroundMode();
        if (f & DirtyTransform)
            Etat.Transformation = s.transform();
        if (f & DirtyOpacity)
            Etat.Opacite = s.opacity();
        if (f & DirtyHints)
            Etat.Rendu = s.renderHints();
        if (f & DirtyCompositionMode)
            Etat.Composition = s.compositionMode();
        // Several updates between two shapes cost a single state command: a new pen, a new brush,
        // then a rectangle give Etat, Rects.
        EtatChange = true;
        // Clips cannot wait for the next shape as the other settings do: each combines with the
        // clip before it through its operation, so none may be merged or lost.
        if (f & DirtyClipRegion) {
            TCommande c{TGenre::Decoupe};
            c.Region = s.clipRegion();
            c.Operation = s.clipOperation();
            c.Transformation = s.transform();
            Page.FContenu->Commandes.push_back(std::move(c));
        }
        if (f & DirtyClipPath) {
            TCommande c{TGenre::Decoupe};
            c.Chemin = s.clipPath();
            c.AvecChemin = true;
            c.Operation = s.clipOperation();
            c.Transformation = s.transform();
            Page.FContenu->Commandes.push_back(std::move(c));
        }
        if (f & DirtyClipEnabled) {
            TCommande c{TGenre::DecoupeActive};
            c.Actif = s.isClipEnabled();
            Page.FContenu->Commandes.push_back(std::move(c));
        }
    }

    void drawRects(const QRectF* rects, int n) override
    {
        TCommande& c = Nouvelle(TGenre::Rects);
        c.Rects.assign(rects, rects + n);
    }
    void drawLines(const QLineF* lignes, int n) override
    {
        TCommande& c = Nouvelle(TGenre::Lignes);
        c.Lignes.assign(lignes, lignes + n);
    }
    void drawEllipse(const QRectF& r) override { Nouvelle(TGenre::Ellipse).Cible = r; }
    void drawPath(const QPainterPath& chemin) override { Nouvelle(TGenre::Chemin).Chemin = chemin; }
    void drawPoints(const QPointF* points, int n) override
    {
        TCommande& c = Nouvelle(TGenre::Points);
        c.Polygone = QPolygonF(QList<QPointF>(points, points + n));
    }
    void drawPolygon(const QPointF* points, int n, PolygonDrawMode mode) override
    {
        TCommande& c = Nouvelle(TGenre::Polygone);
        c.Polygone = QPolygonF(QList<QPointF>(points, points + n));
        c.ModePolygone = mode;
    }
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override
    {
        // Pictures of both kinds are kept as QImage and replayed through the same Image command.
        drawImage(r, pm.toImage(), sr, Qt::AutoColor);
    }
    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr, Qt::ImageConversionFlags) override
    {
        TCommande& c = Nouvelle(TGenre::Image);
        c.Cible = r;
        c.Image = image;
        c.Source = sr;
    }
    void drawTiledPixmap(const QRectF& r, const QPixmap& pm, const QPointF& s) override
    {
        TCommande& c = Nouvelle(TGenre::Pave);
        c.Cible = r;
        c.Image = pm.toImage();
        c.Point = s;
    }
    void drawTextItem(const QPointF& p, const QTextItem& element) override
    {
        // Sized in pixels, so that the text keeps its size on a device of another resolution; the painter draws
        // the underline and strike-out lines itself.
        QFont police = element.font();
        // A font sized in points reports a pixel size of -1. Points are 1/72 inch, so 12 points at
        // 600 dots per inch give 12 × 600 / 72 = 100 pixels.
        if (police.pixelSize() <= 0)
            police.setPixelSize(std::max(1, static_cast<int>(std::lround(police.pointSizeF() * Page.FResolutionY / 72.0))));
        police.setUnderline(false);
        police.setStrikeOut(false);
        police.setOverline(false);
        TCommande& c = Nouvelle(TGenre::Texte);
        c.Point = p;
        c.Texte = element.text();
        c.Police = police;
        const QFontMetricsF mesure(police);
        // The point is on the baseline, so the rectangle begins one ascent above it: y 200 with
        // ascent 80 and descent 20 covers 120 to 220.
        const QRectF etendue(p.x(), p.y() - mesure.ascent(), mesure.horizontalAdvance(c.Texte),
                             mesure.ascent() + mesure.descent());
        // Under a rotation this is the upright box around the turned text; its edges are rounded
        // outward to whole pixels.
        c.Etendue = Etat.Transformation.mapRect(etendue).toAlignedRect();
    }

private:
    // Appends a command for a shape, preceded by the state when it changed since the last one
    // recorded. The reference points into the vector and holds only until the next append, so
    // callers fill it at once.
    TCommande& Nouvelle(TGenre genre)
    {
        auto& commandes = Page.FContenu->Commandes;
        if (EtatChange) {
            TCommande etat{TGenre::Etat};
            // A copy, so that later updates of the running state leave the recorded one as it was.
            etat.Etat = std::make_shared<const TEtat>(Etat);
            commandes.push_back(std::move(etat));
            EtatChange = false;
        }
        commandes.push_back(TCommande{genre});
        return commandes.back();
    }

    TMetafichierImp& Page;
    TEtat Etat;
    bool EtatChange = true;
};

// Sizes and resolutions are raised to at least 1 because they serve as divisors in the millimetre
// sizes and in RejouerDans.
TMetafichierImp::TMetafichierImp(int32_t largeur, int32_t hauteur, int32_t resolutionX, int32_t resolutionY)
    : FLargeur(std::max(largeur, 1)), FHauteur(std::max(hauteur, 1)), FResolutionX(std::max(resolutionX, 1)),
      FResolutionY(std::max(resolutionY, 1)), FContenu(std::make_unique<TContenu>()),
      FMoteur(std::make_unique<TMoteur>(*this))
{
}

// Defined here, where TContenu and TMoteur are complete types, as unique_ptr needs to delete them.
TMetafichierImp::~TMetafichierImp() = default;

long double TMetafichierImp::LargeurMillimetres() const
{
    // An inch is 25.4 mm: 4960 pixels at 600 per inch make about 209.97 mm.
    return FLargeur * 25.4L / FResolutionX;
}

long double TMetafichierImp::HauteurMillimetres() const
{
    return FHauteur * 25.4L / FResolutionY;
}

QPaintEngine* TMetafichierImp::paintEngine() const
{
    // The page keeps ownership; QPainter asks for this engine when it opens on the page.
    return FMoteur.get();
}

int TMetafichierImp::metric(PaintDeviceMetric metrique) const
{
    switch (metrique) {
    case PdmWidth:
        return FLargeur;
    case PdmHeight:
        return FHauteur;
    case PdmWidthMM:
        // Qt wants whole millimetres here and the fraction is dropped: 209.97 becomes 209.
        // LargeurMillimetres() gives the exact size.
        return static_cast<int>(LargeurMillimetres());
    case PdmHeightMM:
        return static_cast<int>(HauteurMillimetres());
    case PdmNumColors:
        return std::numeric_limits<int>::max();
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmPhysicalDpiX:
        return FResolutionX;
    case PdmDpiY:
    case PdmPhysicalDpiY:
        return FResolutionY;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // The ratio of 1 in the fixed-point scale that Qt uses for fractional ratios.
        return static_cast<int>(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metrique);
    }
}

size_t TMetafichierImp::NombreCommandes() const
{
    // State and clip commands count too: a single rectangle on a new page gives 2.
    return FContenu->Commandes.size();
}

void TMetafichierImp::Rejouer(QPainter& p, const QPointF& origine, qreal echelleX, qreal echelleY) const
{
    // Page pixels to the painter's device: scaled, moved to the origin, then the painter's own transformation.
    QTransform place = QTransform::fromScale(echelleX, echelleY);
    // The left factor of a product applies first, so the origin is not scaled: x 100 at scale 0.5
    // with origin 20 lands on 70, where the other order would give 60.
    place *= QTransform::fromTranslate(origine.x(), origine.y());
    place *= p.transform();
    // With the restore at the end, the caller gets its painter back with its own pen, clip and
    // transformation.
    p.save();
    for (const TCommande& c : FContenu->Commandes) {
        switch (c.Genre) {
        case TGenre::Etat: {
            const TEtat& e = *c.Etat;
            p.setPen(e.Stylo);
            p.setBrush(e.Brosse);
            p.setBrushOrigin(e.OrigineBrosse);
            p.setBackground(e.Fond);
            p.setBackgroundMode(e.ModeFond);
            // setTransform replaces the current transformation instead of adding to it, which is
            // why `place` already contains the painter's own.
            p.setTransform(e.Transformation * place);
            p.setOpacity(e.Opacite);
            // Recorded hints are only switched on, so those the caller set beforehand, such as the
            // antialiasing of Image(), stay in force.
            p.setRenderHints(e.Rendu, true);
            p.setCompositionMode(e.Composition);
            break;
        }
        case TGenre::Decoupe: {
            // The clip is set in the coordinates it was recorded in, then the transformation of
            // the shapes is put back.
            const QTransform actuelle = p.transform();
            p.setTransform(c.Transformation * place);
            if (c.AvecChemin)
                p.setClipPath(c.Chemin, c.Operation);
            else
                p.setClipRegion(c.Region, c.Operation);
            p.setTransform(actuelle);
            break;
        }
        case TGenre::DecoupeActive:
            p.setClipping(c.Actif);
            break;
        case TGenre::Rects:
            p.drawRects(c.Rects.data(), static_cast<int>(c.Rects.size()));
            break;
        case TGenre::Lignes:
            p.drawLines(c.Lignes.data(), static_cast<int>(c.Lignes.size()));
            break;
        case TGenre::Polygone:
            switch (c.ModePolygone) {
            case QPaintEngine::PolylineMode:
                p.drawPolyline(c.Polygone);
                break;
            case QPaintEngine::WindingMode:
                p.drawPolygon(c.Polygone, Qt::WindingFill);
                break;
            case QPaintEngine::ConvexMode:
                p.drawConvexPolygon(c.Polygone);
                break;
            default:
                p.drawPolygon(c.Polygone, Qt::OddEvenFill);
                break;
            }
            break;
        case TGenre::Chemin:
            p.drawPath(c.Chemin);
            break;
        case TGenre::Ellipse:
            p.drawEllipse(c.Cible);
            break;
        case TGenre::Points:
            p.drawPoints(c.Polygone);
            break;
        case TGenre::Texte: {
            // In opaque mode drawText would fill a box behind the text; the mode is changed for
            // this call only and given back to the shapes that follow.
            const Qt::BGMode mode = p.backgroundMode();
            p.setBackgroundMode(Qt::TransparentMode);
            p.setFont(c.Police);
            p.drawText(c.Point, c.Texte);
            p.setBackgroundMode(mode);
            break;
        }
        case TGenre::Image:
            p.drawImage(c.Cible, c.Image, c.Source);
            break;
        case TGenre::Pave:
            p.drawTiledPixmap(c.Cible, QPixmap::fromImage(c.Image), c.Point);
            break;
        }
    }
    p.restore();
}

void TMetafichierImp::RejouerDans(QPainter& p, const QRectF& cible) const
{
    // Each axis has its own scale, so a target of other proportions distorts the page: 5000 pixels
    // shown over 500 give a horizontal scale of 0.1.
    Rejouer(p, cible.topLeft(), cible.width() / FLargeur, cible.height() / FHauteur);
}

QImage TMetafichierImp::Image(int32_t largeur, int32_t hauteur) const
{
    QImage image(std::max(largeur, 1), std::max(hauteur, 1), QImage::Format_RGB32);
    // A new QImage has undefined pixels, and the page records no background of its own.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    RejouerDans(p, QRectF(0, 0, image.width(), image.height()));
    return image;
}

std::vector<TMetafichierImp::TTexte> TMetafichierImp::Textes() const
{
    // In drawing order, each text as a copy that does not depend on the page.
    std::vector<TTexte> textes;
    for (const TCommande& c : FContenu->Commandes)
        if (c.Genre == TGenre::Texte)
            textes.push_back({c.Texte, c.Etendue, c.Police});
    return textes;
}
