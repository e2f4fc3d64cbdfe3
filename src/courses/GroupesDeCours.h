#pragma once

// Groups of students put into courses in place of the classes and parts they are made of: one course or
// every course grouped, a regrouping named from the Edit menu and renamed, two groups made one, and the
// courses kept right when a group's components change. A course that holds a group keeps its components
// as resources too.

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The parameters of the grouping of one course; without them only an existing group is used.
struct TParametresGroupeCours {
    bool NomImpose = false;
    std::string Nom;
    TypeDomaineHebdomadaire Semaines = TypeDomaineHebdomadaire::Toutes();
    bool Remplacer = true;
};

// What the grouping asks of the windows and of the units built after it.
struct CrochetsGroupesCours {
    // The replacement confirmation (genre 1 group or 3 part): true on Yes, the pair as the user left it.
    std::function<bool(uint8_t genre, uint32_t& premiere, uint32_t& seconde)> ConfirmerRemplacement;
    VOK_PAR_INTERFACE(ConfirmerRemplacement, "courses/ui/FicCnfrm", "la confirmation du remplacement d'un groupe");
    // A group name typed by the user; empty when closed otherwise.
    std::function<std::string(const std::string& defaut)> SaisirNomGroupe;
    VOK_PAR_INTERFACE(SaisirNomGroupe, "courses/ui/FicSsGrp", "la saisie du nom de groupe");
    // The computer's beep on a name already used.
    std::function<void()> Bip;
    VOK_PAR_INTERFACE(Bip, "courses/ui/FicSsGrp", "la saisie du nom de groupe");
    // The group posed in the weekly timetable into the current course (status 2 to 4) over the weeks: 0 done,
    // 1 refused because room would have to be made, 2 another error.
    std::function<int32_t(uint32_t groupe, const TypeDomaineHebdomadaire& semaines)> PoserGroupeDansCours;
    // The weekly timetable's relations of the group's courses given (or relieved of) the component; a
    // relation whose pose is refused is deleted.
    std::function<void(uint8_t genre, uint32_t composante, uint32_t groupe, bool ajout)> SuivreComposante;
    // The group's change recorded at the current time.
    std::function<void(uint32_t groupe)> NoterModificationGroupe;
    // The STS-Web test of a course of several teachers, on the current course.
    std::function<bool()> CoursAPlusieursProfesseursSTSWeb;
};
VOK_CROCHETS(CrochetsGroupesCours, ConfirmerRemplacement, SaisirNomGroupe, Bip, PoserGroupeDansCours, SuivreComposante,
             NoterModificationGroupe, CoursAPlusieursProfesseursSTSWeb);
CrochetsGroupesCours& CrochetsDesGroupesCours();

// From how many parts (and classes, when the name is imposed) a named grouping groups a course; the
// repartition sets 1 while it generates courses.
uint32_t& MinimumPartiesGroupe();
// Subjects are named by their code (else their label) in the names of new groups.
bool& NommageGroupesParCodeMatiere();

// The subject that names the new group of a course, kept by the repartition around its work.
void CreerMatieresDeNommage();
void AjouterMatiereDeNommage(uint32_t cours, uint32_t matiere);
void LibererMatieresDeNommage();
bool MatieresDeNommageExistent();
// 0 when none.
uint32_t MatiereDeNommage(uint32_t cours);

// ---- Naming ----
// A free group name. A given name: upper case, 16 characters, then cut to 14 and numbered 01 to 99;
// past 99 ENommageRessource. Else the initial and the subject code (7 characters) followed by G1 to G9,
// then 10, 11 and so on.
std::string NomDeGroupeLibre(const std::string& initiale, const std::string& codeMatiere, const std::string& nom);
// A new group of the course's classes then parts, named freely from `nom` or from its first class and
// subject, extracted and tied to the subject; 0 when it could not be made. ENommageRessource passes.
uint32_t CreerGroupeDuCours(uint32_t cours, const std::string& nom);
// A group named `nom` (or `nom` cut to 14 and numbered 01 to 99) made of exactly the course's classes and
// parts; it is left current in the group table.
bool GroupeNommeDuCours(const std::string& nom, uint32_t cours, uint32_t& groupe);
bool EstNomGroupeNumerote(uint32_t groupe);

// ---- Grouping of courses ----
// On the current course; the group put into it (0 none).
uint32_t IdentifierGroupeDuCoursCourant(const TParametresGroupeCours* parametres);
// Flags: bit 0 other statuses too, bit 1 the establishment test.
namespace DrapeauxGroupement {
constexpr uint32_t AutresStatuts = 1, TestEtablissement = 2;
}
bool CoursAGrouper(uint32_t drapeaux, const TypeDomaineHebdomadaire& semaines);
bool CoursDejaGroupe(const TypeDomaineHebdomadaire& semaines);
// Some period over whose weeks the current course is not already grouped.
bool CoursAGrouperSurUnePeriode();
// The list, or every course when null.
void GrouperCours(const std::vector<uint32_t>* liste, uint32_t drapeaux, const TypeDomaineHebdomadaire& semaines);
void GrouperTousLesCours(bool autresStatuts, bool testEtablissement);
void GrouperListeDeCours(const std::vector<uint32_t>& liste, bool autresStatuts);

// ---- Two groups as one ----
bool ComposantesDeMemesClasses(uint32_t groupe1, uint32_t groupe2);
// Every course of the replaced group over the weeks given the kept one, or none; the replaced group then
// deleted. True when all fitted.
bool RemplacerGroupeDansCours(uint32_t garde, uint32_t remplace, const TypeDomaineHebdomadaire& semaines);
// The command, with its messages and confirmation.
void IdentifierGroupes(uint32_t groupeA, uint32_t groupeB, const TypeDomaineHebdomadaire& semaines);

// ---- Components ----
bool AjouterComposanteAuGroupe(uint8_t genre, uint32_t composante, uint32_t groupe);
bool RetirerComposanteDuGroupe(uint8_t genre, uint32_t composante, uint32_t groupe);
// A son holding the group while its father does not over the same weeks.
bool GroupeNonModifiable(uint32_t groupe);

// ---- Edit menu ----
void RemplacerComposantesParGroupe(uint32_t groupe, uint32_t cours);
void NommerRegroupement();
void ModifierNomGroupe();
// The states of the two items: the context holds a group; its classes and parts are enough to name one.
bool SelectionAvecGroupeNomme();
bool SelectionGroupeNommable();

// The unit's start-up, from the course operations' own.
void InscrireGroupesDeCours();
