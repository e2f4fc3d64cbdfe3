/*
 * Turns page coordinates into output on the printer or in a preview picture, both reached through
 * the one shared object VokCanvasDestination(). OuvrirDocumentPlanning prepares the output,
 * NouvellePagePlanning finishes a page and prepares the next, and FermerDocumentPlanning ends the
 * document and detaches the preview. Texts are measured on the printer's canvas even for a
 * preview, so the font height is set there in both cases. Margins, zoom and body font height come
 * from EtatPlanning().
 */
#include "printing/plannings/ImpressionPlanning.h"

#include "controls/gfx/Couleurs.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "printing/VCLPrint.h"
#include "printing/VclCanva.h"
#include "printing/plannings/EtatPlanning.h"

#include <QtGui/QColor>

#include <algorithm>

namespace impression_planning {

TCanvas& CanevasImprimante()
{
    return VokPrinter().Canvas();
}

int32_t XPage(int32_t x)
{
    return x + EtatPlanning().MargeGauche + EtatPlanning().DecalageGauche;
}

int32_t YPage(int32_t y)
{
    return y + EtatPlanning().MargeHaut;
}

// The destination drawing in the preview window's picture at the preview zoom.
void PointerSurApercu(const TSurfaceApercuPlanning& surface)
{
    TVokCanvasDestination& d = VokCanvasDestination();
    d.SetSurImprimante(false);
    d.SetImage(surface.Image);
    d.SetDefilement(surface.Defilement);
    d.SetAvecZoom(true);
    // A zoom of 5 becomes 10 and 350 becomes 200; the lower bound also keeps a negative value from
    // turning into a huge one in the unsigned cast.
    d.SetZoom(static_cast<uint32_t>(std::clamp(EtatPlanning().ApercuZoom, 10, 200)));
}

void DetacherApercu()
{
    TVokCanvasDestination& d = VokCanvasDestination();
    d.SetImage(nullptr);
    d.SetDefilement(nullptr);
    d.SetAvecZoom(false);
}

} // namespace impression_planning

using namespace impression_planning;

CrochetsApercuPlanning& CrochetsDeLApercuPlanning()
{
    static CrochetsApercuPlanning crochets;
    return crochets;
}

void OuvrirDocumentPlanning()
{
    // The caller must have chosen the printer or the preview before this point; the choice is only
    // read here.
    if (VokCanvasDestination().SurImprimante()) {
        VokPrinter().BeginDoc();
        return;
    }
    PointerSurApercu(CrochetsDeLApercuPlanning().Creer());
}

void NouvellePagePlanning(bool derniere)
{
    // Drawn before anything changes page, since the mark belongs to the page being finished; the
    // call also puts the body font height back for the next one.
    ApposerMarqueEditeur(EtatPlanning().HauteurPolice);
    TVokCanvasDestination& d = VokCanvasDestination();
    if (d.SurImprimante()) {
        if (!derniere)
            VokPrinter().NewPage();
        return;
    }
    CrochetsApercuPlanning& crochets = CrochetsDeLApercuPlanning();
    // Kept so that the same surface can be attached again at the end when no new window replaces
    // it.
    TSurfaceApercuPlanning surface{d.Image(), d.Defilement()};
    if (crochets.DrapeauxHTML().GenerationDemandee || d.SurEmail()) {
        if (surface.Image != nullptr) {
            TCanvas& c = surface.Image->Canevas();
            // The picture is used again for the next page, so its old content is painted over, and
            // the brush is put back because drawing goes on with the same canvas.
            const QBrush brosse = c.Brush;
            c.Brush = QBrush(Qt::white);
            c.FillRect(QRect(0, 0, 2000, 2000));
            c.Brush = brosse;
        }
    } else if (EtatPlanning().ApercuPageParPage) {
        // Showing the window may free it, so the image and scroll box held in `surface` must not
        // be used after this call until Creer has replaced them. A new window is created after the
        // last page too.
        crochets.Montrer(derniere);
        // The window let go of the destination as it closed.
        surface = crochets.Creer();
    }
    PointerSurApercu(surface);
}

