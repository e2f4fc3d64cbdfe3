#pragma once

// "Calcul automatique du nombre de structures": the numbers of classes and groups of the MEF structures of
// the level shown, computed from the MEF head counts, for every row or only the rows still without one.

#include "controls/forms/QxFormArrondie.h"

class QLabel;
class TInfosAffichageStructureMefPrev;
class TQxSkinCheckBox;
class TQxSkinPanel;
class TQxbsSkinButton;

// The count dialog's option, for the session (off at start).
extern bool CalculerUniquementLignesVides;

class TFicheCalculNombreStructures : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheCalculNombreStructures(QWidget* owner = nullptr);

    void AffecterModele(TInfosAffichageStructureMefPrev* modele) { FModele = modele; }
    // The check box when the rows mix numbered and empty ones, the error when a row cannot be computed.
    void ActualiserCalculNombreStructures();
    // Whether the structure rows mix rows with a number and rows without one.
    bool VerifierLignesMelangees() const;
    void BtnCalculerClick();
    bool CaseVisible() const { return FCaseVisible; }
    bool ErreurVisible() const { return FErreurVisible; }

    TQxSkinPanel* PanelCalcul = nullptr;
    TQxSkinCheckBox* CBUniquementLignesVides = nullptr;
    QLabel* LabelExplication = nullptr;
    QLabel* LabelErreur = nullptr;
    TQxbsSkinButton* BtnCalculer = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void PlacerControlesCalcul();

    TInfosAffichageStructureMefPrev* FModele = nullptr;
    bool FCaseVisible = false;
    bool FErreurVisible = false;
};
