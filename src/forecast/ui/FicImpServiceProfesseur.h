#pragma once

// The print of the teacher services display (SERV > DISCIPLINE > LISTE): disciplines, their teachers, services
// and courses at the display's depth with the figure columns the user keeps, each discipline or each teacher
// on a page of its own when asked (a teacher's page under its discipline's row), the display's totals last
// otherwise.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace NiveauLigneServiceProfesseurImp {
// The total row has the discipline row's level.
constexpr uint8_t Discipline = 1, Professeur = 2, Service = 3, Cours = 4;
}

// The fifteen cells of a row, left to right.
namespace ColonneServiceProfesseurImp {
constexpr size_t Discipline = 0, Professeur = 1, Matiere = 2, Classe = 3, Modalite = 4, Alternance = 5, Apport = 6,
                 Occupation = 7, Ponderation = 8, HEff = 9, AHE = 10, HSAPlus = 11, HSAMoins = 12, BesoinsReels = 13,
                 BesoinsTRMD = 14, Nombre = 15;
}

struct TLigneImpServiceProfesseur {
    bool Vide = false;
    // A bottom rule under the discipline and teacher cells: the end of a page's group.
    bool DernierDuGroupe = false;
    bool Total = false;
    uint8_t Niveau = NiveauLigneServiceProfesseurImp::Cours;
    bool CoEnseignement = false;
    std::array<std::string, ColonneServiceProfesseurImp::Nombre> Textes{};
    // Per cell: background and text (0x00BBGGRR), font style (AffService::StylePolice).
    std::array<uint32_t, ColonneServiceProfesseurImp::Nombre> Fonds{}, Polices{};
    std::array<uint8_t, ColonneServiceProfesseurImp::Nombre> Styles{};
};

struct TOptionsImpServiceProfesseur {
    bool UnePageParDiscipline = false, UnePageParProfesseur = false;
    bool Apport = true, Occupation = true, Ponderation = true, HEff = true, AHE = true, HSA = true, Modalite = true,
         Alternance = true, Besoins = true;
};

// The print lines of the shown rows (display order) for R lines a page, the total row last without a page
// option.
std::vector<TLigneImpServiceProfesseur> ConstruireImpressionServiceProfesseur(
    const std::vector<TLigneImpServiceProfesseur>& rangees, const TOptionsImpServiceProfesseur& options, uint32_t R,
    const TLigneImpServiceProfesseur& total);

// What decides the printed columns besides the options.
struct TContexteColonnesServiceProfesseur {
    bool Modalites = true;
    bool HSAMoins = false;
    bool BesoinsTRMD = false;
};
struct TColonneImpServiceProfesseur {
    size_t Colonne; // ColonneServiceProfesseurImp
    double Largeur;
};
// The printed columns sharing the printable width W by their weights.
std::vector<TColonneImpServiceProfesseur> ColonnesImpServiceProfesseur(double W, const TOptionsImpServiceProfesseur& options,
                                                                       const TContexteColonnesServiceProfesseur& contexte);

// Whether the base shows the negative overtime (HSA−) column: no base parameter holds it yet, so off.
bool& AffichageHSAMoins();

#include "forecast/ui/ImpressionsPrevision.h"

class QPainter;
class QRect;
class TQRVCLBande;
class TQxSkinCheckBox;

class TFicheImpServiceProfesseur : public TFicheImpPrevision<TLigneImpServiceProfesseur, TOptionsImpServiceProfesseur> {
    Q_OBJECT

public:
    explicit TFicheImpServiceProfesseur(QWidget* owner = nullptr);
    ~TFicheImpServiceProfesseur() override;

    TQxSkinCheckBox* CaseUnePageParDiscipline() const { return FParDiscipline; }
    TQxSkinCheckBox* CaseUnePageParProfesseur() const { return FParProfesseur; }
    TQxSkinCheckBox* CasePonderation() const { return FPonderation; }
    // The rows the display shows, read from the services table; and its totals as a row.
    static std::vector<TLigneImpServiceProfesseur> RangeesAffichees();
    TLigneImpServiceProfesseur LigneTotal() const;
    const std::vector<TColonneImpServiceProfesseur>& ColonnesImprimees() const { return FColonnes; }

protected:
    void OptionsChargees() override;
    void PreparerImpression() override;
    std::vector<TLigneImpServiceProfesseur> DisposerLignes(uint32_t N) override;
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    void DessinerTitre(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne, size_t colonne) const;
    void DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne, size_t colonne,
                         bool derniereDePage);
    // The index (from 1) of a printed column in the band, 0 when it is not printed.
    int32_t ColonneBande(size_t colonne) const;

    std::vector<TColonneImpServiceProfesseur> FColonnes;
    TQxSkinCheckBox* FParDiscipline = nullptr;
    TQxSkinCheckBox* FParProfesseur = nullptr;
    TQxSkinCheckBox* FPonderation = nullptr;
};

void InscrireFicheImpServiceProfesseur();