void FermerDocumentPlanning(bool complet, bool marqueSurImprimante)
{
    TVokCanvasDestination& d = VokCanvasDestination();
    if (!d.SurImprimante()) {
        if (complet)
            ApposerMarqueEditeur(EtatPlanning().HauteurPolice);
        CrochetsDeLApercuPlanning().Garder();
    } else if (complet) {
        // The printer needs both flags for the mark, whereas a preview gets it on `complet` alone.
        if (marqueSurImprimante)
            ApposerMarqueEditeur(EtatPlanning().HauteurPolice);
        VokPrinter().EndDoc();
    } else {
        VokPrinter().FinishDoc();
    }
    DetacherApercu();
}

void DefinirHauteurPolice(int32_t hauteur)
{
    // QFont::setPixelSize ignores a size of 0 or less and keeps the old one, hence the floor of 1.
    CanevasImprimante().Font.setPixelSize(std::max(hauteur, 1));
}

void EcrireTexte(int32_t x, int32_t y, const QString& texte)
{
    VokCanvasDestination().TextOut(Positif(XPage(x)), Positif(YPage(y)), texte);
}

void DessinerRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    VokCanvasDestination().Rectangle(XPage(x1), YPage(y1), XPage(x2), YPage(y2));
}

QRect RectangleDePage(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // A QRect built from two points includes both corners, so the -1 makes the width exactly x2 -
    // x1: from 10 to 30 it is 20, not 21.
    return QRect(QPoint(XPage(x1), YPage(y1)), QPoint(XPage(x2) - 1, YPage(y2) - 1));
}

QRect RectangleDePageVertical(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    return QRect(QPoint(x1, YPage(y1)), QPoint(x2 - 1, YPage(y2) - 1));
}

void DessinerCadre(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    TVokCanvasDestination& d = VokCanvasDestination();
    const int32_t g = XPage(x1), h = YPage(y1), dr = XPage(x2), b = YPage(y2);
    d.MoveTo(g, h);
    d.LineTo(g, b);
    d.MoveTo(g, b);
    d.LineTo(dr, b);
    d.MoveTo(dr, b);
    d.LineTo(dr, h);
    d.MoveTo(dr, h);
    d.LineTo(g, h);
}

void AllerA(int32_t x, int32_t y)
{
    VokCanvasDestination().MoveTo(XPage(x), YPage(y));
}

void TracerVers(int32_t x, int32_t y)
{
    VokCanvasDestination().LineTo(XPage(x), YPage(y));
}

void EcrireTexteDansRect(QRect rect, int32_t dx, int32_t dy, const QString& texte, uint32_t formats, int32_t angle)
{
    const TEtatPlanning& e = EtatPlanning();
    QRect r = rect.translated(e.MargeGauche + e.DecalageGauche, e.MargeHaut);
    // One row below the rectangle's last one, as QRect::bottom() would give top + height - 1. With
    // top 100, height 40 and dy 5 the text starts at y 135.
    const int32_t bas = r.top() + r.height();
    VokCanvasDestination().DrawText(r, r.left() + dx, bas - dy, texte, formats | FormatTexte::SansPrefixe,
                                    angle / 10);
}

QString TexteMarqueEditeur()
{
    return QString::fromStdString(TraduireCle("ImpressionMecanismeMarque"));
}

void ApposerMarqueEditeur(int32_t hauteurARestaurer)
{
    TVokPrinter& imprimante = VokPrinter();
    const int32_t largeur = imprimante.PageWidth(), hauteur = imprimante.PageHeight();
    // The font follows the page height: 7320 gives 60 with orientation 1 and 40 otherwise. It must
    // be set before TextWidth is called, because the right alignment depends on the measured
    // width.
    const int32_t police = imprimante.Orientation() == 1 ? hauteur / 122 : hauteur / 180;
    DefinirHauteurPolice(police);
    const QString texte = TexteMarqueEditeur() + QLatin1Char(' ') + QString::number(YearOf(Now()));
    VokCanvasDestination().TextOut(largeur - CanevasImprimante().TextWidth(texte), hauteur - police, texte);
    DefinirHauteurPolice(hauteurARestaurer);
}

// ---- fitting ----

