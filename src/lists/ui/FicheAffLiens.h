#pragma once

// The display of the class tab that shows, for the one part selected in the class list, every other part
// of its class and whether the two are linked (so that their courses may never be at the same time), and
// links or unlinks them with one click. A link the students make compulsory stays.

#include "lists/ui/FicheAffichagePanneau.h"

#include <cstdint>
#include <vector>

#include <QtGui/QImage>

class QLabel;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TVokStringList;

class TFicheAffLiens : public TFicheAffichagePanneau {
    Q_OBJECT

public:
    explicit TFicheAffLiens(QWidget* parent = nullptr);

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;
    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;

    // Part A, 0 when the list is not shown; the parts B of the rows.
    uint32_t PartieLiens() const { return FPartieLiens; }
    const std::vector<uint32_t>& AutresPartiesLiens() const { return FAutresParties; }
    // The click on the link cell of a data row (1 for the first).
    void BasculerLigne(int32_t ligne);

    TQxSkinPanel* PanelMessageLiens() const { return FPanelMessageLiens; }
    TQxSkinPanel* PanelFenetreLiens() const { return FPanelFenetre; }
    TQxSkinPanelTitre* PanelTitreLiens() const { return FTitre; }
    TQxSkinListe* ListeLiens() const { return FListe; }
    QLabel* TexteMessage() const { return FTexteMessage; }

private:
    void RemplirAutresParties();
    void FixerLignes();
    void AppliquerTailles();
    void Disposer() override;
    void DessinerTitre(TVokStringList* liste, int32_t colonne, QRect& rect);
    void DessinerPartie(TVokStringList* liste, uint32_t partie, bool selectionnee, QRect& rect);
    void DessinerLien(TVokStringList* liste, bool selectionnee, QRect& rect);

    uint32_t FPartieLiens = 0;
    int32_t FNombreParties = 0;
    int32_t FLigneCourante = 1;
    bool FIgnorerClic = false;
    std::vector<uint32_t> FAutresParties;
    QImage FImageLien, FImageLienSelection;
    TQxSkinPanel* FPanelMessageLiens = nullptr;
    QLabel* FTexteMessage = nullptr;
    TQxSkinPanel* FPanelFenetre = nullptr;
    TQxSkinPanelTitre* FTitre = nullptr;
    TQxSkinPanel* FPanelListe = nullptr;
    TQxSkinListe* FListe = nullptr;
};

// Set between the display's entry and exit.
bool FicheAffLiensActive();
// The open instance; null when none.
TFicheAffLiens* FicheAffLiens();

// Enters the display class.
void InscrireFenetreLiens();
