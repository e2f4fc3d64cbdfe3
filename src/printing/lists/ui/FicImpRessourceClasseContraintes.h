#pragma once

// The print of the subject-pair constraints by class (CONT > CLA): for each class of the panel's choice
// that holds pairs, a block of its pairs in the class constraint display's sort, one line for a subject
// with itself, two kept together (A then B, B then A) for two subjects. The form lays out its own lines.

#include "printing/lists/LignesContraintesMatieres.h"
#include "printing/ui/FicheImpLignesDisposees.h"

#include <cstdint>
#include <string>
#include <vector>

class TFicheImpRessourceClasseContraintes : public TFicheImpLignesDisposees<TLigneContrainte> {
    Q_OBJECT

public:
    explicit TFicheImpRessourceClasseContraintes(QWidget* owner = nullptr);
    ~TFicheImpRessourceClasseContraintes() override;

    enum class Choix : uint8_t { Selection, Extraction, Tout };
    // The classes of a choice, in name order.
    static std::vector<uint32_t> Classes(Choix choix);
    // One block per class with pairs, with the longest subject label (at least 10).
    static std::vector<TBlocContraintes> Blocs(Choix choix, size_t& longueurLibelle);
    // The eight column widths, tenths of a millimetre.
    static std::vector<double> LargeursColonnes(double W, double w9, double wW, size_t longueurLibelle);

protected:
    std::vector<TLigneContrainte> DisposerLignes(uint32_t N) override;
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    Choix ChoixImprime() const;
    void DessinerMatiere(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne, int32_t colonne);
    void DessinerRegle(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne, int32_t colonne);

    size_t FLongueurLibelle = 10;
};
