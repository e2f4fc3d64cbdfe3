#pragma once

#include "controls/QxFormArrondie.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class TExportationEnColonnes;
class TProprietes;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxbsSkinEdit;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinListe;
class TQxSkinRadioButton;
class TQxSkinTransfert;
class TSourceExport;
class TStream;
struct TMembreFamilleExports;

// "Exportation des données extraites": one kind of data of the open base written to a file, the columns
// chosen and ordered by the user, as DBase, as text with a separator or as text with fixed widths.
class TFicheExportationEnColonnes : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    enum class TClasseCible { Texte, ColonnesFixes, DBase };

    explicit TFicheExportationEnColonnes(QWidget* owner = nullptr);
    ~TFicheExportationEnColonnes() override;

    TQxSkinGroupBox* GroupBoxChoixItems = nullptr;
    TQxbsSkinComboBox* ChoixItems = nullptr;
    TQxSkinGroupBox* GroupBoxChoixPeriode = nullptr;
    TQxbsSkinComboBox* ComboChoixPeriode = nullptr;
    TQxSkinGroupBox* GroupBoxChamps = nullptr;
    TQxSkinTransfert* Champs = nullptr;
    TQxSkinGroupBox* GroupBoxType = nullptr;
    TQxSkinRadioButton* RadioExpDbase = nullptr;
    TQxSkinRadioButton* RadioExpTXT = nullptr;
    TQxSkinRadioButton* RadioExpTXTFixe = nullptr;
    TQxSkinRadioButton* SelTab = nullptr;
    TQxSkinRadioButton* SelPointVirgule = nullptr;
    TQxSkinRadioButton* SelVirgule = nullptr;
    TQxSkinRadioButton* SelEspace = nullptr;
    TQxSkinRadioButton* SelAutre = nullptr;
    TQxbsSkinEdit* EditAutre = nullptr;
    TQxSkinGroupBox* GroupBoxOption = nullptr;
    TQxSkinCheckBox* ChampsPremiereLigne = nullptr;
    TQxSkinCheckBox* CheckBoxNomsComplets = nullptr;
    QLabel* LabelSepRessource = nullptr;
    TQxbsSkinEdit* EditSepRessource = nullptr;
    TQxSkinGroupBox* GroupBoxFichier = nullptr;
    QLabel* LNomDuFichier = nullptr;
    TQxbsSkinEdit* EditNomFichier = nullptr;
    TQxbsSkinButton* BtnParcourir = nullptr;
    TQxSkinGroupBox* GroupBoxVisualisation = nullptr;
    TQxSkinListe* AffListe = nullptr;
    TQxbsSkinButton* GoExport = nullptr;
    TQxbsSkinButton* BoutonVoir = nullptr;
    TQxbsSkinButton* BtnFermer = nullptr;

    // The export settings tree of the user's preferences (not owned; none: the defaults, nothing saved).
    void ChargerOptions(TProprietes* arbre);
    // What showing the window does, once: the options into the controls, the kind of the current display.
    void Preparer();

    void ChoixItemsChange();
    void ComboChoixPeriodeExportChange();
    void ChoixExportClick(TQxSkinRadioButton* radio);
    void ChoixSeparateurClick(TQxSkinRadioButton* radio);
    void EditAutreChange();
    void EditSepRessourceChange();
    void BtnTousClick();
    void MettreAJourBoutons();
    void ProposerNomFichier();
    void BoutonVoirClick();
    void GoExportClick();
    void BtnParcourirClick();
    void BtnFermerClick();

    // The state the controls show.
    const std::vector<const TMembreFamilleExports*>& Exports() const { return FExports; }
    TExportationEnColonnes* Exportation() const { return FExportation.get(); }
    std::vector<std::string> NomsChoisis() const;
    const std::vector<std::string>& LignesVisualisation() const { return FLignes; }
    TClasseCible ClasseCible() const { return FCible; }
    char Separateur() const { return FSeparateur; }
    const std::string& SeparateurRessource() const { return FSeparateurRessource; }
    const std::string& CheminParDefaut() const { return FCheminParDefaut; }
    // The chosen period's record number (0 for the full year) and weeks.
    uint32_t PeriodeChoisie() const { return FPeriode; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    struct TLignePeriodeExport {
        std::string Libelle;
        TypeDomaineHebdomadaire Semaines;
        uint32_t Periode = 0;
    };

    void RemplirChoixExports();
    void MettreAJourOptions();
    void RemplirListesChamps();
    void RemplirPeriodes();
    void AfficherVisualisation(bool reinitialiser);
    bool VerifierPeriode();
    bool UtilisePeriode() const;
    void TransmettreOptions();
    std::unique_ptr<TSourceExport> CreerCible(TStream& flux, bool pourVisualisation);
    // The chosen columns exported into the stream, the choice saved when written to a file; a failure is told
    // to the user and gives false.
    bool ExporterDans(TStream& flux, bool pourVisualisation);
    void SelectionnerExport(const std::string& nomSection);
    TProprietes* ChoixSauve(const std::string& nomSection, bool creer);

    std::vector<const TMembreFamilleExports*> FExports;
    std::unique_ptr<TExportationEnColonnes> FExportation;
    std::vector<std::string> FLignes;
    TClasseCible FCible = TClasseCible::Texte;
    bool FAvecEntete = false;
    bool FNomsComplets = false;
    std::string FCheminParDefaut;
    char FSeparateur = '\t';
    std::string FSeparateurRessource = "+";
    TProprietes* FArbre = nullptr;
    std::vector<TLignePeriodeExport> FPeriodes[2];
    uint32_t FPeriode = 0;
    TypeDomaineHebdomadaire FSemaines;
    // The declared column the cell routines draw.
    int32_t FColonneCourante = -1;
    bool FPrepare = false;
    bool FDansChoix = false;
};

