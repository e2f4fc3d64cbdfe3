#pragma once

#include "controls/forms/QxSkinFormImpression.h"
#include "framework/time/Semaines.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/timetables/OptionsFicheEmploi.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QLabel;
class TQxFlatBoutonImage;
class TQxMemo;
class TCustomDomaine;
class TFrameImpEmploiImage;
class TFrameImpEnTeteEmail;
class TOptionsEmail;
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
class TTableRessourcesImp;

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
    // The report a variant prints, made for the resource genre once the resources are counted.
    using FabriqueRapportEmploi = std::function<std::unique_ptr<TRapportEmploi>(uint8_t genreRessource)>;
    TFicheImpressionEmploi(const TParametresImpressionEmploi& parametres, const FabriqueRapportEmploi& fabrique,
                           QWidget* owner = nullptr);
    ~TFicheImpressionEmploi() override;
    TFicheImpressionEmploi(const TFicheImpressionEmploi&) = delete;
    TFicheImpressionEmploi& operator=(const TFicheImpressionEmploi&) = delete;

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
    // Page
    TQxSkinGroupBox *GroupBoxMarges = nullptr, *GroupBoxEntete = nullptr;
    QLabel *LabelMargeGauche = nullptr, *LabelMargeDroite = nullptr, *LabelMargeHaut = nullptr,
           *LabelMargeBas = nullptr, *LabelPiedDePage = nullptr;
    TQxbsSkinEdit *EditMargeGauche = nullptr, *EditMargeDroite = nullptr, *EditMargeHaut = nullptr,
                  *EditMargeBas = nullptr;
    TQxSkinCheckBox *CheckBoxEnteteDate = nullptr, *CheckBoxEntetePage = nullptr, *CheckBoxEnteteBase = nullptr,
                    *CheckBoxEnteteEtab = nullptr;
    TQxMemo* QxMemoPied = nullptr;
    // Contenu
    TQxSkinGroupBox *GroupBoxTitre = nullptr, *GroupBoxIndisponibilites = nullptr, *GroupBoxCoursAImprimer = nullptr;
    TQxSkinCheckBox *CheckBoxTitreCivilite = nullptr, *CheckBoxTitrePrenom = nullptr,
                    *CheckBoxTitreCapacite = nullptr, *CheckBoxTitreDiscipline = nullptr,
                    *CheckBoxTitrePeriode = nullptr, *CheckBoxTitreDate = nullptr;
    QLabel* LabelCommentaireAccoleAuTitre = nullptr;
    TQxMemo* MemoCommentaireAccoleAuTitre = nullptr;
    TQxSkinCheckBox *CheckBoxIndispo = nullptr, *CheckBoxVoeux = nullptr, *CheckBoxIndispoSouple = nullptr,
                    *CheckBoxDemiJourneesNonTravaillees = nullptr;
    TQxSkinCheckBox* CheckBoxAvecCoursAnnules = nullptr;
    QLabel *LabelPourUnGroupe = nullptr, *LabelPourUneClasse = nullptr, *LabelPourUnePartie = nullptr;
    TQxSkinCheckBox *CheckBoxPourGroupeCoursComposante = nullptr, *CheckBoxPourClasseCoursClasse = nullptr,
                    *CheckBoxPourClasseCoursPartie = nullptr, *CheckBoxPourPartieCoursClasse = nullptr,
                    *CheckBoxPourPartieCoursPartie = nullptr;
    // Disposition
    TQxSkinGroupBox *GroupBoxOrientation = nullptr, *GroupBoxAxes = nullptr, *GroupBoxDispoBlocs = nullptr,
                    *GroupBoxPlageAImprimer = nullptr;
    TQxSkinRadioButton *RadioButtonPortrait = nullptr, *RadioButtonPaysage = nullptr;
    TQxSkinRadioButton *RadioButtonJoursColonneHeuresLigne = nullptr, *RadioButtonJoursLigneHeureColonne = nullptr;
    QLabel* LabelNombreParPage = nullptr;
    // The grids a page, in the order 1 × 1, 1 × 2, 2 × 1, 1 × 3, 3 × 1, 2 × 2, 2 × 3, 3 × 2.
    std::array<TQxFlatBoutonImage*, 8> ImagesGrilles{};
    TQxSkinCheckBox *CheckBoxRepeterMemeGrille = nullptr, *CheckBoxMaximiserGrille = nullptr,
                    *CheckBoxSautPageChaqueRessource = nullptr, *CheckBoxGrillesSansCours = nullptr;
    TQxSkinPanel *PanelSeparation = nullptr, *PanelCoursPeriodes = nullptr;
    QLabel* LabelPeriodes = nullptr;
    TQxSkinRadioButton *RadioButtonGrilleAnnee = nullptr, *RadioButtonGrillePeriode = nullptr,
                       *RadioButtonCoursAnnuel = nullptr, *RadioButtonTousLesCours = nullptr;
    TQxSkinCheckBox* CheckBoxSubstitutionFichiers = nullptr;
    QLabel *LabelPlageDu = nullptr, *LabelPlageAu = nullptr, *LabelPlageDe = nullptr, *LabelPLageA = nullptr,
           *LabelPiedGrille = nullptr;
    TQxbsSkinComboBox *ComboBoxJourDebut = nullptr, *ComboBoxJourFin = nullptr, *ComboBoxHeureDebut = nullptr,
                      *ComboBoxHeureFin = nullptr;
    TQxSkinCheckBox* CheckBoxPlagesUtiles = nullptr;
    TQxbsSkinEdit* EditPiedGrille = nullptr;
    // Presentation
    TQxSkinGroupBox *GroupBoxCouleurs = nullptr, *GroupBoxHoraires = nullptr, *GroupBoxLignesGrille = nullptr,
                    *GroupBoxRenvois = nullptr;
    TQxSkinRadioButton *RadioButtonCouleurAucune = nullptr, *RadioButtonFondCouleur = nullptr,
                       *RadioButtonTexteCouleur = nullptr;
    TQxSkinPanel *PanelCouleursFond = nullptr, *PanelCouleursTexte = nullptr, *PanelCouleurFondUni = nullptr;
    TQxSkinRadioButton *RadioButtonFondCouleurMatiere = nullptr, *RadioButtonFondCouleurUni = nullptr,
                       *RadioButtonFondCouleurSite = nullptr, *RadioButtonTexteCouleurMatiere = nullptr,
                       *RadioButtonTexteCouleurSite = nullptr;
    TQxSkinRadioButton *RadioButtonHorairesGrille = nullptr, *RadioButtonHorairesCours = nullptr,
                       *RadioButtonHorairesSequence = nullptr;
    TQxbsSkinButton* ButtonModifierHoraire = nullptr;
    TQxSkinCheckBox *CheckBoxLignesGrille = nullptr, *CheckBoxLignesDemiPension = nullptr,
                    *CheckBoxCadreJours = nullptr, *CheckBoxCadreHoraires = nullptr;
    TQxSkinRadioButton *RadioButtonRenvoisAucun = nullptr, *RadioButtonRenvoisGrille = nullptr,
                       *RadioButtonRenvoisPage = nullptr, *RadioButtonRenvoisCumules = nullptr;
    QLabel* LabelInfoNbLignesSousGrille = nullptr;
    TQxSkinCheckBox* CheckBoxRenvoisParBloc = nullptr;
    TQxSkinImpressionPrevi* Visualisation1 = nullptr;
    TQxSkinGroupBox *GroupBoxInfosCours = nullptr, *GroupBoxInfosComplementaires = nullptr,
                    *GroupBoxPriorite = nullptr, *GroupBoxPolice = nullptr;
    TQxSkinTreeControl *TreeInfosCours = nullptr, *TreeInfosComplementaires = nullptr, *TreePriorite = nullptr;
    TFrameImpEmploiPolice* CadrePolice = nullptr;
    TFrameImpEmploiImage* CadreImage = nullptr;
    // The e-mail tab (print mode, timetables of teachers, classes and students).
    TFrameImpEnTeteEmail* CadreEmail = nullptr;
    // ---- the buttons ----
    TQxSkinPanel* PanelBoutonLancementImpression = nullptr;
    TQxbsSkinButton *ButtonFermer = nullptr, *ButtonApercu = nullptr, *ButtonImprimer = nullptr,
                    *ButtonMailer = nullptr;

    // ---- handlers ----
    virtual void ChoisirPortee(uint8_t portee);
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

    // ---- the options ----
    // The choices kept until a print, as the controls show them.
    const TChoixImpressionEmploi& Choix() const { return FChoix; }
    // What the base and the mode decide now (the printing weeks may have changed).
    TFaitsImpressionEmploi Faits() const;
    // Before a print: the pending choices and the print-time rules into the options.
    virtual void AppliquerOptions();
    // After a print, whatever its outcome, and at closing: the user's raw choices back into the options.
    virtual void MemoriserOptions();
    // The options into every control, without running the controls' handlers.
    virtual void AfficherOptions();
    virtual void MettreAJourDisposition();
    virtual void MettreAJourApercu();
    void MettreAJourTaillePage();
    // A margin edit left: its text as the margin, cut to the page; a text that is no number is ignored.
    void EditMargeChange(TQxbsSkinEdit* edit);
    // The grid button of rank i (order of ImagesGrilles).
    void ChoisirGrilles(size_t i);
    // ---- outputs ----
    // The three output buttons: the preview, the print (the web pages in HTML mode) and the print with mail.
    // The window closes once printed, generated, or printed from the preview.
    virtual void ButtonApercuOuImprimerClick(QObject* sender);
    // The e-mail window on the window's e-mail options: 4 (mail) when confirmed, else 0.
    uint8_t PreparerEnvoiEmail();
    // The print can be mailed: print mode, a variant that mails, teachers, classes or students.
    bool AvecEmail() const;
    TOptionsEmail* OptionsEmail() const { return FOptionsEmail.get(); }
    // The copies edit shows the report's copies.
    void FixerNombreCopies(int32_t copies);
    // The printed resources' timetables noted published now for the kinds (1 printed, 2 web pages, 4 web pages
    // of the weeks).
    virtual void EnregistrerPublication(uint8_t sortes);
    // The grid's hour range kept before a widening to whole sequences, and given back.
    void MemoriserHoraires();
    void RestaurerHoraires();

