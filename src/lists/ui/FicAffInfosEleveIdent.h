#pragma once

// The identity and schooling sheet of a student: names, birth, nationality, sex, national number, contact and
// address, and for the current year the class, the MEF, the regimes, the twelve options and the parts of
// class. It shows and edits the first selected student of the students' display, writing every change at
// once through the student table's setters; the student information display hosts its panel in a tab.
// Also the fillers of the town, country, nationality, MEF and regime combo boxes that the other identity
// panels share.

#include "framework/base/Crochets.h"

#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TQxFlatBoutonImage;
class TQxSkinListe;
class TVokPanel;

// ---- Combo boxes shared by the identity panels --------------------------------------------------------

// Towns by label after "WinConstAucune"; the item of a town, 0 for none.
void RemplirComboVilles(QComboBox& combo);
void SelectionnerVille(QComboBox& combo, uint32_t ville);
// Countries by name, after "WinConstAucun" when asked.
void RemplirComboPays(QComboBox& combo, bool avecAucun = true);
void SelectionnerPays(QComboBox& combo, uint32_t pays, bool avecAucun = true);
// Countries by nationality after "WinConstAucune".
void RemplirComboNationalites(QComboBox& combo);
void SelectionnerNationalite(QComboBox& combo, uint32_t pays);
// Places of birth by label after "WinConstAucun".
void RemplirComboLieux(QComboBox& combo);
void SelectionnerLieu(QComboBox& combo, uint32_t lieu);
// MEF by long label after an empty item.
void RemplirComboFormations(QComboBox& combo);
void SelectionnerFormation(QComboBox& combo, uint32_t mef);
// Every regime in name order, the placeholder included; no item and an empty text for none.
void RemplirComboRegimes(QComboBox& combo);
void SelectionnerRegime(QComboBox& combo, uint32_t regime);
void RemplirComboRegimesSortie(QComboBox& combo);
void SelectionnerRegimeSortie(QComboBox& combo, uint32_t regime);
// The record of the combo's current item (0 for the item of none, or no item).
uint32_t ReferenceDuCombo(const QComboBox& combo);

// The MEF of the forecast, for the pupil sheet's combo (the reference lists' choosers are those of
// FicLstEdition).
struct CrochetsChoixNomenclatures {
    // The MEF in index order, each with its long label.
    std::function<std::vector<std::pair<uint32_t, std::string>>()> Formations;
};
VOK_CROCHETS(CrochetsChoixNomenclatures, Formations);
CrochetsChoixNomenclatures& CrochetsDesChoixNomenclatures();

// ---- The sheet ---------------------------------------------------------------------------------------

class TFicheAffichageInfosEleveIdent : public QWidget {
public:
    explicit TFicheAffichageInfosEleveIdent(QWidget* parent = nullptr);
    ~TFicheAffichageInfosEleveIdent() override;

    void Actualiser();
    // The student shown: the first selected one of the students' display; 0 for none.
    static uint32_t EleveAffiche();

    // Entries over the fields, opened as a click would (the tag of a given name: 1 to 3; address 1 to 4, 5 the
    // postcode).
    void SaisirNom();
    void SaisirPrenom(int32_t tag);
    void SaisirDateNaissance();
    void SaisirEmail();
    void SaisirNumeroNational();
    void SaisirAdresse(int32_t ligne);
    void ChoisirSexe(bool feminin);
    void QuitterPortable();
    void ChangerSMS(bool avec);
    void ChangerRedoublant(bool redoublant);
    // A three-dot button: 1 place of birth, 2 nationality, 3 address country, 4 town, 5 MEF, 6 regime, 7 exit
    // regime.
    void Bouton(int32_t bouton);
    // The options list's entry on a row (1 to 12).
    void EditerOption(int32_t rang);

    QWidget* PanelInfosEleveIdent;
    QWidget* PanelEleveIdent;
    QGroupBox* GroupBoxIdentite;
    QGroupBox* GroupBoxAnneeEnCours;
    QGroupBox* GroupBoxSexe;
    TVokPanel *VokPanelNom, *VokPanelPrenoms, *VokPanelPrenom2, *VokPanelPrenom3, *VokPanelDateNaissance;
    TVokPanel *VokPanelNumeroNational, *VokPanelEmail, *VokPanelCP, *VokPanelClasse;
    TVokPanel* VokPanelAdresse[4];
    QComboBox *CBLieuNaissance, *CBNationalite, *ComboBoxVille, *ComboBoxPays, *CBFormationAC, *CBRegime,
        *CBRegimeSortie;
    QLabel *LabelLieuNaissance, *LabelNationalite, *LabelPays;
    TQxFlatBoutonImage* Boutons[7]; // in the order of Bouton()
    QRadioButton *RBMasculin, *RBFeminin;
    QLineEdit* MaskPortable;
    QCheckBox *CheckBoxSMS, *CBEleveRedoublant;
    TQxSkinListe *ListeOptions, *ListeParties;

private:
    void Remplir();
    void RemplirCombos();
    void ActualiserOptions();
    // The stored value of a text field of the shown student, made current.
    bool ChoisirEleve();
    void EntreeTexte(TVokPanel* panel, int32_t longueur, const std::string& valeur,
                     const std::function<void(const std::string& texte, bool suivant)>& valider);
    void Refus();
    void ActualiserListeEleves();

    bool FMiseAJour = false;
    bool FEnSaisie = false;
    bool FConsultationACreation = false;
    std::vector<std::pair<uint8_t, uint32_t>> FParties; // genre and record of the student's parts, in order
};

// The subject chosen for the option of a rank (1 to 12): a subject takes that rank (the options from it on
// moved down when the rank is free of none); the no-subject row (0 or the placeholder subject) removes the
// option of that rank only when it is the rank of the row selected in the options list.
void AppliquerOptionChoisie(uint32_t eleve, uint32_t rang, uint32_t matiere, uint32_t rangSelectionne);

// The sheet moved into the panel (created on the first showing), shown and refreshed.
void AfficherInfosEleveIdent(QWidget* panel);
// The panel taken back into its form, which waits as a floating form.
void RetirerInfosEleveIdent();
void ActualiserInfosEleveIdent();
// The sheet while it exists, else null.
TFicheAffichageInfosEleveIdent* FicheInfosEleveIdent();
