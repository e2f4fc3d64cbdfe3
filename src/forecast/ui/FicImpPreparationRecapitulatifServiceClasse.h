#pragma once

// The print of the summary of class services (PREP > SPC > RECAP): the subjects down the page, the classes of
// the level across, each class one printed sub-column per kind of hours it has (class, reduced, split). The
// classes go in pages as wide as the paper, the subjects in blocks as long as a page, each block printed with
// every page of classes.

#include <cstdint>
#include <string>
#include <vector>

class TInfosAffichagePreparationRecapitulatifServiceClasse;

namespace GenreLigneRecapitulatifImp {
constexpr uint8_t Blanche = 0, Titre = 1, Genres = 2, Matiere = 3;
}

// A printed sub-column of one class on one line.
struct TInfosDureeService {
    // On the class's first entry, the number of its sub-columns; 1 otherwise.
    int32_t Largeur = 1;
    int32_t GenreDuree = 0; // 0 class, 1 split, 2 reduced
    std::string Texte;
    bool Actif = true;
};

struct TLigneImpRecapitulatif {
    uint8_t Genre = GenreLigneRecapitulatifImp::Blanche;
    std::string Texte, Suffixe;
    std::vector<TInfosDureeService> Colonnes;
};

struct TTextesImpRecapitulatif {
    std::string Titre, Classe, Reduit, Dedouble;
};

// The page's sub-columns: `Unites` of the measured unit beside a first column of `PremiereColonne` (four units,
// less when three sub-columns would not fit beside it).
struct TGeometrieRecapitulatif {
    double PremiereColonne = 0;
    uint32_t Unites = 3;
};
TGeometrieRecapitulatif GeometrieRecapitulatif(double largeur, double unite);

// The print lines, R a page, of the summary with `unites` sub-columns a page; a deactivated service's hours
// left out unless `avecInactifs`.
std::vector<TLigneImpRecapitulatif> ConstruireImpressionRecapitulatif(
    TInfosAffichagePreparationRecapitulatifServiceClasse& modele, uint32_t unites, uint32_t R, bool avecInactifs,
    const TTextesImpRecapitulatif& textes);

#include "printing/ui/CadreOptionsImpression.h"

#include <memory>

class QPainter;
class QRect;
class TQRVCLBande;
class TQxSkinCheckBox;
struct TEtatLigne;

class TFicheImpPreparationRecapitulatifServiceClasse : public TFicheImpLignesAvecOptions<TLigneImpRecapitulatif> {
    Q_OBJECT

public:
    explicit TFicheImpPreparationRecapitulatifServiceClasse(QWidget* owner = nullptr);
    ~TFicheImpPreparationRecapitulatifServiceClasse() override;

    TInfosAffichagePreparationRecapitulatifServiceClasse& Modele() { return *FModele; }
    bool AvecServiceInactif() const { return FAvecServiceInactif; }
    TQxSkinCheckBox* CBServiceInactif() const { return FServiceInactif; }
    const TGeometrieRecapitulatif& Geometrie() const { return FGeometrie; }

protected:
    void PreparerImpression() override;
    std::vector<TLigneImpRecapitulatif> DisposerLignes(uint32_t R) override;
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    void DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne, size_t colonne,
                         const TEtatLigne& etat);

    std::unique_ptr<TInfosAffichagePreparationRecapitulatifServiceClasse> FModele;
    bool FAvecServiceInactif = true;
    TGeometrieRecapitulatif FGeometrie;
    double FUnite = 1;
    TQxSkinCheckBox* FServiceInactif = nullptr;
};

void InscrireFicheImpPreparationRecapitulatifServiceClasse();