protected:
    // For a variant of the window: its own report, built on its own grid source.
    TFicheImpressionEmploi(const TParametresImpressionEmploi& parametres, std::unique_ptr<TRapportEmploi> rapport,
                           QWidget* owner);

    void done(int resultat) override;

    void showEvent(QShowEvent* e) override;

    // ---- what a variant changes ----
    // The report's presets, before the saved options are read (so that they win).
    virtual void InitialiserRapport() {}
    // No saved options for the definition.
    virtual void OptionsPremiereUtilisation();
    // The controls the variant leaves out or captions otherwise; run at showing and after each layout change.
    virtual void AdapterALaVariante() {}
    // The hour lists from the grid's range and the hours' display.
    virtual void RemplirHoraires();
    // The resources of the chosen scope into the table the grid source prints.
    virtual void RemplirRessources(TTableRessourcesImp& ressources);
    void ChoisirCouleur(TypeCouleurCoursImp couleur);
    void AfficherCouleurs();
    const TParametresImpressionEmploi& Parametres() const { return FParametres; }
    // The variant's timetables are mailed from this window (the variants with their own recipients say no).
    bool CourrielPropose = true;
    // The colourings offered are none and one background colour only.
    bool CouleursUniesSeules = false;
    // The slots per sequence come from the base's grid parameters as they stand now, and leaving the sequences
    // gives back the range the user had before their widening.
    bool SequencesDesParametres = false;
    // The slots per sequence of the hour lists (0: none), the grid's own copy kept in step with them.
    uint32_t PlacesParSequence();

    // What the variants share with this window.
    void AfficherTitreFenetre();
    void AfficherNombres();
    void AfficherImprimante();
    void InitialiserDomaine();
    void AdapterAuGenre();
    virtual void RemplirArbres();
    void AfficherSemaines();
    void CreerOngletPage(QWidget* page);
    void CreerOngletContenu(QWidget* page);
    void CreerOngletDisposition(QWidget* page);
    void CreerOngletPresentation(QWidget* page);
    void LireOptions();
    // The title boxes, the course filter and the trees' places by genre.
    void AdapterOptionsAuGenre();
    // The first and last day's lists.
    virtual void RemplirJours();
    // The scope the window opens on, with its counts shown.
    virtual void ChoisirPorteeInitiale();
    void AfficherMarges();
    void AfficherRenvois();
    void ChoisirHeure(bool debut, int index);
    void ChoisirJour(bool debut, int index);
    void AppliquerFiltreCours();
    void ChoisirRenvois(TypeGestionRenvoisImp mode);
    // The options tree the window reads and writes: the definition's, else the form's own.
    TProprietes& ArbreOptions();
    // One output of a target (1 preview, 2 web pages, 3 print); whether the window is to close.
    bool Sortie(uint8_t cible, uint8_t sorteApercu);
    // The options applied, the output made, the options kept whatever happens; the window closes when the
    // output says so.
    void ProduireEtFermer(uint8_t cible, uint8_t sorteApercu);

    TParametresImpressionEmploi FParametres;
    uint8_t FGenreRessource = 0;
    uint8_t FChoixDonnees = PorteeSelection;
    ComptesImpression FNombres;
    std::unique_ptr<TRapportEmploi> FRapport;
    bool FPremierAffichage = true;
    bool FFerme = false;
    TChoixImpressionEmploi FChoix;
    TEtatFicheEmploi FEtat;
    // The range the user had and the one the widening made of it: given back only while the range is still the
    // widened one, so that hours chosen since are kept.
    std::optional<std::pair<uint32_t, uint32_t>> FHorairesRetenus, FHorairesElargis;

private:
    void CreerOngletEmail();
    std::unique_ptr<TOptionsEmail> FOptionsEmail;
};

// The weeks last chosen in a timetable print window of this base, which the next one starts from; none (a new
// base) lets it start from the main window's weeks.
std::optional<TypeDomaineHebdomadaire>& SemainesImpressionsEmplois();

// The unavailability print window, made by its own unit (which builds on this one).
std::unique_ptr<TQxSkinFormImpression> CreerFicheImpressionIndisponibilite(const TParametresImpressionEmploi& parametres);

// Enters the timetable print window and its unavailability variant among the print forms.
void InscrireImpressionsEmplois();
// The study-hall variant's entry, made by its own unit (FicImpressionEmploiPermanence).
void InscrireFicheImpressionEmploiPermanence();
// The council variant's entry, made by its own unit (FicImpressionEmploiConseils).
void InscrireFicheImpressionEmploiConseils();
