#pragma once

#include "exchange/colonnes/ui/FicheEnColonnes.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TExportationEnColonnes;
class TQxSkinListe;
class TQxSkinTransfert;
class TSourceExport;
class TStream;
struct TMembreFamilleExports;

// "Exportation des données extraites": one kind of data of the open base written to a file, the columns
// chosen and ordered by the user, as DBase, as text with a separator or as text with fixed widths.
class TFicheExportationEnColonnes : public TFicheEnColonnes {
    Q_OBJECT

public:
    enum class TClasseCible { Texte, ColonnesFixes, DBase };

    explicit TFicheExportationEnColonnes(QWidget* owner = nullptr);
    ~TFicheExportationEnColonnes() override;

    TQxbsSkinComboBox* ChoixItems = nullptr;
    TQxSkinGroupBox* GroupBoxChoixPeriode = nullptr;
    TQxbsSkinComboBox* ComboChoixPeriode = nullptr;
    TQxSkinGroupBox* GroupBoxChamps = nullptr;
    TQxSkinTransfert* Champs = nullptr;
    TQxSkinRadioButton* RadioExpDbase = nullptr;
    TQxSkinRadioButton* RadioExpTXT = nullptr;
    TQxSkinRadioButton* RadioExpTXTFixe = nullptr;
    TQxSkinRadioButton* SelVirgule = nullptr;
    TQxSkinRadioButton* SelAutre = nullptr;
    TQxbsSkinEdit* EditAutre = nullptr;
    TQxSkinCheckBox* ChampsPremiereLigne = nullptr;
    TQxSkinCheckBox* CheckBoxNomsComplets = nullptr;
    TQxbsSkinEdit* EditNomFichier = nullptr;
    TQxSkinListe* AffListe = nullptr;
    TQxbsSkinButton* GoExport = nullptr;
    TQxbsSkinButton* BoutonVoir = nullptr;

    // The export settings tree of the user's preferences (not owned; none: the defaults, nothing saved).
    void ChargerOptions(TProprietes* arbre);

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
    // The chosen period's record number (0 for the full year) and weeks.
    uint32_t PeriodeChoisie() const { return FPeriode; }

private:
    // The options into the controls, the kind of the current display.
    void Preparation() override;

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
    bool FNomsComplets = false;
    std::vector<TLignePeriodeExport> FPeriodes[2];
    uint32_t FPeriode = 0;
    TypeDomaineHebdomadaire FSemaines;
    // The declared column the cell routines draw.
    int32_t FColonneCourante = -1;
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
// Fills the File menu's column export command (the shell's hook).
void InscrireExportationEnColonnes(std::function<void()>& exporter);
