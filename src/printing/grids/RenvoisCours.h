#pragma once

#include "printing/ImpressionImprimable.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QPainter;

// The footnotes of the courses whose texts do not fit their cell of a printed grid: the cell shows a number,
// the texts are printed under the grid, after the page or at the end. Numbers run across the grids of a print;
// equal texts share one number within a grid.

// One text item of a course.
struct TypeInfoCours {
    std::string Texte;
    // StylePoliceImp bits: 1 bold, 2 italic, 4 underline, 8 strike-out.
    uint8_t Style = 0;
    // How the item joins the one before it: 0 the footnote's number, 1 first item, 2 " - " (a new line in a
    // cell), 3 ", " (the same line in a cell), 4 the terminator " ; ".
    uint8_t Separation = 1;
};
using TypeInfosCours = std::vector<TypeInfoCours>;

// The texts of one footnote, an own copy.
class TInfosCours {
public:
    explicit TInfosCours(TypeInfosCours infos) : Elements(std::move(infos)) {}
    // Same items: texts (case counts), separations and styles.
    bool Egal(const TypeInfosCours& infos) const;

    TypeInfosCours Elements;
};

class TRenvoisCoursImp;

// The footnotes of one grid, numbered and printed.
class TRenvoisCoursGrille {
public:
    using TypeArrayNumerosRenvois = std::vector<uint32_t>;

    TRenvoisCoursGrille(std::string titre, TRenvoisCoursImp& gestionnaire);

    // The number of these texts in this grid: the one they already have, else a new one of the print.
    uint32_t NumeroRenvoi(const TypeInfosCours& infos);
    void Numeros(TypeArrayNumerosRenvois& numeros) const;
    // The last number of the grid, 0 when it has none.
    uint32_t DernierNumero() const;
    const TInfosCours* Renvoi(uint32_t numero) const;

    // On one line, in the font of `police`; the canvas font is left as it was. 0 for an unknown number.
    int32_t LargeurRenvoi(uint32_t numero, QPainter& canevas, const TPoliceImpression& police);
    void DessinerRenvoiEnLigne(uint32_t numero, QPainter& canevas, const TPoliceImpression& police,
                               const TRectImp& rect);
    // Lines of the grid's title in the block, "(suite)" added on a continued header; measured only.
    int32_t NombreLignesEntete(TBlocImpression& bloc, bool suite);
    void DessinerEntete(TBlocImpression& bloc, int32_t& ligne, bool suite);
    // Wrapped in the block's two columns (numbers, texts) from `ligne`.
    int32_t NombreLignesRenvoi(uint32_t numero, TBlocImpression& bloc, const TPoliceImpression& police,
                               int32_t ligne);
    // On return `ligne` is the last line used.
    void DessinerRenvoi(uint32_t numero, TBlocImpression& bloc, const TPoliceImpression& police, int32_t& ligne);
    // Appends the HTML row of the footnote.
    void RenvoiEnHtml(uint32_t numero, std::string& html) const;

    std::string Titre;
    uint32_t PremierNumero = 0;
    // Where the printing of this grid's footnotes resumes on the next page.
    uint32_t NumeroReprise = 1;

private:
    enum class TFaconRenvoi : uint8_t { Mesurer, Dessiner, MesurerBloc, DessinerBloc };
    void Parcourir(uint32_t numero, QPainter& canevas, const TPoliceImpression& police, TFaconRenvoi facon);
    void PlacerEnLigne(QPainter& canevas, const std::string& texte, uint8_t style, bool dessiner);
    void PlacerEnBloc(QPainter& canevas, const std::string& separateur, const std::string& texte, uint8_t style,
                      uint8_t separation);
    int32_t EcrireEntete(TBlocImpression& bloc, int32_t ligne, bool suite);

    std::map<uint32_t, std::unique_ptr<TInfosCours>> FRenvois;
    TRenvoisCoursImp& FGestionnaire;
    bool FMesure = false;
    int32_t FLargeur = 0;
    TRectImp FZone;
    TBlocImpression* FBloc = nullptr;
    int32_t FLigne = 0;
};

// The footnotes of every grid of a print; hands out the numbers.
class TRenvoisCoursImp {
public:
    void Vider();
    void RecommencerNumeros() { NumeroSuivant = 1; }
    uint32_t NouveauNumero() { return NumeroSuivant++; }
    TRenvoisCoursGrille& CreerRenvoisGrille(uint32_t grille, const std::string& titre);
    TRenvoisCoursGrille* RenvoisDeGrille(uint32_t grille);
    // The smallest grid number with footnotes, 0 when none.
    uint32_t PremiereGrille() const;
    // Numbering goes back to the grid's first number; its footnotes are freed.
    void Oublier(uint32_t grille);
    // The widest number label, "(88) " for a largest number of two digits, "() " when there is none.
    void TexteNumeroMax(std::string& texte) const;

    uint32_t NumeroSuivant = 1;

private:
    std::map<uint32_t, std::unique_ptr<TRenvoisCoursGrille>> FGrilles;
};
