#pragma once

// The extraction: the working subset of courses and resources that the lists show and that many commands
// act on. The module state the two extraction windows and the Extract menu set before they run (mode,
// families, criteria, the grids' marks), the course extractions (by selection, by mode, by family, by
// criteria, the problem courses), the resource extractions that follow a selection, and the application
// of the two windows' criteria. Every command does nothing in consultation mode and puts back the table
// positions it moved, also when it fails.

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TArrayOfCardinal;
struct TListeCardinaux;

// Marks of the extraction windows' grid cells (flag byte; the low 24 bits are kept).
namespace MarqueExtraction {
constexpr uint32_t Libre = 0x10000000, Occupe = 0x20000000, Indisponible = 0x40000000;
constexpr uint32_t Masque = 0x7F000000;
// Any mark of the resource window, of the course window.
constexpr uint32_t ToutesRessources = 0x70000000, ToutesCours = 0x60000000;
} // namespace MarqueExtraction

// Modes: 0 the result replaces the extraction, 1 added to it, 2 taken out of it.
namespace ModeExtraction {
constexpr uint8_t Extraire = 0, Ajouter = 1, Enlever = 2;
}

// The family of the courses moved by the last unplacing.
constexpr uint8_t FamilleCoursDeplaces = 7;

struct TEtatExtraction {
    uint8_t Mode = ModeExtraction::Extraire;
    bool LimiterAuxExtraits = false;
    uint8_t Famille = 0;
    bool ToutesFamilles = true;
    bool EnleverFamille = false;
    // The resource window's criteria: rubrics of a family (teachers, classes), disciplines, sites; sorted.
    bool CritereRubriques = false;
    uint32_t FamilleRubriques = 0;
    std::vector<uint32_t> Rubriques;
    bool CritereDisciplines = false;
    std::vector<uint32_t> Disciplines;
    bool CritereSites = false;
    std::vector<uint32_t> Sites;
    // Weeks over which the resources of courses are counted, and the calendar of the non-constant test.
    TypeDomaineHebdomadaire Semaines = TypeDomaineHebdomadaire::Toutes();
    uint32_t Calendrier = 0;
    // The grids, one cell per place of the week: the course window's, the resource window's weeks Q1 and Q2.
    std::vector<uint32_t> GrilleCours;
    std::vector<uint32_t> GrilleQ1, GrilleQ2;
};
TEtatExtraction& EtatExtraction();

// The mode rule: whether an element of that flag is examined, and the flag an examined one takes.
bool ExamineSelonMode(uint8_t mode, bool limiterAuxExtraits, bool extrait);
bool DrapeauSelonMode(uint8_t mode, bool passe);

// One resource chosen in the course window: its genre and record (the genre's placeholder record stands for
// "no resource of that genre"); genre 5 is a subject.
struct TRessourceChoisie {
    uint8_t Genre = 0;
    uint32_t Ressource = 0;
};
constexpr uint8_t GenreChoixMatiere = 5;

// The choices of the course extraction window, which calls AppliquerExtractionCours.
struct TCriteresExtractionCours {
    uint32_t Duree = 0; // 0: any
    std::vector<uint32_t> Matieres;
    bool Verrouilles = false, Places = false, NonPlaces = false, EnEchec = false;
    bool AvecProprietes = false, Variables = false, Fixes = false;
    int32_t Periode = -1; // -1 any; 0 weeks Q1, 1 weeks Q2, 2 every week, 3 not every week
    uint32_t Ponderation = 0; // 0: any
    uint32_t NombreProfesseurs = 0, NombreClasses = 0, NombreSalles = 0;
    bool AuMoinsUneRessource = false;
    std::vector<TRessourceChoisie> Ressources;
    bool EntierementDansPlage = false;
};

// ---- Courses ----
void ExtraireListeCours(const std::vector<uint32_t>& cours);
void ExtraireTousLesCours(bool extraits);
// Kind 0 every course, 1 the selection alone, 2 the selection taken out, 3 the selection added.
void ExtraireCoursSelonMode(uint8_t sorte);
// The courses of the subjects selected in the subject list, and of the resources selected in the current list.
void ExtraireCoursDesMatieresSelectionnees(uint8_t mode);
void ExtraireCoursDesRessourcesSelectionnees(uint8_t mode);
bool CoursCourantAMatiere(uint32_t matiere);

// Families 0 to 6, 7 the moved courses.
bool CoursDeFamilleCourante();
void ChoisirFamilleCours(uint8_t famille);
void AjouterFamilleCours(uint8_t famille);
void EnleverFamilleCours(uint8_t famille);
// Asks the name; cancelled, nothing changes.
void NommerFamilleCours(uint8_t famille);

// Problem courses (kind 0 not placeable, 1 not exportable, 2 not printable, 3 not exportable to the other
// software), under the progress window.
void ExtraireCoursSelonVerification(uint8_t sorte, bool option);
// The recess test on the current course.
bool CoursCourantChevaucheRecreation();
void ExtraireCoursChevauchantRecreation();
void ExtraireCoursCoEnseignement();
void ExtraireCoursComplexes();
void ExtraireCoursNonExportablesSTS();
// The courses not constant over the year for the calendar (0: every calendar), over the whole year.
void ExtraireCoursNonConstantsSurAnnee(uint32_t calendrier);
// The special extractions by the menu's kind (TExtractionCours of the shell, as a number).
void ExtraireCoursSpeciaux(uint8_t sorte);

