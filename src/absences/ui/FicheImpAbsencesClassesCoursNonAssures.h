#pragma once

// The print of the courses not assured by class (ABS > CLA > CNASS): for the classes of the panel's choice,
// what the class display of courses not assured shows at its level (the class totals, the subjects' totals,
// every course) with its texts, the period above the table, a class per page on demand.

#include "absences/LignesImpCoursNonAssures.h"
#include "printing/ui/CadreOptionsImpression.h"

#include <cstdint>
#include <string>
#include <vector>

class QPainter;
class QRect;
class QWidget;
class TQRVCLBande;
class TQxSkinCheckBox;
struct TEtatLigne;

struct TOptionsFicheImpNonAssuresClasses {
    bool UneClasseParPage = false;
    bool AvecRemplacants = true;
    bool AvecPermanences = true;
    bool AvecMotifs = true;
    bool AvecNomsProfs = true;
};

class TFicheImpAbsencesClassesCoursNonAssures : public TFicheImpLignesAvecOptions<TLigneImpNonAssure> {
    Q_OBJECT

public:
    explicit TFicheImpAbsencesClassesCoursNonAssures(QWidget* owner = nullptr);
    ~TFicheImpAbsencesClassesCoursNonAssures() override;

    const TOptionsFicheImpNonAssuresClasses& OptionsFiche() const { return FOptions; }
    // The five boxes: one class per page, with the substitutes, with the study halls, with the reasons, with the
    // teachers' names.
    TQxSkinCheckBox* Case(size_t i) const { return FCases[i]; }
    // The columns of the last page defined (cells), and their widths in tenths of a millimetre.
    const std::vector<size_t>& Colonnes() const { return FColonnes; }
    const std::vector<double>& Largeurs() const { return FLargeurs; }

protected:
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    std::vector<TLigneImpNonAssure> DisposerLignes(uint32_t N) override;
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    void DessinerCellule(TQRVCLBande& bande, uint32_t ligne, const TEtatLigne& etat, QPainter& canevas,
                         const QRect& rect, size_t cellule, size_t rang);

    TQxSkinCheckBox* FCases[5] = {};
    TOptionsFicheImpNonAssuresClasses FOptions;
    uint32_t FCapacite = 0;
    bool FEntete = true, FDateOuNumero = true;
    std::vector<size_t> FColonnes;
    std::vector<double> FLargeurs;
};

// Enters the form in the print definitions' factory.
void InscrireFicheImpAbsencesClassesCoursNonAssures();
