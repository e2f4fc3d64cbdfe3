#pragma once

// The print of the courses not assured by teacher (ABS > PROF > CNASS): for the teachers of the panel's choice,
// what the teacher display of courses not assured shows at its level (the teacher totals, the services' totals,
// every course), or one row per absence reason; each layout keeps its own panel settings and options.

#include "absences/LignesImpCoursNonAssures.h"
#include "printing/ui/CadreOptionsImpression.h"

#include <cstdint>
#include <vector>

class QPainter;
class QRect;
class QWidget;
class TQRVCLBande;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinRadioButton;
struct TEtatLigne;

struct TOptionsFicheImpNonAssuresProfesseurs {
    bool UnProfParPage = true;
    bool AvecColMotifs = true;
    bool AvecColStatus = true;
    bool AvecColRemplacants = true;
};

class TFicheImpAbsencesProfesseursCoursNonAssures : public TFicheImpLignesAvecOptions<TLigneImpNonAssureProfesseur> {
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
    // The columns of the last page defined (cells), and their widths in tenths of a millimetre.
    const std::vector<size_t>& Colonnes() const { return FColonnes; }
    const std::vector<double>& Largeurs() const { return FLargeurs; }

protected:
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    void OptionsChargees() override;
    std::vector<TLigneImpNonAssureProfesseur> DisposerLignes(uint32_t N) override;
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    void DessinerCellule(TQRVCLBande& bande, uint32_t ligne, const TEtatLigne& etat, QPainter& canevas,
                         const QRect& rect, size_t cellule, size_t rang);

    TQxSkinGroupBox* FChoix = nullptr;
    TQxSkinRadioButton* FParProfesseur = nullptr;
    TQxSkinRadioButton* FParMotif = nullptr;
    TQxSkinCheckBox* FCases[4] = {};
    TOptionsFicheImpNonAssuresProfesseurs FOptions;
    uint32_t FCapacite = 0;
    bool FEntete = true, FDateOuNumero = true;
    std::vector<size_t> FColonnes;
    std::vector<double> FLargeurs;
};

// Enters the form in the print definitions' factory.
void InscrireFicheImpAbsencesProfesseursCoursNonAssures();
