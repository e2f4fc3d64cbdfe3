#pragma once

// The multi-calculation window: the nine criteria's ranges edited in a list (criteria 4 and 8 have no
// row), the number of timetables they give, the result file's name and folder, and the series run with
// its gauge and remaining time (placement/results/MultiCalcul).

#include "controls/forms/QxFormArrondie.h"

#include <QtCore/QPointer>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class TQxSkinCheckBox;
class TQxSkinListe;
class TQxSkinPanel;
class TQxbsSkinButton;
class TQxbsSkinGaugeLabels;

class TFicheMultiCalcul : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheMultiCalcul(QWidget* owner = nullptr);
    ~TFicheMultiCalcul() override;

    TQxSkinListe* GrilleCriteres() const { return FGrille; }
    QLabel* LabValTotal() const { return FLabValTotal; }
    QLabel* TempsEstime() const { return FTempsEstime; }
    TQxbsSkinGaugeLabels* Jauge() const { return FJauge; }
    TQxbsSkinButton* BoutonLancerCalcul() const { return FLancer; }
    TQxbsSkinButton* BoutonAnnuler() const { return FAnnuler; }
    TQxbsSkinButton* BtnDefault() const { return FDefaut; }
    TQxSkinPanel* PanelInfo() const { return FPanelInfo; }
    TQxSkinCheckBox* BoutonSuperposition() const { return FSuperposition; }
    TQxSkinCheckBox* LaisserDemiHeureStupide() const { return FDemiHeure; }
    QLineEdit* GBFichierResultat() const { return FNomFichier; }
    QLabel* CheminRepertoire() const { return FChemin; }
    QLabel* EtatDemiPension() const { return FEtatDemiPension; }
    QLabel* EtatRepartition() const { return FEtatRepartition; }
    bool EnCours() const { return FEnCours; }
    // The criteria view (list shown) rather than the information view.
    bool VueCriteres() const { return FVueCriteres; }
    // The result file the launch writes (folder and name with ".RES").
    const std::filesystem::path& FichierResultats() const { return FFichierRes; }

    // Row 1 to 7 of the list shows criterion 1, 2, 3, 5, 6, 7 or 9.
    static int32_t CritereDeLigne(int32_t ligne);
    // The text of a cell: column "Nom", "Debut", "Fin", "Pas", "Total" or "EnCours", row 1 to 7.
    std::string TexteCellule(const std::string& colonne, int32_t ligne) const;
    // An in-place entry of the list validated: column 0 start, 1 end, 2 step.
    void SaisirCellule(int32_t ligne, int32_t colonne, const std::string& texte);

    void ActualiserTotalCalculs();
    void BoutonLancerCalculClick();
    void BoutonAnnulerClick();
    void BtnDefaultClick();
    void RevenirautexteClick();
    void BoutonSuperpositionClick();
    void LaisserDemiHeureStupideClick();
    void GBFichierResultatChange();
    // The folder and name chosen in the dialog (empty: cancelled).
    void ChoisirFichier(const std::filesystem::path& fichier);

    // What the series shows.
    void AfficherAvancement(uint32_t calcul);
    void AfficherTempsRestant(const std::string& texte);
    // Escape and the title bar's cross: refused while a series runs.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Construire();
    void FixerVue(bool criteres);
    void EntrerEnCours(bool enCours);
    void DessinerTitre(int32_t colonne, QRect& rect);
    void DessinerCellule(int32_t colonne, int32_t ligne, QRect& rect);

    TQxSkinListe* FGrille = nullptr;
    QLabel* FLabTotal = nullptr;
    QLabel* FLabValTotal = nullptr;
    TQxSkinPanel* FPanelInfo = nullptr;
    TQxbsSkinButton* FDefaut = nullptr;
    QLabel* FTempsEstime = nullptr;
    TQxbsSkinGaugeLabels* FJauge = nullptr;
    TQxSkinCheckBox* FSuperposition = nullptr;
    TQxSkinCheckBox* FDemiHeure = nullptr;
    QLabel* FEtatDemiPension = nullptr;
    QLabel* FEtatRepartition = nullptr;
    QLineEdit* FNomFichier = nullptr;
    QLabel* FChemin = nullptr;
    TQxbsSkinButton* FChoixRepertoire = nullptr;
    TQxbsSkinButton* FAnnuler = nullptr;
    TQxbsSkinButton* FLancer = nullptr;
    std::filesystem::path FFichierRes;
    bool FEnCours = false;
    bool FVueCriteres = false;
    bool FPauseSauvegarde = false;
    // The program's other windows, disabled while this one shows.
    std::vector<QPointer<QWidget>> FFenetresDesactivees;
};

// The resident window, null when none.
TFicheMultiCalcul* FicheMultiCalcul();
// The main menu's command: the resident window made again (unless a series runs in it) and shown
// without waiting.
void AfficherFicheMultiCalcul();
// The base closes: the window, shown or waiting for its release, is freed (not during a series).
void LibererFicheMultiCalcul();
// The window's hooks: the main menu's command, the series' progress and the stop's clearing of the
// remaining time.
void InscrireFicheMultiCalcul();
