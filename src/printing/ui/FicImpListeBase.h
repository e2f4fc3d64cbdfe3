#pragma once

// The common make of the list print forms: the list report, the printer panel that fills the window, the
// layout chooser on the panel's columns tab, the options frame with its period-in-title box, and the column
// manager that keeps the column choice in step. A list form says what it prints (its rows, its cell
// routines, its resource counts); the base opens, prints or previews, and keeps the options.

#include "controls/forms/QxSkinFormImpression.h"
#include "controls/lists/VokStringList.h"
#include "framework/base/Crochets.h"
#include "printing/lists/VclQrBande.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TGestionnaireColonnes;
namespace cadre {
struct Table;
}
class TOptionsEmail;
class TProprietes;
class TQxSkinPanel;
class TChoixColonnesQx;
class TQRVCLReport;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinImprimante;
class TQxSkinListeParametrable;
class TTransfertColonnesQx;

// Two print modes in one window (a list and a sheet, two layouts): a key at the root of the option set names
// the current mode, and each mode keeps the panel's options and its own in a nested set of its name.
struct TModesFicheImpListe {
    // The root key; none for a form of one mode.
    std::string CleMode;
    // An integer key (the mode's number); else a boolean, mode 1 for true.
    bool ModeEntier = false;
    int32_t ModeParDefaut = 0;
    // The nested set of each mode, by number; a mode without a name reads and writes nothing.
    std::vector<std::string> Ensembles;
};

// The e-mail dialog and the subject frame stand above the print forms: reached through these.
struct CrochetsEmailFichesImpression {
    // The e-mail dialog on the options; its answer (1: send).
    std::function<int32_t(QWidget* parent, TOptionsEmail& options)> Demander;
    // The subject and body frame, filling the parent; the tags (bits of the tag kinds) the others' texts take.
    std::function<QWidget*(QWidget* parent, uint8_t balisesAutres)> CreerCadre;
    // The frame's own options read, then the frame shows the options; written.
    std::function<void(QWidget* cadre, TOptionsEmail& options, const TProprietes& proprietes)> ChargerCadre;
    std::function<void(QWidget* cadre, TProprietes& proprietes)> EnregistrerCadre;
};
VOK_CROCHETS(CrochetsEmailFichesImpression, Demander, CreerCadre, ChargerCadre, EnregistrerCadre);
CrochetsEmailFichesImpression& CrochetsDeLEmailDesFichesImpression();

// What a list print form gives its base.
struct TParametresFicheImpListe {
    // The column-definition print kind of its columns (GenreImpressionColonnes), 0 for a form without.
    uint8_t GenreImpression = 0;
    bool Paysage = false;
    // Keys of the window caption, of the default page title and of the period box's caption.
    std::string CleTitreFenetre;
    std::string CleTitrePage;
    // The page title the form puts in at every opening, over the saved one; none when empty.
    std::string CleTitrePageOuverture;
    std::string ClePeriodeDansLeTitre = "FicImpRessourceProfesseurListePeriodeDansLeTitre";
    std::string CleCadreOptions = "FicImpRessourceCoursListeOption";
    // The options frame, shown only when the base holds more than one period.
    bool AvecOptions = true;
    // The resource choices the panel offers.
    bool AvecRessources = true;
    // The "all" choice stays disabled and unchecked, the extraction standing for it.
    bool SansChoixTout = false;
    // The sort cursors of the layout chooser.
    int32_t NombreTris = 1;
    // The form lays out its own lines on the page's capacity, measured (and refused when it holds fewer
    // than LignesMinimum lines) before them.
    bool LignesDisposees = false;
    uint32_t LignesMinimum = 1;
    double CoeffHauteurLigne = 1.2;
    // The window's own size in pixels; 0 keeps the list form's size, grown by the form's frame. A fixed
    // size grows by the line the period box takes when it shows beside the one-block-per-page box.
    int32_t Largeur = 0, Hauteur = 0;
    // A box "one block per page" in the options frame (shown then whatever the periods): the key of its
    // caption and the name of its saved option; none when empty.
    std::string CleUnBlocParPage;
    std::string OptionUnBlocParPage;
    // The period box, for a print whose content depends on the period.
    bool AvecPeriode = true;
    // The layout chooser and the panel's column transfer served by the form's own column manager (ReglerColonnes),
    // for columns kept outside the column-definition table (GenreImpression 0).
    bool ChoixColonnes = false;
    // The columns of its kind the form offers; all of them when empty.
    std::function<bool(const std::string& nom)> ColonneProposee;
    TModesFicheImpListe Modes;
};