// The course window's criteria.
bool CoursSatisfaitCriteresExtraction(const TCriteresExtractionCours& criteres);
bool CoursDansPlageExtraction(bool entierementDansPlage);
void AppliquerExtractionCours(const TCriteresExtractionCours& criteres);

// ---- Resources ----
// Whether a cell of the course grid (cours) or of either half of the resource grid holds the mark (any mark
// for the two "any" values).
bool GrilleExtractionMarquee(bool cours, uint32_t marque);
bool RessourceSatisfaitCriteresExtraction(uint8_t genre);
// The resource window's criteria on every record of the genre (0, 1, 2, 4).
void AppliquerExtractionRessources(uint8_t genre);
void ExtraireRessourcesDesCoursSelectionnes();
void ExtraireProfesseursPrincipaux();
void ExtraireProfesseursPrincipauxSelection();
void ExtraireEquipePedagogiqueSelection();
void ExtraireGroupesDesClassesSelectionnees();
void ExtraireListeGroupes(const std::vector<uint32_t>& groupes);
// The list of that display genre with the menu's variant.
void ExtraireListe(uint8_t genreAffichage, uint8_t variante, bool actualiser);
// The selected rooms of that display genre: in the extracted courses, replaced by their room group.
void RetablirGroupesDeSalles(uint8_t genreAffichage);

// ---- Other tables ----
// Each record of the table, in its first index, current in turn and handed to the setter: whether it is in the
// array or list (inside), or whether it is not (inside false). The table's position is put back.
using TFixerExtractionCourante = std::function<void(bool extrait)>;
void ExtraireSelonTableau(void* table, const TArrayOfCardinal& tableau, const TFixerExtractionCourante& fixer,
                          bool dedans);
void ExtraireSelonListe(void* table, const TListeCardinaux& liste, const TFixerExtractionCourante& fixer, bool dedans);
// The plain rooms that belong to a room group become the extraction (their groups extracted, every other room
// not), told by a message when asked; whether there was any.
bool ExtraireSallesSimplesDeGroupes(bool informer);
// The extracted normal courses of the weeks that the precision test finds not specified enough.
std::vector<uint32_t> ListeCoursExtraitsNonPrecises();

// What the extraction asks of the units above it (the windows, the course commands' tests) and of units not built
// yet.
struct CrochetsExtraction {
    // The family-name entry: caption, prompt, the name (changed on OK); false when cancelled.
    std::function<bool(const std::string& titre, const std::string& invite, std::string& nom)> SaisirNomFamille;
    VOK_PAR_INTERFACE(SaisirNomFamille, "shell/CommandesExtraction", "le menu Extraire");
    // The room-problem confirmation: 6 when confirmed, with its two checks.
    std::function<int32_t(bool& capacite, bool& nombreProfesseurs)> ConfirmerProblemeSalle;
    VOK_PAR_INTERFACE(ConfirmerProblemeSalle, "shell/CommandesExtraction", "le menu Extraire");
    // Shows the course list (option: the weeks were kept), or refreshes it.
    std::function<void(bool option)> AfficherListeCours;
    VOK_PAR_INTERFACE(AfficherListeCours, "shell/CommandesExtraction", "le menu Extraire");
    std::function<void()> ActualiserListeCours;
    VOK_PAR_INTERFACE(ActualiserListeCours, "shell/CommandesExtraction", "le menu Extraire");
    // The tests of the problem courses that the course commands own (courses/ListeCours, courses/ProblemesCours),
    // on the current course over the extraction weeks. Not specified enough: with the calendar's weeks, and for
    // the calculation.
    std::function<bool(bool semainesDuCalendrier, bool pourLeCalcul)> CoursCourantNonPrecise;
    std::function<bool()> CoursCourantAsynchrone;
    std::function<bool(uint32_t calendrier)> CoursCourantNonConstantSurAnnee;
    std::function<bool()> CoursCourantMalPlace;
    std::function<bool()> CoursCourantProblemeSite;
    std::function<bool(bool capacite, bool nombreProfesseurs)> CoursCourantAProblemeSalle;
    // Those of the later units (the precision checks, the MEF conformity).
    std::function<bool()> CoursCourantMalPrecisePourImpression;
    std::function<bool()> CoursCourantNonConformeMEF;
};
VOK_CROCHETS(CrochetsExtraction, SaisirNomFamille, ConfirmerProblemeSalle, AfficherListeCours, ActualiserListeCours,
             CoursCourantNonPrecise, CoursCourantMalPrecisePourImpression,
             CoursCourantNonConformeMEF, CoursCourantAsynchrone, CoursCourantNonConstantSurAnnee,
             CoursCourantMalPlace, CoursCourantProblemeSite, CoursCourantAProblemeSalle);
CrochetsExtraction& CrochetsDeLExtraction();

// The extraction's weeks given to the tables.
void InscrireExtraction();
