#pragma once

// The timetable and the teaching services written back to the ministry's GEP as its Y_*.DBF files: the
// checks that the timetable's resources have their GEP counterparts, the names under which groups and rooms
// go (8 and 5 characters), and one writer per file, by exchange kind (3 GEP, 5 the older service sheet)
// and GEP version code. Files go into the folder given, never the process's current folder.

#include "exchange/DBase.h"
#include "exchange/gep/import/WinCorrespondanceClasse.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace evs {

// Exchange kinds written here.
constexpr uint8_t GenreGEP = 3, GenreVS = 5;

// One field of a Y file's layout.
struct TChampEVS {
    const char* Nom;
    TTypeChampDBase Type;
    uint8_t Longueur;
    uint8_t Decimales = 0;
};
// The fields of a file for an exchange kind and a GEP version code, in their order; empty for an unknown
// file name ("Y_GRO" ... "Y_VSD"; "Y_COU" by kind).
std::vector<TChampEVS> ChampsFichierEVS(const std::string& fichier, uint8_t genre, uint8_t version);
// The files the kind writes, in their order.
std::vector<std::string> FichiersEVS(uint8_t genre, uint8_t version);

// ---- Names of groups and rooms ----
struct TNomsEVS {
    std::map<uint32_t, std::string> CodeGroupe; // group -> code (UTF-8)
    std::map<uint32_t, std::string> CodeSalle;  // room -> code
    std::map<uint32_t, std::string> NomCompletSalle;
    bool GroupesRenommes = false, SallesRenommees = false, GroupesDeSallesNonTransferes = false;
    // The groups and rooms in the order their codes were made (the wizard lists the changed ones so).
    std::vector<uint32_t> OrdreGroupes, OrdreSalles;
};
TNomsEVS& NomsEVS();
// The cleaned name a group goes under before its suffixes (upper case, at most 16 characters).
std::string NomGroupeNettoye(const std::string& nom, bool* change = nullptr);
// The codes of every exportable group and room, made unique, bounded and padded.
void RenommerGroupesPourGEP();
void RenommerSallesPourGEP();
// The (name in the base, code sent to GEP) pairs that the last renaming changed, in the order the codes were
// made: groups compared exactly, rooms in upper case.
std::vector<std::pair<std::string, std::string>> GroupesRenommesPourGEP();
std::vector<std::pair<std::string, std::string>> SallesRenommeesPourGEP();
// The GEP code of a group, a class, a room.
std::string CodeGroupeGEP(uint32_t groupe);
std::string CodeClasseGEP(uint32_t classe);
std::string CodeSalleGEP(uint32_t salle);
// The code of the GEP discipline of a discipline of the base; empty without.
std::string CodeDisciplineGEP(uint32_t discipline);

// ---- The export wizard's state, which the checks and the closing messages read ----
struct TEtatAssistantGEP {
    // Set while the wizard's checks run: a check lists every failing record instead of stopping at the first.
    bool ModeAssistantGEP = false;
    // Set while the wizard is open: the closing messages it shows itself are not repeated.
    bool AssistantGEPOuvert = false;
    // The wizard's name step is on the groups (set) or the rooms.
    bool EtapeNomsGroupesGEP = true;
    // Sorted record numbers filled by the checks.
    std::vector<uint32_t> CoursACorrigerGEP, MatieresNonConformesGEP, ProfesseursNonConformesGEP,
        ClassesNonConformesGEP;
};
TEtatAssistantGEP& EtatAssistantGEP();

// ---- Checks (the first failure is shown and answers false; in the wizard's mode each failing record goes
// into its list and the check answers false when the list is not empty) ----
bool ControlerMatieresPourGEP();
bool ControlerProfesseursPourGEP();
bool ControlerClassesPourGEP();
bool ControlerNombreSemainesPourGEP();
bool ControlerDonneesPourGEP();

// The wizard's course checks, in record order: the teaching courses (not sons) of the current establishment
// without exactly one teacher over the year; the courses whose subject is out of the MEF programme of their
// classes (for a group, the classes it comes from). True when one was listed.
bool ListerCoursComplexesPourGEP(std::vector<uint32_t>& liste);
bool ListerCoursNonConformesMEFPourGEP(std::vector<uint32_t>& liste);

// Whether the course is one the Y files take (see the writers).
bool CoursEcritPourGEP(uint32_t cours);
// The courses of kind 3 without an alternation (the father for a son course).
bool ListerCoursSansAlternance(std::vector<uint32_t>& liste);
// The course (its father for a son) and its sons take an identifier of their own when it shares its own.
void ExclureCoursSansAlternanceJumeles(uint32_t cours);
// The displayed period becomes the whole year (weeks 1 to 52), the displays follow; the base is marked modified.
void AfficherAnneeCompletePourGEP();
// Each listed course detached from its twins, the GEP preparation of the courses ended, the whole year
// displayed, then the listed courses the only ones extracted; the base is marked modified.
void ExtraireCoursSansAlternance(const std::vector<uint32_t>& liste);

// One Y_COU record of kind 3: the day (1 = first day of the week) and half-sequence of a place.
struct TSequenceEVS {
    uint32_t Jour = 0, Sequence = 0;
};
// The half-sequences of a course placed at p0 for d places, as GEP takes them.
std::vector<TSequenceEVS> SequencesDuCours(uint32_t p0, uint32_t d);

} // namespace evs

// The result of an export: on failure the file that failed and the French reason; the files before it are
// written, the failing one and those after are not (a previous file of that name is kept whole).
struct TResultatEVS {
    bool Reussi = false;
    bool ControleRefuse = false;
    std::string Fichier, Message;
    std::vector<std::string> Ecrits;
    std::vector<uint32_t> CoursSansAlternance;
    // The written courses whose subject is out of the MEF programme of their classes.
    std::vector<uint32_t> CoursNonConformesMEF;
};

// The whole export of kind 3 or 5 into the folder. Kind 5 writes the courses of the period given (a record
// of the period table; 0 the displayed one). The closing messages are shown as the export ends; a Yes to
// the question on the courses without alternation extracts them.
TResultatEVS EcrireFichiersEVS(uint8_t genre, const std::string& dossier, uint32_t periode = 0);