// The last kind accepted in the window while the program runs (its section name; empty: none).
std::string& DerniereClasseExportChoisie();

// The owner of the preferences' block of the window's settings tree (part of the registration below).
void InscrirePreferencesExportColonnes();
// The same for a settings tree of the user's preferences (the column import's too); a damaged block gives an
// empty tree.
enum class ItemPreferences : uint8_t;
void InscrirePreferencesArbreColonnes(ItemPreferences item, std::unique_ptr<TProprietes>& (*place)());
// The controls of both windows: a box titled by its caption's key, a check box, a one-line edit (named, for the
// settings and the tests), a button of the usual size.
QString TitreBoiteColonnes(const char* cle);
TQxSkinGroupBox* BoiteColonnes(QWidget* parent, const char* cleTitre, int32_t x, int32_t y, int32_t largeur,
                               int32_t hauteur);
TQxSkinCheckBox* CaseColonnes(QWidget* parent, const char* cle, int32_t x, int32_t y, int32_t largeur);
TQxbsSkinEdit* SaisieColonnes(QWidget* parent, const char* nom, int32_t x, int32_t y, int32_t largeur);
TQxbsSkinButton* BoutonColonnes(QWidget* parent, const char* cle, int32_t x, int32_t y);
// A titled box (the caption's key) holding one drop-down list over its width, as both windows open with.
TQxbsSkinComboBox* ListeEnBoiteColonnes(QWidget* zone, TQxSkinGroupBox*& boite, const char* cleTitre, const char* nom,
                                        int32_t x, int32_t y, int32_t largeur);
// The settings tree kept there, made empty at its first use.
TProprietes& ArbreColonnes(std::unique_ptr<TProprietes>& place);
// The sub-tree of a name in a window's settings tree (one per kind of data); made empty when `creer`, else none.
TProprietes* SousArbreColonnes(TProprietes& arbre, const std::string& nom, bool creer);
// The default folder of both windows: whether it exists, and the folder of a chosen file (empty for none).
bool DossierColonnesExiste(const std::string& dossier);
std::string DossierDuFichierColonnes(const std::string& fichier);
// The options both windows keep in the same words: the default folder (forgotten when it is gone), the separator
// (an empty one reads as `vide`) and the separator of resources (two characters at most).
void LireCheminEtSeparateursColonnes(const TProprietes& options, char vide, std::string& chemin, char& separateur,
                                     std::string& separateurRessource);
void EcrireCheminEtSeparateursColonnes(TProprietes& options, const std::string& chemin, char separateur,
                                       const std::string& separateurRessource);
// Fills the File menu's column export command (the shell's hook).
void InscrireExportationEnColonnes(std::function<void()>& exporter);
