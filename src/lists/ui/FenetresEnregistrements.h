#pragma once

// The small record windows of the Edit menu's "Modifier les ressources sélectionnées": a free information
// text or an abbreviation given to the selected resources, the capacity or the number of the selected rooms,
// the substitute status of the selected teachers; and the placement helpers windows lay their controls out
// with. The unit's start-up line fills the Edit menu's hooks of these windows and of the service-sheet editors.

#include "controls/forms/QxFormArrondie.h"

#include <cstdint>
#include <functional>

class QWidget;
class TQxLabel;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinPanel;
class TQxSkinRadioButton;
class TQxbsSkinButton;
class TQxbsSkinEdit;
class TQxbsSkinSpinEdit;

// ---- Placement (a null reference counts as a control at 0 of size 0) ----
void PlacerSousControle(QWidget* controle, const QWidget* reference, int32_t decalage);
void PlacerADroiteDeControle(QWidget* controle, const QWidget* reference, int32_t decalage);
void AlignerGaucheSurControle(QWidget* controle, const QWidget* reference, int32_t decalage);
void AlignerHautSurControle(QWidget* controle, const QWidget* reference, int32_t decalage);
// Centred on the reference's extent, or on the parent's client extent without reference; the half difference
// is truncated toward zero.
void CentrerVerticalementSurControle(QWidget* controle, const QWidget* reference);
void CentrerHorizontalementSurControle(QWidget* controle, const QWidget* reference);

// ---- The information or abbreviation window ----
namespace ModeRenseignement {
constexpr uint8_t InfoLibre = 0, Abreviation = 1;
}

class TFicheSaisieRenseignement : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheSaisieRenseignement(uint8_t mode);

    TQxSkinPanel* PanelFond = nullptr;
    TQxLabel* Label1;
    TQxbsSkinEdit* EditRenseignement = nullptr;
    TQxbsSkinButton* BtnValider = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;

    uint8_t Mode() const { return FMode; }
    void FormShow();
    // With OK: the confirmation from two selected rows on, then the text given to the selection.
    void FormClose(int32_t resultat);

protected:
    void showEvent(QShowEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    uint8_t FMode;
};
// The window run modally on the current display's selection.
void SaisirRenseignement(uint8_t mode);

// ---- The capacity or number of rooms window ----
class TFicheSaisieSalle : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheSaisieSalle(bool capacite);

    TQxLabel* LabelSaisie = nullptr;
    TQxbsSkinSpinEdit* Saisie = nullptr;
    TQxbsSkinButton* BtnValider = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;

    bool Capacite() const { return FCapacite; }
    void FormShow();
    // The integer entered given to every selected room.
    void BtnValiderClick();

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    bool FCapacite;
};
// The window run modally on the selected rooms, then the displays refreshed.
void SaisirSallesSelection(bool capacite);

// ---- The substitute status window ----
class TFicheStatutRemplacant : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    TFicheStatutRemplacant();

    TQxbsSkinButton* BtnValider = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;
    TQxSkinGroupBox* GroupBoxMatiere = nullptr;
    TQxSkinRadioButton* RdBtnAffecter = nullptr;
    TQxSkinRadioButton* RdBtnEnlever = nullptr;
    TQxSkinCheckBox* CheckBoxRemplacant = nullptr;

    bool TousRemplacants() const { return FTous; }
    bool AucunRemplacant() const { return FAucun; }
    void ActualiserInterface();
    void FormShow();
    // The check box's click: checked, unchecked (none), grey (mixed), checked (all).
    void CheckBoxRemplacantMouseUp();
    void RdBtnAffecterMouseUp();
    void RdBtnEnleverMouseUp();
    void FormClose(int32_t resultat);

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    // The given or removed option ticked, the other unticked, without running the handlers.
    void ChoisirAffectation(bool affecter);

    bool FTous = false, FAucun = false;
    bool FMiseAJour = false;
};
// The option shared by every opening: the subjects taught given (true, at start) or every subject removed.
bool& AffecterMatieresEnseignees();
void AfficherStatutRemplacant();
// The selected teachers' substitute status: all substitutes, none, or mixed (those who are keep the flag);
// their substitution subjects removed, then, with `affecter`, those they teach given to the substitutes.
// The confirmation is asked from two teachers on; false when nothing was done.
bool ModifierStatutRemplacantProfesseurs(bool tous, bool aucun, bool affecter);

// The Edit menu's members these windows fill.
struct TFenetresEnregistrementsShell {
    std::function<void()>& AffecterRenseignement;
    std::function<void()>& AffecterAbreviation;
    std::function<void(bool capacite)>& SaisirSalles;
    std::function<void()>& ModifierStatutRemplacant;
    // Fills the service-sheet command with the editor of a service column (34 grade to 44 support).
    std::function<void(std::function<bool(uint8_t colonne)>)> ModifierFicheService;
};
void InscrireFenetresEnregistrements(const TFenetresEnregistrementsShell& shell);
