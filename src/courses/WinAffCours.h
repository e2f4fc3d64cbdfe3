#pragma once

// The commands that give one new value of a course attribute to every selected course (label, weighting,
// alternation, discipline, site, modality with co-teaching, the inter-class flag), over the periods of the
// year: the courses that cannot change on the active period are dropped and explained, the confirmation is
// worded by the number of courses, the active period and the closed periods, the value is chosen, each
// course is separated on the weeks it may change and changed there, and the courses left unchanged are
// reported. The confirmation table and the final report are shared by the later commands over periods.

#include "courses/CrochetsCommandesCours.h"
#include "courses/WinTraiterCours.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// ---- The confirmation before a change over periods ----

// The keys of one command: the statements for one course outside the active period (A) or on closed
// weeks (B), for several courses likewise (C, D), and the text asked alone of several courses.
struct TTextesConfirmationCours {
    std::string_view UnCoursPeriodeActive, UnCoursCloturees, PlusieursPeriodeActive, PlusieursCloturees;
    std::string_view TexteSeul = "WinAffCoursConfirmezModificationTouteLaSelection";
    // The box for one course outside the active period is forced (not for the label command of the menu).
    bool ForceeUnCoursHorsPeriode = true;
};
TTextesConfirmationCours TextesModificationCours();
TTextesConfirmationCours TextesLibelleCours();
TTextesConfirmationCours TextesAlternanceCours();

// What the table reads of the courses and of the active period.
struct TSituationConfirmationCours {
    uint32_t Nombre = 0;
    bool AnneeComplete = true;
    bool TousDansPeriode = true;
    bool SurSemainesCloturees = false;
    uint32_t PeriodesCloturees = 0;
    std::string LibellesCloturees;
    std::string LibellePeriodeActive;
    uint32_t Fixes = 0;
    bool EnPlace = false; // an in-place edit of the list: the one-course rows, forced
};
TSituationConfirmationCours SituationConfirmationCours(const std::vector<uint32_t>& cours, bool enPlace = false);

struct TConfirmationCours {
    bool Poser = false;
    bool Forcee = false;
    std::string Titre, Texte;
};
TConfirmationCours ComposerConfirmationCours(const TSituationConfirmationCours& situation,
                                            const TTextesConfirmationCours& textes);
// Shown when forced or when the user keeps the confirmations; a box not shown counts as yes.
bool ConfirmerModificationCours(const TConfirmationCours& confirmation);
// The report after a run over N0 courses: none changed, or how many were left.
void SignalerCoursNonModifies(uint32_t demandes);

// ---- The frame of a command over periods ----

// What a command asks, how it chooses, what it tests and runs: the selection filtered, the confirmation
// composed, the value chosen, nothing done when every course has it already, the confirmation asked, the
// step before the run, the run and its report, the refresh.
struct TCommandeSurPeriodes {
    TTextesConfirmationCours Textes = TextesModificationCours();
    // False when the chooser was cancelled or nothing picked.
    std::function<bool(const std::vector<uint32_t>& selection)> Choisir;
    // Every course already has the chosen value.
    std::function<bool(const std::vector<uint32_t>& selection)> DejaFait;
    // After the confirmation, before the run: false stops the command.
    std::function<bool(std::vector<uint32_t>& selection)> AvantTraitement;
    TTraitementCours Routine;
    bool Redessiner = false; // the grids and the course mask follow the selection after the run
    bool Filtrer = true;
    bool EnPlace = false;
    bool Rapport = true;
};
void ExecuterCommandeSurPeriodes(const TCommandeSurPeriodes& commande);
// The sort keys of the current course recomputed when the course list sorts on one of the columns.
void MettreAJourClesSurColonnes(const std::vector<std::string_view>& colonnes);

// ---- Per-course routines (on the current course; true when it counts as treated) ----
bool AffecterLibelleCoursCourant(uint32_t libelle);
bool AffecterPonderationCoursCourant(uint32_t ponderation);
bool AffecterAlternanceCoursCourant(uint32_t alternance);
// The alternation given to the course, and to each son whose frequency is the alternation's (the others
// their own effective alternation).
bool ImposerAlternanceCoursCourant(uint32_t alternance);
bool AffecterDisciplineCoursCourant(uint32_t discipline);
bool AffecterSiteCoursCourant(uint32_t site);
bool AffecterModaliteCoursCourant(uint32_t modalite);
bool AffecterModaliteEtCoEnseignementCoursCourant(uint32_t modalite, bool coEnseignement);
bool AffecterCoEnseignementCoursCourant(bool coEnseignement);
bool AffecterInterClasseCoursCourant(bool avecInterClasse);

// ---- Commands on the selected courses ----
void ModifierLibelleCours();
void ModifierPonderationCours();
void ModifierAlternanceCours();
void ModifierDisciplineCours();
void ModifierSiteCours();
void ModifierModaliteCours();
// From the selection, or the extracted normal courses of the displayed weeks that are not sons.
void ModifierInterClasseCours(bool avecInterClasse, bool depuisSelection);
// The in-place edit of the label cell: no filter, the one-course confirmation forced, no final report.
void SaisirLibelleCours();
// Whether the last chooser was validated with a value.
bool ChoixCoursValide();
// An alternation of the base chosen in the course commands' chooser (the default one left out), opened over
// the rectangle (empty: beside the current list).
bool ChoisirAlternanceCours(uint32_t& alternance, const TRectangleCellule& rectangle = {});

// The sites the selected courses cannot take over the active period's weeks.
std::vector<uint32_t> SitesIncompatiblesDeLaSelection();
