#pragma once

#include "controls/forms/QxFormArrondie.h"
#include "framework/base/Crochets.h"
#include "lists/LignesSelection.h"

#include <QtCore/QRect>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TQxLabel;
struct TListCoord;
class TQxbsSkinButton;
class TQxSkinCheckBox;
class TQxSkinListe;
class TQxSkinRadioButton;

// The one window through which commands ask the user to choose items. It sits next to the control that
// asked, stays above the program's windows and runs its own loop until a button, a deactivation or the end
// of the application closes it. Kind 0: the caller owns the rows; kinds 1 to 16: the window builds them
// in the selection row table, which the caller reads after a validated choice.
class TFicheSelection : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    // True when the choice may be accepted; false keeps the window open.
    using TValidation = std::function<bool()>;
    // The list row of a typed text, -1 for none.
    using TRecherche = std::function<int32_t(const std::string& texte)>;

    TFicheSelection();
    ~TFicheSelection() override;

    TQxSkinListe* ListeSelection;
    QWidget* PanelBoutons;
    TQxbsSkinButton* BoutonNouveau;
    TQxbsSkinButton* BoutonAnnuler;
    TQxbsSkinButton* BoutonValider;
    TQxSkinCheckBox* CheckBoxExtrait;
    // The option panels; DisposerPanneaux shows those of the kind and its options, a hidden one disabled.
    QWidget* PanelSTSWEB;
    TQxSkinCheckBox* CBoxSTSWEB;
    QWidget* PanelModalite;
    TQxSkinCheckBox* CBConformeCoEnseignement;
    TQxLabel* LabelExportSolvane;
    QWidget* PanelCorrespondance1;
    TQxSkinRadioButton* RadioButtonCreer;
    TQxSkinRadioButton* RadioButtonCorrespondance;
    TQxSkinRadioButton* RadioButtonIgnorer;
    TQxSkinCheckBox* CBClassesVOKSansCorrespondance;
    QWidget* PanelCorrespondance2;
    TQxSkinRadioButton* RadioButtonNomGEP;
    TQxSkinRadioButton* RadioButtonNomVOK;
    // Free resources only, or those with the accepted constraints; the button folds the details.
    QWidget* PanelContraintesRessource;
    TQxSkinRadioButton* RBSansContraintes;
    TQxSkinRadioButton* RBAvecContraintes;
    TQxbsSkinButton* BtnLegende;
    // One line per entry of LignesContraintes(), in its order; the box's tag is the line's kind.
    QWidget* PanelContraintesDetaillees;
    std::vector<QWidget*> PanelsContraintes;
    std::vector<TQxSkinCheckBox*> CasesContraintes;
    QWidget* PanelMEF;
    TQxSkinCheckBox* CheckBoxMef;
    QWidget* PanelLegendeMEF;
    TQxLabel* LabelConformeMef;
    TQxLabel* LabelNonConformeMef;
    QWidget* PanelBarreMEF;
    TQxSkinRadioButton* BtnTotalementLibre;
    TQxSkinRadioButton* BtnPartiellementLibre;
    QWidget* PanelCheckBoxAffectation;
    TQxLabel* LabelTitreAffectation;
    TQxSkinRadioButton* RBTout;
    TQxSkinRadioButton* RBSelection;
    QWidget* PanelCoEnseignement;
    TQxSkinCheckBox* CBCoursCoEnseignement;
    TQxbsSkinButton* BoutonAideCoEnseignement;

    // Rows built for the kind (under the wait window), panels arranged; the window is not shown.
    void Preparer(uint8_t type, uint8_t sousType, bool avecLigneAucun, bool pourCours, bool avecNouveau);
    // Shows the window beside the rectangle (placed only when PlacerAuProchainAffichage is set) and waits:
    // 1 validated, 2 cancelled, deactivated or the application ending.
    int32_t Executer(const QRect& rectangle, int32_t nombreLignes, TValidation validation = {},
                     TRecherche recherche = {}, bool forcerNouveau = false, bool permisEnConsultation = false);
    // Validation as the button does it: the routine first, the result only when it accepts.
    void Valider();
    void Annuler();
    // Creates an item of the sub-kind given to Preparer (the settings page that holds it), then shows the
    // list again with the new rows. Nothing while the main settings window is open.
    void BoutonNouveauClick();
    // Sub-kinds 10 to 19: the reference-list editor, then the rows built again.
    void NouveauDansListeEdition();
    // Hidden, the result and the selection cleared, `nombreLignes` rows, sized again, and shown again when it
    // was shown or a deactivation closed it.
    void ReinitialiserLignesSelection(int32_t nombreLignes, bool etaitVisible = false);
    // The rows built again for the kind (the check boxes' filters changed), the window kept open.
    void ActualiserSelection();

    // The choice is for one placed course whose constraint state can be shown (or kind 7): the constraint
    // panels then show.
    bool AvecDiagnostic() const { return FAvecDiagnostic; }
    // The accepted constraints applied (RBAvecContraintes), and their details unfolded; both on at creation.
    bool FiltreContraintes() const { return FFiltreContraintes; }
    bool DetailsContraintes() const { return FDetailsContraintes; }
    // The details folded or unfolded, the window sized again.
    void BtnLegendeClick();
    // The boxes and both radio buttons from the kind's accepted set.
    void AfficherContraintesAcceptees();
    // The client width asked by the caller (0: computed); cleared when the window hides.
    int32_t LargeurForcee = 0;
    // The course list's period choice: a click of the first button on a row (of the list, fixed rows counted)
    // adds or takes out its weeks; the window calls it on the click while SurBasculerPeriode is set.
    void AjouterEnleverPeriodeAuCours(int32_t ligne);
    // A caller's click-to-tick choice (the course list's periods, the resources of a teacher in the course
    // precisions): the row (from 0) ticked or unticked; true when what is ticked can be validated (a row of -1
    // changes nothing: the window asks it when it opens). While set, the validate button follows it alone and
    // a clicked row is not kept selected. Cleared by Preparer.
    std::function<bool(int32_t ligne)> SurBasculerPeriode;

    // The caller's own values for its column routines; emptied by Preparer.
    std::vector<uint32_t> DonneesAppelant;
    // Called after every change of the list's selection; cleared by Preparer.
    std::function<void(TFicheSelection&)> SurChangementSelection;
    // Where the choice is asked from; the builders read it.
    ContexteSelection Contexte;
    int32_t ResultatModal() const { return FResultat; }
    bool AvecLigneAucun() const { return Contexte.AvecLigneAucun; }
    // What BoutonNouveau creates, and whether it shows.
    uint8_t SousType() const { return FSousType; }
    bool AvecNouveau() const { return FAvecNouveau; }
    // The list row of a typed text through the current search routine; -1 for none.
    int32_t Rechercher(const std::string& texte) const;

    // The screen the window is placed on (its size); tests replace it.
    static std::function<QRect()> GeometrieEcran;

