#pragma once

// The base of the displays beside the lists, covered by their own flat panel: where the program holds one of
// them, the newest instance stands for the display (the one before it goes), with the flag that tells the
// program it is shown, from its entry to its leaving.

#include "lists/ui/FicPiecesFenetres.h"

#include <QtCore/QPointer>
#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <optional>

// An element of a display genre's selection located: the resource its row stands under (a class or a group)
// and the row's own element, each with its genre. With no list shown for the genre, a class code names its
// class and part itself. False when nothing locates it.
struct TElementLocalise {
    uint32_t Ressource = 0;
    uint8_t GenreRessource = 0;
    uint32_t Element = 0;
    uint8_t GenreElement = 0;
};
bool LocaliserElementAffiche(uint8_t genre, uint32_t code, TElementLocalise& localise);

class TFicheAffichagePanneau : public TFormAffichageRecouverte {
public:
    ~TFicheAffichagePanneau() override;

    // Shown, then filled.
    void Entrer() override;
    void Sortir() override;
    // At most the width asked by the display's width step 1..7, none outside them.
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;

    TQxSkinPanelTitre* PanelTitre() const { return FPanelTitre; }
    QLabel* LabelMessage() const { return FLabelMessage; }

protected:
    // The reference the display is reached by and its shown flag (null: none kept), and its panel's name.
    TFicheAffichagePanneau(QPointer<TFormAffichageVOK>* instance, bool* affichee, const QString& panneau,
                          QWidget* parent);

    QWidget* PanneauPropre() const override;
    // The title bar at the top of the panel; with the message area of an information panel under it.
    void ConstruireTitre();
    void ConstruireTitreEtMessage();
    // The widths the display asks by width step, or one for every step; without them it asks none of its own.
    void DemanderLargeurs(const std::array<int32_t, 7>& largeurs) { FLargeurs = largeurs; }
    void DemanderLargeur(int32_t largeur) { FLargeurs.emplace().fill(largeur); }

    // The panel over the whole display, moved into the display's panel.
    TQxSkinPanel* const FPanneau;
    TQxSkinPanelTitre* FPanelTitre = nullptr;
    QWidget* FPanelMessage = nullptr;
    QLabel* FLabelMessage = nullptr;

private:
    QPointer<TFormAffichageVOK>* const FInstance;
    bool* const FAffichee;
    std::optional<std::array<int32_t, 7>> FLargeurs;
};
