#pragma once

// The change of calendar of classes. Classes that share a group or a course must run on one calendar, so
// moving one class drags along the whole closure of those relations; classes aligned with them in the
// forecast follow when they and everything tied to them can take the calendar, else only their alignments
// are broken. The analysis fills a report per class; the confirmations ask the user once; the application
// changes every class at once. The walks are breadth-first with a visited set, and the relations of each
// class are read once per command (TRelationsCalendrierClasses), so that changing many classes stays
// linear in the relations walked.

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

// Sorted sets of class record numbers, without duplicates.
using TClassesTriees = std::vector<uint32_t>;

struct RapportCalendrier {
    bool Possible = true;
    TClassesTriees Liees;              // linked through groups and shared courses, transitively
    TClassesTriees LieesIncompatibles; // the linked ones that cannot take the calendar
    TClassesTriees AligneesBloquees;   // aligned classes that cannot follow: their alignments are broken
    TClassesTriees AligneesSuivantes;  // aligned classes, with what is tied to them, that follow
    bool Disponibilites = false;       // a class that changes loses availabilities
};

// What the analysis reads of other subsystems.
struct CrochetsChangementCalendrierClasses {
    // The classes that appear with the class in a forecast alignment; deleting every alignment holding both.
    std::function<void(uint32_t classe, const std::function<void(uint32_t alignee)>& visiter)> ClassesAlignees;
    std::function<void(uint32_t classe, uint32_t autre)> SupprimerAlignementsCommuns;
    // The calendar chooser of the menu command beside the class list: the chosen rank, 0 when cancelled.
    std::function<uint32_t()> ChoisirRangCalendrier;
    VOK_PAR_INTERFACE(ChoisirRangCalendrier, "lists/ui/WinAffClasse", "la liste des classes");
};
VOK_CROCHETS(CrochetsChangementCalendrierClasses, ClassesAlignees, SupprimerAlignementsCommuns, ChoisirRangCalendrier);
CrochetsChangementCalendrierClasses& CrochetsDuChangementCalendrierClasses();

// The relations of classes, each read from the base once and kept for the life of the object (one command).
class TRelationsCalendrierClasses {
public:
    // The classes of the groups that have the class or one of its parts as a component.
    const TClassesTriees& ClassesDesGroupes(uint32_t classe);
    // The classes (or classes of parts) taking part in a course of the class or of its parts.
    const TClassesTriees& ClassesCoursCommuns(uint32_t classe);
    const TClassesTriees& ClassesAlignees(uint32_t classe);
    // Some course of the class or of its parts is not constant over the periods of the calendar.
    bool Incompatible(uint32_t classe, uint32_t calendrier);
    // Some availability of the class does not fit the calendar.
    bool DisponibilitesASupprimer(uint32_t classe, uint32_t calendrier);
    // How many relation lists were read (the bench's check that nothing is read twice).
    uint32_t Lectures() const { return FLectures; }

private:
    std::map<uint32_t, TClassesTriees> FGroupes, FCours, FAlignees;
    std::map<uint64_t, bool> FIncompatibles, FDisponibilites;
    uint32_t FLectures = 0;
};

// The analysis of moving the class to the calendar, into a fresh report.
void AnalyserChangementCalendrier(uint32_t calendrier, uint32_t classe, RapportCalendrier& rapport,
                                  TRelationsCalendrierClasses& relations);
void AnalyserClassesLiees(uint32_t calendrier, uint32_t classe, RapportCalendrier& rapport,
                          TRelationsCalendrierClasses& relations);
void AnalyserClasseAlignee(uint32_t calendrier, uint32_t classe, uint32_t alignee, RapportCalendrier& rapport,
                           TRelationsCalendrierClasses& relations);
// The message for one class (refusal or question); true when the change is to be applied.
bool ConfirmerChangementCalendrierClasse(uint32_t calendrier, uint32_t classe, const RapportCalendrier& rapport);
// Breaks the alignments with the classes that cannot follow, then sets the calendar of the class, its linked
// classes and its followers.
void AppliquerChangementCalendrierClasse(uint32_t calendrier, uint32_t classe, const RapportCalendrier& rapport);
// The one message of the menu command.
bool ConfirmerChangementCalendrierSelection(const TClassesTriees& selectionnees, const TClassesTriees& refuseesSeules,
                                            const TClassesTriees& refuseesParLiees, bool disponibilites,
                                            const TClassesTriees& touchees);

// The calendar cell of the class lists: one class, with its confirmation, then the displays refreshed.
void BasculerCalendrierClasse(uint32_t classe, uint32_t calendrier);
// The menu command: the calendar chooser, then every class of the class genre's selection at once.
void ChangerCalendrierClassesSelectionnees();
// The same once the calendar is chosen (the command's body after its chooser).
void ChangerCalendrierClassesSelectionnees(uint32_t calendrier, const std::vector<uint32_t>& codes);

// Without any message (the conversion of older bases): the linked classes for the calendar of rank 1; the
// change applied whatever the report says.
void ClassesLiees(uint32_t classe, TClassesTriees& liees);
void ChangerCalendrierClasse(uint32_t classe, uint32_t calendrier);

// The Edit menu's command, which the shell hands over when the interface starts.
void InscrireChangementCalendrierClassesInterface(std::function<void()>& modifierCalendrierClasses);
