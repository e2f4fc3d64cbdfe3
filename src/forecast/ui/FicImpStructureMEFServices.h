#pragma once

// The print of the services of MEF (PREV > MEF > SERV): the detail window's table of the chosen MEF, one list
// per MEF under its title line or one merged list, the title lines repeated on each page a list runs onto.

#include "forecast/displays/LignesServicesMEF.h"
#include "framework/services/UtilitairesCouleur.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TOptionsImpServicesMEF {
    bool UneListeParMEF = true;
    bool UnMEFParPage = false;
    bool AvecServicesDesactives = true;
    bool AvecHeuresGEP = true;
    bool AvecPonderation = true;
    bool AvecModalite = true;
};

namespace GenreLigneServicesMEFImp {
constexpr uint8_t Titre1 = 0, Titre2 = 1, TitreMEF = 2, Service = 3, Bande = 4, Blanche = 5;
}

// The text columns of a line, in the order of the printed columns after the activation one.
namespace TexteServicesMEFImp {
constexpr size_t Matiere = 0, Discipline = 1, Effectif = 2, Ponderation = 3, Modalite = 4, GEPEnseignee = 5,
                 GEPMinMax = 6, GEPDedoublee = 7, ETAClasse = 8, ETADedoublee = 9, ETAReduite = 10,
                 ElevesParGroupe = 11, HeuresParEleve = 12, Nombre = 13;
}

struct TLigneImpServicesMEF {
    uint8_t Genre = GenreLigneServicesMEFImp::Blanche;
    std::string NomMEF;
    std::string LigneCodeMEF;
    bool Active = true;
    bool SousService = false;
    bool AvecSousServices = false;
    std::array<std::string, TexteServicesMEFImp::Nombre> Textes{};
    bool Gras = false;
    bool Italique = false;
    TColor CouleurTexte = 0;
    std::array<TColor, 5> Fonds{};
};

// One list: the MEF's title texts and head count, and its rows in display order (bands included).
struct TBlocServicesMEF {
    std::string Nom;
    std::string LigneCode;
    uint32_t EffectifMEF = 0;
    bool AvecTitre = true;
    std::vector<TLigneServiceMEF> Lignes;
};

struct TContexteImpServicesMEF {
    TOptionsImpServicesMEF Options;
    uint32_t LignesParPage = 1;
    bool NoirEtBlanc = false;
    TColor CouleurImpression = 0;
    TColor CouleurBande = 0;
    // The two title lines (subject ... establishment) from their translations.
    std::array<std::string, TexteServicesMEFImp::Nombre> Titres1{}, Titres2{};
    std::string TitreGEP, TitreEtablissement, Suite;
};

// The print lines of the blocks, N a page; Lmax and Dmax grow to the longest subject and discipline texts.
std::vector<TLigneImpServicesMEF> ConstruireImpressionServicesMEF(const std::vector<TBlocServicesMEF>& blocs,
                                                                  const TContexteImpServicesMEF& contexte,
                                                                  size_t& Lmax, size_t& Dmax);

// The printed column widths, activation first, for a printable width P (tenths) and the widths of "9" and
// "W" in the same unit.
std::vector<double> LargeursColonnesServicesMEF(double P, double N9, double NW, size_t Lmax, size_t Dmax,
                                                const TOptionsImpServicesMEF& options, bool noirEtBlanc);

#include "forecast/ui/ImpressionsPrevision.h"

class QPainter;
class QRect;
class TQRVCLBande;
class TQxSkinCheckBox;

class TFicheImpStructureMEFServices : public TFicheImpPrevision<TLigneImpServicesMEF, TOptionsImpServicesMEF> {
    Q_OBJECT

public:
    explicit TFicheImpStructureMEFServices(QWidget* owner = nullptr);
    ~TFicheImpStructureMEFServices() override;

    TQxSkinCheckBox* CBUnMEFParPage() const { return FUnMEFParPage; }
    TQxSkinCheckBox* CBUneListeParMEF() const { return FUneListeParMEF; }
    void CheckBoxUneListeParMEFClick();

    // The MEF the panel's choice prints, in the list's order: the list's selection, or all its MEF.
    std::vector<uint32_t> MEFImprimes() const;
    // The lists of those MEF: one per MEF, or one merged list titled only when it holds one MEF.
    std::vector<TBlocServicesMEF> Blocs(const std::vector<uint32_t>& mefs) const;

protected:
    void OptionsChargees() override;
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    std::vector<TLigneImpServicesMEF> DisposerLignes(uint32_t N) override;
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    void DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne, size_t colonne);

    size_t FLmax = 0, FDmax = 0;
    // The text column (TexteServicesMEFImp) of each printed column after the activation one.
    std::vector<size_t> FColonnes;
    TQxSkinCheckBox* FUnMEFParPage = nullptr;
    TQxSkinCheckBox* FUneListeParMEF = nullptr;
    TQxSkinCheckBox* FHeuresGEP = nullptr;
};

void InscrireFicheImpStructureMEFServices();
