#pragma once

// What the menu state reads of the windows below the shell: whether a display form is showing, what its lists
// and the course selection hold. Plain reads of the windows, called by the menu state's snapshot; each answers
// false, zero or empty while its window does not exist.

#include <cstdint>
#include <functional>
#include <string>

class TFicheAffGrilleZoom;
class TGrilleZoomAvecLabel;
class TObjetAffichage;

namespace faits_fenetres {

// ---- where the user stands in the workgroups: the current display when its form is shown, null otherwise;
// the workgroups' tree recomputed (true when a visible or enabled flag changed, false without workgroups); a
// display shown by its path as the main window does; the workgroup strip made again from the tree, or its state
// as a whole
TObjetAffichage* AffichageCourant();
bool MettreAJourArborescence();
void AfficherAffichageParChemin(const std::string& chemin);
void ReconstruireBandeGroupes();
void ActiverBandeGroupes(bool actif);

// ---- the timetable grid window and the planning
bool ZoomAffiche();
// The selected block of the planning, or of the active pane of the grid window, was moved off its shape.
bool BlocPlanningDeplace();
bool BlocZoomDeplace();
std::string LibelleBoutonCoursGenants();
// The planning's course list is empty: in the courses display it lists none until a resource is put in it.
bool PlanningCoursVide();
// The planning was entered from the subjects or the courses (its chosen mode).
bool PlanningCoursMatieres();
// The kind of resource the planning shows (0 teachers, 1 groups, 2 classes, 4 rooms); 0 without planning.
uint8_t TypeRessourcePlanning();

// ---- the base: it uses remote sites (their mode is not off); it holds MEF records of its own (the forecast's)
bool RessourceSite();
bool ExisteMEF();

// ---- the parameter groups of the Options menu (tags of its items): their flags recomputed, true when one
// changed; the object of that Options item is the current member of its collection, and whether it is visible;
// the global flag of the hours for printing
bool MettreAJourGroupesParametres();
bool ParametreCourant(const std::string& element);
bool ParametreVisible(const std::string& element);
bool HorairesPourImpression();

// ---- the councils workgroup
bool PlanningConseilAffiche();
bool BilanSessionAffiche();
bool AutresParticipantsAffiches();
bool IndispoProfAffiche();
bool CoursGenantSessionAffiche();
bool IndispoConseilAffiche();
// A council session is chosen; some of its councils failed; councils are selected in its planning; it holds
// at least two councils.
bool SessionConseil();
bool ConseilsAResoudre();
bool ConseilsSelectionnes();
bool ConseilsDeSessionDistincts();

// ---- the pedagogical weights window (its subjects list, its classes list), the services, the teaching teams
// and the multi-calculation
bool PoidsMatieresAffiches();
bool LigneSelectionneePoidsMatieres();
bool LignesNonSelectionneesPoidsMatieres();
// The shared list of services selected in the service displays of teachers and classes.
bool ServicesPartagesSelectionnes();
bool RepartitionEquipeAffichee();
// A change of the multi-calculation waits to be taken.
bool ModificationMultiCalculEnAttente();
bool CoursRessourceAffiche();

// ---- the lists of the list displays, by genre; false without the list
// The number of selected elements of a genre.
int32_t NombreSelectionnes(uint8_t genre);
// Every row of the current genre's list is selected.
bool ToutEstSelectionne();
bool ListeExiste(uint8_t genre);
// Its rows less its fixed rows differ from its selected rows.
bool LignesNonSelectionnees(uint8_t genre);
// It has rows besides its fixed ones.
bool ListeAvecLignes(uint8_t genre);
// The list of the current genre shows fewer rows than it holds (an extraction is in force).
bool ListeExtraite();
bool LigneSelectionneeDansListe(uint8_t genre);

// ---- the course selection
// Every selected course is held for the chosen period.
bool SelectionRetenueDansPeriode();
// The course selection is empty, or each selected course lies outside the chosen period's calendar.
bool SelectionHorsPortee();
// The selection is not empty and each selected course has a displayed week outside its calendar's.
bool SelectionSansSemaineDisponible();
// The course selection is a named group; its resources are enough to name one (more than two of the first
// kind, or at least two of the second).
bool SelectionGroupeNomme();
bool SelectionGroupeNommable();
// The current course record is held for the chosen period; its own weeks meet the weeks kept for its calendar.
bool CoursRetenuDansPeriode();
bool CoursTouchantSemainesCalendrier();
// The two permissions kept with the course selection (son courses whose fathers forbid it).
bool DuplicationPermise();
bool SuppressionPermise();
// Courses were selected in a timetable grid (a block clicked, or the grid's select-all), not since in a
// list of sessions or absences.
bool SelectionDepuisGrille();

// ---- the repartition by teacher: its display is the one showing; its teachers list has a selected row, or rows not selected; its grouping
// list has a selected row; a button of it is enabled (by name: "BtnRegrouperPour1Prof",
// "BtnRepartirSurPlusieursProfs", "BtnEnleverduregroupement", "BtnLancerAffectation", "BtnValiderAffectation").
bool RepartitionProfesseursAffichee();
bool LigneSelectionneeRepartitionProfesseurs();
bool LignesNonSelectionneesRepartitionProfesseurs();
bool LigneSelectionneeRegroupement();
bool BoutonRepartitionActif(const std::string& bouton);

// ---- the absences and the display composition's letter and SMS mail merges
bool GrilleAbsencesAffichee();
bool AssureAffiche();
bool GrilleAbsenceClasseAffichee();
bool PublipostageCourrierPossible();
bool PublipostageSMSPossible();

// ---- the timetable grid window when it is the current display (null otherwise), and each shown pane of the
// grid window
TFicheAffGrilleZoom* GrilleCourante();
void PourChaqueVolet(const std::function<void(TGrilleZoomAvecLabel&)>& routine);

} // namespace faits_fenetres
