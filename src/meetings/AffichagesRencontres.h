#pragma once

// What the meeting windows share of the main window and of each other: which meeting displays are shown (each
// display sets its flag on entering and clears it on leaving), the guardian tab of the parents views, the
// meetings redraw request, the sort columns and the grouping by room the displays start with, and, through
// hooks the window side fills, the current genre of the main window with its selected teachers and students,
// and what the grid and the meeting sheet show.

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The main window's genres the meetings read.
namespace GenreAffichageRencontres {
constexpr uint8_t Professeurs = 2, Eleves = 4, SessionsRencontre = 11, Rencontres = 12;
} // namespace GenreAffichageRencontres

// The guardian tab of the parents views: the first guardian, the second, the student.
namespace OngletResponsable {
constexpr uint8_t Premier = 1, Second = 2, Eleve = 3;
} // namespace OngletResponsable

struct TEtatAffichagesRencontres {
    // The displays shown: the planning, the meetings list display, the meetings grid, the wishes display, the
    // table by room.
    bool Planning = false;
    bool Liste = false;
    bool Grille = false;
    bool Desiderata = false;
    bool Table = false;
    uint8_t Onglet = OngletResponsable::Eleve;
    // Asks the meeting sheet and the grids to redraw; the sheet's refresh clears it.
    bool Redessiner = false;
    // The sort column of the meetings list display and of the wishes display, for a teacher's meetings (genre 2)
    // and for the others.
    std::string TriListeProfesseur = "ColNomEleve";
    std::string TriListeAutres = "ColNomProfesseur";
    std::string TriDesiderataProfesseur = "ColClasseEleve";
    std::string TriDesiderataAutres = "ColNomProfesseur";
    // "Regrouper par salle" of the planning and of the table by room.
    bool RegrouperPlanningParSalle = true;
    bool RegrouperTableParSalle = true;
};

TEtatAffichagesRencontres& AffichagesRencontres();
// Back to the state of the program's start.
void InitialiserAffichagesRencontres();

// The main window's current genre and its selections, as the fills of the meetings read them.
struct TSelectionsAffichage {
    uint8_t Genre = 0;
    std::vector<uint32_t> Professeurs;
    std::vector<uint32_t> Eleves;
};

// The grid's kind of columns (GenreElementRencontre: 2 teachers, 3 guardians) and the resources the meeting sheet
// chose (0 when none).
struct TRessourcesGrilleRencontres {
    uint8_t Genre = 2;
    uint32_t Professeur = 0;
    uint32_t Responsable1 = 0;
    uint32_t Responsable2 = 0;
};

struct CrochetsAffichagesRencontres {
    // The current genre of the main window and its selected teachers and students.
    std::function<TSelectionsAffichage()> Selections;
    VOK_PAR_INTERFACE(Selections, "meetings/ui/WinAffRencontre", "les listes des rencontres");
    // The teachers (the students) selection of the main window made these.
    std::function<void(const std::vector<uint32_t>& professeurs)> SelectionnerProfesseurs;
    VOK_PAR_INTERFACE(SelectionnerProfesseurs, "meetings/ui/WinAffRencontre", "les listes des rencontres");
    std::function<void(const std::vector<uint32_t>& eleves)> SelectionnerEleves;
    VOK_PAR_INTERFACE(SelectionnerEleves, "meetings/ui/WinAffRencontre", "les listes des rencontres");
    // The grid selection of the meetings genre, the meeting added; the meeting block the meeting sheet shows
    // refreshed.
    std::function<void(uint32_t rencontre)> AjouterALaSelectionGrille;
    VOK_PAR_INTERFACE(AjouterALaSelectionGrille, "meetings/ui/FicheGrilleRencontre", "la grille des rencontres");
    std::function<void()> RafraichirBlocFiche;
    VOK_PAR_INTERFACE(RafraichirBlocFiche, "meetings/ui/FicheGrilleRencontre", "la grille des rencontres");
    // What the grid shows: its kind of columns and the resources the meeting sheet chose.
    std::function<TRessourcesGrilleRencontres()> RessourcesGrille;
    VOK_PAR_INTERFACE(RessourcesGrille, "meetings/ui/FicheGrilleRencontre", "la grille des rencontres");
    // The subject chooser of the meetings (0 when cancelled), and the priority of the current meetings changed, as
    // the meeting commands give them.
    std::function<uint32_t(uint32_t matiere)> ChoisirMatiereRencontre;
    VOK_PAR_INTERFACE(ChoisirMatiereRencontre, "meetings/ui/CommandesRencontres", "les commandes des rencontres");
    std::function<void()> ModifierPrioriteRencontres;
    VOK_PAR_INTERFACE(ModifierPrioriteRencontres, "meetings/ui/CommandesRencontres", "les commandes des rencontres");
};
VOK_CROCHETS(CrochetsAffichagesRencontres, Selections, SelectionnerProfesseurs, SelectionnerEleves,
             AjouterALaSelectionGrille, RafraichirBlocFiche, RessourcesGrille, ChoisirMatiereRencontre,
             ModifierPrioriteRencontres);
CrochetsAffichagesRencontres& CrochetsDesAffichagesRencontres();

// The hooks read, with what stands in while they are unset: no genre, nothing selected; teacher columns.
TSelectionsAffichage SelectionsAffichage();
TRessourcesGrilleRencontres RessourcesGrilleRencontres();
// The displays refreshed once after a change of meetings or sessions.
void ActualiserAffichagesRencontres();
