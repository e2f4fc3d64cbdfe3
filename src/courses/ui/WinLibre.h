#pragma once

// The free resource chooser: the shared selection window listing the teachers, groups, classes, parts or
// rooms that a course being created, merged, extracted or edited can take, with their diagnostics, the
// compatibility of their calendar and, for rooms of several occurrences, how many the user adds. Its
// caption, columns and cells are set here; the rows are the selection window's.

#include "courses/WinEdite.h"
#include "framework/services/UtilitairesCouleur.h"

#include <QtCore/QRect>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QPainter;
class TFicheSelection;
struct LigneSelection;

// One of the courses of the context in use is placed.
bool CoursEditeEstPlace();
// The caption's key: singular outside the course sheet or when no edited course is placed, else plural.
std::string CleTitreRessourceLibre(uint8_t genre, uint8_t mode, bool coursEditePlace);
// The heading of the rows of calendar rank 1 or 2 for groups, classes or parts.
std::string TitreGroupeCalendrier(uint8_t genre, uint32_t rang);
// The rooms' occurrences column: shown in a creation or merge, or on the sheet of unplaced courses when a row
// is added; edited in a creation or merge, or when no edited course is placed.
bool AvecOccurrencesAjoutees(uint8_t mode, bool coursEditePlace, bool remplacement);
bool OccurrencesModifiables(uint8_t mode, bool coursEditePlace);
// The occurrences typed for a room with `libres` free: false for a text that is no number (nothing stored),
// else the value stored (1 for 0, the free ones above them or for a negative number, each with its box).
bool SaisirOccurrencesAjoutees(const std::string& texte, int32_t libres, int32_t& stockee);

// The columns of the prepared window for the genre; answers the list's row count, the title row counted.
int32_t DisposerColonnesRessourceLibre(TFicheSelection& f, uint8_t genre);

// How a cell is drawn beside its row.
struct TCelluleRessourceLibre {
    bool Selectionnee = false;
    bool Groupee = false;   // rows grouped by calendar
    bool LigneAucun = false; // the row standing for none
};
// The name a row of another resource shows: a teacher's with the first name, a room's with its group.
std::string TexteNomRessourceLibre(const LigneSelection& l);
void DessinerNomRessourceLibre(QPainter& p, const QRect& r, const LigneSelection& l, const TCelluleRessourceLibre& c);
void DessinerGroupeOuEffectif(QPainter& p, const QRect& r, const LigneSelection& l);
// `figee`: the cell of an unselected row that cannot be edited keeps the list's ground.
void DessinerOccurrencesAjoutees(QPainter& p, const QRect& r, const LigneSelection& l, bool figee);
void DessinerCompatibilite(QPainter& p, const QRect& r, const LigneSelection& l);
void DessinerDiagnosticRessource(QPainter& p, const QRect& r, uint64_t diagnostics);
// The diagnostic bar's colour (false: no bar) and the pictures after it, in their order.
bool CouleurBarreDiagnostic(uint64_t diagnostics, TColor& couleur);
std::vector<std::string> ImagesDiagnosticRessource(uint64_t diagnostics);

// The chooser for the genre over the context of the editing mode, beside the rectangle; the routine runs on
// validation. Answers 1 validated, 2 cancelled.
int32_t ChoisirRessourceLibre(uint8_t genre, std::function<bool()> validation, const QRect& rectangle);
// The chosen rows of the running chooser (header rows left out).
std::vector<TLigneRessourceChoisie> RessourcesChoisies(const TFicheSelection& f);

// The course sheet: a row of list 2 to 6 replaced (ligne from 1), or a resource added (ligne 0), through the
// chooser, in the selected courses; list 1 replaces the subject through the subject chooser (one course's
// subject row when adding).
void EditerRessourceCoursCourant(int32_t liste, int32_t ligne);

// The course sheet's addition filled.
void InscrireWinLibre();
