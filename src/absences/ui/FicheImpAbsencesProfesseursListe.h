#pragma once

// The print of the teachers' absences (ABS > PROF > LISTE and GRILLE): from the list of absences, each absence
// with its dated rows as asked, the totals and the period above the table; from the absences grid, its list of
// courses not held. A title row at the top of every page, a teacher's name once per page.

#include "absences/LargeursAbsencesProfesseurs.h"
#include "absences/LignesAbsencesProfesseurs.h"
#include "printing/ui/FicheImpLignesDisposees.h"

#include <cstdint>
#include <string>
#include <vector>

class QPainter;
class QRect;
class TFicheGrilleAbsences;
class TFicheListeAbsences;
class TQRVCLBande;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
struct TEtatLigne;

class TFicheImpAbsencesProfesseursListe : public TFicheImpLignesDisposees<TLigneImpAbsencesProfesseurs> {
    Q_OBJECT

public:
    // `grille`: from the absences grid's list (GRILLE), else from the list of absences (LISTE); the display
    // printed, none when it is not the current one.
    TFicheImpAbsencesProfesseursListe(bool grille, TFicheListeAbsences* liste, TFicheGrilleAbsences* grilleAbsences,
                                      QWidget* owner = nullptr);
    ~TFicheImpAbsencesProfesseursListe() override;

    bool Grille() const { return FGrille; }
    bool Restreint() const { return FOptions.Restreint; }
    const TOptionsImpAbsencesProfesseurs& OptionsLignes() const { return FOptions; }
    TQxSkinCheckBox* CheckBoxAvecDetailDates() const { return FAvecDetailDates; }
    TQxSkinCheckBox* CheckBoxIdentiqueAffichage() const { return FIdentiqueAffichage; }
    // The widths of the last print, tenths of a millimetre.
    const TLargeursAbsencesProfesseurs& Largeurs() const { return FLargeurs; }
    void EnregistrerOptions() override;

protected:
    QWidget* CadreContenu() const override;
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    void ChargerOptionsFiche(TProprietes& p) override;
    std::vector<TLigneImpAbsencesProfesseurs> DisposerLignes(uint32_t N) override;
    bool LignesRefusees() const override { return !FLargeurs.Place; }
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    enum class TColonne : uint8_t { Professeur, Date, Couleur, Motif, Statut, Heures1, Heures2, Heures3, Remplacant, Matiere };
    std::vector<TLigneImpAbsencesProfesseurs> LignesDuChoix(uint32_t N);
    void AppliquerChoixRessources();
    void ControlesDepuisOptions();
    void DessinerCellule(TQRVCLBande& bande, uint32_t ligne, const TEtatLigne& etat, QPainter& canevas,
                         const QRect& rect, TColonne colonne, size_t rang);
    void DessinerPeriode(TQRVCLBande& bande, QPainter& canevas, const QRect& rect) const;

    const bool FGrille;
    TFicheListeAbsences* FListe;
    TFicheGrilleAbsences* FGrilleAbsences;
    TQxSkinGroupBox* FGroupBoxContenu = nullptr;
    TQxSkinCheckBox* FAvecDetailDates = nullptr;
    TQxSkinCheckBox* FIdentiqueAffichage = nullptr;
    TOptionsImpAbsencesProfesseurs FOptions;
    bool FOptionsLues = false;
    int32_t FLongueurDate = 14;
    TLargeursAbsencesProfesseurs FLargeurs;
    std::vector<TColonne> FColonnes;
    // Taken when a print starts.
    bool FEntete = true, FDateOuNumero = true;
};

// The period of the absence displays over every column of the band, one row high, raised by `montee` pixels
// above the row `rangee` (the report's fixed row): white, bold black, centred at its top.
void DessinerPeriodeAbsences(TQRVCLBande& bande, QPainter& canevas, const QRect& rangee, int32_t montee);

// The teachers of the panel's extraction or of the whole base (SourceProfesseurs), in the teacher list's order.
std::vector<uint32_t> ProfesseursImpressionAbsences(uint8_t source);

// Enters the form in the print definitions' factory.
void InscrireFicheImpAbsencesProfesseursListe();
