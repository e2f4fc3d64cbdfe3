#pragma once

// The session periods editor: the modal window that lists the periods council sessions belong to (in name order,
// under a creation row), where the user adds, renames and deletes them, and that returns the period chosen. The
// menu command and the period column of the sessions list give it to the current session; the periods' names
// fill the period menu of the lists' titles.

#include "controls/forms/QxFormArrondie.h"

#include <cstdint>
#include <string>
#include <vector>

class TQxSkinListe;
class TQxbsSkinButton;

class TFicheEditionPeriodesSession : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    TFicheEditionPeriodesSession();

    TQxSkinListe* ListePeriodesSession = nullptr;
    TQxbsSkinButton* BtnValider = nullptr;
    TQxbsSkinButton* BtnFermer = nullptr;

    // The period of a data row (from 1); 0 outside.
    uint32_t PeriodeDeLigne(int32_t ligne) const;
    int32_t LigneDePeriode(uint32_t periode) const;
    uint32_t PeriodeSelectionnee() const;
    // A name typed on the creation row (`periode` 0) or over a period's row: trimmed, cut to 20 characters, added or
    // given; refused (an existing name, a predefined period) with the message. True when stored.
    bool ValiderNom(uint32_t periode, const std::string& texte);
    // The selected period deleted after the question; refused with the message when it is predefined or used.
    void SupprimerPeriodeSelectionnee();
    void RafraichirPeriodes();

private:
    void SelectionnerPeriode(uint32_t periode);
    void MettreAJourValider();
};

// The window run modally: true when closed with OK, `choisie` then the period of the selected row.
bool ChoisirPeriodeSession(uint32_t& choisie);
// The menu command: the current session takes the period chosen.
void ModifierPeriodeSessionCourante();
// The periods' names in name order.
std::vector<std::string> NomsPeriodesSession();
// The period the lists' period menu chose, by its position in name order (from 1; 0 or absent: none), and the
// period so chosen (0 for all).
void ChoisirPeriodeSessionDesListes(int32_t position);
uint32_t PeriodeSessionDesListes();

void InscrireFicPerCns();
