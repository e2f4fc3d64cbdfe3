#pragma once

// The course extraction window of "Définir une extraction" on the course list: a subject and resources in
// six lists over the extraction context, minimum numbers of teachers, classes and rooms, course states,
// places painted on a one-week grid (where the course lies, or where it is unavailable), a duration, a
// frequency, a weighting, fixed or variable courses and sites; the extraction module then extracts, adds or
// removes the matching courses. One window at a time, modal; the course selection it found is given back
// when it goes.

#include "controls/forms/QxFormArrondie.h"

#include <QtCore/QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QPainter;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxbsSkinNumericEdit;
class TQxCustomGrille;
class TQxFlatBoutonImage;
class TQxMultiListes;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinListe;
class TQxSkinRadioButton;
class TVokStringList;

// The criteria the window leaves for the extraction, kept from one opening to the next.
struct TEtatFicheExtractionCours {
    bool CritereDuree = false;
    bool CritereFrequence = false;
    bool CriterePonderation = false;
    bool CritereProprietePlacement = false;
    bool CoursEntierementDansPlage = false;
    uint32_t MinimumProfesseurs = 0, MinimumClasses = 0, MinimumSalles = 0;
};
TEtatFicheExtractionCours& EtatFicheExtractionCours();

// Marks of a place of the window's grid: where the course lies (blue), where it is unavailable (red).
namespace MarqueExtractionCours {
constexpr uint32_t Place = 0x20000000, Indisponible = 0x40000000, Masque = 0x60000000;
}

class TFicheExtractionCours : public TQxSkinFormArrondie {
public:
    explicit TFicheExtractionCours(QWidget* parent = nullptr);
    ~TFicheExtractionCours() override;

    // The six lists from the extraction context, the resource-count panel, the placement and site panels.
    void MettreAJourListesExtraction();
    // A row of list 1 to 6 (from 1; the creation row or beyond adds), through the subject chooser or the
    // free resource chooser.
    void EditerLigneExtraction(int32_t liste, int32_t ligne);
    // A row of list 1 to 6 selected: the selection window places itself by the lists next time, and for a
    // resource the window keeps the entry's resource and its position in the context's chain.
    void MultiListesSurSelection(int32_t liste);
    // The text of a row of list 1 to 6 (from 0, the creation row empty), before the mode suffix.
    std::string TexteLigne(int32_t liste, int32_t ligne) const;
    uint32_t RessourceSelectionnee() const { return FRessourceSelection; }
    uint32_t PositionSelectionnee() const { return FPositionSelection; }

    // Painting, in grid cells (column = day, row = place of the day).
    void SourisEnfoncee(int32_t colonne, int32_t rangee);
    void SourisDeplacee(int32_t colonne, int32_t rangee);
    void SourisRelachee();
    // The brush flag cleared and every mark gone.
    void EffacerMarques();
    // The brush buttons (their labels too) after a click toggled them.
    void BtnPlacesClick();
    void BtnIndisponiblesClick();
    void ComboBoxPeriodeChange(int32_t item);
    void SiteClick(int32_t ligne);
    // Tag 0 extract, 1 add, 2 remove.
    void BtnExtraireClick(uint8_t tag);

