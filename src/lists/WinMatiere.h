#pragma once

// Operations on the subjects shown by the subject lists: their count, the extraction flag, the typed
// search of the list, and the deletion of the selected subjects after checking where they are used.

#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The index of the subject table that orders the extracted subjects first, then by sort key; row r of a
// subject list is position r of that index.
constexpr int32_t IndexMatieresExtraites = 7;
// The uses that decide a deletion: courses (0x10, 0x1000), student options (0x100), MEF (0x200), forecast
// services (0x8000) and forecast structures (0x20000).
constexpr uint32_t UtilisationsSuppressionMatiere = 0x29310;

uint32_t NombreMatieresExtraites();
// The subject at a row of the subject list (position of the extraction index); 0 when none.
uint32_t MatiereALaLigne(uint32_t ligne);
// The row of an extracted subject; 0 when it has none.
uint32_t LigneDeMatiere(uint32_t matiere);

// The extraction of one subject is the subject table's (ExtraireMatiereCourante, FixerExtractionMatiere).
// 0 all; 1 extracted = selected; 2 extracted and not selected; 3 extracted or selected.
void ExtraireMatieres(uint8_t mode);

// The row to move to for a typed text, by the column the subject keys are made of; `premiereSelection` is
// the first selected row (0 none), the answer for the columns that cannot be typed; 0 when no subject is
// shown.
int32_t ChercherMatiereTapee(std::string_view texte, int32_t premiereSelection);

void SupprimerMatieresSelectionnees();

// What the subject operations reach of the subject list window.
struct CrochetsListeMatieres {
    // The subjects' current selection (selections by genre, subjects).
    std::function<void(TListeCardinaux& selection)> Selection;
    VOK_PAR_INTERFACE(Selection, "lists/ui/WinAffMatiere", "la liste des matières");
    // The current selection and the list's rows: emptied, then the subjects given selected again.
    std::function<void(const TListeCardinaux& matieres)> Reselectionner;
    VOK_PAR_INTERFACE(Reselectionner, "lists/ui/WinAffMatiere", "la liste des matières");
};
VOK_CROCHETS(CrochetsListeMatieres, Selection, Reselectionner);
CrochetsListeMatieres& CrochetsDeLaListeMatieres();
