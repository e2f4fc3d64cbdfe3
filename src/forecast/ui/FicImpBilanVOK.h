#pragma once

// The print of the timetable summary (SERV > BILANVOK > LISTE): its range, then the rows the display shows, in
// their order, with their planned, given and gap hours, and the totals; a class line at the top of a page
// recalls its subject and level in grey.

#include "forecast/ui/ImpressionsPrevision.h"

#include <cstdint>
#include <string>
#include <vector>

class QPainter;
class QRect;
class TInfosAffichageBilanVOK;
class TQRVCLBande;

namespace GenreLigneBilanImp {
constexpr uint8_t Matiere = 0, Niveau = 1, Classe = 2, Totaux = 3;
}

struct TLigneImpBilanVOK {
    uint8_t Genre = GenreLigneBilanImp::Matiere;
    std::string Matiere, Niveau, Classe;
    std::string Prevu, Assure, Ecart;
};

// The shown rows of the summary, then its totals.
std::vector<TLigneImpBilanVOK> ConstruireImpressionBilanVOK(const TInfosAffichageBilanVOK& bilan);

class TFicheImpBilanVOK : public TFicheImpCellulesNumerotees<TLigneImpBilanVOK> {
    Q_OBJECT

public:
    explicit TFicheImpBilanVOK(QWidget* owner = nullptr);
    ~TFicheImpBilanVOK() override;

    // The six widths (tenths of a millimetre) for a printable width W (tenths): the text columns 2/9 each, the
    // durations 1/9.
    static std::vector<double> LargeursColonnes(double W);

protected:
    std::vector<TLigneImpBilanVOK> DisposerLignes(uint32_t R) override;

private:
    void DessinerCellule(TQRVCLBande& bande, uint32_t ligne, const TEtatLigne& etat, QPainter& canevas,
                         const QRect& rect, int32_t colonne) override;

    double FDebut = 0, FFin = 0;
};

void InscrireFicheImpBilanVOK();
