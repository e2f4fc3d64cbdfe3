#pragma once

// What the resource lists, the zoom grid and the council lists share about their columns: which teacher,
// class and group columns the standard view and the gaps view show (written to the column table), the
// title, civility and duration cells of the choice lists, and the chosen council session's text.

#include <cstdint>
#include <functional>
#include <string>

class QPoint;
class QRect;
class TVokStringList;

struct TEtatRoutinesColonnes {
    // The resource genre of the list whose columns are being set: 0 teachers, 2 classes.
    uint8_t GenreListeCourante = 0;
    // The council session chosen for the lists; 0 for all sessions.
    uint32_t SessionConseilChoisie = 0;
};
TEtatRoutinesColonnes& EtatRoutinesColonnes();

// The gaps view of a resource genre's list is shown (the statistics mode the user preferences keep).
bool VueDesTrous(uint8_t genre);

// One column of a teacher list (kind 4 or 5), of a class list (kind 8 or 9), by its index: made visible
// when in the set of the view shown, then hidden when in the other view's set; the definition rewritten.
void MettreAJourColonneListeProfesseurs(uint8_t colonne, uint8_t genreListe);
void MettreAJourColonneListeClasses(uint8_t colonne, uint8_t genreListe);
// Every teacher column when the current genre is 0 or with `force`, every class column when it is 2 or
// with `force`.
void MettreAJourColonnesListes(bool force);
// The above without force, then the group head-count columns: typed and computed shown, the plain one hidden.
void MettreAJourColonnesListeGroupes();
// The view of the current genre switched, the columns set, the current list and display refreshed.
void BasculerVueDesTrous();

// Header drawers of the group and class lists: bold, the long title when it fits in the cell less 10 pixels,
// else the short one.
void DessinerTitreColonneListeGroupes(TVokStringList* liste, int32_t colonne, QRect& rect);
void DessinerTitreColonneListeClasses(TVokStringList* liste, int32_t colonne, QRect& rect);
// Row 0 "FicRessoRien", row n the civility at label position n + 1.
void DessinerCiviliteDeLigne(TVokStringList* liste, int32_t ligne, QRect& rect);
// Row × 30 minutes as a duration.
void DessinerDureeDeLigne(TVokStringList* liste, int32_t ligne, QRect& rect);

// The first two characters of the chosen session's label; "FicRessoTous" without one (the councils are
// not there yet: always that text).
std::string TexteSessionConseilChoisie();
// The council courses of the current teacher in the session (0: all); 0 while the councils are not there.
uint32_t NombreCoursEnConseilDuProfesseurCourant(uint32_t session, bool obligatoiresSeulement);

// Whether the consultation rights let the teachers' personal data be shown (given by the shell).
std::function<bool()>& DroitDonneesPersonnellesProfesseurs();
void InscrireRoutinesColonnes(std::function<bool()> donneesPersonnelles);

// While the grid window is the current display, the pane under the mouse cursor shows the first selected
// element of the current display: on the students' display the student (grid kind 6), else the resource
// that stands for the element. True when a pane was under the cursor.
bool AfficherRessourceSousCurseurDansZoom();
// The cursor's screen position the routine reads (the mouse's; tests give another).
std::function<QPoint()>& PositionCurseurZoom();

