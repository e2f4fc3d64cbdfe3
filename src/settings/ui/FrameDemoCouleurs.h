#pragma once

#include "controls/skin/QxSkinFrame.h"
#include "framework/services/QxConstantes.h"

#include <cstdint>
#include <memory>

class QLabel;
class TGroupesDeTravail;
class TQxControleOngletsEtAffichages;
class TQxbsSkinButton;
class TQxbsSkinData;

// A cell of the demonstration list: its text and how it is painted.
struct TCelluleDemoCouleurs {
    QString Texte;
    TColor Fond = clWhite;
    TColor Police = clBlack;
    bool Gras = false;
    // The cell drawing's alignment code: 6 right, 4 left.
    uint16_t Alignement = 4;
    // The total row's text runs across the four columns.
    bool Traversante = false;
};

// The list of the demonstration: a title row, ten sample rows and a total row, in the colours of its set.
class TListeDemoCouleurs : public QWidget {
    Q_OBJECT

public:
    TListeDemoCouleurs(QWidget* parent, const TJeuxCouleurs& jeu);
    static constexpr int32_t NombreLignes = 12;
    static constexpr int32_t HauteurLigne = 17;
    // The width of each column: three of 90 pixels, the last one what is left.
    int32_t LargeurColonne(int32_t colonne) const;
    TCelluleDemoCouleurs Cellule(int32_t colonne, int32_t ligne) const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TJeuxCouleurs FJeu;
};

// The miniature screen beside the colour choices: tabs of a workgroup model, a list, a combo box and a button,
// painted with one colour set.
class TFrameDemoCouleurs : public TQxSkinFrame {
    Q_OBJECT

public:
    TFrameDemoCouleurs(QWidget* owner, const TJeuxCouleurs& jeu);
    ~TFrameDemoCouleurs() override;

    const TJeuxCouleurs& Jeu() const { return FJeu; }
    TGroupesDeTravail* Modele() const { return FModele.get(); }
    TQxControleOngletsEtAffichages* Onglets = nullptr;
    TListeDemoCouleurs* Liste = nullptr;
    QLabel* Titre = nullptr;
    TQxbsSkinButton* Bouton = nullptr;

protected:
    void ConstruireControles() override;

private:
    TJeuxCouleurs FJeu;
    std::unique_ptr<TGroupesDeTravail> FModele;
    std::unique_ptr<TQxbsSkinData> FSkin;
};
