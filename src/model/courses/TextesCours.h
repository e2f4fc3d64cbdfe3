#pragma once

// The texts that describe one property of the current course, as the course lists show them in their
// columns and the prints and exports write them. Each routine reads the current course (the work record
// of the course table, positioned by the caller), empties its text first and never leaves the course
// table elsewhere. A routine given weeks considers only the resources whose relation meets them.

#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <string>

struct TCours;

// What later units give the texts; every member is optional.
struct CrochetsTextesCours {
    // The placement: a window of the calculation, the solver, the optimisation or the multi-calculation is
    // shown (the count of possible places is then read as it stands), and the re-evaluation of the current
    // course when it is marked.
    std::function<bool()> CalculVisible;
    VOK_PAR_INTERFACE(CalculVisible, "courses/ui/FenetresCours", "la liste des cours");
    std::function<void()> ReevaluerCoursMarque;
    // The forecast: the code of a modality, the label of a weighting.
    std::function<std::string(uint32_t modalite)> CodeModalite;
    std::function<std::string(uint32_t ponderation)> LibellePonderation;
    // The GEP exchange: the GEP group name of the current course.
    std::function<std::string()> NomGroupeGEPCours;
    // The class councils (not built yet): the name of a council president.
    std::function<std::string(uint32_t president)> NomPresidentConseil;
    // The preferences: subject codes shown before their labels.
    std::function<bool()> AvecCodesMatieres;
    VOK_PAR_INTERFACE(AvecCodesMatieres, "shell/Preferences", "les préférences de l'utilisateur");
};
VOK_CROCHETS(CrochetsTextesCours, CalculVisible, ReevaluerCoursMarque, CodeModalite, LibellePonderation,
             NomGroupeGEPCours, NomPresidentConseil, AvecCodesMatieres);
CrochetsTextesCours& CrochetsDesTextesCours();

void TexteDureeCoursCourant(std::string& texte);
// Two blanks and the start hour of its slot; empty when not placed.
void TexteHeureDebutCoursCourant(std::string& texte);
void TexteJourCoursCourant(std::string& texte);
// Empty for a son.
void TexteNbPlacesPossiblesCoursCourant(std::string& texte);
void TexteDisciplineCoursCourant(const std::string& separateur, std::string& texte);
// An empty separator keeps ", " between names.
void TexteProfesseursDuCours(const std::string& separateur, const TypeDomaineHebdomadaire& semaines,
                             std::string& texte);
// The same names in the teachers' name order, as the course list sorts a course on its first teacher.
void TexteProfesseursDuCoursParNom(const TypeDomaineHebdomadaire& semaines, std::string& texte);
// Groups, then the classes and class parts that no group of the course brings; bit g of `genres` for genre g.
void TexteRessourcesDuCours(uint8_t& genres, const std::string& separateur, const TypeDomaineHebdomadaire& semaines,
                            std::string& texte);
uint32_t NombreRessourcesDuCours(const TypeDomaineHebdomadaire& semaines);
uint32_t EffectifDuCours(const TypeDomaineHebdomadaire& semaines);
void TexteEffectifDuCours(const TypeDomaineHebdomadaire& semaines, std::string& texte);
void TexteSiteDuCours(const TypeDomaineHebdomadaire& semaines, std::string& texte);
void TexteMatiereCoursCourant(std::string& texte);
// The same of a course's record (a copy).
void TexteMatiereDuCours(const TCours& cours, std::string& texte);
// With `marque`, " *" when a teacher has an alternation of its own.
void TexteNombreSemainesDuCours(const TypeDomaineHebdomadaire& semaines, bool marque, std::string& texte);
// Form 0 the code and the fraction in brackets, 1 the code, 2 the fraction.
void TexteAlternanceDuCours(int32_t forme, bool marque, const TypeDomaineHebdomadaire& semaines, std::string& texte);
void TexteModaliteCoursCourant(std::string& texte);
void TextePonderationDuCours(const TypeDomaineHebdomadaire& semaines, bool marque, std::string& texte);
// Empty unless a father.
void TexteModeRepartitionCoursCourant(std::string& texte);
void TexteLibelleCoursCourant(std::string& texte);
void TexteDerniereModifCoursCourant(std::string& texte);
void TexteGroupeGEPDuCours(const TypeDomaineHebdomadaire& semaines, std::string& texte);
void ListerProfesseursDuCours(TListeCardinaux& liste, const TypeDomaineHebdomadaire& semaines);
