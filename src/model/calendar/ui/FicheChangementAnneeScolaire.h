#pragma once

#include "controls/forms/QxFormArrondie.h"
#include "controls/calendar/QxbsSkinDateEdit.h"
#include "model/calendar/ChangementAnnee.h"

#include <cstdint>
#include <vector>

class QLabel;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxbsSkinDateEdit;
class TQxCheckBox;
class TQxRadioButton;
class TQxSkinGroupBox;

// The dialog of the change of school year: the new dates and, for each kind of data the base holds, the
// choice between keeping it and clearing it.
class TFicheChangementAnneeScolaire : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheChangementAnneeScolaire(QWidget* owner = nullptr);

    // The record shown; the controls show it and every change of a control is read back into it.
    void MontrerChangement(const TypeChangementAnnee& changement);
    const TypeChangementAnnee& Changement() const { return FChangement; }

    TQxbsSkinButton* BtnAnnuler;
    TQxbsSkinButton* BtnValider;
    TQxSkinGroupBox* GBDates;
    QLabel* LabelDebut;
    TQxbsSkinDateEdit* DateDebutPicker;
    QLabel* LabelFin;
    TQxbsSkinDateEdit* DateFinPicker;
    TQxSkinGroupBox* GBDonneesConservees;
    QLabel* LabelCours;
    TQxRadioButton* RBConserverCours;
    TQxCheckBox* CBDepositionnerCours;
    TQxCheckBox* CBEnleverSallesCours;
    TQxRadioButton* RBSupprimerCours;
    QWidget* PanelConseils;
    QLabel* LabelConseils;
    TQxRadioButton* RBConserverConseils;
    TQxCheckBox* CBDepositionnerConseils;
    TQxRadioButton* RBSupprimerConseils;
    QWidget* PanelPeriodes;
    QLabel* LabelPeriodes;
    TQxRadioButton* RBConserverPeriodes;
    TQxRadioButton* RBSupprimerPeriodes;
    QLabel* LabelPeriodeConservee;
    QLabel* labelcalendrier1;
    TQxbsSkinComboBox* ComboPeriodeCalendrier1;
    QLabel* LabelPeriodeConservee2;
    QLabel* LabelCalendrier2;
    TQxbsSkinComboBox* ComboPeriodeCalendrier2;
    QLabel* LabelContraintesMatieres;
    TQxRadioButton* RBConserverContraintesMatieres;
    TQxRadioButton* RBReinitialiserContraintesMatieres;
    QLabel* LabelIndisponibilitesRessources;
    QLabel* LabelIndisposProfesseurs;
    TQxRadioButton* RBConserverIndisposProfs;
    TQxRadioButton* RBReinitialiserSelonGrilleStdProfs;
    TQxRadioButton* RBSupprimerIndisposProfs;
    QLabel* LabelIndisposClasses;
    TQxRadioButton* RBConserverIndisposClasses;
    TQxRadioButton* RBReinitialiserSelonGrilleStdClasses;
    TQxRadioButton* RBSupprimerIndisposClasses;
    QLabel* LabelIndisposSalles;
    TQxRadioButton* RBConserverIndisposSalles;
    TQxRadioButton* RBSupprimerIndisposSalles;

private:
    void ChangementDateDebut();
    void ChangementDateFin();
    void LireChoix();
    void Activer();
    void RemplirPeriodes(TQxbsSkinComboBox* liste, std::vector<uint32_t>& periodes, int32_t rang);

    TypeChangementAnnee FChangement;
    std::vector<uint32_t> FPeriodes1;
    std::vector<uint32_t> FPeriodes2;
    bool FMiseAJour = false;
};

// Fills the dialog hook of the change of school year.
void InscrireFicheChangementAnneeScolaire();
