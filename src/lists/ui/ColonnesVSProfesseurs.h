#pragma once

// The eleven service-sheet columns of the school-life teacher list (34 grade to 44 support): their cell
// texts, their editors over the selected teachers (also run by the Edit menu and the teacher identity
// panel) and the entry of the echelon. The values live in the teacher's information record, made when
// missing, except the date of entry in the echelon, which the teacher record keeps.

#include <cstdint>
#include <functional>
#include <string>

class QRect;
class TVokStringList;
enum class TypeToucheDeValidation : uint8_t;

namespace ColonneVSProfesseur {
constexpr uint8_t CodeGrade = 34, DateGrade = 35, EchelonGrade = 36, DateEchelon = 37, ModaliteAffectation = 38,
                  DateAffectation = 39, ModaliteService = 40, DateInspection = 41, Fonction = 42, NatureSupport = 43,
                  Support = 44;
}

// "Principal", "Secondaire" and "Gelé" (translated) for 0, 1 and anything else.
std::string LibelleSupport(uint8_t support);
// The cell of a service column for a teacher: labels, short dates, the echelon, the support's fixed texts
// ("??" for an unknown value); empty for none or a date 0.
std::string TexteColonneVSProfesseur(uint8_t colonne, uint32_t professeur);
// The header group of a column: 1 for 34 to 37, 2 for 38 and 39, 0 otherwise; and its translated title.
uint8_t GroupeColonneVSProfesseur(uint8_t colonne);
std::string TitreGroupeColonneVSProfesseur(uint8_t groupe);

// The editors over the selected teachers (the current teacher without a selection): true when something
// changed. Nothing in consultation mode.
bool ModifierCodeGradeProfesseurs();
bool ModifierDateGradeProfesseurs();
bool ModifierEchelonGradeProfesseurs();
bool ModifierDateEchelonProfesseurs();
bool ModifierModaliteAffectationProfesseurs();
bool ModifierDateAffectationProfesseurs();
bool ModifierModaliteServiceProfesseurs();
bool ModifierDateInspectionProfesseurs();
bool ModifierFonctionProfesseurs();
bool ModifierNatureSupportProfesseurs();
bool ModifierSupportProfesseurs();
// The support chosen in the selection window: 0 principal, 1 secondary, 2 frozen; -1 when cancelled.
int32_t ChoisirSupport();
// The editor of a column 34 to 44 (false for another).
bool ModifierColonneVSProfesseurs(uint8_t colonne);

// The echelon typed in the list's cell for the current teacher: "" clears, 1 to 11 are stored; any other
// text shows "WinAffVSProfesseurEchelonHorsLimite" and keeps the old value. True when stored.
bool SaisirEchelonProfesseurCourant(const std::string& texte);
// The echelon entered from the menu for the selection: 0 and 12 or more refused with the same message, a
// negative value clears.
bool AppliquerEchelonProfesseurs(int32_t echelon);

// The date editors open on the last date entered while the list continues an edit from row to row.
bool& EditionContinueVSProfesseurs();

// The two-row header of the service-sheet list, for rows 0 and 1 only (bold, centred): a grouped column's
// group title in row 0 over the group, its own title in row 1; an ungrouped column's title over both rows.
// Its long title when it fits in the cell less 10 pixels, else its short one.
void DessinerEnteteColonneVS(TVokStringList* liste, int32_t colonne, int32_t ligne, QRect& rect);

// The list's edit routine of a service column 34 to 44 for the current teacher (the row's): nothing while
// the list is read-only; the column's editor run, the echelon typed in the cell. The entry goes on to the
// next row (`continuer`) when the field was empty before and the edit was validated: never for the
// support, and for the echelon only when the entry was not cancelled from outside (entry state bit 16).
// A list sorted on the column is marked to be sorted again.
void SaisirColonneVSProfesseurs(uint8_t colonne, TVokStringList* liste, int32_t colonneGrille, int32_t ligne,
                                TypeToucheDeValidation& toucheFinale, bool& continuer);
// Whether the field of the column is empty for the current teacher (0 or no date, none, echelon 0).
bool ChampVSVideProfesseurCourant(uint8_t colonne);

