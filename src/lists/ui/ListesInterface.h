#pragma once

#include <cstdint>
#include <functional>

class QWidget;
class TQxSkinListe;

// The folder's line of the interface's start-up: every unit of the list windows registers what it fills,
// and the shell hands over its members that the lists own (the period columns, the focused list, the selection
// window shown and hidden).
void InscrireListesInterface(std::function<void(bool, bool)>& afficherColonnesPeriodes,
                             std::function<QWidget*()>& listeAvecFocus, std::function<bool()>& selectionVisible,
                             std::function<void()>& cacherSelection);

// The shell's members that the teacher and subject lists and the plain list display fill.
struct TListesProfesseursMatieresShell {
    std::function<void()>& ToutSelectionnerPoidsMatieres;
    std::function<void()>& AfficherPoidsPedagogique;
    std::function<void()>& ReinitialiserContraintesMatieres;
    std::function<void(TQxSkinListe* liste, int32_t genreListe, std::function<void()> appliquer)>& PersonnaliserColonnes;
    std::function<void(TQxSkinListe& liste, const std::function<void()>& appliquer)>& PersonnaliserColonnesCours;
};
// Enters the plain list display and the teacher, subject and class distribution lists.
void InscrireListesProfesseursMatieres(const TListesProfesseursMatieresShell& shell);

// Enters the student list, the students' selection list of the class and group tabs (with the timetable
// window's and the group list's members it fills) and the parts display of a student.
void InscrireListesEleves();
