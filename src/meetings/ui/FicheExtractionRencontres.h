#pragma once

// The meeting extraction window of "Définir une extraction" on the meetings list: criteria on the meetings of
// the current session (duration, both wishes, states, a subject and resources in five lists, minutes painted
// on the session's minute grid), then the meetings that meet them extracted, added to the extraction or
// removed from it. The criteria start empty at each opening; the meetings' flags stay in the base. Modal.

#include "controls/forms/QxFormArrondie.h"
#include "lists/ExtractionCriteres.h"

#include <QtCore/QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QPainter;
class TGrilleRencontre;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxFlatBoutonImage;
class TQxMultiListes;
class TQxSkinCheckBox;
class TQxSkinRadioButton;
class TSourceRencontres;
class TVokStringList;

class TFicheExtractionRencontres : public TQxSkinFormArrondie {
public:
    explicit TFicheExtractionRencontres(QWidget* parent = nullptr);
    ~TFicheExtractionRencontres() override;

    TExtractionRencontre& Extraction() { return *FExtraction; }
    uint8_t Etats() const { return FEtats; }
    bool FiltreEtats() const { return FFiltreEtats; }
    bool ToutesRessources() const { return FToutesRessources; }

    // The five lists' rows and the choice between one and every resource, from the resource list.
    void ActualiserListesCriteres();
    // List n (1 subjects .. 5 rooms): the chooser of its kind, the records chosen added (and the entry being
    // replaced taken out).
    void SelectionnerGenre(uint8_t genre);
    void ListeSurSelection(int32_t liste);
    void ListeSurSuppression(int32_t liste);
    // The record shown at a row of list n; 0 for the title row, where entries are created.
    uint32_t RessourceDeLigne(int32_t liste, int32_t ligne) const;
    std::string TexteLigne(int32_t liste, int32_t ligne) const;

    // Strokes on the minute grid, in grid cells (column an hour, row a minute).
    void SourisEnfoncee(int32_t colonne, int32_t ligne);
    void SourisDeplacee(int32_t colonne, int32_t ligne);
    void SourisRelachee();
    // The minute of the day of a cell is chosen.
    bool MinuteChoisie(int32_t colonne, int32_t ligne) const;
    void EffacerPlaces();
    // The places button after a click toggled it; from its label the button is toggled first.
    void BtnPlacesClick(bool depuisLibelle = false);
    // The state boxes: 0 locked, 1 placed, 2 unplaced, 3 failed, after a click changed the box.
    void EtatClick(int32_t indice);
    // Tag 0 extract, 1 add, 2 remove.
    void BtnExtraireClick(uint8_t tag);

    TGrilleRencontre* Grille() const { return FGrille; }
    TQxMultiListes* MultiListes() const { return FListes; }
    TQxFlatBoutonImage* BtnPlaces() const { return FBtnPlaces; }
    QLabel* LabelPlaces() const { return FLabelPlaces; }
    TQxSkinCheckBox* CaseEtat(int32_t indice) const { return FCasesEtats[indice < 0 || indice > 3 ? 0 : indice]; }
    TQxSkinCheckBox* CheckBoxDepuisListeRencontre() const { return FDepuisListe; }
    TQxSkinRadioButton* BtnRadioAuMoinsUneRessource() const { return FAuMoinsUne; }
    TQxSkinRadioButton* BtnRadioToutesLesRessources() const { return FToutes; }
    QWidget* PanelNbRessources() const { return FPanelNbRessources; }
    TQxbsSkinComboBox* ComboBoxDuree() const { return FDuree; }
    TQxbsSkinComboBox* ComboBoxProfesseur() const { return FVoeuProfesseur; }
    TQxbsSkinComboBox* ComboBoxResponsable() const { return FVoeuResponsable; }
    // Extraire, Ajouter, Enlever (by tag), then Annuler.
    TQxbsSkinButton* Bouton(uint8_t indice) const { return FBoutons[indice < 4 ? indice : 3]; }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void ConstruireListes();
    void CreerGrillePlaces(QWidget* parent, const QRect& zone);
    void DessinerCellule(QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect);
    // The minute of the day of a grid cell; -1 outside the day.
    int32_t MinuteDuJour(int32_t colonne, int32_t ligne) const;
    void AppliquerEtats();
    void AjouterCritere(uint8_t genre, uint32_t ressource);
    void RetirerElementARemplacer();
    void EnfoncerPlaces(bool enfonce);

    std::unique_ptr<TSourceRencontres> FSource;
    std::unique_ptr<TExtractionRencontre> FExtraction;
    uint32_t FSession = 0;
    int32_t FDebutSession = 0, FDureeSession = 0;
    uint8_t FEtats = 0;
    bool FFiltreEtats = false, FToutesRessources = true;
    // A stroke under way: selecting or unselecting minutes, from the anchor cell to the last one reached.
    bool FTraceEnCours = false, FPremierPas = false, FModeTrace = true;
    QRect FRectangleAncre, FRectangleCourant;
    int32_t FDerniereMinute = 0;
    // A state box's handler runs: the places button leaves the boxes alone.
    bool FDansCaseACocher = false;
    // The entry a choice replaces (kind 0 and record 0: none).
    uint8_t FGenreARemplacer = 0;
    uint32_t FElementARemplacer = 0;

    TGrilleRencontre* FGrille = nullptr;
    TQxMultiListes* FListes = nullptr;
    TQxFlatBoutonImage* FBtnPlaces = nullptr;
    QLabel* FLabelPlaces = nullptr;
    TQxSkinCheckBox* FCasesEtats[4] = {nullptr, nullptr, nullptr, nullptr};
    TQxSkinCheckBox* FDepuisListe = nullptr;
    TQxSkinRadioButton *FAuMoinsUne = nullptr, *FToutes = nullptr;
    QWidget* FPanelNbRessources = nullptr;
    TQxbsSkinComboBox *FDuree = nullptr, *FVoeuProfesseur = nullptr, *FVoeuResponsable = nullptr;
    TQxbsSkinButton* FBoutons[4] = {nullptr, nullptr, nullptr, nullptr};
};

// The window on the current meeting session, shown modally and freed when it closes, whatever closed it.
void DefinirExtractionRencontres();
// The window while it is open (null otherwise).
TFicheExtractionRencontres* FicheExtractionRencontres();
// Fills the Extract menu's member that opens it.
void InscrireFicheExtractionRencontres(std::function<void()>& definirExtraction);
