#pragma once

#include "controls/QxSkinFormImpression.h"
#include "framework/time/Semaines.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/timetables/OptionsFicheEmploi.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class QLabel;
class TCustomDomaine;
class TFrameImpEmploiImage;
class TFrameImpEmploiPolice;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinImpressionPrevi;
class TQxSkinPanel;
class TQxSkinRadioButton;
class TQxSkinTreeControl;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxbsSkinEdit;
class TQxbsSkinPageControl;
class TRapportEmploi;

// What the window is opened for: the print genre (2 to 7), the actual weeks, web pages instead of paper, the
// list showing parts or components, and the main window's weeks and period.
struct TParametresImpressionEmploi {
    uint8_t GenreImpression = ImpEmploiProfesseurs;
    bool ParSemaine = false;
    bool HTML = false;
    bool PartiesAffichees = false;
    TypeDomaineHebdomadaire Semaines;
    uint32_t Periode = 0;
};

// The window that prints the timetables of many resources, or of the one the current display shows: the
// scope with its counts, the printer, the printing weeks and periods, and the tabs of the report's options.
// With nothing to print it leaves its refusal in Texte and is never shown.
class TFicheImpressionEmploi : public TQxSkinFormImpression {
    Q_OBJECT

public:
    explicit TFicheImpressionEmploi(const TParametresImpressionEmploi& parametres, QWidget* owner = nullptr);
    ~TFicheImpressionEmploi() override;

    TRapportEmploi& Rapport() const { return *FRapport; }
    uint8_t GenreImpression() const { return FParametres.GenreImpression; }
    uint8_t GenreRessource() const { return FGenreRessource; }
    uint8_t ChoixDonnees() const { return FChoixDonnees; }
    const ComptesImpression& Nombres() const { return FNombres; }

    // ---- the scope ----
    TQxSkinGroupBox* GroupBoxChoixDonnees = nullptr;
    TQxSkinRadioButton *RadioButtonSelection = nullptr, *RadioButtonExtraction = nullptr, *RadioButtonTout = nullptr;
    QLabel *LabelNbSelections = nullptr, *LabelNbExtractions = nullptr, *LabelNbTout = nullptr;
    TQxSkinCheckBox* CheckBoxImpressionVOKModifie = nullptr;
    TQxSkinPanel* PanelInfoNombreRessource = nullptr;
    QLabel *LabelNombreClasseOuGroupe = nullptr, *LabelNombreComposanteOuParties = nullptr,
           *LabelNombreSalleSimple = nullptr;
    TQxSkinPanel* PanelNomRessourceCoursCourant = nullptr;
    QLabel* LabelNomRessourceCoursCourant = nullptr;
    // ---- the printer ----
    TQxSkinGroupBox* GroupBoxImprimante = nullptr;
    QLabel* LabelNomImprimante = nullptr;
    TQxbsSkinButton* BtnConfigurerImprimante = nullptr;
    TQxbsSkinEdit* EditNbCopies = nullptr;
    TQxSkinCheckBox* CheckBoxCopiesTriees = nullptr;
    TQxbsSkinComboBox* ComboBoxFormatPapier = nullptr;
    TQxSkinGroupBox* GroupBoxTailleImageHtml = nullptr;
    // ---- the weeks ----
    TQxSkinGroupBox* GroupBoxDefinitionPeriode = nullptr;
    TCustomDomaine* DomaineImpression = nullptr;
    QLabel *LabelPeriodeImpression = nullptr, *LabelSelPeriode = nullptr;
    TQxbsSkinButton* BtnPeriode = nullptr;
    // ---- the tabs ----
    TQxbsSkinPageControl* PageControl = nullptr;
    TQxSkinImpressionPrevi* Visualisation1 = nullptr;
    TQxSkinGroupBox *GroupBoxInfosCours = nullptr, *GroupBoxInfosComplementaires = nullptr,
                    *GroupBoxPriorite = nullptr, *GroupBoxPolice = nullptr;
    TQxSkinTreeControl *TreeInfosCours = nullptr, *TreeInfosComplementaires = nullptr, *TreePriorite = nullptr;
    TFrameImpEmploiPolice* CadrePolice = nullptr;
    TFrameImpEmploiImage* CadreImage = nullptr;
    // ---- the buttons ----
    TQxSkinPanel* PanelBoutonLancementImpression = nullptr;
    TQxbsSkinButton *ButtonFermer = nullptr, *ButtonApercu = nullptr, *ButtonImprimer = nullptr,
                    *ButtonMailer = nullptr;

    // ---- handlers ----
    void ChoisirPortee(uint8_t portee);
    void EditNbCopiesChange();
    void ComboBoxFormatPapierChange();
    // The driver's settings dialog; a new paper size puts the margins back to 1 cm.
    void BtnConfigurerImprimanteClick();
    void BtnPeriodeClick();
    void DomaineImpressionSurPostModificationDomaine();
    // The four page margins back to 1.00 cm.
    void ReinitialiserMarges();
    // The trees' items into the options: at print only the enabled ones count.
    void AppliquerContenu(bool actifsSeulement);

    // ---- outputs ----
    // The three output buttons: the preview, the print (the web pages in HTML mode) and the print with mail.
    // The window closes once printed, generated, or printed from the preview.
    void ButtonApercuOuImprimerClick(QObject* sender);
    // The copies edit shows the report's copies.
    void FixerNombreCopies(int32_t copies);
    // The printed resources' timetables noted published now for the kinds (1 printed, 2 web pages, 4 web pages
    // of the weeks).
    void EnregistrerPublication(uint8_t sortes);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void AfficherTitreFenetre();
    void AfficherNombres();
    void AfficherImprimante();
    void InitialiserDomaine();
    void AdapterAuGenre();
    void RemplirArbres();
    void AfficherSemaines();
    // The print-time rules on the options for one output; the raw choices back afterwards.
    void AppliquerOptions();
    void MemoriserOptions();
    // One output of a target (1 preview, 2 web pages, 3 print); whether the window is to close.
    bool Sortie(uint8_t cible, uint8_t sorteApercu);

    TParametresImpressionEmploi FParametres;
    TChoixImpressionEmploi FChoix;
    TFaitsImpressionEmploi FFaits;
    uint8_t FGenreRessource = 0;
    uint8_t FChoixDonnees = PorteeSelection;
    ComptesImpression FNombres;
    std::unique_ptr<TRapportEmploi> FRapport;
    bool FPremierAffichage = true;
};

// The weeks last chosen in a timetable print window of this base, which the next one starts from; none (a new
// base) lets it start from the main window's weeks.
std::optional<TypeDomaineHebdomadaire>& SemainesImpressionsEmplois();

// Enters the timetable print window among the print forms.
void InscrireImpressionsEmplois();
