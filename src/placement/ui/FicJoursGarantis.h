#pragma once

// The working-time limits of the selected teachers and classes, filled into combos and written back: the
// maxima of hours per day, morning and afternoon and the guaranteed shortened days. The guaranteed-days
// window (below) and the timetable-data display both use them. With several resources every list starts with an
// entry that leaves the field as it is, selected where the resources differ; item i + 1 then stands for
// value i. A value beyond the last item selects the last item.

#include "controls/forms/QxFormArrondie.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class QLabel;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxbsSkinButton;
class TQxbsSkinComboBox;

struct TSelectionLimites {
    // The selected teachers (genre 0) and classes (genre 2); other genres are left out.
    std::vector<std::pair<uint8_t, uint32_t>> Ressources;
    // At least two rows are selected: the lists gain their as-it-is entry.
    bool Plusieurs = false;
    bool Vide() const { return Ressources.empty(); }
};

// The limits of a teacher or class as its record holds them; false for another genre or an unknown record.
struct TLimitesTravail {
    uint32_t MaxJour = 0, MaxMatin = 0, MaxApresMidi = 0;
    // Shortened mornings, morning start place, shortened afternoons, places cut from the end of the day.
    std::array<uint32_t, 4> JoursEcourtes{};
    uint32_t MaxMatins = 8, MaxApresMidis = 8, JoursLibres = 0, DemiJoursLibres = 0;
    bool UneDemiJournee = false;
};
bool LireLimitesTravail(uint8_t genre, uint32_t ressource, TLimitesTravail& limites);

// Places of the morning (the middle of the mid-day break) and of the afternoon in the current base.
uint32_t PlacesDuMatin();
uint32_t PlacesDeLApresMidi();

// The index that shows a value common to the selection: `lire` gives each resource's value, `indice` the
// item of a common value (already shifted for the as-it-is entry); -1 for none of them when nothing is
// selected. With several resources that differ, 0 (the as-it-is entry).
template <class Lire, class Indice>
int32_t IndiceValeurCommune(const TSelectionLimites& selection, Lire lire, Indice indice)
{
    bool premier = true, differe = false;
    uint32_t commune = 0;
    for (const auto& [genre, ressource] : selection.Ressources) {
        TLimitesTravail l;
        if (!LireLimitesTravail(genre, ressource, l))
            continue;
        const uint32_t v = lire(l);
        if (premier)
            commune = v;
        else if (v != commune)
            differe = true;
        premier = false;
    }
    if (premier)
        return -1;
    return differe && selection.Plusieurs ? 0 : indice(commune);
}

// Day maximum: [as-it-is], none, 1 to the places of a day; the common value selected.
void RemplirMaxHeuresJournee(TQxbsSkinComboBox* jour, const TSelectionLimites& selection);
// Morning and afternoon lists: [as-it-is], none, 1 to their bound, each bound capped by the maximum the
// day combo holds; each keeps its previous item, capped at its last.
void AdapterMaxHeuresDemiJournees(TQxbsSkinComboBox* jour, TQxbsSkinComboBox* matin, TQxbsSkinComboBox* apresMidi,
                                  const TSelectionLimites& selection);
// Selects the common morning and afternoon maxima; both enabled when a teacher or class is selected.
void SelectionnerMaxHeuresDemiJournees(TQxbsSkinComboBox* matin, TQxbsSkinComboBox* apresMidi,
                                       const TSelectionLimites& selection);
// Writes the three maxima to each resource: one resource takes the three indexes, several the index - 1
// of each combo off its as-it-is entry; the written resources' violations are then re-evaluated.
void AppliquerMaxHeures(TQxbsSkinComboBox* jour, TQxbsSkinComboBox* matin, TQxbsSkinComboBox* apresMidi,
                        const TSelectionLimites& selection);

