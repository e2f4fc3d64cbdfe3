#pragma once

// The list window of one resource kind in the displays: its panels and list, the declaration of the kind's
// columns (titles and creation label drawn alike, the cells and entries of the kind), the column layout of
// the definitions, the sort column, and the refresh of the rows from the kind's row model. A kind's window
// derives from it with its descriptor and keeps only what differs.

#include "lists/ui/WinCustomFicheListe.h"

#include <QtCore/QRect>

#include <cstdint>
#include <span>

class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TVokStringList;
enum class TypeToucheDeValidation : uint8_t;

// One column as the kind's window declares it: stored name, declared width, hint key, the kind's own
// column number (the one its cells and entries are asked by).
struct TColonneFicheListe {
    const char* Nom;
    int32_t Largeur;
    const char* Conseil;
    uint8_t Colonne;
};

// What the window asks of a kind.
struct TGenreFicheListe {
    // The kind in the resource lists and in the column definitions.
    uint8_t GenreRessource;
    uint8_t GenreColonnes;
    // The sort column when the stored one is not shown.
    const char* ColonneTriParDefaut;
    // The stored sort column's index.
    uint8_t (*Tri)();
    // The row model: filled by a sort column, brought up to date, its row count.
    void (*RemplirLignes)(uint8_t tri);
    void (*MettreAJourLignes)();
    uint32_t (*NombreLignes)();
    // The declared columns with their cells and entries; left empty by a kind whose window declares its own.
    std::span<const TColonneFicheListe> Colonnes{};
    void (*DessinerCellule)(TVokStringList* liste, uint8_t colonne, int32_t ligne, QRect& rect,
                            uint8_t etat) = nullptr;
    void (*Saisir)(TVokStringList* liste, uint8_t colonne, int32_t colonneGrille, int32_t ligne,
                   TypeToucheDeValidation& finale, bool& continuer) = nullptr;
    // The column takes an entry; the creation row's label stands in ColonneCreation.
    bool (*Saisissable)(uint8_t colonne) = nullptr;
    uint8_t ColonneCreation = 0;
    // The column is declared at all; null: every one.
    bool (*Declaree)(uint8_t colonne) = nullptr;
};

// The creation row's label, and a column's title: the long one of the definitions where it fits, else the short.
void DessinerCreationFicheListe(TVokStringList* liste, QRect& rect);
void DessinerTitreFicheListe(TVokStringList* liste, uint8_t genreColonnes, int32_t colonne, QRect& rect);

// What a kind's content hooks answer of its selection: the kept one (list 1) or the one waiting to be
// made; the rows selected in the kind's shown window, or the kept selection without one; a selection kept
// and written into the kind's display.
void SelectionDuGenre(uint8_t genre, uint8_t liste, TListeCardinaux& selection);
void LignesSelectionneesDuGenre(uint8_t genre, TListeCardinaux& codes);
void SelectionnerDansGenre(uint8_t genre, const TListeCardinaux& codes);

class TFicheListeGenre : public TCustomFicheListe {
public:
    TFicheListeGenre(const TGenreFicheListe& genre, QWidget* parent);

    TQxSkinListe* Liste() override { return FListe; }
    // The columns declared again, the rows filled by the stored sort, the layout of the definitions applied.
    void Remplir() override;
    void AppliquerColonnes() override;
    void DimensionnerColonnes(const TypeTailleAffichage& tailles, TRectangleAffichage& rectangle) override;

    uint8_t GenreRessource() const { return FGenre.GenreRessource; }
    TQxSkinPanel* PanelFenetre() const { return FPanelFenetre; }
    TQxSkinPanel* PanelListe() const { return FPanelListe; }
    TQxSkinPanelTitre* PanelTitre() const { return FPanelTitre; }
    void MemoriserColonnes();

protected:
    // The panels inside the window once it has its size.
    virtual void Disposer() {}
    // Before the columns are declared again.
    virtual void PreparerColonnes() {}
    // The stored sort column, or the default one where it is not shown.
    void AffecterTriStocke();
    // The rows filled again (keeping the selection) or brought up to date (selecting what waits to be).
    void ActualiserLignes();

    const TGenreFicheListe& FGenre;
    TQxSkinPanel* FPanelFenetre = nullptr;
    TQxSkinPanel* FPanelListe = nullptr;
    TQxSkinPanelTitre* FPanelTitre = nullptr;
    TQxSkinListe* FListe = nullptr;
};
