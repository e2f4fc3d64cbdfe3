#pragma once

// The civil-status and recruitment panel of the current teacher: names, civility, address, contact, birth,
// INSEE number, and the grade, echelon, modalities, discipline, dates and inspection of the service sheet.
// The teacher information displays host its panel; a click on a value opens an entry over it, a combo
// writes at once, the "..." buttons open the choosers, the service dates run the service-sheet editors of
// the selected teachers. In consultation every value is read-only.

#include <QtWidgets/QWidget>

#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QScrollArea;
class TQxFlatBoutonImage;
class TVokPanel;

class TFicheAffichageInfosProfesseurIdent : public QWidget {
public:
    explicit TFicheAffichageInfosProfesseurIdent(QWidget* parent = nullptr);
    ~TFicheAffichageInfosProfesseurIdent() override;

    // Every control filled from the current teacher and its information record (made when missing); nothing
    // without a current teacher or when he has neither name nor first name.
    void Remplir();
    // The entry of a value panel, opened as a click would; nothing in consultation.
    void Saisir(TVokPanel* panel);
    // The next value control after `controle` in the panel's order: a value panel opens its entry, another
    // control gets the focus.
    void PasserAuChampSuivant(QWidget* controle);
    // The three-dot buttons.
    void BoutonGrade();
    void BoutonModaliteAffectation();
    void BoutonModaliteService();
    void BoutonDiscipline();
    void BoutonVille();
    void BoutonPays();
    // The first selected teacher of the teacher list made current, with his information record.
    bool ReactualiserSelectionProfesseur();

    QWidget* PanelInfosProfesseurIdent;
    QScrollArea* ScrollBoxIdent;
    QWidget* VokPanelIdentite;
    QWidget* PanelEtatCivil;
    QWidget* PanelInfosRecrutement;
    TVokPanel *VokPanelNom, *VokPanelNomJeuneFille, *VokPanelPrenom, *VokPanelCP, *VokPanelTel1, *VokPanelTel2,
        *VokPanelEMail, *PanelDateNaissance, *PanelLieuNaissance, *VokPanelNumeroINSEE;
    TVokPanel* VokPanelAdresse[4];
    TVokPanel *PanelDateGrade, *PanelDateEchelon, *PanelDateAffectation, *PanelDateInspection,
        *VokPanelNoteInspection, *EditNomInspecteur, *PanelDiplome;
    QComboBox *CBCivilite, *ComboBoxVille, *ComboBoxPays;
    QComboBox *CBGrades, *CBEchelons, *CBModaliteAffectation, *CBModaliteService, *CBDiscipline;
    TQxFlatBoutonImage *BtnVille, *BtnPays, *BtnGrade, *BtnModaliteAffectation, *BtnModaliteService, *BtnDiscipline;
    QCheckBox* CheckBoxSMS;

    // The records behind the items of the combos (0 for none).
    std::vector<uint32_t> Civilites, Grades, ModalitesAffectation, ModalitesService, Disciplines;

private:
    void RemplirCombos();
    void SelectionnerValeurs();
    void AppliquerConsultation();
    void ChoixCombo(QComboBox* combo, int item);
    void RafraichirListe();
    bool Modifiable() const;

    bool FMiseAJour = false;
    bool FEnSaisie = false;
    // The value panels in their order, for the move to the next field.
    std::vector<QWidget*> FOrdre;
};

// The panel moved into its host, with or without the recruitment part; nothing when already shown (a form
// left floating by a previous showing is freed for a fresh one).
void AfficherFicheIdentiteProfesseur(QWidget* hote, bool recrutement);
// The panel given back to its form, which waits as a floating form; nothing when not shown.
void MasquerFicheIdentiteProfesseur();
// Filled again from the current teacher when shown; and then placed 5 pixels inside its host.
void ActualiserFicheIdentiteProfesseur();
void PlacerFicheIdentiteProfesseur();
void ActualiserEtPlacerFicheIdentiteProfesseur();
bool FicheIdentiteProfesseurAffichee();
// The form while it exists, else null.
TFicheAffichageInfosProfesseurIdent* FicheInfosProfesseurIdent();