protected:
    void done(int resultat) override;
    void showEvent(QShowEvent* evenement) override;
    void hideEvent(QHideEvent* evenement) override;
    void changeEvent(QEvent* evenement) override;

private:
    // After every change of the list's selection: no header, no row of another calendar, of several rows none
    // that cannot be taken; a class or partition row folds; the validate button follows.
    void AppliquerReglesSelection();
    // Arrow step and Enter in the list.
    void ListeSelectionKeyDown(int& touche);
    // A double click on a row that may be chosen validates, as the button does; the row is never edited,
    // except a room's occurrences cell, which is typed in.
    bool ListeSelectionSurRequeteModification(TListCoord cellule);
    // Whether the row (of the list, from 1) may join the selection: with Shift or Ctrl, in a multiple choice of
    // groups or rooms, not one the rows already chosen exclude.
    bool ListeSelectionSurRequeteSelection(int32_t ligne);
    // Outside consultation, in a grouped list: the header rows, and for groups, classes and components the
    // rows of another calendar, deselected.
    void ListeSelectionDblClick();
    // The co-teaching box ticked for courses that cannot be co-teaching ones: unticked, and the help page says why.
    void CBCoursCoEnseignementMouseUp();
    // Read-only base, outside an extraction, unless the planning asks with its caller's leave.
    bool EnConsultation() const;
    std::vector<uint32_t> LignesSelectionnees() const;
    void ChoisirLignes(const std::vector<uint32_t>& lignes);
    void Fermer(int32_t resultat);
    void ConstruireLignes();
    // The list's rows from the table: its shown rows, plus the header rows when grouped by calendar.
    void PoserLignesDeLaTable();
    void Placer(const QRect& rectangle);
    // The list's height from its rows and the panels shown, within the screen; the panels laid out.
    void DimensionnerFenetreSelection(bool recalculerHauteur = true);
    // Shows, places and sizes the option panels of the kind; answers the heights above and under the list.
    void DisposerPanneaux();
    void ConstruirePanneaux();
    // The kind's constraint set changed: the rows built again.
    void ChangerContraintes();
    // Before showing: the captions and boxes from the kind's options and accepted set.
    void PreparerAffichage();
    int32_t HauteurPanneauxDessus() const;
    int32_t HauteurPanneauxDessous() const;

    QPoint FPosition;
    int32_t FResultat = 0;
    bool FEnBoucle = false;
    bool FPourCours = false;
    // +1 or -1 after the Down or Up arrow, else 0.
    int32_t FPasFleche = 0;
    // The co-teaching state the caller gave the modality choice: with it set, the choice may be validated
    // without a row, whatever the box shows after (co-teaching alone removed).
    uint8_t FCoEnseignementInitial = 0;
    TValidation FValidation;
    TRecherche FRecherche;
    uint8_t FSousType = 0;
    bool FAvecNouveau = false;
    bool FPermisEnConsultation = false;
    bool FDansRegles = false;
    bool FAvecDiagnostic = false;
    bool FFiltreContraintes = true;
    bool FDetailsContraintes = true;
    int32_t FHauteurDetails = 0;
    int32_t FHauteurMEF = 0;
    // Set once the window shown has been the active one: only then does losing that cancel the choice (an
    // activation of another window still on its way when it showed is no click of the user's).
    bool FActiveeDepuisAffichage = false;
};

