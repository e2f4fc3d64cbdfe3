#pragma once

// The course precisions window: per teacher of the selected courses, which subjects, groups, classes, parts and
// rooms it serves, with which alternation, minimum weighting and group name, and the distribution mode of the
// courses. Modal; what it changes is written at once, the distribution of the courses applied when it hides.

#include "controls/forms/QxFormArrondie.h"

#include <QtCore/QRect>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class TQxbsSkinButton;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinListe;
class TVokPanel;
struct TLignePrecisions;

class TFichePrecisions : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    // Opens on the courses left by the filter (the current course context).
    explicit TFichePrecisions(const std::vector<uint32_t>& cours, QWidget* parent = nullptr);
    ~TFichePrecisions() override;
    // Made and not yet hidden: the distribution engine may call back into it.
    bool Ouverte() const;

    // ---- Controls
    TVokPanel* PanelMessage = nullptr;
    QLabel* LabelMessage = nullptr;
    TVokPanel* PanelVisualisation = nullptr;
    QLabel* LabelVisualisation = nullptr;
    TVokPanel* PanelPrecisionEtRepartition = nullptr;
    TQxSkinListe* ListePrecisions = nullptr;
    TQxSkinGroupBox* GroupeModeRepartition = nullptr;
    // Indexed by mode; the box's Tag is its index.
    std::array<TQxSkinCheckBox*, 8> Boutons{};
    QLabel* LabelExplication = nullptr;
    TVokPanel* PanelBoutons = nullptr;
    TQxbsSkinButton* ButtonReinitialiser = nullptr;
    TQxbsSkinButton* BoutonFermer = nullptr;

    // ---- State
    std::vector<uint32_t> Cours;
    bool PlusieursCours = false;
    bool PlusieursOccurrences = false;
    bool GrilleRepartition = false;
    bool AffichageRepartition = false;
    bool GrilleSeancesPossible = false;
    bool UnSeulProfesseur = false;
    uint8_t ModeCommun = 0;
    bool AvecModeCommun = false;
    bool GroupeModesAffiche = false;
    QRect RectangleCrayon;

    // ---- Operations (the four the engine calls back first)
    void MettreAJourLesBoutons();
    void DeclarerColonnesPrecisions();
    // Mode 2: rows rebuilt from the precision summary.
    void DimensionnerColonnesPrecisions(int32_t mode);
    void AfficherSeancesPrecisions();
    void MasquerSeancesPrecisions();
    void AfficherBoutonsModes();
    void PlacerBoutonsModes();
    void RafraichirRepartition();
    void ActualiserApresPrecision();
    // What a click on the mode box does, its state before the click given.
    void CliquerBoutonMode(uint8_t tag, bool etaitGrise);
    void ButtonReinitialiserClick();
    void AppliquerMatieresPreferees();
    // The click on a data cell (column "2" to "9") of a row from 1.
    void CliquerCellule(const std::string& colonne, int32_t ligne);
    void ChoisirRessourcesPrecision(uint8_t genre);
    // The lines shown, in order; the row's line made current (false outside).
    const std::vector<const TLignePrecisions*>& Lignes() const { return FLignes; }
    bool ChoisirLigne(int32_t ligne) const;
    // The row's group name is not offered for typing: one teacher in the course, or a teacher alone in each of
    // its courses (their names go back to the course's own on closing).
    bool NomGroupeFige(int32_t ligne) const;
    // The text a cell shows ("" outside).
    std::string TexteCellule(const std::string& colonne, int32_t ligne) const;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void CreerControles();
    void FormShow();
    void FormHide();
    void Disposer();
    void LibererTables();
    void ListePrecisionsMouseUp(int32_t x, int32_t y);
    void ListePrecisionsMouseMove(int32_t x, int32_t y);

    std::vector<const TLignePrecisions*> FLignes;
    std::vector<bool> FNomsFiges;
    std::array<bool, 8> FGrisesAvantClic{};
    bool FCacheeDejaAppliquee = false;
    bool FFicheCoursCachee = false;
    // The editor's panel and list while borrowed, and whether the window made the editor.
    QWidget* FParentPanneau = nullptr;
    QWidget* FParentListe = nullptr;
    QRect FGeometriePanneau, FGeometrieListe;
    bool FEditeurCree = false;
};

// The window shown now (blocks of the grids draw no raised frame meanwhile); the one hiding.
bool& FenetrePrecisionsAffichee();
bool& FenetrePrecisionsEnFermeture();
TFichePrecisions* FichePrecisions();
// The menu command: the change over periods confirmed, the selected courses filtered, the window shown.
void PreciserParProfesseur();

void InscrireFichePrecisions();
