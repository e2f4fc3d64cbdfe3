#pragma once

#include "controls/base/VclPanel.h"

#include <QtCore/QStringList>
#include <QtGui/QFont>

#include <cstdint>

class QLabel;
class QScrollBar;

// A small line chart of a growing series of whole numbers: a heading, an optional legend, the first and the
// last values beside the curve, and a scroll bar when the series is longer than the width shows.
class TVCLGraphe : public TVokCustomPanel {
    Q_OBJECT

public:
    explicit TVCLGraphe(QWidget* parent = nullptr);

    const QString& Entete() const { return FEntete; }
    void SetEntete(const QString& texte);
    const QString& TextLegende() const { return FTextLegende; }
    void SetTextLegende(const QString& texte);
    bool Legende() const { return FLegende; }
    void SetLegende(bool visible);
    const QStringList& ListeCoordonnee() const { return FListe; }
    void SetListeCoordonnee(const QStringList& valeurs);
    int32_t PasMin() const { return FPasMin; }
    // Taken when different and below the largest step.
    void SetPasMin(int32_t pas);
    int32_t PasMax() const { return FPasMax; }
    // Taken when different and not below the smallest step.
    void SetPasMax(int32_t pas);
    TColor CouleurCourbe = clWhite;
    TColor CouleurPoint = clRed;
    TColor CouleurAxes = clBlack;
    TColor CouleurMin() const { return FCouleurMin; }
    void SetCouleurMin(TColor c);
    TColor CouleurMax() const { return FCouleurMax; }
    void SetCouleurMax(TColor c);
    void SetFontEntete(const QFont& police);
    void SetFontLegende(const QFont& police);

    void AjouterValeur(int32_t valeur);
    void Vider();
    // The smallest value (the largest integer when empty) and the largest, never below 0.
    int32_t ValeurMin() const;
    int32_t ValeurMax() const;

    // Places the labels and the scroll bar for the current size and series (before each paint).
    void Disposer();
    // As last laid out: the step, the scale, the plot's origin and size, the first visible value and how many
    // show.
    int32_t Pas() const { return FPas; }
    double Echelle() const { return FEchelle; }
    QRect ZoneCourbe() const { return QRect(FX0, FY0, FC, FH); }
    int32_t PremierVisible() const { return FPremier; }
    int32_t NombreVisibles() const { return FNombreVisibles; }
    // The point of value i of the series as drawn.
    QPoint Point(int32_t i) const;

    QLabel* LabelEntete;
    QLabel* LabelLegende;
    QLabel* LabelPremier;
    QLabel* LabelDernier;
    QLabel* LabelDefile;
    QScrollBar* Barre;

protected:
    void paintEvent(QPaintEvent* e) override;
    void Paint(QPainter& peintre) override;

private:
    int32_t K() const { return BorderWidth() + 2 * BevelWidth(); }
    int32_t Valeur(int32_t i) const { return FListe[i].toInt(); }
    int32_t HauteurValeur(int32_t v) const;
    void DessinerAxes(QPainter& peintre);
    void DessinerCourbe(QPainter& peintre);

    QString FEntete;
    QString FTextLegende;
    bool FLegende = false;
    QStringList FListe;
    int32_t FPasMin = 8;
    int32_t FPasMax = 20;
    TColor FCouleurMin = clLime;
    TColor FCouleurMax = clYellow;
    bool FBarreVisible = false;
    int32_t FPas = 8;
    double FEchelle = 0;
    int32_t FX0 = 0, FY0 = 0, FC = 0, FH = 0, FHL = 5;
    int32_t FPremier = 0, FNombreVisibles = 0;
};
