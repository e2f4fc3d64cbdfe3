#pragma once

#include "controls/forms/QxFormArrondie.h"
#include "framework/services/UtilitairesCouleur.h"

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <array>
#include <cstdint>
#include <vector>

class QLabel;
class TQxbsSkinButton;
class TQxbsSkinData;
class TQxbsSkinSpinEdit;

// The numbers of the colour dialog's fields: red, green and blue bytes; hue in degrees (0..359), saturation
// and value in percent. A grey has no hue: its H is 0.
struct TChampsCouleur {
    int32_t R = 0, G = 0, B = 0;
    int32_t H = 0, S = 0, L = 0;
    friend bool operator==(const TChampsCouleur&, const TChampsCouleur&) = default;
};
// The fields of a colour (rounded to the nearest, halves to even).
TChampsCouleur ChampsDeCouleur(TColor couleur);
// The colour of H, S and L fields.
TColor CouleurDeChamps(int32_t h, int32_t s, int32_t l);

// A grid of colour cells; a click chooses the cell's colour.
class TQxGrilleCouleurs : public QWidget {
    Q_OBJECT

public:
    TQxGrilleCouleurs(int32_t lignes, int32_t colonnes, QWidget* parent = nullptr);
    std::vector<TColor> Couleurs;
    int32_t Choisie = -1;
    // The cell of a colour chosen from outside, when the grid holds it.
    void Selectionner(TColor couleur);
    QRect Cellule(int32_t i) const;
    std::function<void(TColor)> SurChoix;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    int32_t FLignes, FColonnes;
};

// The hue ring around the saturation and lightness square (in the HSL model), 195 pixels square.
class TQxSelecteurCouleur : public QWidget {
    Q_OBJECT

public:
    explicit TQxSelecteurCouleur(QWidget* parent = nullptr);

    // The picker's colour as bytes 0..255.
    uint8_t Teinte() const { return FTeinte; }
    uint8_t Saturation() const { return FSaturation; }
    uint8_t Luminosite() const { return FLuminosite; }
    TColor Couleur() const;
    // Takes a colour (its hue redraws the square).
    void FixerCouleur(TColor couleur);
    TColor FondCouleur = clBtnFace;
    // The two markers' centres.
    QPoint MarqueurCarre() const;
    QPoint MarqueurAnneau() const;
    const QImage& Image() const { return FImage; }
    // 0 none, 1 ring, 2 square.
    int32_t Zone() const { return FZone; }
    void Dessiner();
    // The picker moved its colour (a press or a drag).
    std::function<void(TColor)> SurChangement;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void Agir(QPoint p);
    void DessinerMarqueurs();
    void DessinerCarre();
    void FixerOctets(uint8_t teinte, uint8_t saturation, uint8_t luminosite);

    QImage FImage;
    uint8_t FTeinte = 0, FSaturation = 0, FLuminosite = 0;
    int32_t FZone = 0;
    bool FGlisse = false;
};

// The window of the colour dialog.
class TFicheCouleur : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    TFicheCouleur(TQxbsSkinData* skin, const QString& caption, TColor couleur, const std::array<TColor, 12>& perso,
                  int32_t ajoutees);

    QLabel* LabelBase;
    TQxGrilleCouleurs* GrilleBase;
    QLabel* LabelPerso;
    TQxGrilleCouleurs* GrillePerso;
    TQxSelecteurCouleur* Selecteur;
    QWidget* Apercu;
    TQxbsSkinSpinEdit *ChampR, *ChampG, *ChampB, *ChampH, *ChampS, *ChampL;
    TQxbsSkinButton* BoutonAjouter;
    TQxbsSkinButton* BoutonValider;
    TQxbsSkinButton* BoutonAnnuler;

    TColor CouleurApercu() const { return FApercu; }
    int32_t NombreAjoutees() const { return FAjoutees; }

    void SurChangementRVB();
    void SurChangementTSL();

private:
    void FixerApercu(TColor c);
    void ChoisirCouleur(TColor c);
    void Ajouter();

    TColor FApercu = clBlack;
    int32_t FAjoutees = 0;
    int32_t FProchaine = 0;
    bool FMajRVB = false, FMajTSL = false, FPousse = false;
};

// The colour chooser of the program: Executer shows the window and, after "Valider", takes the colour and
// the custom colours; after "Annuler" or a close nothing changes.
class TQxbsSkinColorDialog {
public:
    TColor Color = clBlack;
    QString Caption = QStringLiteral("Choix de la couleur");
    TQxbsSkinData* SkinData = nullptr;
    std::array<TColor, 12> CouleursPersonnalisees;
    int32_t NombreCouleursAjoutees = 0;

    TQxbsSkinColorDialog();
    bool Executer(TQxbsSkinData* skin);
};
