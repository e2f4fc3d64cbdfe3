#pragma once

// The transformation window ("Distribuer"): the lines of the per-base table, each a tick, a number of
// courses, a duration and a frequency (and, for a forecast service with split groups, the split state),
// edited by clicks and by the two up-down buttons of each row, the totals of the ticked lines, and the
// selected courses transformed on "Transformer". For a forecast service the total must fit the service.

#include "controls/forms/QxFormArrondie.h"

#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class TQxbsSkinButton;
class TQxbsSkinUpDown;
class TQxSkinListe;
class TVokStringList;

// The forecast service the window works for: its class, split and reduced durations, in half-steps.
struct TServiceTransformation {
    uint32_t DureeClasse = 0, DureeDedoublee = 0, DureeReduite = 0;
};

class TFicheTransformerCours : public TQxSkinFormArrondie {
public:
    // Without a service, the selected courses (course mode).
    explicit TFicheTransformerCours(const TServiceTransformation* service = nullptr, QWidget* parent = nullptr);
    ~TFicheTransformerCours() override;

    // Row edits (line index in record order). The tick alone leaves the tick as the user put it; every
    // other edit ticks the line.
    void BasculerCoche(size_t ligne);
    void BasculerQuinzaine(size_t ligne);
    void BasculerDedoublement(size_t ligne);
    // +1 / -1 within 1 to 99; a duration within 1 and the steps of a day.
    void ChangerNombre(size_t ligne, bool plus);
    void ChangerDuree(size_t ligne, bool plus);
    // A count typed (1 to 99) or a duration chosen (1 to the steps of a day); anything else is ignored.
    void FixerNombre(size_t ligne, int64_t nombre);
    void FixerDuree(size_t ligne, int64_t duree);
    void ValiderClick();

    const std::vector<size_t>& Dedoublees() const { return FDedoublees; }
    // The split lines of a forecast service's courses, as its table was filled (sorted line indexes).
    void AffecterDedoublees(std::vector<size_t> dedoublees);
    QLabel* PanelTotalCours() const { return FTotalCours; }
    QLabel* PanelTotalHeures() const { return FTotalHeures; }
    TQxbsSkinButton* Valider() const { return FValider; }
    TQxbsSkinButton* Annuler() const { return FAnnuler; }
    TQxSkinListe* Liste() const { return FListe; }
    // The count (0) and duration (1) up-down of a row.
    TQxbsSkinUpDown* BoutonsLigne(size_t ligne, int32_t sorte) const;
    // How often Transformer ran.
    int32_t Validations() const { return FValidations; }

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    void ActualiserTotauxTransformation();
    void DessinerCellule(TVokStringList* liste, int32_t colonne, int32_t ligne, QRect& rect);
    void CliquerCellule(int32_t colonne, int32_t ligne);
    void PlacerBoutons();

    bool FPrevision = false;
    bool FAvecDedoublement = false;
    TServiceTransformation FService;
    std::vector<size_t> FDedoublees; // sorted line indexes
    int32_t FValidations = 0;

    TQxSkinListe* FListe = nullptr;
    QLabel *FTotalCours = nullptr, *FTotalHeures = nullptr;
    TQxbsSkinButton *FValider = nullptr, *FAnnuler = nullptr;
    std::vector<TQxbsSkinUpDown*> FNombres, FDurees;
};

// The Edit menu's command: the selection filtered (before and after), then the question and the window.
void VerifierTransformationSelection(int32_t& selectionnes, int32_t& modifiables);
void TransformerCoursSelectionnes();
// Fills the Edit menu's two members.
void InscrireFicheTransformerCours(std::function<void(int32_t&, int32_t&)>& verifier, std::function<void()>& transformer);
