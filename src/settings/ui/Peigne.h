#pragma once

#include "settings/ui/Curseur.h"

#include <QtWidgets/QWidget>

#include <cstdint>

class QPainter;

// The ruler of a row of the half-board strip: a comb with one long tooth at the start of each hour, a
// half-height mark at the middle of each hour and, for 4 or 6 places an hour, short ticks at the other
// place boundaries, on a base along the bottom.
class TPeigne : public QWidget {
    Q_OBJECT

public:
    explicit TPeigne(QWidget* parent = nullptr);

    TColor Color() const { return FColor; }
    void SetColor(TColor couleur);
    TRelief Relief() const { return FRelief; }
    void SetRelief(TRelief relief);
    int32_t Epaisseur() const { return FEpaisseur; }
    void SetEpaisseur(int32_t epaisseur);
    int32_t EpaisseurBas() const { return FEpaisseurBas; }
    void SetEpaisseurBas(int32_t epaisseur);
    bool Borne() const { return FBorne; }
    void SetBorne(bool borne);
    int32_t NbHeures() const { return FNbHeures; }
    void SetNbHeures(int32_t nombre);
    int32_t NbPlacesParheure() const { return FNbPlacesParheure; }
    void SetNbPlacesParheure(int32_t nombre);
    // Set by the painting too (width div places shown); stored without a repaint.
    int32_t LargeurPlace() const { return FLargeurPlace; }
    void SetLargeurPlace(int32_t largeur) { FLargeurPlace = largeur; }
    int32_t HauteurGraduation() const { return FHauteurGraduation; }
    void SetHauteurGraduation(int32_t hauteur);
    int32_t MargeGraduation() const { return FMargeGraduation; }
    void SetMargeGraduation(int32_t marge);

    void Peindre(QPainter& peintre);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void Changer(int32_t& champ, int32_t valeur);

    TColor FColor = clBlack;
    TRelief FRelief = TRelief::rfHaut;
    int32_t FEpaisseur = 4;
    int32_t FEpaisseurBas = 4;
    bool FBorne = true;
    int32_t FNbHeures = 10;
    int32_t FNbPlacesParheure = 2;
    int32_t FLargeurPlace = 0;
    int32_t FHauteurGraduation = 10;
    int32_t FMargeGraduation = 3;
};
