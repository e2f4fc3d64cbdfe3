#pragma once

// The resources of a course context and of the selected courses: the row edits that the course sheet, the
// creation and merge window and the extraction window make on their context (a subject set or replaced,
// resources added or replaced with those that come with them, an entry removed), and the same edits applied
// to real courses over the modifiable weeks (each course taken off its place, changed and put back at the
// same place and state, or left exactly as it was when the change is refused).

#include "framework/time/Semaines.h"

#include <cstdint>
#include <string>
#include <vector>

struct ContexteCours;

// Which context the row edits work on: 0 the current course's (the course sheet), 1 a creation, 3 an
// extraction, 4 a merge.
namespace ModeEdition {
constexpr uint8_t Cours = 0, Creation = 1, Extraction = 3, Fusion = 4;
}

// What one row edit leaves for the next steps; overwritten by each edit.
struct TEtatEditionCours {
    uint8_t ModeEditionCours = ModeEdition::Cours;
    uint8_t RubriqueEditee = 0; // 0 subjects .. 5 rooms
    uint8_t GenreEdite = 0;     // resource genre of the slot (0 teacher .. 4 room)
    uint32_t RessourceEditee = 0; // the replaced resource; 0 when a row is added
    uint32_t MatiereEditee = 0;
    uint32_t ModaliteEditee = 0;
    bool AjoutEnCours = false;
    bool PlusieursCours = false;
};
TEtatEditionCours& EtatEditionCours();

// The context of the creation, merge and extraction windows (kept for the whole program), and the one the
// current mode edits.
ContexteCours& ContexteCreation();
ContexteCours& ContexteEnEdition();
// The context freed with the base (its courses and resources name records of the base).
void LibererContextesEdition();

// The free test's strict option; true at start. Answers the former value.
bool OptionStricteRessourcesLibres();
bool FixerOptionStricteRessourcesLibres(bool strict);

// ---- Row edits of a context ----

// The subject with its modality; an empty label is ignored. Outside an extraction the context holds one
// subject, which the new one replaces.
void AjouterMatiereContexte(uint32_t matiere, uint8_t modalite);
// A chosen resource (with the occurrences asked for a room of several), in place of RessourceEditee when a
// row is replaced; false when refused (the box says why; the context is left as it was).
bool AjouterRessourceSelectionnee(uint8_t genre, uint32_t ressource, uint32_t demandees = 1);
// One chosen row of the free resource chooser.
struct TRessourceChoisie {
    uint8_t Genre = 0;
    uint32_t Ressource = 0;
    uint32_t Occurrences = 1;
};
// The chosen rows in order; a teacher of several occurrences only after the user's yes.
void AjouterRessourcesChoisies(const std::vector<TRessourceChoisie>& lignes);
// An entry (node kind 0 subject .. 5 room) removed with what came with it; the subject stays outside an
// extraction.
void RetirerEntreeContexte(uint8_t genreNoeud, uint32_t ressource, uint32_t valeur);
bool RessourceAbsenteDuContexte(uint8_t genre, uint32_t ressource, const ContexteCours& contexte);
// The calendar rank the groups, classes and parts of the context share: 0 none, 3 when they differ; the
// entry of RessourceEditee is not counted.
uint32_t RangCalendrierContexte(const ContexteCours& contexte);

// ---- The selected courses ----

// The confirmation of a change of resources, before it is shown.
struct TConfirmationRessources {
    std::string Titre, Texte;
};
TConfirmationRessources ComposerConfirmationRessources(bool ajout, bool plusieursRessources, uint32_t nombreCours,
                                                       bool horsPeriodeActive, bool surClotures,
                                                       const std::string& titre);
// Asked of the selection (per the confirmation preference); true on yes or when not shown.
bool ConfirmerModificationRessources(bool ajout, bool plusieursRessources);

// The refusal text when every selected course is a son (workgroup 4: the services).
std::string TexteSelectionnerCoursPere(uint32_t nombreCours, uint8_t groupeDeTravail);

// The per-course routines, on the current course; true when it counts as treated. The new resource is 0
// for a removal; the old one is RessourceEditee (0 for an addition), of genre GenreEdite.
bool ModifierRessourceCoursCourant(uint32_t nouvelle);
bool ModifierRessourceElevesCoursCourant(uint32_t nouvelle);
bool EnleverRessourcesGenreCoursCourant(uint8_t genre);
bool ChangerMatiereCoursCourant();
// Whether the resource is the course's only resource on some period; the period is given back.
bool RessourceUniqueSurPeriode(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                               uint32_t& periode);

// Confirm, then apply to the selection: the list of new resources (a room once per occurrence asked).
bool RemplacerRessourcesCours(bool ajout, const std::vector<uint32_t>& nouvelles);
// The free resource chooser validated from the course sheet: the chosen rows of GenreEdite in the order of
// their records, each once, a room once per occurrence asked; a lone group without component is refused.
bool ValiderChoixRessourcesCours(const std::vector<TRessourceChoisie>& lignes);
// Replace one resource by another in the selected courses.
bool RemplacerRessourceCours(uint8_t genre, uint32_t ancienne, uint32_t nouvelle);
// The course sheet's row (counted over its six lists from 1) removed from the selected courses.
void EnleverRessourceCoursCourant(uint32_t ligne);
// The Edit menu: every resource of the genre (0 teachers, 2 classes, 3 parts, 4 rooms) off the selected
// courses.
void EnleverRessourcesDesCoursSelectionnes(uint8_t genre);
// The subject of the selected courses.
void ModifierMatiereCours(uint32_t matiere, uint8_t modalite);
