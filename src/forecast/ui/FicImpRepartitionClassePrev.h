#pragma once

// The print of the distribution of forecast classes over MEF (PREV > CLASSEPREV > TAB): the MEF cut into
// blocks of as many columns as a page is wide, each block a table of its own on a new page: the MEF codes,
// their planned head counts, a line per tied class, and the totals against the planned counts.

#include "forecast/ui/FicSelectionMefClassePrev.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace GenreLigneRepartitionImp {
constexpr uint8_t Vide = 0, Codes = 1, Prevus = 2, Classe = 3, Total = 4;
}

struct TLigneImpRepartitionClassePrev {
    uint32_t Bloc = 1;
    uint8_t Genre = GenreLigneRepartitionImp::Vide;
    std::string Libelle;
    // One text per MEF column of the block.
    std::vector<std::string> Valeurs;
};

// The texts of the table: one per MEF (in their order) and, for each tied class, one per MEF.
struct TDonneesImpRepartition {
    std::vector<std::string> Codes, Prevus, Totaux;
    std::vector<std::string> Classes;
    std::vector<std::vector<std::string>> Effectifs;
    std::string TitrePrevus, TitreTotal;
};

TDonneesImpRepartition DonneesImpRepartition(const TMefsClassesPrev& mefs);

// The blocks of `mefsParBloc` MEF (at least one), each starting a page of N lines, its two title lines
// repeated at the top of each page it runs onto.
std::vector<TLigneImpRepartitionClassePrev> ConstruireImpressionRepartition(const TDonneesImpRepartition& donnees,
                                                                            uint32_t mefsParBloc, uint32_t N);

// The width of every column for a report font size, and the MEF columns beside the first one in a printable
// width W (both in tenths of a millimetre).
double LargeurColonneRepartition(int32_t taillePolice);
uint32_t MefsParBlocRepartition(double W, int32_t taillePolice);

#include "printing/ui/FicheImpLignesDisposees.h"

class QPainter;
class QRect;
class TQRVCLBande;

class TFicheImpRepartitionClassePrev : public TFicheImpLignesDisposees<TLigneImpRepartitionClassePrev> {
    Q_OBJECT

public:
    explicit TFicheImpRepartitionClassePrev(QWidget* owner = nullptr);
    ~TFicheImpRepartitionClassePrev() override;

    uint32_t NombreMefs() const { return FNombreMefs; }
    uint32_t MefsParBloc() const { return FMefsParBloc; }

protected:
    bool EspaceSuffisant() override;
    std::vector<TLigneImpRepartitionClassePrev> DisposerLignes(uint32_t N) override;
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    void DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, int32_t colonne);

    uint32_t FNombreMefs = 0;
    uint32_t FMefsParBloc = 0;
    std::unique_ptr<TMefsClassesPrev> FMefs;
};

void InscrireFicheImpRepartitionClassePrev();
