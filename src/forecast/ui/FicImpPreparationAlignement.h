#pragma once

// The print of the alignment display of the preparation (PREP > ALIGN): a row per subject, a column per class,
// each cell holding the class's services of the subject side by side in their alignment colours, with their
// hours, teachers and reduced or split marks. A content too wide for its place prints a numbered reference,
// whose texts follow the table. The classes go in blocks of the chosen number a page.

#include "forecast/ui/ImpressionsPrevision.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPainter;
class QRect;
class TQRVCLBande;
class TQxSkinGroupBox;

namespace MarquesAlignement {
constexpr uint8_t Reduite = 1, Dedoublee = 2;
}

// One service in one cell.
struct TContenuSousCase {
    std::string TexteVolume;
    std::vector<std::string> Professeurs;
    uint8_t Marques = 0;
    TColor Couleur = clWhite;

    bool EstEgal(const TContenuSousCase& autre) const;
    // The teachers and the hours when printed, at least 1.
    uint32_t NombreLignes() const;
    // Line n from 1: the hours first when printed, then the teachers; empty beyond.
    std::string Ligne(uint32_t n) const;
};

// The contents printed as references, numbered from 1 over the whole print; equal contents share a number.
class TRenvois {
public:
    uint32_t NumeroRenvoi(const TContenuSousCase& contenu);
    uint32_t NombreRenvois() const { return uint32_t(FContenus.size()); }
    // False for 0 or beyond the count.
    bool TexteRenvoi(uint32_t n, std::string& texte, TColor& couleur) const;

private:
    std::vector<TContenuSousCase> FContenus;
};

// A sub-cell of one class on one print line.
struct TSousCaseAlignement {
    std::string Texte;
    TColor Couleur = clWhite;
    uint32_t Renvoi = 0;
    uint8_t Marques = 0;
    bool Vide = false;
};

namespace GenreLigneAlignement {
constexpr uint8_t Blanche = 0, Entete = 1, Matiere = 2, Renvoi = 3;
}

struct TLigneImpAlignement {
    uint8_t Genre = GenreLigneAlignement::Blanche;
    // Header: the class names of the page.
    std::vector<std::string> Classes;
    // Subject line: the sub-cells of each class of the page.
    std::vector<std::vector<TSousCaseAlignement>> Cases;
    // On the first line of a subject row, its number of lines.
    uint32_t LignesRangee = 0;
    std::string Libelle;
    std::string Total;
    bool TotalImprime = false;
    TColor Couleur = clWhite;
    bool PremiereLigne = false;
};

// What the print takes of the alignment display.
struct TRangeeAlignementImp {
    std::string Libelle;
    std::string Total;
    // Per class of the display, the contents of its services.
    std::vector<std::vector<TContenuSousCase>> Cellules;
};
struct TDonneesImpAlignement {
    std::vector<std::string> Classes;
    std::vector<TRangeeAlignementImp> Rangees;
    bool AvecTotal = true;
    std::string TitreMatiere, TitreTotal;
};
// The page: R lines, N classes a block; widths in one unit (the measure's).
struct TGeometrieImpAlignement {
    uint32_t R = 1;
    uint32_t N = 1;
    int32_t LargeurClasse = 0;
    int32_t Marge = 0;
    int32_t LargeurRenvoi = 0;
    std::function<int32_t(const std::string&)> Largeur;
};

// The print lines, R a page: each block of classes on its pages, a subject row kept on one page when it
// can, the references after the table.
std::vector<TLigneImpAlignement> ConstruireImpressionAlignement(const TDonneesImpAlignement& donnees,
                                                                const TGeometrieImpAlignement& geometrie,
                                                                TRenvois& renvois);

struct TOptionsImpressionAlignement {
    bool AvecNomProfesseur = true;
    bool AvecVolumeHoraire = true;
    bool AvecHeuresEffReduit = true;
    bool AvecHeuresEffDedoublement = true;
    int32_t NombreMaxClassesParPage = 5;
};

class TFicheImpPreparationAlignement : public TFicheImpPrevision<TLigneImpAlignement, TOptionsImpressionAlignement> {
    Q_OBJECT

public:
    explicit TFicheImpPreparationAlignement(QWidget* owner = nullptr);
    ~TFicheImpPreparationAlignement() override;

    QComboBox* ComboBoxNombreClassesPage() const { return FCombo; }
    void ComboBoxNombreClassesPageExit();

    // The display's classes and rows with the options' contents.
    TDonneesImpAlignement Donnees() const;
    // The classes of a block, from the display's count and the option.
    uint32_t ClassesParBloc() const;
    const TRenvois& Renvois() const { return FRenvois; }

protected:
    void ChargerOptionsFiche(TProprietes& proprietes) override;
    void OptionsChargees() override;
    void EnregistrerOptionsFiche(TProprietes& proprietes) override;
    std::vector<TLigneImpAlignement> DisposerLignes(uint32_t R) override;
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    void DessinerColonneMatiere(TQRVCLBande& bande, uint32_t ligne, const TEtatLigne& etat, QPainter& canevas,
                                const QRect& rect);
    void DessinerColonneClasse(TQRVCLBande& bande, uint32_t ligne, QPainter& canevas, const QRect& rect,
                               int32_t colonne);

    TRenvois FRenvois;
    uint32_t FClassesBloc = 1;
    QLabel* FLabelClasses = nullptr;
    QComboBox* FCombo = nullptr;
};

void InscrireFicheImpPreparationAlignement();
