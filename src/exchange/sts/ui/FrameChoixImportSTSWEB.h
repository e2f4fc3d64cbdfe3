#pragma once

#include "controls/skin/QxSkinFrame.h"

#include <cstdint>

class QLabel;
class TQxSkinCheckBox;
class TQxSkinCheckBoxGroupBox;

// The frame of the dialog in which the user chooses which kinds of STS-Web data an import of a base or of a
// second establishment takes. The groups follow the classes (their box is not shown); the services need
// classes or groups, and their teachers need the teachers and the services.
class TFrameChoixImportSTSWEB : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TFrameChoixImportSTSWEB(QWidget* owner = nullptr, TQxbsSkinData* skin = nullptr);
    ~TFrameChoixImportSTSWEB() override;

    // Bits 0 MEF, 1 teachers, 2 classes, 3 groups, 4 services (enabled and ticked), 5 teachers of the services
    // (with bit 4).
    uint8_t ChoixDonnees() const;

    void CheckClasseClick();
    void CheckGroupesClick();
    void CheckEnseignantClick();
    void CheckServicesCBClick();
    void CheckServicesSurActivation();

    QLabel* LabelExplication = nullptr;
    TQxSkinCheckBox* CheckMEF = nullptr;
    TQxSkinCheckBox* CheckEnseignant = nullptr;
    TQxSkinCheckBox* CheckClasse = nullptr;
    TQxSkinCheckBox* CheckGroupes = nullptr;
    TQxSkinCheckBoxGroupBox* CheckServices = nullptr;
    TQxSkinCheckBox* CheckAvecEnseignants = nullptr;

protected:
    void ConstruireControles() override;
    void ApresConstruction() override;

private:
    // The services box enabled or disabled, its content with it.
    void ActiverServices(bool actif);
};

// The dialog of the frame ("Importer" / "Annuler"): true with the choice when the user imports.
bool ChoisirDonneesImportSTSWEB(uint8_t& choix);
