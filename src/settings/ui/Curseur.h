#pragma once

#include "framework/services/UtilitairesCouleur.h"

#include <QtGui/QPolygon>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>

class QMouseEvent;
class QPainter;

// The slider of the half-board strip: a post with a triangular flag at its top, drawn in its colour with
// raised or sunken edges. It only draws; its owner moves it from the mouse events it hands on.

enum class TSens : uint8_t { trDroit, trGauche };
enum class TRelief : uint8_t { rfHaut, rfBas, rfSans };

class TCurseurDP : public QWidget {
    Q_OBJECT

public:
    explicit TCurseurDP(QWidget* parent = nullptr);

    TColor Color() const { return FColor; }
    void SetColor(TColor couleur);
    TSens Sens() const { return FSens; }
    void SetSens(TSens sens);
    int32_t Epaisseur() const { return FEpaisseur; }
    void SetEpaisseur(int32_t epaisseur);
    TRelief Relief() const { return FRelief; }
    void SetRelief(TRelief relief);

    // The seven points of the outline for a control of that width and height.
    static QPolygon Contour(TSens sens, int32_t epaisseur, int32_t largeur, int32_t hauteur);
    void Peindre(QPainter& peintre) const;

    // Pointer events in the control's pixels.
    std::function<void(QMouseEvent* e)> OnMouseDown, OnMouseMove, OnMouseUp;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    TColor FColor = clGreen;
    TSens FSens = TSens::trDroit;
    int32_t FEpaisseur = 5;
    TRelief FRelief = TRelief::rfHaut;
};

// The light and dark edges of a closed outline: an edge that faces up or left takes `clair`.
void DessinerReliefContour(QPainter& peintre, const QPolygon& contour, TRelief relief);
