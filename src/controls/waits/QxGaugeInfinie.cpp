/*
 * Animates a strip of blocks or picture copies across a small framed widget. Changes to the
 * picture, its colour or the number of copies rebuild the strip FBande; each timer tick then moves
 * FX by one pixel and composes FTrame from the strip, or from drawn blocks when there is no
 * picture. paintEvent only copies the finished frame. Demarrer must run before frames appear, as
 * it computes the zone height and start position that the drawing relies on.
 */
#include "controls/waits/QxGaugeInfinie.h"

#include "controls/gfx/Couleurs.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/SkinData.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

TQxGaugeInfinie::TQxGaugeInfinie(QWidget* parent) : QWidget(parent)
{
    resize(100, 17);
    FMinuterie.setInterval(10);
    connect(&FMinuterie, &QTimer::timeout, this, &TQxGaugeInfinie::Avancer);
    // If the resource cannot be read, FPicture stays null and the gauge draws rounded blocks
    // instead.
    QImage image;
    if (LireImageRessource(TClasseGraphique::Png, "ImageJaugeInfinie", image))
        SetPicture(image);
}

void TQxGaugeInfinie::SetStartAuto(bool demarrer)
{
    FStartAuto = demarrer;
    // Starting on a visible gauge sends the strip back to the left even if it was already moving.
    // Switching the option off only affects later starts: a running timer goes on.
    if (demarrer && isVisible())
        Demarrer();
}

void TQxGaugeInfinie::SetCouleurFond(TColor couleur)
{
    FCouleurFond = couleur;
    update();
}

void TQxGaugeInfinie::SetNbImage(int32_t nombre)
{
    // At least one copy is required: with 0, ConstruireBande would ask for an image of width -2.
    if (nombre == FNbImage || nombre < 1)
        return;
    FNbImage = nombre;
    ConstruireBande();
}

void TQxGaugeInfinie::SetCouleur(TColor couleur)
{
    FCouleur = couleur;
    Recolorer();
}

void TQxGaugeInfinie::SetChangeCouleurPicture(bool changer)
{
    FChangeCouleurPicture = changer;
    Recolorer();
}

void TQxGaugeInfinie::SetPicture(const QImage& image)
{
    // RGB32 carries no alpha, so transparency in the strip depends entirely on the key colour
    // FCouleurTransparente.
    FPicture = image.convertToFormat(QImage::Format_RGB32);
    if (FPicture.isNull()) {
        FBande = QImage();
        return;
    }
    resize(width(), FPicture.height() + 4);
    Recolorer();
    // Needed even after Recolorer, which returns without building the strip when recolouring is
    // off or the colour already matches.
    ConstruireBande();
}

void TQxGaugeInfinie::Recolorer()
{
    if (!FChangeCouleurPicture || FPicture.isNull())
        return;
    const TColor dominante = CouleurLaPlusFrequente(FPicture);
    if (dominante == FCouleur)
        return;
    TBitmapChangeColor changement;
    changement.AjouterCorrespondance(dominante, FCouleur);
    // The change is made in FPicture itself, so switching ChangeCouleurPicture off later does not
    // bring the former colours back.
    changement.Transformer(FPicture);
    ConstruireBande();
}

void TQxGaugeInfinie::ConstruireBande()
{
    if (FPicture.isNull()) {
        FBande = QImage();
        return;
    }
    // Copies are 2 pixels apart, with no gap after the last. Three copies of a 20-pixel picture
    // make a strip of 3 * 22 - 2 = 64, drawn at 0, 22 and 44; the gaps keep the transparent
    // colour.
    const int pas = FPicture.width() + 2;
    FBande = QImage(FNbImage * pas - 2, FPicture.height(), QImage::Format_RGB32);
    FBande.fill(QCouleur(FCouleurTransparente));
    QPainter peintre(&FBande);
    for (int i = 0; i < FNbImage; ++i)
        peintre.drawImage(i * pas, 0, FPicture);
}

