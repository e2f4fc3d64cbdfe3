#pragma once

#include "printing/ui/FicheImpressionPlanning.h"

#include <array>
#include <cstdint>

class TQxbsSkinSpinEdit;
class TQxSkinTreeControl;
struct TOptionsPlanning;

// What the print launcher tells the dialog of the occupation planning display it prints from.
struct TContextePlanningImprime {
    // The plannings of courses or of subjects (the courses display of the planning) rather than resources.
    bool ModeCours = false;
    // The display genre of the occupation planning: 2 teachers, 3 classes, 6 rooms.
    uint8_t GenreAffichage = 2;
    // In course mode, the courses the display holds.
    uint32_t NombreCours = 0;
    // The kinds of rooms the planning prints: bit 0 room groups, bit 1 rooms of groups, bit 2 isolated rooms.
    uint32_t FiltreSalles = 7;
    // The base has calendars and periods, and the timetable displays show one period chosen.
    bool PeriodesAImprimer = false;
    bool PlusieursPeriodes = false;
    bool AvecSites = false;
    // The day the display shows (1-based, 0 none): a kind left without a day gets it.
    int32_t JourAffiche = 0;
    // An engine can draw the plannings; otherwise print and preview stay disabled.
    bool MoteurDisponible = true;
    // The options the dialog edits: the planning options when none (a print window of its own gives its set).
    TOptionsPlanning* Options = nullptr;
};

// The modal dialog that prepares a planning print (occupation of teachers, classes or rooms, planning of courses
// or of subjects): it edits the options of the current kind and answers 1 (print), 6 (preview) or 2 (close);
// it never prints itself.
class TFicheImprimerPlannings : public TFicheImpressionPlanning, public TGroupesOptionsPlanning {
    Q_OBJECT

public:
    explicit TFicheImprimerPlannings(const TContextePlanningImprime& contexte, QWidget* owner = nullptr);
    ~TFicheImprimerPlannings() override;

    // Content tab.
    TQxSkinGroupBox* GroupBoxCoursAImprimer = nullptr;
    TQxSkinRadioButton *BtnQueAnneeComplete = nullptr, *BtnAnneeCompleteAvec = nullptr,
                       *BtnAnneeCompleteAvecSeparement = nullptr;
    TQxSkinGroupBox* GroupBoxPlageImpression = nullptr;
    std::array<TQxSkinCheckBox*, 7> JoursPlanning{};
    TQxSkinCheckBox* BtnZoneUtile = nullptr;
    TQxSkinGroupBox* ContenuGeneraux = nullptr;
    TQxSkinCheckBox* BtnContenuDesCours = nullptr;
    TQxSkinGroupBox* ContenuCours = nullptr;
    TQxSkinTreeControl* VCLTreeControlCours = nullptr;
    TQxSkinGroupBox* GroupBoxEnteteEtPiedDePage = nullptr;
    // Layout tab.
    TQxSkinGroupBox* GroupBoxMarges = nullptr;
    TQxbsSkinEdit *MaskEditHaut = nullptr, *MaskEditBas = nullptr, *MaskEditGauche = nullptr,
                  *MaskEditDroite = nullptr;
    TQxSkinGroupBox* OrientationPlanning = nullptr;
    TQxSkinRadioButton *RadioButtonPortrait = nullptr, *RadioButtonPaysage = nullptr;
    TQxSkinRadioButton *RadioButtonRessourceAxeHorizontal = nullptr, *RadioButtonHeureAxeHorizontal = nullptr;
    QLabel* LabelLargeurTitreLignes = nullptr;
    TQxSkinGroupBox* GroupBoxDisposition = nullptr;
    TQxSkinRadioButton *UnSeulJourParPage = nullptr, *JourParPage = nullptr;
    QLabel* LabelNombreDeBlocsParPage = nullptr;
    TQxbsSkinComboBox* NbBloc = nullptr;
    TQxSkinCheckBox* UnTableau = nullptr;
    TQxbsSkinSpinEdit* BoxNbRessource = nullptr;
    // Font tab.
    TQxbsSkinComboBox *TailleStandard = nullptr, *TailleMinimale = nullptr;
    TQxbsSkinComboBox *TailleStandardLegende = nullptr, *TailleMinimaleLegende = nullptr;
    // Options tab.
    TQxSkinCheckBox *DateEtHoraire = nullptr, *NumeroDePage = nullptr, *NomPeriodeDansTitre = nullptr;
    TQxSkinGroupBox* GroupBoxCouleur = nullptr;
    TQxSkinRadioButton *SansFontSur = nullptr, *FontGrisSur = nullptr, *TextCouleurSur = nullptr,
                       *FontCouleurSur = nullptr;
    TQxSkinCheckBox* Indispo = nullptr;
    // Outside the tabs.
    TQxSkinGroupBox* GroupBoxChoix = nullptr;
    TQxSkinRadioButton *RadioBtnSelection = nullptr, *RadioBtnExtraction = nullptr, *RadioBtnTotalite = nullptr;
    TQxbsSkinButton *CancelBtn = nullptr, *BtnImprimerPlanning = nullptr;
    TQxSkinPanel* PanelSalle = nullptr;
    QLabel *LabelGroupeDeSalle = nullptr, *LabelSalleDeGroupe = nullptr, *LabelSalleSimple = nullptr;

    void AffecterLesValeurs() override;
    void NomDuFontRemplir() override;

    virtual void BtnImprimerPlanning1Click();
    virtual void BtnPrevoir1Click();
    void BtnFermer1Click();
    void NbBloc1Change();
    void EditTailleNoms1Change();

    // For the room planning, per scope: isolated rooms, rooms of groups, room groups.
    std::array<std::array<uint32_t, 3>, 3> ComptesSalles{};

protected:
    TOptionsPlanning& Options() const;
    size_t Genre() const;
    // The resources the print and preview buttons wait for.
    virtual uint32_t NombreRessources() const;
    void MettreAJourBoutons();
    void MemoriserDisposition();

private:
    TContextePlanningImprime FContexte;

    int32_t NombreJoursCoches() const;
    bool UneGrilleProposee() const;
    void DisposerJoursSurUnePage(int32_t n, bool seule);
    void DisposerBlocsParPage(int32_t n);
    void DisposerApercu();
    void AfficherGroupesContenu(bool montrer);
    void ChangerFormatApercu(bool retourner);
    void AfficherSallesImprimees();
    void RemplirContenuCours();
    void RecalculerGrilleOfferte();
    void Marge(TQxbsSkinEdit* edit, int cote);
    void Paysage();
    void Portrait();
    void Axe(bool heures);
    void Disposition();
    // After the printer setup: its orientation and fonts.
    void ApresConfiguration();
};

// All days on one page and a layout that allows a single grid: the box "UnTableau" is offered.
bool& UneGrilleOfferte();
