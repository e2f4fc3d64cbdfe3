#pragma once

// The window that asks how to duplicate a council session: the new name (typed in place over its panel), the new
// first date, and whether to drop the unavailabilities, unplace the councils or permute them. On another weekday
// than the source's the copy can keep neither places nor unavailabilities: the boxes say so.

#include "controls/forms/QxFormArrondie.h"
#include "controls/calendar/QxbsSkinDateEdit.h"

#include <cstdint>
#include <string>

class QLabel;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxbsSkinButton;
class TQxbsSkinDateEdit;
class TQxbsSkinPanelEdit;

class TFicheDupliquerSessionConseil : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    TFicheDupliquerSessionConseil();

    TQxSkinGroupBox* VokPanelDupliquerSession = nullptr;
    TQxbsSkinPanelEdit* VokPanelNomSession = nullptr;
    TQxbsSkinDateEdit* SaisieDateDebutSession = nullptr;
    QLabel *LabelJourSession = nullptr, *Label1 = nullptr, *Label2 = nullptr, *LabelExpPermuterConseils = nullptr;
    TQxSkinCheckBox *CBSupprimerIndispos = nullptr, *CBDepositionnerConseils = nullptr, *CBPermuterConseils = nullptr;
    TQxbsSkinButton *BtnValider = nullptr, *BtnAnnuler = nullptr;

    // The name, the date and its bounds, the weekday labels of the source (0: none).
    void PreparerDuplication(uint32_t source);
    const std::string& NomSession() const { return FNom; }
    // The name given, cut to 20 characters, shown after two spaces.
    void FixerNom(const std::string& nom);
    double DateDebut() const { return FDate; }
    // The new name typed in place over its panel.
    void VokPanelNomSessionDblClick();
    void SaisieDateDebutSessionChange();
    void CBDepositionnerConseilsClick();
    void LabelSupprimerIndisposClick();
    // The copy made unless the name is refused or the date falls on a closed weekday; the window then closes
    // with OK.
    void BtnValiderClick();
    // The copy made by the last validation, 0 when none.
    uint32_t NouvelleSession() const { return FNouvelle; }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    uint32_t FSource = 0, FNouvelle = 0;
    std::string FNom;
    double FDate = 0;
    // The boxes' states kept while another weekday forces them, and permute's while unplace is checked.
    bool FSupprimerGarde = false, FDepositionnerGarde = false, FPermuterGarde = false, FPermuterAvantDeposition = false;
    bool FEnSaisie = false;
};

// The window run on the session; false in consultation, without session, or when cancelled. True: the copy is
// the current session and the displays are refreshed.
bool DupliquerSessionAvecFiche(uint32_t source);
// The commands' form: the current session duplicated.
bool DupliquerSessionCourante();

void InscrireFicDupliquerSession();
