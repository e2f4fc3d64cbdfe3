#pragma once

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct TEtatPlanning;

// Which resources a planning print draws a grid for, in the order of their list windows, and the counts the
// planning dialogs show beside each scope (0 the selection, 1 the extraction, 2 all).

// Where the user stands: the ids of the current display's path and the display genre (1 subjects,
// 2 teachers, 3 classes, 4 students, 5 groups, 6 rooms, 7 courses, 8 MEF).
struct TLieuPlanning {
    std::string Groupe, Onglet, Affichage;
    uint8_t Genre = 0;

    bool EstOnglet(const std::string& groupe, const std::string& onglet) const
    {
        return !Groupe.empty() && Groupe == groupe && !Onglet.empty() && Onglet == onglet;
    }
    bool EstAffichage(const std::string& groupe, const std::string& onglet, const std::string& affichage) const
    {
        return EstOnglet(groupe, onglet) && !Affichage.empty() && Affichage == affichage;
    }
    // The occupation planning of the timetable workgroup.
    bool PlanningOccupation() const { return Groupe == "VOK" && Affichage == "PLANNING"; }
    // The teachers of a subject department.
    bool PoleDisciplinaire() const { return EstAffichage("VOK", "PROF", "POLE"); }
};

// The counters of a genre's list display.
struct TCompteursListe {
    int32_t Total = 0, Affiches = 0, Selectionnes = 0;
};

// What the planning lists read of the windows and of the units built later; each answers nothing (an empty
// place, zero counts, false) while unset.
struct CrochetsListesPlanning {
    std::function<TLieuPlanning()> LieuCourant;
    // The rows of the list display of a genre (the display genres of TLieuPlanning, 13 the councils, 14 the
    // subject departments).
    std::function<TCompteursListe(uint8_t genre)> CompteursListe;
    // The groups list shows each group's components under it; the classes list each class's parts.
    std::function<bool()> GroupesAvecComposantes;
    std::function<bool()> ClassesAvecParties;
    VOK_PAR_INTERFACE(ClassesAvecParties, "lists/ui/WinAffClasse", "la liste des classes");
    // The department the departments' planning shows (0 none).
    std::function<uint32_t()> PoleCourant;
    VOK_PAR_INTERFACE(PoleCourant, "lists/ui/FicListePoleDisciplinaire", "la liste des pôles disciplinaires");
    // The councils of the current council session, all (2) or extracted (1).
    std::function<uint32_t(uint8_t portee)> NombreConseils;
    // The courses display: a course concerned by the scope exists (1 one without state, 2 a son course).
    std::function<bool(uint8_t portee)> CoursAImprimer;
};
VOK_CROCHETS(CrochetsListesPlanning, LieuCourant, CompteursListe, GroupesAvecComposantes, ClassesAvecParties,
             PoleCourant, NombreConseils, CoursAImprimer);
CrochetsListesPlanning& CrochetsDesListesPlanning();

TLieuPlanning LieuPlanningCourant();

// Two parallel lists: the records and their genres (0 teacher, 1 group, 2 class, 3 part, 4 room).
struct TRessourcesPlanning {
    std::vector<uint32_t> Enregistrements;
    std::vector<uint8_t> Genres;
    void Ajouter(uint32_t enregistrement, uint8_t genre)
    {
        Enregistrements.push_back(enregistrement);
        Genres.push_back(genre);
    }
    bool Vide() const { return Enregistrements.empty(); }
    size_t Nombre() const { return Enregistrements.size(); }
};

// The kind of the current list: 0 subjects, 1 teachers, 2 classes, 3 students, 4 groups, 5 rooms, 6 courses,
// 7 the service repartition tab; 0 otherwise.
uint8_t GenreListeCourante();

// The resources of `genre` for the scope, in their list window's order: groups and classes as their list
// rows give them (a row of a class may stand for one of its parts), the rooms whose kind the occupation
// planning shows, the teachers of the current department on the departments' planning. False when none.
bool ListerRessourcesAImprimer(TRessourcesPlanning& liste, uint8_t genre, uint8_t portee);

// How the resources repeat in a print of one grid per period, from the period table as it stands.
struct TRepetitionPlanning {
    bool SeulsCoursAnnuels = true, UnPlanningParPeriode = false;
    bool AnneeComplete = true; // the main window's weeks
};
// The same lists for the emptiness test: each resource repeated once per period of its calendar (classes
// and groups) or of the period table when grids go per period; teachers kept with an e-mail address
// (`filtreCourriel` 1) or without (2). On the courses display, the teacher of its course.
bool ListerRessourcesParPeriode(TRessourcesPlanning& liste, uint8_t genre, uint8_t portee, uint8_t filtreCourriel,
                                const TRepetitionPlanning& repetition);
// The students of the scope (2 all, by name; 1 the extracted; 0 the rows of the students list) that have a
// class: the class (genre 2) for each in `liste`, the student in `eleves`; with `filtreCourriel` 1 those
// reachable by e-mail (the student or a guardian), 2 the others.
void ListerElevesParPeriode(TRessourcesPlanning& liste, std::vector<uint32_t>& eleves, uint8_t portee,
                            uint8_t filtreCourriel);

// The records of a genre a scope covers: the selected items of the current display for 0; otherwise the
// kept records (all for 2, the extracted for 1), a group (a class) with its components (its parts) when its
// list shows them, every part, never the teacher "non désigné".
uint32_t CompterRessources(uint8_t portee, uint8_t genre);
// The count the planning dialogs show beside a scope and enable it by, for the current display.
uint32_t NombreAImprimer(uint8_t portee);
// Nothing to print for the scope: the lists of `genre` come out empty over the period table of the main
// window's period (its weeks `semaines`, its record `periode`, its rank `indexPeriode` in the chooser, which
// becomes NumeroPeriodeCourante). The period table is left as it was.
bool PlanningVide(uint8_t genre, uint8_t portee, uint8_t filtreCourriel, TEtatPlanning& etat,
                  const TypeDomaineHebdomadaire& semaines, uint32_t periode, int32_t indexPeriode);
// Whether the current display has nothing to print for the scope: the subjects display with no subject but
// the placeholder, the occupation planning with no resource, the courses display with no course concerned.
bool RienAImprimer(uint8_t portee, TEtatPlanning& etat, const TypeDomaineHebdomadaire& semaines, uint32_t periode,
                   int32_t indexPeriode);
// The scope the planning dialog opens on (PorteeImpressionPlannings set and given): the selection when it
// holds something, else the extraction, else all; unchanged for another display.
uint8_t ChoisirPorteeParDefaut();
