#pragma once

#include "controls/forms/FichePreparee.h"
#include "controls/forms/QxFormArrondie.h"

class QComboBox;
class TQxbsSkinButton;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinMemo;

// "Calcul automatique du calendrier": the academy of the establishment and what to take from its
// school holidays (first and last dates of the year, national holidays, holidays of the zone).

// Whether the academy named in the principal establishment has holiday data for the current year.
bool DonneesVacancesEtablissement();

class TFicheChoixDatesAcademie : public TFichePreparee<TQxSkinFormArrondie> {
    Q_OBJECT

public:
    explicit TFicheChoixDatesAcademie(QWidget* owner = nullptr);

    TQxSkinGroupBox* GroupBoxAcademie = nullptr;
    QComboBox* ComboBoxAcademie = nullptr;
    TQxSkinGroupBox* GroupBoxDates = nullptr;
    TQxSkinCheckBox* CheckBoxDebutAnnee = nullptr;
    TQxSkinCheckBox* CheckBoxFinAnnee = nullptr;
    TQxSkinCheckBox* CheckBoxFeriesNationaux = nullptr;
    TQxSkinCheckBox* CheckBoxVacancesZone = nullptr;
    TQxSkinMemo* MemoCommentaire = nullptr;
    TQxbsSkinButton* BtnValider = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;

    // True once the validation changed the year's dates.
    bool DatesModifiees = false;

    void MettreAJourFiche();
    // The zone of the selected academy, 0 when none is.
    int32_t ZoneChoisie() const;
    // The handlers of the three boxes that need data (a box checked without data is refused).
    void CheckBoxDonneesClick(TQxSkinCheckBox* boite);
    // Applies the choice; false (the dialog stays open) when the user cancelled the replace question.
    bool Valider();

protected:
    // The 35 academies, the establishment's one selected, then the refresh.
    void Preparation() override;
};

// Shows the dialog modally; true when it changed the year's dates.
bool ChoisirDatesAcademie();
