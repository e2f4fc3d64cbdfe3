#pragma once

#include "controls/forms/QxFormArrondie.h"
#include "exchange/gep/import/gepdedbf.h"

#include <QtGui/QImage>

#include <cstdint>
#include <functional>
#include <string>

class QFileSystemModel;
class QLabel;
class QTableWidget;
class QTreeView;
class TQxbsSkinButton;

// Set by the GEP menu commands before they open the wizard (four columns, optional files shown); cleared by
// the command of the second software's files.
extern bool OuvertParMenuGEP;
// The cancel button of the wizard, or of the grid window of a base being built from GEP, was pressed.
extern bool AnnulationGEP;

// "Importation de données depuis GEP": the folder chosen in a tree, the data elements of the chosen action
// with their files, the elements switched on or off, then the action run on the folder.
class TFicheBasesGEP1 : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheBasesGEP1(QWidget* owner = nullptr);
    ~TFicheBasesGEP1() override;

    // The action of the button (ModeImportGEP and file-set kind already set); keys of its text and caption.
    void Preparer(const char* cleBouton, const char* cleTitre, std::function<void()> action);

    // The folder chosen in the tree (as a click on it does).
    void ChoisirDossier(const std::string& dossier);
    std::string DossierChoisi() const { return FDossier; }
    // A click on a cell of the list (row of a data element, column 1 to 4).
    void CliquerCellule(int32_t ligne, int32_t colonne);
    // The data element of a row of the list.
    size_t ElementDeLaLigne(int32_t ligne) const;

    const TDescriptionGEP& Description() const { return FDescription; }
    TLectureGEP& Lecture() { return FLecture; }

    uint8_t PrefixeFichiersPrincipaux = 1;
    uint32_t EtablissementDemande = 0;

    QTreeView* ShellTreeView1 = nullptr;
    QLabel* LabelTitreShell = nullptr;
    QLabel* LabelTitre = nullptr;
    QTableWidget* ListFichiers = nullptr;
    QLabel* LabelBaseTrouvee = nullptr;
    QLabel* LabelBasePartielle = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;
    TQxbsSkinButton* BoutonCharger = nullptr;

    // The partner names saved while the window is open (empty when not saved).
    std::string AncienLogiciel0, AncienLogiciel1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Every folder above the one given opened in the tree, the folder brought into view.
    void OuvrirJusquA(const QString& dossier);
    void MettreAJourLaFicheSelonRepertoireCourant();
    void RemplirListe();
    void MettreAJourEtatBase();
    QString TexteDependances(size_t element, bool obligatoires) const;
    void BasculerElement(size_t element);

    QFileSystemModel* FModele = nullptr;
    // Waits for the folder that holds the one to bring into view.
    QMetaObject::Connection FAttenteDossier;
    QWidget* FPanneauDateImport = nullptr;
    QWidget* FPanneauBoutons = nullptr;
    std::string FDossier;
    TLectureGEP FLecture;
    TDescriptionGEP FDescription;
    std::vector<size_t> FLignes; // data element of each row
    QImage FCocheVerte, FDeplier;
};

// What an action shares: reads the folder, translates, remembers the folder. Public for the tests.
namespace assistant_gep {
// Runs the reading of the wizard's folder under the wait window; false when it was refused or interrupted.
bool Lire(TFicheBasesGEP1& fiche);
} // namespace assistant_gep

// The main menu's entries: an action (0 build, 2 correspondences, 3 teachers, 4 and 6 new students, 5 and 7
// students' update) on files of kind 2 (GEP) or 4 (the second software), the build with its forecast, the
// second GEP base. Each shows the wizard modally; its result.
int32_t OuvrirImportGEP(int32_t action, int32_t genre, int32_t etablissement);
int32_t OuvrirConstructionBaseGEP();
int32_t OuvrirDeuxiemeBaseGEP();

// The wizard shown, for tests: it gets the window before it is shown and answers its result in place of
// the modal run. Null: the modal run.
using TExecutionAssistantGEP = std::function<int32_t(TFicheBasesGEP1& fiche)>;
TExecutionAssistantGEP& ExecutionAssistantGEP();

// The shell's members that the wizard fills (the shell is above this folder).
struct TCommandesAssistantGEP {
    std::function<void(int32_t operation, int32_t source, int32_t etablissement, bool quatreColonnes)>&
        ExecuterAssistantGEP;
    std::function<void()>& ConstruireBaseDepuisGEP;
    std::function<void()>& ImporterDeuxiemeBaseGEP;
    std::function<std::string()>& NomLogicielGestion;
    std::function<bool()>& MEFDuLogicielDeGestion;
};
// Fills the menu's GEP import commands, the partner name of the menus, the MEF setting of the menus and the
// cancel of the grid window.
void InscrireAssistantGEP(const TCommandesAssistantGEP& shell);
