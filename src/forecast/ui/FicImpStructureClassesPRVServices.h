#pragma once

// The print of the forecast class services (PREV > CLASSEPREV > SERV): class after class, a header with its
// MEF, head count and level, the column titles, then its services (fathers followed by their sons); a class
// running over a page starts the next one with its header marked continued and the titles.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace GenreLigneClassesPRVImp {
constexpr uint8_t Entete = 0, Titres = 1, Service = 2, AucunService = 3, Vide = 4;
}

// The text columns of a line, in the order of the printed columns after the activity one.
namespace TexteClassesPRVImp {
constexpr size_t Matiere = 0, Modalite = 1, Discipline = 2, Effectif = 3, DureeClasse = 4, DureeReduite = 5,
                 DureeDedoublee = 6, Ponderation = 7, EffectifReduit = 8, DureeEleve = 9, Nombre = 10;
}

struct TLigneImpClassesPRVServices {
    uint8_t Genre = GenreLigneClassesPRVImp::Vide;
    std::string NomClasse, Mefs, Effectif, Niveau;
    bool Actif = true;
    bool EffectifRouge = false;
    bool Fils = false;
    uint32_t NombreFils = 0;
    std::array<std::string, TexteClassesPRVImp::Nombre> Textes{};
};

struct TOptionsImpClassesPRVServices {
    bool UneClasseParPage = false;
    bool AvecServicesDesactives = true;
    bool AvecPonderation = true;
    bool AvecModalite = true;
};

// One class: its header texts and its service lines (Genre Service) in display order; `AvecServices` false
// when the class has none.
struct TClasseImpServicesPrev {
    std::string Nom, Mefs, Effectif, Niveau;
    bool AvecServices = false;
    std::vector<TLigneImpClassesPRVServices> Services;
};

struct TContexteImpClassesPRVServices {
    TOptionsImpClassesPRVServices Options;
    uint32_t LignesParPage = 4;
    std::array<std::string, TexteClassesPRVImp::Nombre> Titres{};
    std::string Suite;
};

// The print lines of the classes, N a page; Lmax and Dmax grow to the longest subject and discipline texts
// of the fathers (in characters).
std::vector<TLigneImpClassesPRVServices> ConstruireImpressionClassesPRVServices(
    const std::vector<TClasseImpServicesPrev>& classes, const TContexteImpClassesPRVServices& contexte, size_t& Lmax,
    size_t& Dmax);

// The printed column widths, activity first, for a printable width W and the widths of "9" and "W" in the
// same unit.
std::vector<double> LargeursColonnesClassesPRVServices(double W, double n, double m, size_t Lmax, size_t Dmax,
                                                       const TOptionsImpClassesPRVServices& options, bool noirEtBlanc);

#include "forecast/ui/ImpressionsPrevision.h"

class QPainter;
class QRect;
class TQRVCLBande;

class TFicheImpStructureClassesPRVServices : public TFicheImpPrevision<TLigneImpClassesPRVServices, TOptionsImpClassesPRVServices> {
    Q_OBJECT

public:
    explicit TFicheImpStructureClassesPRVServices(QWidget* owner = nullptr);
    ~TFicheImpStructureClassesPRVServices() override;

    // The forecast classes the panel's choice prints: the list's selection in its order, or every row.
    std::vector<uint32_t> ClassesImprimees() const;
    // Their headers and service lines, read from the tables.
    static std::vector<TClasseImpServicesPrev> Classes(const std::vector<uint32_t>& classes);

protected:
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    std::vector<TLigneImpClassesPRVServices> DisposerLignes(uint32_t N) override;
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    void DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne, size_t colonne,
                         bool derniereDePage);

    size_t FLmax = 0, FDmax = 0;
    // The text column (TexteClassesPRVImp) of each printed column after the activity one.
    std::vector<size_t> FColonnes;
};

void InscrireFicheImpStructureClassesPRVServices();
