#pragma once

// The values of the problem that the wizard lets the user change in place, written at once into the base so
// that the next re-check sees them: here the worked half-days and the guaranteed free days and half-days of
// the one or two resources of the failure (a teacher, a class, or one of each). The window is never shown:
// the wizard moves its group boxes into its own panel, side by side.

#include <QtWidgets/QWidget>

#include <array>
#include <cstdint>
#include <utility>

class TQxbsSkinComboBox;
class TQxLabel;
class TQxSkinCheckBox;
class TQxSkinGroupBox;

class TFormCoherenceVariable : public QWidget {
    Q_OBJECT

public:
    // The combos are filled from the base's grid parameters.
    explicit TFormCoherenceVariable(QWidget* owner = nullptr);
    ~TFormCoherenceVariable() override;

    // Genres 0 teacher, 2 class (1 a course: nothing to show here); resource 2 is 0 when there is none.
    void Preparer(uint8_t genre1, uint32_t ressource1, uint8_t genre2, uint32_t ressource2);
    // Each box goes into `hote` right of `precedente` (at 0 without one), full height; it is returned.
    QWidget* PlacerDemiJourneesTravaillees(QWidget* hote, QWidget* precedente);
    QWidget* PlacerPlagesLibres(QWidget* hote, QWidget* precedente);
    // Every box back into this window.
    void ReprendreBoites();

    TQxSkinGroupBox* SkinGroupBoxDJT = nullptr;
    TQxSkinGroupBox* SkinGroupBoxPLG = nullptr;
    // Columns 1 and 2 of the worked half-days: mornings, afternoons, one half-day a day, the name.
    std::array<TQxbsSkinComboBox*, 2> SkinComboBoxDJTm{};
    std::array<TQxbsSkinComboBox*, 2> SkinComboBoxDJTs{};
    std::array<TQxSkinCheckBox*, 2> SkinCheckBoxUneDJParJour{};
    std::array<TQxLabel*, 2> LabelNomDJT{};
    TQxbsSkinComboBox* SkinComboBoxPLGj = nullptr;
    TQxbsSkinComboBox* SkinComboBoxPLGdj = nullptr;
    TQxLabel* LabelNomPLG = nullptr;

    // The resource that column 1 or 2 of the worked half-days shows (genre, record; record 0 for none).
    std::pair<uint8_t, uint32_t> RessourceDeColonne(int32_t colonne) const;

private:
    struct TValeurs {
        uint32_t Matins = 8, ApresMidis = 8, JoursLibres = 0, DemiJoursLibres = 0;
        bool UneDemiJournee = false;
    };
    static TValeurs Lire(uint8_t genre, uint32_t ressource);
    void Remplir();
    void Ecrire(QObject* controle);
    void Placer(QWidget* boite, QWidget* hote, QWidget* precedente);

    std::array<uint8_t, 2> FGenres{};
    std::array<uint32_t, 2> FRessources{};
    // Column 1 of the worked half-days shows resource 2 (a class without a limit of its own beside a teacher).
    bool FEchangeDJT = false;
    bool FDeuxColonnes = false;
    // The free ranges are a teacher's: the one of the failure.
    uint8_t FGenrePLG = 0;
    uint32_t FRessourcePLG = 0;
    bool FRemplissage = false;
};
