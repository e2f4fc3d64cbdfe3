#pragma once

// The print of the allocation-by-discipline table (REPAR > DISCIPLINE): per discipline its total line, its
// teachers and its hours without a teacher with the display's cell texts, then the hours not allocated and the
// establishment's totals; under two title rows on every page, a discipline's name recalled on the first line
// of a page its teachers run onto.

#include "printing/ui/FicheImpLignesDisposees.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TTableRepartitionDisciplines;

namespace GenreLigneConsommationImp {
constexpr uint8_t Discipline = 0, Professeur = 1, TotalNonAffecte = 2, Totaux = 3, Vide = 4;
}

struct TLigneImpConsommationDiscipline {
    uint32_t NumeroLigne = 0;
    uint8_t GenreLigne = GenreLigneConsommationImp::Vide;
    std::string Discipline;
    std::string Enseignant;
    // The display's texts of its columns 3 to 8: contribution, hours in and outside the discipline, unused,
    // overtime, difference.
    std::array<std::string, 6> Valeurs{};
    bool NonAffecte = false;
};

// The print lines of the table for pages of N lines, numbered from 1.
std::vector<TLigneImpConsommationDiscipline> ConstruireImpressionConsommationDiscipline(
    const TTableRepartitionDisciplines& table, uint32_t N);
// The widths of the eight columns in a printable width W for value columns of width w (both in tenths of a
// millimetre).
std::vector<double> LargeursImpConsommation(double W, double w);

class QPainter;
class QRect;
class TQRVCLBande;

class TFicheImpRepartitionConsommationDiscipline : public TFicheImpLignesDisposees<TLigneImpConsommationDiscipline> {
    Q_OBJECT

public:
    explicit TFicheImpRepartitionConsommationDiscipline(QWidget* owner = nullptr);
    ~TFicheImpRepartitionConsommationDiscipline() override;

protected:
    void PreparerImpression() override;
    std::vector<TLigneImpConsommationDiscipline> DisposerLignes(uint32_t N) override;
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    void DessinerTitre(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne, int32_t colonne);
    void DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, int32_t colonne, bool finDePage);
};

void InscrireFicheImpRepartitionConsommationDiscipline();
