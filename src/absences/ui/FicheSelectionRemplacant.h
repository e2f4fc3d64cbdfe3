#pragma once

// The choice of a substitute for one course over some weeks, or for every course an absence touches: the
// candidates in the selection list with how much of the request each can take, and on validation one
// substitute course per zone. For one teacher's course, the search by change of place. While it is open
// the absences grid blinks the places the chosen candidate would take.

#include "absences/SelectionRemplacant.h"
#include "absences/ui/FrameSelectionRemplacant.h"
#include "controls/forms/QxFormArrondie.h"

#include <cstdint>
#include <string>
#include <vector>

class QTimer;
class TQxbsSkinButton;

class TFicheSelectionRemplacant : public TQxSkinFormArrondie, public IFournisseurRemplacants {
    Q_OBJECT

public:
    TFicheSelectionRemplacant();
    ~TFicheSelectionRemplacant() override;

    void InitialiserPourCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines, uint8_t genre,
                              uint32_t ressourceRemplacee);
    bool InitialiserPourAbsence(uint8_t genre, uint32_t ressource, uint32_t placeDebut, uint32_t placeFin,
                                bool seulementAbsences);
    void LierMinuterie(QTimer* minuterie);
    void Preparer();
    bool PlaceDansZonesDuChoix(uint32_t place, int32_t& ressource) const;

    void FournirRemplacants(TypeDiagnostics ignores, const TEvaluationRemplacement::TFiltre& filtre,
                            TFournitureRemplacants& fourniture) override;
    void RemplacantChoisi(int32_t ressource, bool complet) override;
    void RemplacantActive() override { BtnValiderClick(); }

    // True when every zone was placed (the window then closes with OK); otherwise the zones left are told
    // and the window stays, the candidates refreshed.
    bool BtnValiderClick();
    void BtnChangementPlaceClick();
    // Something was placed during the run.
    bool Modifie() const { return FModifie; }
    // The modal run, started again when the search by change of place hands the search back (hiding the
    // window ended the first one).
    int32_t Executer();

    TChoixRemplacant Choix;
    int32_t RessourceChoisie = 0;
    bool ChoixComplet = false;
    TFrameSelectionRemplacant* Cadre = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;
    TQxbsSkinButton* BtnValider = nullptr;
    TQxbsSkinButton* BtnChangementPlace = nullptr;
    QWidget* PanelRemplacants = nullptr;
    // Milliseconds the last Preparer took (candidates listed).
    int64_t DureePreparation = 0;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Disposer();
    QTimer* FMinuterie = nullptr;
    bool FModifie = false;
    bool FRelancer = false;
};

// The entry routines: true when validated (or when something was placed before the window was left).
bool ChoisirRemplacantPourCours(uint8_t genre, uint32_t ressourceRemplacee, uint32_t cours,
                                const TypeDomaineHebdomadaire& semaines, QTimer* minuterie);
// Nothing opens (false) when the absence touches no placed course.
bool ChoisirRemplacantPourAbsence(uint8_t genre, uint32_t ressource, uint32_t placeDebut, uint32_t placeFin,
                                  QTimer* minuterie, bool seulementAbsences);
// The window open now, if any.
TFicheSelectionRemplacant* FicheSelectionRemplacantOuverte();

// Fills the absences grid's wait for the substitute choice (called from InscrireInterfaceAbsences()).
void InscrireFicheSelectionRemplacant();