class TFicheImpListe : public TQxSkinFormImpression {
    Q_OBJECT

public:
    explicit TFicheImpListe(const TParametresFicheImpListe& parametres, QWidget* owner = nullptr);
    ~TFicheImpListe() override;

    TQRVCLReport& Rapport() { return *FRapport; }
    TQxSkinImprimante* Imprimante() const { return FImprimante; }
    TQxSkinListeParametrable* ListeParametrable() const { return FListeParametrable; }
    TGestionnaireColonnes* Gestionnaire() const { return FGestionnaire.get(); }
    TQxSkinGroupBox* GroupBoxOptions() const { return FGroupBoxOptions; }
    TQxSkinCheckBox* CheckBoxPeriodeDansLeTitre() const { return FCheckBoxPeriode; }
    const TParametresFicheImpListe& Parametres() const { return FParametres; }
    bool PeriodeDansLeTitre() const { return FPeriodeDansLeTitre; }
    TQxSkinCheckBox* CheckBoxUnBlocParPage() const { return FCheckBoxUnBloc; }
    bool UnBlocParPage() const { return FUnBlocParPage; }
    bool NoirEtBlanc() const { return FNoirEtBlanc; }
    // The set the options are read from and written to: the print definition's, else the form's own.
    TProprietes& ProprietesOptions();
    // The current print mode, 0 for a form of one mode.
    int32_t Mode() const { return FMode; }
    // Saves the mode left in its set, then loads the other's options and gives the counts again (once shown).
    void ChangerMode(int32_t mode);
    // The options of a form that mails its pages, and its subject frame; none for the others.
    TOptionsEmail* OptionsEmail() const { return FOptionsEmail; }
    QWidget* CadreEmail() const { return FCadreEmail; }

    // ---- the form's steps (the events call them) ----
    // Once, when first shown: options, layout, texts, counts, column manager.
    void FormShow();
    // 1 previews, 2 prints then closes, 3 closes, 4 mails (a form with e-mail options); true when the form closes.
    virtual bool CliquerBouton(uint32_t bouton);
    // The mail button: the e-mail dialog, then, when it answers 1, the mailing; the window closes after it
    // when the form says so.
    void CliquerMail();
    // Printed from the preview: the form closes when it is active again.
    void FormActivate();
    // The options written back into the property set (a form adds its own after the base's).
    virtual void EnregistrerOptions();
    // The page title of a print: with the current period's name when the flag is set and the base has
    // periods.
    std::string TitrePageAvecPeriode(const std::string& titre) const;
    bool AvecPeriodes() const;

