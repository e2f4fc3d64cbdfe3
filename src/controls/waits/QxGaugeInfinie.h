#pragma once

#include "framework/services/UtilitairesCouleur.h"

#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <cstdint>

// The endless gauge: blocks (or copies of a picture) sliding from left to right and coming back in from the
// left. Each frame is drawn off-screen on a 10 ms timer of the main thread and painted in one go.
class TQxGaugeInfinie : public QWidget {
    Q_OBJECT

public:
    explicit TQxGaugeInfinie(QWidget* parent = nullptr);

    bool StartAuto() const { return FStartAuto; }
    // On: starts at once when the gauge shows.
    void SetStartAuto(bool demarrer);
    TColor CouleurFond() const { return FCouleurFond; }
    void SetCouleurFond(TColor couleur);
    int32_t NbImage() const { return FNbImage; }
    void SetNbImage(int32_t nombre);
    TColor Couleur() const { return FCouleur; }
    void SetCouleur(TColor couleur);
    bool ChangeCouleurPicture() const { return FChangeCouleurPicture; }
    void SetChangeCouleurPicture(bool changer);
    TColor CouleurTransparente() const { return FCouleurTransparente; }
    void SetCouleurTransparente(TColor couleur) { FCouleurTransparente = couleur; }
    // An empty picture gives rounded blocks; otherwise the gauge takes the picture's height + 4.
    const QImage& Picture() const { return FPicture; }
    void SetPicture(const QImage& image);

    void Demarrer();
    bool Demarree() const { return FMinuterie.isActive(); }
    const QTimer& Minuterie() const { return FMinuterie; }
    // One step of the animation: the strip moves one pixel and the frame is drawn again.
    void Avancer();
    // The last frame drawn (the area inside the frame of 2 pixels).
    const QImage& Trame() const { return FTrame; }
    int32_t PositionX() const { return FX; }

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void showEvent(QShowEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    int32_t Depart() const { return 2 - FNbImage * (FLargeurBloc + 2); }
    void ConstruireBande();
    void Recolorer();
    void DessinerTrame();

    bool FStartAuto = true;
    TColor FCouleurFond = clWhite;
    int32_t FNbImage = 3;
    TColor FCouleur = clRed;
    bool FChangeCouleurPicture = false;
    TColor FCouleurTransparente = clFuchsia;
    QImage FPicture;
    QImage FBande;
    QImage FTrame;
    QTimer FMinuterie;
    int32_t FX = 0;
    int32_t FHauteurZone = 0;
    int32_t FLargeurBloc = 0;
};