    uint32_t PlacesParJour() const { return FPlacesParJour; }
    const std::vector<uint32_t>& Marques(int32_t semaine) const { return FMarques[semaine == 1 ? 1 : 0]; }
    uint32_t Pinceau() const { return FPinceau; }
    TQxCustomGrille* Grille() const { return FGrille; }
    TQxMultiListes* MultiListes() const { return FListes; }
    TQxFlatBoutonImage* BtnPlaces() const { return FBtnPlaces; }
    TQxFlatBoutonImage* BtnIndisponibles() const { return FBtnIndisponibles; }
    QLabel* LabelPlaces() const { return FLabelPlaces; }
    QLabel* LabelIndisponibles() const { return FLabelIndisponibles; }
    TQxSkinCheckBox* CheckBoxVerrouilles() const { return FEtats[0]; }
    TQxSkinCheckBox* CheckBoxPlaces() const { return FEtats[1]; }
    TQxSkinCheckBox* CheckBoxNonPlaces() const { return FEtats[2]; }
    TQxSkinCheckBox* CheckBoxEchec() const { return FEtats[3]; }
    TQxSkinCheckBox* CheckBoxDepuisListeCours() const { return FDepuisListe; }
    TQxSkinRadioButton* RBChevauchantPlage() const { return FChevauchant; }
    TQxSkinRadioButton* RBDansPlage() const { return FDansPlage; }
    TQxSkinRadioButton* BtnRadioAuMoinsUneRessource() const { return FAuMoinsUne; }
    TQxSkinRadioButton* BtnRadioToutesLesRessources() const { return FToutes; }
    QWidget* PanelNbRessources() const { return FPanelNbRessources; }
    TQxSkinGroupBox* PanelProprietesPlacement() const { return FPanelProprietes; }
    TQxSkinCheckBox* CbCoursFixes() const { return FFixes; }
    TQxSkinCheckBox* CbCoursVariables() const { return FVariables; }
    TQxSkinGroupBox* PanelSites() const { return FPanelSites; }
    TQxSkinListe* ListeParametres() const { return FListeSites; }
    TQxbsSkinComboBox* ComboBoxDuree() const { return FDurees; }
    TQxbsSkinComboBox* ComboBoxPeriode() const { return FPeriodes; }
    TQxbsSkinComboBox* ComboBoxPonderation() const { return FPonderations; }
    // 0 teachers, 1 classes, 2 rooms.
    TQxbsSkinNumericEdit* EditAuMoins(int32_t genre) const { return FMinimums[genre < 0 || genre > 2 ? 0 : genre]; }
    // Extraire, Ajouter, Enlever (by tag), then Annuler.
    TQxbsSkinButton* Bouton(uint8_t indice) const { return FBoutons[indice < 4 ? indice : 3]; }
    // The colour of a half cell holding that value.
    static QColor CouleurMarque(uint32_t valeur);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void ConstruireListes();
    void RemplirListeSites();
    void DessinerCellule(QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect);
    void DessinerSite(TVokStringList* liste, int32_t ligne, QRect& rect);
    void EtatClick(int32_t indice);
    void CbPPlacementClick(TQxSkinCheckBox* coche);
    void MinimumChange(int32_t genre);
    void ActiverPlages();
    void AppliquerTrait();

    TEtatFicheExtractionCours& FEtat;
    uint32_t FPlacesParJour = 1;
    uint32_t FJours = 1;
    std::vector<uint32_t> FMarques[2], FSauvees[2];
    QRect FDepart, FCouvert;
    uint32_t FPlaceDepart = 0, FDernierePlace = 0;
    bool FPeinture = false, FPremierMouvement = false, FEffacer = false;
    uint32_t FPinceau = 0;
    // The re-entrancy guards of the state boxes and of the brushes, and whether the state boxes are free
    // (not while a fortnight is chosen).
    bool FGardeEtats = true, FGardePinceaux = true, FEtatsLibres = true;
    std::vector<uint32_t> FSelectionSauvee;
    std::vector<uint32_t> FPonderationsParRang;
    std::vector<uint32_t> FSites; // by row
    uint8_t FModeSauve = 0;
    uint32_t FRessourceSelection = 0, FPositionSelection = 0;

    TQxCustomGrille* FGrille = nullptr;
    TQxMultiListes* FListes = nullptr;
    TQxFlatBoutonImage *FBtnPlaces = nullptr, *FBtnIndisponibles = nullptr;
    QLabel *FLabelPlaces = nullptr, *FLabelIndisponibles = nullptr;
    TQxSkinCheckBox* FEtats[4] = {nullptr, nullptr, nullptr, nullptr};
    TQxSkinCheckBox* FDepuisListe = nullptr;
    TQxSkinRadioButton *FChevauchant = nullptr, *FDansPlage = nullptr;
    TQxSkinRadioButton *FAuMoinsUne = nullptr, *FToutes = nullptr;
    QWidget* FPanelNbRessources = nullptr;
    TQxSkinGroupBox* FPanelProprietes = nullptr;
    TQxSkinCheckBox *FFixes = nullptr, *FVariables = nullptr;
    TQxSkinGroupBox* FPanelSites = nullptr;
    TQxSkinListe* FListeSites = nullptr;
    TQxbsSkinComboBox *FDurees = nullptr, *FPeriodes = nullptr, *FPonderations = nullptr;
    TQxbsSkinNumericEdit* FMinimums[3] = {nullptr, nullptr, nullptr};
    TQxbsSkinButton* FBoutons[4] = {nullptr, nullptr, nullptr, nullptr};
};

// The window on the course list, shown modally, then left among the free-standing forms; the one of the
// previous opening is freed first.
void OuvrirExtractionCours();
// The window of the last opening until it is freed (null otherwise).
TFicheExtractionCours* FicheExtractionCours();
// Fills the Extract menu's member that opens it.
void InscrireFicheExtractionCours(std::function<void()>& definirExtraction);
