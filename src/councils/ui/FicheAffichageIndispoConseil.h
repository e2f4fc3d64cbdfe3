#pragma once

// The unavailabilities of the councils selected in the planning, painted on a grid of the current session's open
// days and places: a rectangle dragged over the grid makes every selected council unavailable there, or available
// when the press fell on a place where one of them is unavailable. The session's hours stand as row titles and are
// typed in place with a double click.

#include "controls/lists/FormAffichageVOK.h"
#include "framework/services/UtilitairesCouleur.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>

#include <cstdint>
#include <string>
#include <vector>

class QPainter;
class TQxCustomGrille;
class TQxSkinPanel;
class TQxSkinPanelTitre;

// How a cell is painted from its place's planning flags and the number of selected councils: a fill, then
// diagonal lines every `Pas` pixels (none for 0) switching between two colours.
struct TPeintureCelluleIndispo {
    TColor Fond = 0;
    int32_t Pas = 0;
    TColor Hachure = 0, HachureSuivante = 0;
    bool operator==(const TPeintureCelluleIndispo&) const = default;
};
TPeintureCelluleIndispo PeintureCelluleIndispoConseil(uint32_t drapeaux, size_t conseils, TColor couleurGrille);

// The grid laid out for a session (0: none) on a grid that many pixels wide: rows, columns, visible columns,
// cells per line, minimum row height, day titles and hour titles (the session's hours carried for their entry).
void MettreEnPageGrilleIndispoConseil(TQxCustomGrille& grille, uint32_t session, int32_t largeur);

class TFicheAffichageIndispoConseil : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheAffichageIndispoConseil(QWidget* parent = nullptr);
    ~TFicheAffichageIndispoConseil() override;

    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;
    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;

    TQxSkinPanel* PanelAffichageIndispoConseil() const { return FPanel; }
    TQxSkinPanelTitre* TitreAffichageIndispoConseil() const { return FTitre; }
    TQxCustomGrille* GrilleIndispoConseil() const { return FGrille; }
    TQxSkinPanel* PanelMessageAffichageIndispoConseil() const { return FMessage; }
    uint32_t Session() const { return FSession; }
    bool Entre() const { return FEntre; }
    const std::vector<uint32_t>& Conseils() const { return FConseils; }
    // The planning's flags of a session place (0 outside).
    uint32_t Drapeaux(int32_t place) const;

    // The mouse on the grid, by cell.
    void AppuiCellule(Qt::MouseButton bouton, int32_t colonne, int32_t ligne);
    void DeplacementCellule(int32_t colonne, int32_t ligne);
    void RelachementCellule();
    bool GlisserEnCours() const { return FGlisser; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void ConstruireGrille();
    void Titrer();
    void Disposer();
    void DessinerCellule(QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect);
    bool Marquable() const;
    QRect RectangleGlisser() const;

    uint32_t FSession = 0;
    int32_t FDureeParJour = 0;
    bool FEntre = false;
    std::vector<uint32_t> FConseils;
    // The places of the single selected council's course (none: 0 long).
    uint32_t FPlaceCours = 0, FDureeCours = 0;
    // The drag: its cells, adding or removing, the planning's flags as they stood at the press.
    bool FGlisser = false;
    bool FAjout = true;
    QPoint FDebut, FCourant;
    std::vector<uint32_t> FCopie;
    TQxSkinPanel* FPanel = nullptr;
    TQxSkinPanelTitre* FTitre = nullptr;
    TQxCustomGrille* FGrille = nullptr;
    TQxSkinPanel* FMessage = nullptr;
};

TFicheAffichageIndispoConseil* FicheAffichageIndispoConseil();
bool IndispoConseilAffiche();

void InscrireFicheAffichageIndispoConseil();
