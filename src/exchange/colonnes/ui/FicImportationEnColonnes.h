#pragma once

#include "exchange/colonnes/ui/FicheEnColonnes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class IVisualisationImport;
class TCorrespondanceImport;
class TImportationEnColonnes;
class TSourceImportTxt;
class TStream;

// A kind of data the window imports: its class name (the settings keep its mapping under it), its caption's key,
// how to make it and the display genre it follows (0: none).
struct TGenreImportColonnes {
    const char* Classe;
    const char* CleTitre;
    std::unique_ptr<TImportationEnColonnes> (*Creer)();
    uint8_t Genre;
    bool Eleves;
};
const std::vector<TGenreImportColonnes>& GenresImportEnColonnes();

// The column import: a text (a file or the clipboard) whose lines are records and whose columns the user
// maps to the fields of the kind of data chosen, with a live preview; each import keeps its mapping.
class TFicheImportationEnColonnes : public TFicheEnColonnes {
    Q_OBJECT

public:
    explicit TFicheImportationEnColonnes(QWidget* owner = nullptr);
    ~TFicheImportationEnColonnes() override;

    TQxbsSkinComboBox* CBChoixDonnees = nullptr;
    QLabel* LabelNomFichier = nullptr;
    TQxSkinCheckBox* CBChampPremiereLigne = nullptr;
    TQxbsSkinComboBox* ComboLignesIgnorees = nullptr;
    TQxSkinCheckBox* CBToutVisualiser = nullptr;
    QWidget* PanelFondVisualisation = nullptr;

    // The settings tree (not owned): the options and one saved mapping per kind; none: defaults, nothing kept.
    void ChargerOptions(TProprietes* arbre);
    // The text to import (owned from here on), and the name its refusals give.
    void FixerTexte(std::unique_ptr<TStream> texte, const std::string& nom);
    // Asks for a file; false when cancelled or when it cannot be opened (the text then stays).
    bool ChoisirFichier();
    void InitSource(bool reconstruire);

    void CBChoixDonneesChange();
    void BtnParcourirClick();
    void ChoixSeparateurClick(char separateur);
    void ComboLignesIgnoreesChange();
    void CBChampPremiereLigneClick();
    void EditSepRessourceChange();
    void BtnReInitialiserClick();
    void BtnImporterClick();
    void BtnFermerClick();

    TImportationEnColonnes* Import() const { return FImport.get(); }
    TCorrespondanceImport* CorrespondanceFichier() const { return FCorrespondanceFichier.get(); }
    TCorrespondanceImport* CorrespondanceTravail() const { return FCorrespondance.get(); }
    TSourceImportTxt* Source() const { return FSource.get(); }
    IVisualisationImport* Visualisation() const { return FVisualisation; }
    int32_t LignesIgnorees() const { return FLignesIgnorees; }
    const std::vector<const TGenreImportColonnes*>& Genres() const { return FGenres; }

protected:
    void done(int resultat) override;

private:
    void Preparation() override;
    TProprietes* CorrespondanceSauvee(const std::string& classe, bool creer);
    void AfficherOptions();
    const TGenreImportColonnes* GenreChoisi() const;

    std::vector<const TGenreImportColonnes*> FGenres;
    int32_t FLignesIgnorees = 1;
    std::unique_ptr<TImportationEnColonnes> FImport;
    std::unique_ptr<TStream> FTexte;
    std::string FNomTexte;
    std::unique_ptr<TSourceImportTxt> FSource;
    std::unique_ptr<TCorrespondanceImport> FCorrespondanceFichier;
    std::unique_ptr<TCorrespondanceImport> FCorrespondance;
    IVisualisationImport* FVisualisation = nullptr;
    int32_t FClasseVisualisation = -1;
};

// The File menu's two commands: from a file or from the clipboard; nothing opens on an empty clipboard or a
// cancelled file dialog.
void ImporterEnColonnes(TProprietes* arbre, bool pressePapier);
// Fills the shell's hook of the two commands.
void InscrireImportationEnColonnes(std::function<void(bool pressePapier)>& importer);