void TQxGaugeInfinie::Demarrer()
{
    FHauteurZone = std::max(0, height() - 4);
    FLargeurBloc = FHauteurZone;
    // Depart reads FLargeurBloc, so the block size must be set first. At height 17 the blocks are
    // 13 wide and three of them start at 2 - 3 * 15 = -43, almost wholly off the left edge.
    FX = Depart();
    DessinerTrame();
    FMinuterie.start();
}

void TQxGaugeInfinie::Avancer()
{
    ++FX;
    if (FX >= width() - 2)
        FX = Depart();
    DessinerTrame();
    update();
}

void TQxGaugeInfinie::DessinerTrame()
{
    const int largeur = width() - 4;
    // Too small a widget leaves a null frame, and paintEvent then draws the border and background
    // alone.
    if (largeur <= 0 || FHauteurZone <= 0) {
        FTrame = QImage();
        return;
    }
    FTrame = QImage(largeur, FHauteurZone, QImage::Format_RGB32);
    FTrame.fill(QCouleur(FCouleurFond));
    QPainter peintre(&FTrame);
    if (FBande.isNull()) {
        peintre.setRenderHint(QPainter::Antialiasing, false);
        peintre.setPen(Qt::NoPen);
        peintre.setBrush(QCouleur(FCouleur));
        for (int i = 0; i < FNbImage; ++i) {
            QPainterPath bloc;
            bloc.addRoundedRect(QRectF(FX + i * (FLargeurBloc + 2), 0, FLargeurBloc + 1, FHauteurZone + 1), 2.5, 2.5);
            peintre.drawPath(bloc);
        }
    } else {
        // Pixels of the transparent colour leave the background.
        QImage masquee = FBande.convertToFormat(QImage::Format_ARGB32);
        const QRgb cle = QCouleur(FCouleurTransparente).rgb();
        for (int y = 0; y < masquee.height(); ++y) {
            auto* ligne = reinterpret_cast<QRgb*>(masquee.scanLine(y));
            for (int x = 0; x < masquee.width(); ++x) {
                // Alpha is forced to opaque on both sides so that only the colour is compared. A
                // match becomes 0, fully transparent; masquee is a separate image, so the strip
                // keeps its key colour for the next frame.
                if ((ligne[x] | 0xFF000000u) == (cle | 0xFF000000u))
                    ligne[x] = 0;
            }
        }
        peintre.drawImage(FX, 0, masquee);
    }
}

void TQxGaugeInfinie::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    const QColor stylo = QCouleur(CouleurHexa(0x999999));
    peintre.setPen(stylo);
    peintre.setBrush(QCouleur(FCouleurFond));
    // A one-pixel outline extends one pixel beyond the rectangle given to drawRect, hence the
    // reduction. The four points that follow fill the inner corners, which makes the frame look
    // rounded.
    peintre.drawRect(rect().adjusted(0, 0, -1, -1));
    const int d = width() - 2, b = height() - 2;
    for (const QPoint& p : {QPoint(1, 1), QPoint(1, b), QPoint(d, 1), QPoint(d, b)})
        peintre.drawPoint(p);
    if (!FTrame.isNull() && Demarree())
        peintre.drawImage(2, 2, FTrame);
}

void TQxGaugeInfinie::showEvent(QShowEvent* evenement)
{
    QWidget::showEvent(evenement);
    // Hiding does not stop the timer, so a gauge shown again carries on from its current position
    // instead of restarting.
    if (FStartAuto && !Demarree())
        Demarrer();
}

void TQxGaugeInfinie::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    if (Demarree()) {
        // Only the sizes are refreshed; FX is kept and the next tick draws a frame of the new
        // size. A stopped gauge needs nothing, since Demarrer computes them itself.
        FHauteurZone = std::max(0, height() - 4);
        FLargeurBloc = FHauteurZone;
    }
}
