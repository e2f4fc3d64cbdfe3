#pragma once

#include "printing/ImpressionImprimable.h"
#include "printing/grids/RenvoisCours.h"

#include <QtCore/QPoint>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QPainter;
class TMesureTexteStyle;

// The layout of the texts of one course block of a printed grid: the largest font height, between the wished
// and the smallest size of the body font, and the line breaks with which every piece fits the block without
// running over the corner labels; else the course's footnote number "(n)", or "...". Heights are printer pixels.

// What the formatter needs of the printable grid that draws the block.
class TImprimableFormatage {
public:
    virtual ~TImprimableFormatage() = default;
    virtual const TOptionsImprimable& OptionsFormatage() const = 0;
    // The grid rendering's `AutoriserTassementGouttieres`: lines that do not fit with the text margins between
    // them may be packed closer before the font shrinks.
    virtual bool TassementGouttieres() const = 0;
    // The grid rendering's `MargesHorairesDansCours`, in printer pixels.
    virtual int32_t MargesHorairesDansCours() const = 0;
    // The footnote number of the course, its texts registered as a footnote of the current grid.
    virtual uint32_t NumeroRenvoiCours(const TypeInfosCours& pieces) = 0;
};

// A layout: the font height (0: none) and the top-left corner of each piece.
struct TypeSolutionFormatImp {
    int32_t Hauteur = 0;
    std::vector<QPoint> Positions;
};

// Width and height in printer pixels of a label in a corner of the block; 0 or less: no label.
struct TTailleCoin {
    int32_t Largeur = 0;
    int32_t Hauteur = 0;
};
// Top-left, top-right, bottom-left, bottom-right.
using TCoinsFormatage = std::array<TTailleCoin, 4>;

// One per course block, freed right after.
class TFormatteurContenu {
public:
    // Why a layout failed.
    enum TRaisonEchec : uint8_t { RaisonAucune = 0, RaisonTropLarge = 1, RaisonTropHaut = 2, RaisonCoin = 3 };
    enum class TSensVariante : uint8_t { Couper, Joindre };

    // Without a measure, texts are measured in the canvas font on the canvas's device.
    TFormatteurContenu(QPainter& canvas, TImprimableFormatage& imprimable, const TCoinsFormatage& coins,
                       const TRectImp& rect, const TMesureTexteStyle* mesure = nullptr);
    ~TFormatteurContenu();
    TFormatteurContenu(const TFormatteurContenu&) = delete;
    TFormatteurContenu& operator=(const TFormatteurContenu&) = delete;

    void Formater(const TypeInfosCours& pieces);
    void ChercherSolution(const TypeInfosCours& pieces, int32_t hauteurMin, TypeSolutionFormatImp& solution);
    // Whether the footnote mark was drawn.
    bool DessinerMarqueRenvoi(uint32_t numero);
    void DessinerSolution(const TypeInfosCours& pieces, const TypeSolutionFormatImp& solution);

    // One arrangement (true: the piece stays on the line of the one before) at the largest height from
    // `hauteurDepart` down to `hauteurMin`.
    void EssayerDisposition(const TypeInfosCours& pieces, const std::vector<bool>& jointures,
                            TypeSolutionFormatImp& solution, TRaisonEchec& raison, bool& drapeauHauteur,
                            bool& drapeauLargeur, int32_t hauteurMin, int32_t hauteurDepart);
    void EssayerVariantes(const TypeInfosCours& pieces, const std::vector<bool>& jointures,
                          TypeSolutionFormatImp& solution, TSensVariante sens, int32_t hauteurMin);
    // One split or join more; false when none is possible.
    static bool ModifierCoupures(const TypeInfosCours& pieces, std::vector<bool>& jointures, TSensVariante sens);
    static bool CouperLigneLaPlusLongue(const TypeInfosCours& pieces, std::vector<bool>& jointures);
    static bool JoindreLignesLesPlusCourtes(const TypeInfosCours& pieces, std::vector<bool>& jointures);
    // True for the pieces whose separation is 3, the first piece aside.
    static std::vector<bool> JointuresInitiales(const TypeInfosCours& pieces);

    QPainter& Canvas;
    TRectImp Zone;
    TCoinsFormatage Coins;
    TImprimableFormatage& Imprimable;

private:
    const TMesureTexteStyle& Mesure() const { return *FMesure; }

    std::unique_ptr<TMesureTexteStyle> FMesurePropre;
    const TMesureTexteStyle* FMesure = nullptr;
    int32_t FMargeGauche = 0, FMargeHaut = 0, FMargeDroite = 0, FMargeBas = 0;
};
