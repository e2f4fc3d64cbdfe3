#pragma once

// The print of the class services display (SERV > CLA > LISTE): the lines the display shows at its depth, with
// its columns; each class on a page of its own when asked, and a page starting inside a class's courses
// recalling in grey the class, part, subject and teacher of its first line.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace GenreLigneServiceClasseImp {
constexpr uint8_t Classe = 1, Partie = 2, Matiere = 3, Cours = 4;
}

// The display's columns, in its declared order.
namespace ColonneServiceClasseImp {
constexpr size_t Classe = 0, Parties = 1, Matiere = 2, Professeur = 3, Modalite = 4, CoursAvec = 5, Alternance = 6,
                 Occupation = 7, HEff = 8, Nombre = 9;
}

struct TLigneImpServiceClasse {
    bool Vide = false;
    // The first line of a page: a course line then recalls its class, part, subject and teacher in grey.
    bool Repeter = false;
    // A bottom rule: the end of a class or of the print.
    bool Trait = false;
    uint8_t Genre = GenreLigneServiceClasseImp::Cours;
    bool CoEnseignement = false;
    std::array<std::string, ColonneServiceClasseImp::Nombre> Textes{};
    // Per column: background (0x00BBGGRR) and font style (AffService::StylePolice).
    std::array<uint32_t, ColonneServiceClasseImp::Nombre> Couleurs{};
    std::array<uint8_t, ColonneServiceClasseImp::Nombre> Styles{};
};

struct TOptionsImpServiceClasse {
    bool UnePageParClasse = false;
    bool Modalite = true, CoursAvec = true, Alternance = true, Occupation = true, HEff = true;
};

// The print lines of the shown rows (in display order), R lines a page.
std::vector<TLigneImpServiceClasse> ConstruireImpressionServiceClasse(std::vector<TLigneImpServiceClasse> rangees,
                                                                      bool unePageParClasse, uint32_t R);

struct TColonneImpServiceClasse {
    size_t Colonne; // ColonneServiceClasseImp
    double Largeur;
};
// The printed columns for a printable width W; the modality one only when `modalites` (modalities in use).
std::vector<TColonneImpServiceClasse> ColonnesImpServiceClasse(double W, const TOptionsImpServiceClasse& options,
                                                               bool modalites);

#include "forecast/ui/ImpressionsPrevision.h"

class QPainter;
class QRect;
class TQRVCLBande;
class TQxSkinCheckBox;

class TFicheImpServiceClasse : public TFicheImpPrevision<TLigneImpServiceClasse, TOptionsImpServiceClasse> {
    Q_OBJECT

public:
    explicit TFicheImpServiceClasse(QWidget* owner = nullptr);
    ~TFicheImpServiceClasse() override;

    // The rows the display shows, read from the services table.
    static std::vector<TLigneImpServiceClasse> RangeesAffichees();
    const std::vector<TColonneImpServiceClasse>& ColonnesImprimees() const { return FColonnes; }

protected:
    std::vector<TLigneImpServiceClasse> DisposerLignes(uint32_t N) override;
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    void DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne, size_t colonne,
                         bool derniereDePage);

    std::vector<TColonneImpServiceClasse> FColonnes;
};

void InscrireFicheImpServiceClasse();