void TronquerTexte(QString& texte, int32_t largeur)
{
    TCanvas& c = CanevasImprimante();
    // The test for an empty text ends the loop when even nothing is wider than `largeur`, as with
    // a negative width.
    while (!texte.isEmpty() && c.TextWidth(texte) > largeur)
        texte.chop(1);
}

void AjusterPoliceALargeur(const QString& texte, int32_t largeur)
{
    TCanvas& c = CanevasImprimante();
    // Stops at 1 pixel even if the text is still too wide. The reduced size stays on the canvas,
    // so a caller that needs the former one must set it again.
    while (c.TextWidth(texte) > largeur && c.Font.pixelSize() > 1)
        c.Font.setPixelSize(c.Font.pixelSize() - 1);
}

void LimiterPoliceAHauteur(const QString& texte, int32_t hauteur)
{
    TCanvas& c = CanevasImprimante();
    if (c.TextHeight(texte) > hauteur)
        DefinirHauteurPolice(hauteur);
}

int32_t HauteurPoliceReduite(int32_t hauteur, int32_t minimum, bool rapide)
{
    if (hauteur <= minimum)
        return hauteur;
    // Without this case the fast mode would compute (1) / 2 = 0 and return the same height, and
    // the loop in ReduirePoliceCours would never end. With a minimum of 6, fast mode goes 20, 13,
    // 10, 8, 7, 6 and slow mode 20, 18, 16 and so on down to 6.
    if (hauteur == minimum + 1)
        return minimum;
    return std::max(minimum, rapide ? hauteur - (hauteur - minimum) / 2 : hauteur - 2);
}

bool ReduirePoliceCours(int32_t largeur, const QString& texte)
{
    TEtatPlanning& e = EtatPlanning();
    TCanvas& c = CanevasImprimante();
    // The first measurement uses whatever font the canvas has, so it should already be at
    // HauteurPolice. The reduction is stored in the shared state and therefore also holds for the
    // texts that follow.
    while (c.TextWidth(texte) > largeur && e.HauteurPolice > e.HauteurPoliceMin) {
        e.HauteurPolice = HauteurPoliceReduite(e.HauteurPolice, e.HauteurPoliceMin, e.ReductionRapide);
        DefinirHauteurPolice(e.HauteurPolice);
    }
    DefinirHauteurPolice(e.HauteurPolice);
    return c.TextWidth(texte) <= largeur;
}

// ---- texts and colours ----

void ExtrairePremiereLigne(QString& texte, QString& ligne)
{
    const qsizetype retour = texte.indexOf(QLatin1Char('\r'));
    if (retour < 0) {
        ligne = texte;
        texte.clear();
        return;
    }
    ligne = texte.left(retour);
    // Skips the carriage return and the character after it without looking at that one: "AB\r\nCD"
    // gives "AB" and leaves "CD". A text ending in the carriage return leaves an empty string.
    texte = texte.mid(retour + 2);
}

int32_t HauteurTitrePlanning(int32_t largeur, QString texte)
{
    const TEtatPlanning& e = EtatPlanning();
    TCanvas& c = CanevasImprimante();
    DefinirHauteurPolice(e.HauteurLigneTitre);
    int32_t hauteur = e.HauteurLigneTitre;
    int32_t lignes = 0, rangees = 0;
    while (!texte.isEmpty() && lignes < 5 && rangees < 5) {
        QString ligne;
        ExtrairePremiereLigne(texte, ligne);
        ++lignes;
        const int32_t l = c.TextWidth(ligne);
        if (l == 0)
            continue;
        const int32_t h = c.TextHeight(ligne);
        // An estimate of the rows after wrapping, capped at 3; a line exactly as wide as the area
        // already counts for 2.
        const int32_t n = l < largeur ? 1 : (l < 2 * largeur ? 2 : 3);
        rangees += n;
        hauteur += n * h;
    }
    DefinirHauteurPolice(e.HauteurPolice);
    return hauteur;
}

TColor CouleurContrastee(TColor couleur)
{
    const QColor c = QCouleur(couleur);
    const double luminance = 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue();
    // Pure red has a luminance of about 76 and gets white, pure green about 150 and gets black.
    return luminance > 100 ? clBlack : clWhite;
}
