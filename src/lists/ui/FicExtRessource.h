#pragma once

// The resource extraction window of "Définir une extraction" on the teacher, group, class and room lists:
// a week grid painted with three marks (occupied, free, unavailable) for weeks Q1, Q2 or both, the
// disciplines (teachers) or sites (rooms) and the rubrics of one family (teachers, classes) ticked, and
// the resources extracted, added or removed by the extraction module's criteria. One window at a time,
// modal.

#include "controls/forms/QxFormArrondie.h"
#include "placement/model/OccupationAnnuelle.h"

#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QCloseEvent;
class QLabel;
class QPainter;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxCustomGrille;
class TQxFlatBoutonImage;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinListe;
class TQxSkinRadioButton;
class TVokStringList;

// The shared painting state of the extraction grids: the period (0 weeks Q1, 1 weeks Q2, 2 both) and the brush.
struct TPeintureExtraction {
    uint8_t Periode = 2;
    uint32_t Pinceau = 0x10000000;
};
TPeintureExtraction& PeintureExtraction();

class TFicheExtractionRessource : public TQxSkinFormArrondie {
public:
    // The display genre of the list (2 teachers, 5 groups, 3 classes, 6 rooms).
    explicit TFicheExtractionRessource(uint8_t genreAffichage, QWidget* parent = nullptr);
    ~TFicheExtractionRessource() override;

    uint8_t GenreRessource() const { return FGenre; }
    // Painting, in grid cells (column = day, row = place of the day).
    void SourisEnfoncee(int32_t colonne, int32_t rangee);
    void SourisDeplacee(int32_t colonne, int32_t rangee);
    void SourisRelachee();
    const TOccupationAB& Marques() const { return FMarques; }
    uint32_t PlacesParJour() const { return FPlacesParJour; }

    void BoutonPeriodeClick(uint8_t periode);
    // The brush button of that mark clicked (its label too): pressed, it becomes the brush; released, every
    // mark goes.
    void BoutonPinceauClick(uint32_t marque);
    void ParametreClick(int32_t ligne);
    void FamilleChoisie(int32_t entree);
    void RubriqueClick(int32_t ligne);
    // Mode 0 extract, 1 add, 2 remove.
    void Extraire(uint8_t mode);

    const std::vector<uint32_t>& ParametresChoisis() const { return FParametresChoisis; }
    const std::vector<uint32_t>& RubriquesChoisies() const { return FRubriquesChoisies; }
    TQxSkinGroupBox* PanneauParametres() const { return FPanneauParametres; }
    TQxSkinGroupBox* PanneauFamilles() const { return FPanneauFamilles; }
    TQxbsSkinComboBox* ComboFamilles() const { return FComboFamilles; }
    TQxSkinListe* ListeParametres() const { return FListeParametres; }
    TQxSkinListe* ListeRubriques() const { return FListeRubriques; }
    // The rows of the two lists.
    int32_t NombreParametres() const { return int32_t(FParametres.size()); }
    int32_t NombreRubriques() const { return int32_t(FRubriques.size()); }
    TQxFlatBoutonImage* BoutonPinceau(uint32_t marque) const;
    // The label beside the brush button (a click on it toggles the button).
    QLabel* LibellePinceau(uint32_t marque) const;
    TQxSkinRadioButton* BoutonPeriode(uint8_t periode) const;
    TQxSkinCheckBox* CaseLimiter() const { return FCaseLimiter; }
    // Extraire, Ajouter, Enlever (by mode), then Annuler.
    TQxbsSkinButton* Bouton(uint8_t indice) const { return FBoutons[indice < 4 ? indice : 3]; }
    TQxCustomGrille* Grille() const { return FGrille; }
    // The colour of a half cell holding that mark.
    static QColor CouleurMarque(uint32_t marque);
    // FormCloseQuery: the selection window hidden; false while an in-place entry stays open.
    bool PeutFermer();

protected:
    void closeEvent(QCloseEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Peindre(std::vector<uint32_t>& rangee, uint32_t index, uint32_t pinceau);
    void DessinerCellule(QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect);
    void DessinerLigne(TVokStringList* liste, int32_t ligne, QRect& rect, bool rubriques);
    void Remplir(TQxSkinListe* liste, int32_t lignes);
    // The grid cells between two corners, in grid coordinates.
    void InvaliderCellules(const QRect& cellules);

    uint8_t FGenreAffichage;
    uint8_t FGenre;
    TPeintureExtraction FPeintureSauvee;
    uint32_t FPlacesParJour = 1;
    uint32_t FJours = 1;
    TOccupationAB FMarques, FInstantane;
    QRect FDepart, FDernier;
    bool FGlisse = false, FPremierMouvement = false;
    uint32_t FPinceauA = 0, FPinceauB = 0;
    bool FEffacer = false;
    std::vector<uint32_t> FParametres, FParametresChoisis; // disciplines or sites, by row
    std::vector<uint32_t> FFamilles, FRubriques, FRubriquesChoisies;
    uint32_t FFamille = 0;

    TQxCustomGrille* FGrille = nullptr;
    TQxFlatBoutonImage* FPinceaux[3] = {nullptr, nullptr, nullptr};
    QLabel* FLibelles[3] = {nullptr, nullptr, nullptr};
    TQxSkinRadioButton* FPeriodes[3] = {nullptr, nullptr, nullptr};
    TQxSkinCheckBox* FCaseLimiter = nullptr;
    TQxSkinGroupBox* FPanneauParametres = nullptr;
    TQxSkinGroupBox* FPanneauFamilles = nullptr;
    TQxbsSkinComboBox* FComboFamilles = nullptr;
    TQxSkinListe* FListeParametres = nullptr;
    TQxSkinListe* FListeRubriques = nullptr;
    TQxbsSkinButton* FBoutons[4] = {nullptr, nullptr, nullptr, nullptr};
};

// The window of the current list's genre, shown modally; a previous one is freed first.
void DefinirExtractionRessources();
// The window while it is open (null otherwise).
TFicheExtractionRessource* FicheExtractionRessource();
// Fills the Extract menu's member that opens it.
void InscrireFenetreExtractionRessources(std::function<void()>& definirExtraction);
