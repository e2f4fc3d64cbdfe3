#pragma once

// The print of the courses not assured by class (ABS > CLA > CNASS): for the classes of the panel's choice,
// what the class display of courses not assured shows at its level (the class totals, the subjects' totals,
// every course) with its texts, the period above the table, a class per page on demand.

#include "absences/ui/CellulesImpCoursNonAssures.h"

#include <cstdint>
#include <string>
#include <vector>

class QWidget;
class TQxSkinCheckBox;

struct TOptionsFicheImpNonAssuresClasses {
    bool UneClasseParPage = false;
    bool AvecRemplacants = true;
    bool AvecPermanences = true;
    bool AvecMotifs = true;
    bool AvecNomsProfs = true;
};

class TFicheImpAbsencesClassesCoursNonAssures : public TFicheImpCellulesNonAssurees<TLigneImpNonAssure> {
    Q_OBJECT

public:
    explicit TFicheImpAbsencesClassesCoursNonAssures(QWidget* owner = nullptr);
    ~TFicheImpAbsencesClassesCoursNonAssures() override;

    const TOptionsFicheImpNonAssuresClasses& OptionsFiche() const { return FOptions; }
    // The five boxes: one class per page, with the substitutes, with the study halls, with the reasons, with the
    // teachers' names.
    TQxSkinCheckBox* Case(size_t i) const { return FCases[i]; }

protected:
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    std::vector<TLigneImpNonAssure> DisposerLignes(uint32_t N) override;
    void DefinirColonnes(TQRVCLBande& bande) override;

    void DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, const TLigneImpNonAssure& ligne,
                         size_t cellule) override;

private:

    TQxSkinCheckBox* FCases[5] = {};
    TOptionsFicheImpNonAssuresClasses FOptions;
};

// Enters the form in the print definitions' factory.
void InscrireFicheImpAbsencesClassesCoursNonAssures();
