#pragma once

#include "controls/gfx/Couleurs.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtGui/QRegion>
#include <QtWidgets/QWidget>

#include <functional>

// The small borderless window that floats by the pointer: the label of a drag of list rows, the info
// label of the list's line mode and of the period selector's cells, the hint bubble of column titles.
// There is one at most; callers give it a text, place it, show it and free it.
class TFantome : public QWidget {
    Q_OBJECT

public:
    TFantome();

    bool Clair = false;         // multi-line, white top-left frame edge
    bool AvecPointe = false;    // bubble with a tail; multi-line
    bool SousLeCurseur = false; // placed at the pointer (else raised by three quarters of its height)
    bool Bulle = false;         // rounded region, kept within the pointer's monitor
    bool PointeADroite = false; // the tail is on the right (set by the placement)
    bool RegionAFaire = true;   // the region is built again before the next outline

    const QString& Texte() const { return FTexte; }
    void SetTexte(const QString& texte);
    TColor Couleur() const { return FCouleur; }
    void SetCouleur(TColor couleur);
    TColor CouleurTexte() const { return FCouleurTexte; }
    void SetCouleurTexte(TColor couleur);
    // Canvas font: the one the text is measured and written with.
    const QFont& Police() const { return FPolice; }
    void SetPolice(const QFont& police);

    // The size the text asks for (the multi-line looks size the window); the window takes it.
    void AjusterTaille();
    // The corner of the bubble's region and the region itself for the present size.
    int32_t RayonRegion() const;
    QRegion RegionBulle() const;
    // The width of the text on one line, in the canvas font.
    int32_t LargeurTexte() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QRect RectangleTexte() const;
    void AppliquerRegion();

    QString FTexte;
    TColor FCouleur = clBtnFace;
    TColor FCouleurTexte = clBlack;
    QFont FPolice;
};

// The ghost in the process, null when none.
TFantome* Fantome();

// A new ghost in place of the one there was; the list and the period selector dress it.
TFantome* NouveauFantome();
// The font without bold, italic, underline or strike-out.
QFont PoliceSimple(QFont police);
// Places the ghost for the screen point; forcer keeps it whole on the monitor (a bubble then flips to the
// left of the point with its tail on the right).
void PlacerFantome(const QPoint& point, bool forcer);
// Places it, then yellow over the target (client point within width x height), red outside.
void PlacerFantomeSurCible(const QPoint& point, const QPoint& pointClient, int32_t largeur, int32_t hauteur);
// Hides and frees the ghost; nothing when there is none.
void LibererFantome();

// Where the ghost may go, replaceable by tests: the monitor nearest a point and the whole desktop.
struct TEcransFantome {
    std::function<QRect(const QPoint& point)> Moniteur;
    std::function<QRect()> Bureau;
};
TEcransFantome& EcransFantome();

class GardeEcransFantome {
public:
    explicit GardeEcransFantome(TEcransFantome ecrans) : FAncien(EcransFantome())
    {
        EcransFantome() = std::move(ecrans);
    }
    ~GardeEcransFantome() { EcransFantome() = std::move(FAncien); }
    GardeEcransFantome(const GardeEcransFantome&) = delete;
    GardeEcransFantome& operator=(const GardeEcransFantome&) = delete;

private:
    TEcransFantome FAncien;
};
