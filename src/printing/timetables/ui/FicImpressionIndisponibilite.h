#pragma once

#include "printing/timetables/ui/FicImpressionEmploi.h"

#include <cstdint>

class TRapportIndisponibilite;

// The window that prints the unavailability grids of many teachers, classes, groups or rooms: the timetable print
// window without its weeks, trees, course filter, colours and footnotes, with the boxes of what the grids show
// (unavailabilities, wishes, optional unavailabilities, half-days not worked, occupations and, for classes, the
// free teachers of the team).
class TFicheImpressionIndisponibilite : public TFicheImpressionEmploi {
    Q_OBJECT

public:
    // Print genre 2, 3, 5 or 6; the weeks and period of the main window.
    explicit TFicheImpressionIndisponibilite(const TParametresImpressionEmploi& parametres, QWidget* owner = nullptr);
    ~TFicheImpressionIndisponibilite() override;

    TRapportIndisponibilite& RapportIndisponibilite() const;

    TQxSkinCheckBox *CheckBoxOccupation = nullptr, *CheckBoxProfesseursLibres = nullptr;

    void ChoisirPortee(uint8_t portee) override;
    void AfficherOptions() override;
    void MettreAJourDisposition() override;
    void MettreAJourApercu() override;
    void AppliquerOptions() override;
    void MemoriserOptions() override;
    // Printing the unavailabilities publishes no timetable.
    void EnregistrerPublication(uint8_t) override {}

protected:
    void showEvent(QShowEvent* e) override;

private:
    void TraduireFiche();
    void AdapterAuGenreIndisponibilite();
    void InitialiserRapport();
    void LireOptionsFiche();
    void ImposerOptions();
    // What the variant does not have of the timetable print window.
    void MasquerAbsents();
};
