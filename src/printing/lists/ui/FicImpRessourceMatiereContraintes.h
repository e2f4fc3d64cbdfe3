#pragma once

// The print of the subject-pair constraints by pair (CONT > MAT): for each pair of subjects, a block of
// one line per class with the seven rules the pair carries there, in the order of the class panel's sort;
// the pairs come from the constraint display's subject (its selected partner, or every linked subject) or
// from every extracted subject. The form lays out its own lines on the page's capacity.

#include "printing/lists/LignesContraintesMatieres.h"
#include "printing/ui/FicheImpLignesDisposees.h"

#include <cstdint>
#include <string>
#include <vector>

class TFicheImpRessourceMatiereContraintes : public TFicheImpLignesDisposees<TLigneContrainte> {
    Q_OBJECT

public:
    explicit TFicheImpRessourceMatiereContraintes(QWidget* owner = nullptr);
    ~TFicheImpRessourceMatiereContraintes() override;

    enum class Choix : uint8_t { Couple, MatiereCourante, Extraction };
    // The display's subject, 0 when it has none.
    static uint32_t MatiereCourante();
    // One block per pair of the choice, with the longest class name (at least 7).
    static std::vector<TBlocContraintes> Blocs(Choix choix, size_t& longueurNom);
    // The eight column widths, tenths of a millimetre: the printable width W, the widths of "9" and "W",
    // the longest class name.
    static std::vector<double> LargeursColonnes(double W, double w9, double wW, size_t longueurNom);

protected:
    std::vector<TLigneContrainte> DisposerLignes(uint32_t N) override;
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    Choix ChoixImprime() const;
    void DessinerClasse(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne);
    void DessinerRegle(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne, int32_t regle);

    size_t FLongueurNom = 7;
};
