#pragma once

// The coherence wizard: the manager walks through the four checks of the base, sees the simplest failure
// explained, re-checks it after changing the data, passes over it or extracts what it concerns. The round
// itself (TAnalyseurCoherence) runs without a window; this form drives it and shows where it stands.

#include "controls/forms/QxFormArrondie.h"

#include <cstdint>
#include <memory>

class QCloseEvent;
class TAnalyseurCoherence;
class TFormCoherenceVariable;
class TQxbsSkinButton;
class TQxbsSkinGauge;
class TQxbsSkinScrollBox;
class TQxhtmlLite;
class TQxLabel;
class TQxPanelArrondi;
class TQxSkinEtapes;
class TQxSkinMemo;
class TQxSkinPanel;
class TQxSkinPanelTitre;

class TFormCoherenceBase : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    // The wizard of the base in that slot (0, the main window's base).
    explicit TFormCoherenceBase(QWidget* owner = nullptr, int32_t numeroBase = 0);
    ~TFormCoherenceBase() override;

    TAnalyseurCoherence& Analyseur() { return *FAnalyseur; }
    bool EnCours() const { return FEnCours; }

    // The main button: runs the steps (or, while one runs, asks it to stop).
    void SkinButtonSuiteClick();
    // Checks the failure shown again after the user changed the data.
    void SkinButtonReverifierClick();
    // Marks what the failure concerns in the lists and closes.
    void SkinButtonExtraireClick();

    TQxSkinPanel* PanelBottomBoutons = nullptr;
    TQxbsSkinButton* SkinButtonFermer = nullptr;
    TQxbsSkinButton* SkinButtonExtraire = nullptr;
    TQxbsSkinButton* SkinButtonSuite = nullptr;
    TQxSkinPanel* PanelTopEtape = nullptr;
    TQxLabel* LabelGauge = nullptr;
    TQxbsSkinGauge* SkinGauge = nullptr;
    TQxSkinEtapes* SkinEtapes = nullptr;
    TQxhtmlLite* HtmlLiteEtape = nullptr;
    TQxSkinPanel* PanelWizard = nullptr;
    TQxLabel* LabelProbleme = nullptr;
    TQxSkinPanelTitre* SkinPaneEnonce = nullptr;
    TQxhtmlLite* HtmlLiteDetail = nullptr;
    TQxSkinPanel* PanelVariable = nullptr;
    TQxbsSkinScrollBox* SkinScrollBoxVariable = nullptr;
    TQxPanelArrondi* PanelArrondiStatus = nullptr;
    TQxbsSkinButton* SkinButtonReverifier = nullptr;
    TQxLabel* LabelStatut = nullptr;
    TQxSkinPanelTitre* SkinPanelTitreSuggestion = nullptr;
    TQxSkinPanelTitre* SkinPanelTitreResolution = nullptr;
    TQxSkinPanelTitre* SkinPanelTitreDetail = nullptr;
    TQxSkinMemo* SkinMemoSuggestion = nullptr;
    // The values of the problem, created at the first failure shown; none before.
    TFormCoherenceVariable* Variables() const { return FVariables.get(); }

    // The unit's memory for the rest of the program run: the last size of the window, and the steps left
    // unchecked (bit 1 step 1 ... 8 step 4) when it last closed.
    static int32_t DerniereLargeur;
    static int32_t DerniereHauteur;
    static uint8_t EtapesDecochees;
    static void OublierMemoire();

protected:
    void closeEvent(QCloseEvent* e) override;
    void done(int resultat) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void AfficherEtape();
    void AlignerBoutons();
    void Disposer();
    // The failure the round holds, as the user sees it; `resolu` shows only its statement, as solved.
    void AfficherEchec(bool resolu);
    void AfficherVariables();
    void FixerStatut(const QString& texte, TColor couleur);
    void PremierLancement();
    void Pomper();
    uint8_t DecocheesDeLaListe() const;

    std::unique_ptr<TAnalyseurCoherence> FAnalyseur;
    std::unique_ptr<TFormCoherenceVariable> FVariables;
    bool FEnCours = false;
    bool FEchecAffiche = false;
    // The minimum height the form had before the wizard panel was folded away; 0 once unfolded.
    int32_t FHauteurMinimaleEnAttente = 0;
    bool FSuivreTaille = false;
    uint8_t FEtapeAffichee = 0xFF;
    uint8_t FSousEtapeAffichee = 0xFF;
};

// The main menu's "Lancer l'analyseur de contraintes": the wizard over the main base, shown modally over
// `owner` (the main menu form).
void OuvrirAnalyseur(QWidget* owner);
