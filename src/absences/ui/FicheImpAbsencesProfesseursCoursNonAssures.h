#pragma once

// The print of the courses not assured by teacher (ABS > PROF > CNASS): for the teachers of the panel's choice,
// what the teacher display of courses not assured shows at its level (the teacher totals, the services' totals,
// every course), or one row per absence reason; each layout keeps its own panel settings and options.

#include "absences/ui/CellulesImpCoursNonAssures.h"

#include <cstdint>
#include <vector>

class QWidget;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinRadioButton;

struct TOptionsFicheImpNonAssuresProfesseurs {
    bool UnProfParPage = true;
    bool AvecColMotifs = true;
    bool AvecColStatus = true;
    bool AvecColRemplacants = true;
};

class TFicheImpAbsencesProfesseursCoursNonAssures : public TFicheImpCellulesNonAssurees<TLigneImpNonAssureProfesseur> {
    Q_OBJECT

public:
    explicit TFicheImpAbsencesProfesseursCoursNonAssures(QWidget* owner = nullptr);
    ~TFicheImpAbsencesProfesseursCoursNonAssures() override;

    // By teacher, else by absence reason (a consultation user who may not see the reasons prints by teacher).
    bool ParProfesseur() const;
    const TOptionsFicheImpNonAssuresProfesseurs& OptionsFiche() const { return FOptions; }
    TQxSkinRadioButton* RadioParProfesseur() const { return FParProfesseur; }
    TQxSkinRadioButton* RadioParMotif() const { return FParMotif; }
    // The four boxes: one teacher per page, the reason, status and substitute columns.
    TQxSkinCheckBox* Case(size_t i) const { return FCases[i]; }

protected:
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    void OptionsChargees() override;
    std::vector<TLigneImpNonAssureProfesseur> DisposerLignes(uint32_t N) override;
    void DefinirColonnes(TQRVCLBande& bande) override;

    void DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                         const TLigneImpNonAssureProfesseur& ligne, size_t cellule) override;

private:

    TQxSkinGroupBox* FChoix = nullptr;
    TQxSkinRadioButton* FParProfesseur = nullptr;
    TQxSkinRadioButton* FParMotif = nullptr;
    TQxSkinCheckBox* FCases[4] = {};
    TOptionsFicheImpNonAssuresProfesseurs FOptions;
};

// Enters the form in the print definitions' factory.
void InscrireFicheImpAbsencesProfesseursCoursNonAssures();