// The height of the constraint details for that many lines: 62 up to 6, 80 for 7, 98 for 8, 118 beyond.
int32_t HauteurDetailsContraintes(size_t lignes);

// The client height of the window whose top is at `haut` on a monitor `hauteurEcran` high: the wanted height,
// unless it passes two thirds of the monitor (less 40) and runs off it; then two thirds, or the room below
// less 50, or 90 when that room is 150 or less.
int32_t HauteurClientSelection(int32_t voulue, int32_t haut, int32_t hauteurEcran);

// What the window reads of the shell.
struct CrochetsFicheSelection {
    // Where the choice is asked from: the workgroup, the current display and its genre, the planning, the
    // current student, the selected students of the meetings.
    std::function<void(ContexteSelection& contexte)> LireContexte;
    // The parts-of-class window open to create partitions from the New button: losing the activation to it
    // brings the choice back once it closes.
    std::function<bool()> FichePartiesEnCreation;
    // The New button of the partition kind: the dialog creating partitions for the class of the complex course.
    std::function<void()> CreerPartitions;
    // The New button of the reference-list kinds: that list edited (a `TypeListeEdition`) where the window stands.
    std::function<void(QPoint position, uint8_t type)> EditerListeNomenclature;
};
VOK_CROCHETS(CrochetsFicheSelection, LireContexte, FichePartiesEnCreation, CreerPartitions, EditerListeNomenclature);
CrochetsFicheSelection& CrochetsDeLaFicheSelection();

// The resident window: created with the resident forms at start (or on first use), freed with the
// application.
TFicheSelection* FicheSelection();
void CreerFicheSelection();
void LibererFicheSelection();
// The kind of the current choice; 0 at start.
uint8_t& TypeSelection();
// When set, the next Executer places the window beside its rectangle, then clears it.
bool& PlacerAuProchainAffichage();
// Set when a deactivation closed the window; cleared by Executer and by both buttons.
bool& RetourApresDesactivation();

// A choice among texts (kind 0): 1 and the row chosen (from 0; -1 for none), else 2.
int32_t ChoisirTexteDansLaSelection(const std::string& titre, const std::string& annuler,
                                    const std::vector<std::string>& lignes, int32_t& choisie, int32_t preselection = -1);
// Several texts chosen (kind 0, rows ticked together), the window beside the rectangle (null: beside the control
// with the focus): 1 and the rows chosen (from 0, in row order), else 2. A typed name goes to the first text it
// begins.
int32_t ChoisirTextesDansLaSelection(const std::string& titre, const std::string& annuler,
                                     const std::vector<std::string>& lignes, int32_t largeur, const QRect& rectangle,
                                     std::vector<int32_t>& choisies);
// A choice among rows shown in columns of texts (kind 0), the window beside the rectangle (null: beside the
// control with the focus): 1 and the row chosen (from 0; -1 for none), else 2. Columns are named "1", "2" ...; a
// typed text goes to the first row whose text in column `recherche` (from 0) begins with it.
struct TColonneDeTextes {
    int32_t Largeur = 0;
    std::vector<std::string> Textes;
};
int32_t ChoisirLigneDansLaSelection(const std::string& titre, const std::string& annuler,
                                    const std::vector<TColonneDeTextes>& colonnes, size_t recherche,
                                    const QRect& rectangle, int32_t& choisie);
// The resources of a genre chosen for the planning, the window beside the control that asked: true and the
// records when validated.
bool ChoisirRessourcesPourPlanning(uint8_t genre, std::vector<uint32_t>& choisis, const QWidget* origine);

// The teachers of a department (kind 13, several ticked) or its coordinator (kind 12, one at most), in the window
// beside the rectangle: true when validated, with the ticked teachers.
bool ChoisirProfesseursPole(uint32_t pole, bool plusieurs, const QRect& rectangle, std::vector<uint32_t>& choisis);

// The parts of classes of a student, ticked in the window beside the control: true when validated, the ticked
// parts then read from the row table (Marque).
bool ChoisirPartiesEleve(uint32_t eleve, const QWidget* origine);

// Creates the resident window and fills the members that wait for it, the shell's two among them.
void InscrireFicSelec(std::function<bool()>& selectionVisible, std::function<void()>& cacherSelection);
