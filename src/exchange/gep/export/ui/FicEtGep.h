#pragma once

#include "controls/forms/QxFormArrondie.h"
#include "exchange/gep/export/DBFDeEVS.h"

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;
class TQxbsSkinButton;

// What the wizard does outside its window. The start-up fills it with the real operations; a test replaces
// one to count its calls or to stand for a volume it cannot mount.
struct TOperationsExportGEP {
    std::function<void()> EtablirCorrespondances;
    // The undo of the correspondence pass's course preparation, once per close.
    std::function<void()> TerminerPreparationCours;
    std::function<TResultatEVS(const std::string& dossier)> Ecrire;
    // Whether the removable volume holding the folder has a medium whose free space can be read.
    std::function<bool(const std::string& dossier)> SupportPresent;
    // The mounted network volumes and the removable ones (their roots).
    std::function<std::vector<std::string>()> VolumesReseau;
    std::function<std::vector<std::string>()> VolumesAmovibles;
    // A display of the main window and the course list refreshed (the shell's).
    std::function<void(const std::string& groupe, const std::string& onglet, const std::string& affichage)>
        AfficherAffichage;
    std::function<void()> ActualiserListeCours;
};
TOperationsExportGEP& OperationsExportGEP();

// The folder suffix of the school year: "AS" and the last two digits of the year of its first day.
std::string SuffixeAnneeScolaireGEP(double premierJour);
// The folder the wizard opens on: the remembered one when it exists; else, under the root, the
// establishment's folder (the first entry of exactly 8 characters whose 8th is not a digit) with the
// year's suffix when that exists; else the root; else the home folder. Always ends with "/".
std::string DossierInitialGEP(const std::string& memorise, const std::string& racine, const std::string& suffixe);

// A wizard's buttons on one row at y, from `droite` leftwards in their order, each as wide as its caption asks
// (100 at least); the hidden ones take no place. The STS-Web wizard lays its buttons out the same way.
void DisposerBoutonsAssistant(std::initializer_list<TQxbsSkinButton*> boutons, int32_t droite, int32_t y,
                              int32_t hauteur);

// The wizard that leads through the checks GEP needs, then writes the Y_*.DBF files into the folder chosen.
class TEtapeGep : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TEtapeGep(QWidget* owner = nullptr);
    ~TEtapeGep() override;

    void FixerTextesIntroduction(uint8_t genre);
    void AffichePanel(int32_t position);
    void BtnSuivantClick();
    void BtnRetourClick();
    // "Fermer" (or "Terminer"): the wizard closes.
    void BtnFermerClick();
    void Button5Click();

    int32_t Position() const { return FPosition; }
    uint8_t Action() const { return FAction; }
    int32_t NiveauEtape() const { return FNiveau; }
    // The panel shown ("0A" ... "9A").
    std::string PanelCourant() const { return FPanelCourant; }
    std::string DossierChoisi() const;
    bool Ferme() const { return FFerme; }
    uint32_t CouleurJauge(size_t i) const { return FCouleursJauges[i]; }
    // The (name, GEP name) pairs of the last name step, in the order they were made.
    const std::vector<std::pair<std::string, std::string>>& NomsModifies() const { return FModifies; }

    std::map<std::string, QWidget*> Panels;
    std::vector<QLabel*> Etapes;
    TQxbsSkinButton* BtnSuivant = nullptr;
    TQxbsSkinButton* BtnRetour = nullptr;
    TQxbsSkinButton* BtnFermer = nullptr;
    TQxbsSkinButton* Button5 = nullptr;
    // 0A
    QLabel *Label0A02 = nullptr, *Label0A03 = nullptr, *Label0A04 = nullptr, *Label135 = nullptr, *Label28 = nullptr;
    QLabel* Label107 = nullptr;
    QLabel* LabelSemaines = nullptr; // 1A
    QLabel* LabelCoursNonTransferables = nullptr; // 2B
    QLabel* LabelCoursSansAlternance = nullptr; // 2D
    QLabel* LabelDateFichiers = nullptr; // 3A
    // 4A and 4B: totals and counts of subjects, teachers, classes.
    std::array<QLabel*, 3> Totaux{}, TotauxB{}, Compteurs{}, CompteursB{};
    QLabel *Label99 = nullptr, *LabelMEF = nullptr; // 5A
    QLabel *Label6A1 = nullptr, *Label6A2 = nullptr, *Label6A3 = nullptr; // 6A
    QLabel* NomsModifiesLabel = nullptr; // 6B
    QLabel *Label129 = nullptr, *Label130 = nullptr; // 6C
    QTableWidget* GridModifie = nullptr;
    QRadioButton *BtnOui = nullptr, *BtnNon = nullptr;
    std::array<QRadioButton*, 4> Choix{}; // 7A
    QLabel *Label146 = nullptr, *DisqueGep1 = nullptr, *DisqueGep2 = nullptr; // 8A
    QLineEdit *Dossier8A = nullptr, *Dossier8B = nullptr, *Dossier8C = nullptr;
    QLabel* Label31 = nullptr; // 9A
    QLabel* ChemRep = nullptr;

protected:
    void done(int resultat) override;

private:
    QWidget* Panel(const std::string& nom);
    void Montrer(const std::string& panel, int32_t niveau);
    void Arreter(const char* cleSuivant);
    void DisposerBoutons();
    void ControleDuNombreDeSemaines();
    void ControleDesCoursComplexes();
    void ControleDesCoursSansAlternance();
    void ControleDeConformite();
    void ControleDesCoursNonConformesAuxMEFS();
    void ControleDesNomsDeGroupes();
    void ControleDesNomsDeSalles();
    // Keeps the names the step changed for GEP; false when none changed, else their page: their count told under
    // `cleNombre`, the button that lists them captioned `cleBouton`.
    bool MontrerNomsModifies(std::vector<std::pair<std::string, std::string>> modifies, const char* cleNombre,
                             const char* cleBouton);
    void ControleDesSalles_OuEstLApplication();
    void LibellesEtapeSalles();
    void ChoixCheminApplication();
    void Ecrire();
    void ExtraireLesCoursACorriger();
    void ExtraireLesDonneesNonConformes();
    void Terminer();

    int32_t FPosition = 0, FNiveau = 0;
    uint8_t FAction = 0;
    uint8_t FGenre = 0;
    int32_t FChoix = 1;
    bool FMulti = false, FFerme = false;
    std::string FPanelCourant;
    std::vector<std::pair<std::string, std::string>> FModifies;
    std::array<uint32_t, 6> FCouleursJauges{};
};

// Fills the shell's GEP export commands (whether the base holds GEP data of its establishment; the wizard on
// an establishment) and the shell's display and course-list refresh the wizard calls.
void InscrireAssistantExportGEP(
    std::function<bool()>& correspondancesEtablies, std::function<void(int32_t)>& executer,
    std::function<void(const std::string&, const std::string&, const std::string&)> afficherAffichage,
    std::function<void()> actualiserListeCours);
