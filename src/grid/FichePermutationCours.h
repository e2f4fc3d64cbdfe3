#pragma once

// The swap window: the resources of the course to swap and of the chosen partner, each marked with what
// it would meet once the courses exchanged their places, with "Permuter" and "Annuler". Kept hidden
// between two swaps, as a free-standing form, until the next swap or the base's closing.

#include "controls/forms/QxFormArrondie.h"
#include "framework/services/UtilitairesCouleur.h"
#include "grid/WinPermutationCours.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class TQxbsSkinButton;
class TQxMultiListes;
class TQxSkinPanel;

class TFichePermutationCours : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFichePermutationCours(QWidget* owner = nullptr);
    ~TFichePermutationCours() override;

    TQxSkinPanel* Panel2Cours = nullptr;
    TQxSkinPanel* PanelCoursAPermuter = nullptr;
    QLabel* PanelTitreCoursAPermuter = nullptr;
    TQxMultiListes* MultiListesCoursAPermuter = nullptr;
    TQxSkinPanel* PanelCoursPermutable = nullptr;
    QLabel* PanelTitreCoursPermutable = nullptr;
    TQxMultiListes* MultiListesCoursPermutable = nullptr;
    TQxSkinPanel* PanelBoutons = nullptr;
    TQxbsSkinButton* ButtonAnnuler = nullptr;
    TQxbsSkinButton* ButtonPermuter = nullptr;

    void FixerCoursAPermuter(uint32_t cours);
    // The partner changed: the marks computed again.
    void FixerCoursPermutable(uint32_t cours);
    void CalculerDiagnostics();
    void Actualiser();
    void ButtonPermuterClick();
    void ButtonAnnulerClick();

    uint32_t CoursAPermuter() const { return FSource; }
    uint32_t CoursPermutable() const { return FCible; }
    // The diagnostics are being computed: the grids ignore clicks.
    bool Occupee() const { return FOccupee; }

    // One row: the text shown and whether it is drawn in the warning red.
    struct TLigne {
        std::string Texte;
        bool Rouge = false;
        uint8_t Genre = 0;
        uint32_t Ressource = 0;
        // The relations the resource holds to the course (a teacher or room of several occurrences).
        uint32_t Occurrences = 1;
        TypeDiagnostics Diagnostics;
    };
    // The rows of list 1 (subjects) to 6 (rooms) of side 0 (the course to swap) or 1 (the partner).
    const std::vector<TLigne>& Lignes(int32_t cote, int32_t liste) const { return FLignes[cote][liste - 1]; }

    // The smallest and largest heights of each side (title included): one or two rows a list, or all.
    int32_t HauteurMinimale(int32_t cote) const { return FHauteurMin[cote]; }
    int32_t HauteurMaximale(int32_t cote) const { return FHauteurMax[cote]; }

    // The week-kind of each side's course, which decides its A and B squares.
    uint8_t PeriodeCote(int32_t cote) const { return FPeriodes[cote]; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void RemplirLignes(int32_t cote);
    void Disposer();
    void AjusterLargeur();
    void AjusterHauteur();

    uint32_t FSource = 0, FCible = 0;
    TDiagnosticsApresPermutation FDiagnostics[2];
    std::array<std::array<std::vector<TLigne>, 6>, 2> FLignes;
    bool FOccupee = false;
    uint8_t FPeriodes[2] = {2, 2};
    int32_t FHauteurMin[2] = {0, 0}, FHauteurMax[2] = {0, 0};
    bool FDisposition = false;
};

// The marks of a row of the swap window's second column: the colour of the week-A and week-B squares
// (clNone: the square is left out, 0: unfilled) and the pictures with their offset from the cell's left.
struct TMarquesPermutation {
    TColor CarreA = 0, CarreB = 0;
    std::vector<std::pair<std::string, int32_t>> Images;
};
TMarquesPermutation MarquesPermutation(const TypeDiagnostics& d, bool matiere, uint8_t periode, bool demiPension,
                                       bool sites);
// The lock picture of a resource row ("" for none).
std::string VerrouPermutation(const TypeDiagnostics& d);

// The swap window open on the two courses (nothing when one is already open).
void OuvrirPermutation(uint32_t source, uint32_t cible);
// The window, open or kept hidden; null before the first swap.
TFichePermutationCours* FenetrePermutation();
bool FenetrePermutationOuverte();
// Ends the swap mode: nothing unless forced or the window is open, and only while the grid window is the
// current display; the window hidden, the source selected again, the table freed, the panes' domains
// applied again when asked and their blocks redrawn.
void TerminerPermutation(bool forcer, bool reappliquerDomaines);
