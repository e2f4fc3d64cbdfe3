#pragma once

#include "controls/forms/QxFormArrondie.h"
#include "settings/InfosBase.h"

#include <array>
#include <cstdint>
#include <string>

class QLabel;
class QSize;
class TQxCustomCBRB;
class TQxSkinCheckBox;
class TQxSkinCheckBoxGroupBox;
class TQxSkinGroupBox;
class TQxbsSkinButton;
class TQxbsSkinPasswordEdit;
class TQxbsSkinSpinEdit;

// The definition of the two consultation modes of the current base: for each its password (typed twice)
// and its rights. A stored password is never shown back: a mode that has one opens complete with empty
// fields and keeps it unless a new one is typed and confirmed.
class TFicheModeConsult : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheModeConsult(QWidget* owner = nullptr);
    ~TFicheModeConsult() override;

    // Mode 1 is index 0, mode 2 index 1.
    struct TControlesMode {
        TQxSkinGroupBox* GroupBoxMode = nullptr;
        TQxbsSkinPasswordEdit* EditPassword = nullptr;
        TQxbsSkinPasswordEdit* EditConfirm = nullptr;
        TQxbsSkinButton* ButtonMode = nullptr;
        // By tag within the mode (0 to 12): the functionalities; 0 and 3 are the absences and services groups.
        std::array<TQxCustomCBRB*, 13> Fonctionnalites{};
        TQxSkinCheckBoxGroupBox* GroupBoxAbsences = nullptr;
        TQxSkinCheckBoxGroupBox* GroupBoxServices = nullptr;
        TQxbsSkinSpinEdit* PanelSaisieAvant = nullptr;
        TQxbsSkinSpinEdit* PanelSaisieApres = nullptr;
    };
    std::array<TControlesMode, 2> Modes;
    TQxbsSkinButton* BtnFermer = nullptr;
    TQxSkinCheckBox* CheckModifImpression = nullptr;
    QLabel* Label1ModeProvisoire = nullptr;

    // Under a main window narrower than 1024 and lower than 768 pixels the window is laid out smaller.
    static bool DispositionReduite(const QSize& principale);
    // The right a functionality tag edits (mode 2 adds 100).
    static bool DroitsConsultation::*DroitDuTag(int32_t tag);

    bool Actif(int mode) const { return FActif[Index(mode)]; }
    bool Complet(int mode) const { return FComplet[Index(mode)]; }
    bool ConfirmationOuverte(int mode) const { return FConfirmationOuverte[Index(mode)]; }
    const DroitsConsultation& DroitsDeTravail(int mode) const { return FDroits[Index(mode)]; }

    void ButtonModeClick(int mode);
    void EditPasswordChange(int mode);
    void EditPasswordEntree(int mode);
    void EditConfirmChange(int mode);
    void EditConfirmEntree(int mode);
    void CheckBoxFonctionnalitesClick(int mode, int32_t tag);
    void CheckModifImpressionClick();
    // What closing keeps in the base.
    void Enregistrer();

protected:
    void done(int resultat) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    static size_t Index(int mode) { return mode == 2 ? 1 : 0; }
    void ConstruireMode(int mode, int largeurGroupe, int largeurBouton);
    void FixerActif(int mode, bool actif);
    void FixerComplet(int mode, bool complet);
    void FermerConfirmation(int mode);
    void ActualiserFonctionnalites(int mode);
    void ActualiserBoutons();
    // Whether a text is the password mode 1 has or is given.
    bool EstMotDePasseMode1(const std::string& texte) const;

    std::array<DroitsConsultation, 2> FDroits{};
    std::array<std::string, 2> FMots;
    std::array<bool, 2> FActif{};
    std::array<bool, 2> FConfirmationOuverte{};
    std::array<bool, 2> FComplet{};
    bool FRemplissage = false;
    bool FEnregistre = false;
};

// Shows the window for the current base.
void DefinirModesConsultation();
