#pragma once

// The frame of the priority dialog of the meetings: the teacher's wish and the guardians' wish of the selected
// meetings, ticked green where every meeting has that wish and grey where they differ; a click picks a wish for
// all of them, and the dialog's caption gives the priority that follows (or says it is not settled).

#include "controls/skin/QxSkinFrame.h"

#include <cstdint>
#include <functional>
#include <string>

class TQxSkinListe;

class TFramePrioriteRencontre : public TQxSkinFrame {
public:
    explicit TFramePrioriteRencontre(QWidget* owner = nullptr, TQxbsSkinData* skin = nullptr);

    TQxSkinListe* ListePriorite = nullptr;
    // Told the caption each time it changes.
    std::function<void(const std::string& legende)> SurLegende;

    // The sets of the teachers' and the guardians' wishes (bit v for wish v, 0 to 3).
    void InitialiserFramePriorite(uint8_t voeuxProfesseur, uint8_t voeuxResponsables);
    uint8_t VoeuxProfesseur() const { return FProfesseur; }
    uint8_t VoeuxResponsables() const { return FResponsables; }
    // The set's single wish (0 when it holds several), and whether it holds several.
    uint8_t ChoixVoeuProfesseur() const;
    uint8_t ChoixVoeuResponsables() const;
    bool VoeuProfesseurIndetermine() const;
    bool VoeuResponsablesIndetermine() const;
    // The wish of a row (1 to 4) picked in a column ("1" the teacher's, "2" the guardians'), the caption told.
    void Choisir(int32_t colonne, int32_t ligne);
    std::string Legende() const;

protected:
    void ConstruireControles() override;

private:
    void ConstruireListePriorite();

    uint8_t FProfesseur = 0;
    uint8_t FResponsables = 0;
};

// The priority dialog over the sets (bit v for wish v): false when cancelled, else each set made the single wish
// picked where the user picked one.
bool ChoisirVoeuxRencontres(uint8_t& voeuxProfesseur, uint8_t& voeuxResponsables);