    // ---- cell drawing of the list prints ----
    // The title cell: silver, bold black centred; the long title of the column's definition when it fits,
    // else the short one, cut with ".".
    void DessinerTitre(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, const std::string& nomColonne) const;
    // A data cell: white, plain black, cut with ".", with the column's alignment (FormatTexteBande).
    static void DessinerDonnee(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, const std::string& texte,
                               uint16_t alignement, TColor couleurTexte = clBlack);
    // The standard column routine: the title cell on the title line, the text of the current row on a read
    // line, nothing else.
    TDessinColonne ColonneTexte(std::string nomColonne, std::function<std::string()> texte, uint16_t alignement,
                                std::function<TColor()> couleur = {}) const;

protected:
    // The counts of the three resource choices: selection, extraction, all.
    virtual void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout);
    // The text of key `cle` in place of the print while the table holds no more than its `reserves` built-in
    // records (the placeholder, the teacher not designated).
    void SansDonneeSiTableVide(const cadre::Table& table, uint32_t reserves, const char* cle);
    // The records of the table but its `reserves` built-in ones: what a print of all takes.
    static int32_t NombreHorsReserves(const cadre::Table& table, uint32_t reserves);
    // Before the column manager starts: the form's column rules; a form of its own columns starts its manager.
    virtual void ReglerColonnes() {}
    // Once the options are loaded when first shown (and at each change of mode, from the mode's set): the
    // form's own options and controls.
    virtual void ChargerOptionsFiche(TProprietes&) {}
    // The form's own options written into the current mode's set, after the panel's (forms of two modes).
    virtual void EnregistrerOptionsFiche(TProprietes&) {}
    // A print starts: the report's fixed lines and the form's flags, before the page is measured.
    virtual void PreparerImpression() {}
    // A form that lays out its lines, once the page is measured: false, the user told, when the page has no
    // room for the form's minimum (fewer lines than LignesMinimum by default).
    virtual bool EspaceSuffisant();
    // The rows of a print built for the panel's choice; their count. LibererLignes always follows.
    virtual uint32_t PreparerLignes() = 0;
    // Once the rows are built: the form found no room for them and told the user so; nothing is printed.
    virtual bool LignesRefusees() const { return false; }
    virtual void LibererLignes() {}
    // Row n (from 1) made current for the cell routines.
    virtual void LireLigne(uint32_t numero) = 0;
    // The cell routine of a column, none when the form has nothing for it.
    virtual TDessinColonne RoutineColonne(const std::string& nomColonne) = 0;
    // The columns of a band; the standard declares the chooser's printed columns in its order and widths.
    virtual void DefinirColonnes(TQRVCLBande& bande);
    // The workgroup whose column definitions give the titles.
    virtual uint8_t GroupeTravailTitres() const;
    // The routine that titles the chooser's columns; the standard one by default.
    virtual TRoutineDessinColonne RoutineTitreChoix();
    // The form's own frame at the top of the panel, in place of the options frame; none by default.
    virtual QWidget* CadreContenu() const { return nullptr; }
    // Lays the window out again, after the form's frame changed.
    void Redisposer() { Disposer(); }

    // The form mails its pages (options not owned, living as long as the form): the panel's mail button shows
    // (the panel keeps it hidden without the consultation right), the tab (2 "Options", 3 "Autres Options")
    // becomes the e-mail tab holding the subject frame, and the options and the frame's load after the form's
    // own and are saved with them, in the current mode's set.
    void ActiverEmail(TOptionsEmail& options, int32_t onglet, uint8_t balisesAutres);
    // Mode 4: the paper part of the options' mode, then the mailing; true when the window closes.
    virtual bool EnvoyerPagesParEmail() { return false; }

    // The panel's black-and-white choice taken for an output.
    void PrendreNoirEtBlanc();
    // The report set for an output: the base's name in the header, one fixed line, the row height, the
    // black-and-white choice, then the form's own settings (PreparerImpression).
    void PreparerRapport();
    void showEvent(QShowEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    void changeEvent(QEvent* evenement) override;


private:
    void Disposer();
    // The set of the current mode (created empty when absent), the root set for a form of one mode; none for
    // a mode without a set.
    TProprietes* EnsembleOptions();
    // A set's options read into the panel and the flags, then (the window laid out) into the controls, the
    // counts and the form's own options.
    void ChargerEnsemble(TProprietes* proprietes);
    void MontrerEnsemble(TProprietes* proprietes);
    void EnregistrerEnsemble(TProprietes& proprietes);

    TParametresFicheImpListe FParametres;
    std::unique_ptr<TQRVCLReport> FRapport;
    TQxSkinImprimante* FImprimante = nullptr;
    TQxSkinListeParametrable* FListeParametrable = nullptr;
    TQxSkinGroupBox* FGroupBoxOptions = nullptr;
    TQxSkinCheckBox* FCheckBoxPeriode = nullptr;
    TQxSkinCheckBox* FCheckBoxUnBloc = nullptr;
    std::unique_ptr<TTransfertColonnesQx> FTransfert;
    std::unique_ptr<TChoixColonnesQx> FChoix;
    std::unique_ptr<TGestionnaireColonnes> FGestionnaire;
    bool FPeriodeDansLeTitre = true;
    bool FUnBlocParPage = false;
    bool FNoirEtBlanc = false;
    TOptionsEmail* FOptionsEmail = nullptr;
    TQxSkinPanel* FPanelFondEmail = nullptr;
    QWidget* FCadreEmail = nullptr;
    bool FMontree = false;
    bool FEnregistree = false;
    int32_t FMode = 0;
};