// The four shortened-day combos (counts 0 to days - 1, the morning's start hours, the afternoon's end hours
// from the end of the day), their common values selected, each hour combo enabled when its count is above
// its first item.
void RemplirJoursEcourtes(const std::array<TQxbsSkinComboBox*, 4>& combos, const TSelectionLimites& selection);
// Writes one component (0 to 3) or all four (-1) to each resource, as the maxima; the hour combos'
// enabled state follows their counts.
void AppliquerJoursEcourtes(const std::array<TQxbsSkinComboBox*, 4>& combos, const TSelectionLimites& selection,
                            int32_t lequel);
void ActiverHeuresEcourtees(const std::array<TQxbsSkinComboBox*, 4>& combos);

// The guaranteed free days and half-days (teachers) and the worked half-days with the one-half-day flag
// (teachers and classes) of the selection, filled and written: the guaranteed-days window and the panel under the timetable-data grid.
void RemplirPlagesLibresGaranties(TQxbsSkinComboBox* jours, TQxbsSkinComboBox* demiJours, TQxbsSkinComboBox* matins,
                                  TQxSkinCheckBox* uneDemiJournee, TQxbsSkinComboBox* apresMidis,
                                  const TSelectionLimites& selection);
void EnregistrerPlagesLibresGaranties(TQxbsSkinComboBox* jours, TQxbsSkinComboBox* demiJours,
                                      TQxbsSkinComboBox* matins, TQxSkinCheckBox* uneDemiJournee,
                                      TQxbsSkinComboBox* apresMidis, const TSelectionLimites& selection);

// After a write: the resources' violations re-evaluated over the year, genre by genre, the displays refreshed.
void ReevaluerRessourcesModifiees(const std::vector<std::pair<uint8_t, uint32_t>>& ressources);

// The teachers and classes that the rows selected in the list of a display genre (2 teachers, 3 classes)
// stand for.
TSelectionLimites SelectionLimitesDuGenre(uint8_t genreAffichage);

// The guaranteed-days window: the working-time limits of the teachers or classes selected in the list of a
// display genre (2 teachers, 3 classes), shown together and written only when "Valider" is pressed, after
// a confirmation when several are selected. The free days, worked half-days and half-day rule are the
// teachers' only. "Valider" closes with 1, "Annuler" (and Escape) with 2.
class TFicheJoursGarantis : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheJoursGarantis(QWidget* owner, uint8_t genreAffichage);
    ~TFicheJoursGarantis() override;

    const TSelectionLimites& Selection() const { return FSelection; }
    // Writes what the combos hold (after the confirmation with several resources), then closes with 1.
    void BtnValiderClick();
    void ComboJourneeChange();

    TQxSkinCheckBox* CheckBoxTravailMouAM = nullptr;
    TQxSkinGroupBox* GroupBoxPlagesGaranties = nullptr;
    TQxbsSkinComboBox* ComboJournees = nullptr;
    TQxbsSkinComboBox* ComboDemiJours = nullptr;
    TQxSkinGroupBox* GroupBoxDemiJourTravail = nullptr;
    TQxbsSkinComboBox* ComboMTravail = nullptr;
    TQxbsSkinComboBox* ComboAMTravail = nullptr;
    TQxSkinGroupBox* GroupBoxJoursEcourtesGarantis = nullptr;
    // Mornings count, morning start, afternoons count, afternoon end.
    std::array<TQxbsSkinComboBox*, 4> CombosJoursEcourtes{};
    TQxSkinGroupBox* GroupBoxMaxHoraire = nullptr;
    TQxbsSkinComboBox* ComboJournee = nullptr;
    TQxbsSkinComboBox* ComboMatin = nullptr;
    TQxbsSkinComboBox* ComboSoir = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;
    TQxbsSkinButton* BtnValider = nullptr;

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Remplir();
    QLabel* Libelle(QWidget* parent, const char* cle, int32_t x, int32_t y);

    uint8_t FGenreAffichage;
    TSelectionLimites FSelection;
    bool FProfesseurs;
};

// Shows the window modally on the selection of the current display; its result (1 validated, 2 cancelled).
int32_t OuvrirJoursGarantis();
int32_t OuvrirJoursGarantis(uint8_t genreAffichage);
