#pragma once

#include "framework/base/Crochets.h"
#include "framework/services/UtilitairesCouleur.h"

#include <QtCore/QRect>
#include <QtCore/QString>

#include <cstdint>
#include <functional>

class TBoiteDefilement;
class TImageApercu;

// The output of the planning prints, in page coordinates inside the margins of EtatPlanning() (x moved by
// MargeGauche + DecalageGauche, y by MargeHaut): texts, lines and rectangles drawn through the destination
// canvas (printing/VclCanva.h), and the fitting of texts measured on the canvas of VokPrinter().

// ---- document and pages, on the printer or in the page preview window ----

// What the preview window gives the destination to draw in.
struct TSurfaceApercuPlanning {
    TImageApercu* Image = nullptr;
    TBoiteDefilement* Defilement = nullptr;
};

// The main menu's HTML flags: the publication mode, and the generation request the preview's start button
// copies from it.
struct TDrapeauxHTML {
    bool ModePublication = false;
    bool GenerationDemandee = false;
};

struct CrochetsApercuPlanning {
    // Frees the preview window left registered by the last print, then creates a new one.
    std::function<TSurfaceApercuPlanning()> Creer;
    // Shows the window modally (Next disabled on the last page), then frees it if its buttons registered it.
    std::function<void(bool derniere)> Montrer;
    // Registers the window as free-standing: it stays until the next print or the base closes.
    std::function<void()> Garder;
    std::function<TDrapeauxHTML&()> DrapeauxHTML;
};
VOK_CROCHETS(CrochetsApercuPlanning, Creer, Montrer, Garder, DrapeauxHTML);
CrochetsApercuPlanning& CrochetsDeLApercuPlanning();

// On the printer (the destination's SurImprimante), the printer's document; otherwise a new preview window.
void OuvrirDocumentPlanning();
// The maker's mark, then the next page: a new printer page unless `derniere`; in a preview shown page by page,
// the page shown and a new window for the next one.
void NouvellePagePlanning(bool derniere);
// Ends the document (a printer page ended only when `complet`); a preview window stays registered.
void FermerDocumentPlanning(bool complet, bool marqueSurImprimante);

void DefinirHauteurPolice(int32_t hauteur);
// Written at the moved point, each moved coordinate at least 0.
void EcrireTexte(int32_t x, int32_t y, const QString& texte);
void DessinerRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
QRect RectangleDePage(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// Only y moved.
QRect RectangleDePageVertical(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void DessinerCadre(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void AllerA(int32_t x, int32_t y);
void TracerVers(int32_t x, int32_t y);
// `rect` in page coordinates, shifted by the margins; with an angle (tenths of degree) the text is turned, from
// (left + dx, bottom - dy), clipped to the rectangle.
void EcrireTexteDansRect(QRect rect, int32_t dx, int32_t dy, const QString& texte, uint32_t formats, int32_t angle);
// The maker's mark and the year at the foot of the page, in page coordinates; the font height put back after.
void ApposerMarqueEditeur(int32_t hauteurARestaurer);
QString TexteMarqueEditeur();

// ---- fitting, on the printer canvas's font ----
void TronquerTexte(QString& texte, int32_t largeur);
void AjusterPoliceALargeur(const QString& texte, int32_t largeur);
void LimiterPoliceAHauteur(const QString& texte, int32_t hauteur);
// The next body font height tried when a course's text does not fit.
int32_t HauteurPoliceReduite(int32_t hauteur, int32_t minimum, bool rapide);
// Lowers HauteurPolice (not below HauteurPoliceMin) until the text fits; whether it fits.
bool ReduirePoliceCours(int32_t largeur, const QString& texte);
inline int32_t Positif(int32_t n)
{
    return n < 0 ? 0 : n;
}

// ---- texts and colours ----
// The text up to its first carriage return (and the line feed after it) taken off into `ligne`.
void ExtrairePremiereLigne(QString& texte, QString& ligne);
// The height of the free title at the foot of the page: at most 5 lines.
int32_t HauteurTitrePlanning(int32_t largeur, QString texte);
// Black on a light colour (luminance above 100), white on a dark one.
TColor CouleurContrastee(TColor couleur);
