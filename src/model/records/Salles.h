#pragma once

// Rooms: the rooms of the school and the room groups, a group being a room whose occurrence count is
// above 1 and which stands for that many interchangeable rooms. One table per base; the room of empty
// name is the placeholder. The members of the groups are in RelationsSalles.h.

#include "datafile/CadreTables.h"
#include "datafile/RangsSuppression.h"
#include "datafile/UniteTable.h"
#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#pragma pack(push, 1)
struct TSalle {
    VOK_MEMBRES_TETE;
    uint8_t Nom[16];
    uint32_t NombreDOccurences; // 1 a plain room, above 1 a group
    int32_t Capacite;           // 0 when not given
    uint32_t Site;
    uint32_t SalleGEP; // record of the GEP room table; 0 none
    uint8_t EstExtraite; // never stored
    uint8_t Infos[41];
};
#pragma pack(pop)

extern const cadre::Table TableSalle;

constexpr uint32_t NombreMaxOccurencesSalle = 100;
constexpr int32_t CapaciteInfinie = 2147483647;

// Nature bits of a room.
constexpr uint8_t NatureSalleSimple = 0x01;
constexpr uint8_t NatureGroupeDeSalles = 0x02;
constexpr uint8_t NatureDansGroupe = 0x04;
constexpr uint8_t NatureGroupeDansGroupe = 0x08;

// Cells of an annual occupancy: the course count in the low 24 bits, flags above.
constexpr uint32_t MasqueCompteOccupation = 0x00FFFFFF;
constexpr uint32_t MasqueDrapeauxOccupation = 0x7F000000;
constexpr uint32_t IndisponibiliteSouple = 0x20000000;
constexpr uint32_t IndisponibiliteStricte = 0x40000000;

// The annual occupancy of one room as the placement fills it: a summary row and 52 week rows of one
// cell per place of the week.
struct TOccupationSalle {
    uint32_t NombrePlaces = 0;
    std::vector<uint32_t> Resume;
    std::vector<uint32_t> Semaines; // week w (1 to 52) at (w - 1) * NombrePlaces

    void Dimensionner(uint32_t places);
    uint32_t CaseResume(uint32_t place) const;
    uint32_t CaseSemaine(int32_t semaine, uint32_t place) const;
    void FixerCaseSemaine(int32_t semaine, uint32_t place, uint32_t valeur);
};

// A course of a room, as the admission of the room into a group judges it.
struct TCoursDeSalle {
    uint32_t OccurrencesGroupeEtSalle = 0; // times the group plus the room occur in the course
    bool Place = false;                    // placed, not a father course, state 1 to 3
    TypeDomaineHebdomadaire Semaines{};    // the weeks of the relation and of the course
    std::vector<uint32_t> Places;          // the places it takes in the week
};

// What later units answer or do for the rooms: the GEP rooms, the availabilities, the room-group
// priorities, the annual occupancy and the courses. Until a unit fills its members no GEP room exists,
// the availabilities and priorities are left alone and the occupancy is empty.
struct CrochetsSalles {
    std::function<uint32_t(uint32_t ident)> SalleGEPDIdent;
    std::function<uint32_t(uint32_t salleGEP)> IdentSalleGEP;
    std::function<std::string(uint32_t salleGEP, int32_t indentation)> TracerSalleGEP;
    // A room joins a group: its own availabilities go. It leaves: it gets a copy of the group's.
    std::function<void(uint32_t salle)> SupprimerDisponibilites;
    std::function<void(uint32_t groupe, uint32_t salle)> CopierDisponibilitesDuGroupe;
    // A merge: every availability of a room of the source base (all kinds) onto a room of the
    // destination, the destination current.
    std::function<void(int32_t baseSource, uint32_t salleSource, uint32_t salleDestination)>
        FusionnerDisponibilites;
    // The places that an availability of the room other than a wish covers.
    std::function<std::vector<uint32_t>(uint32_t salle)> PlacesIndisponibles;
    // The room-group priorities of a room that stops being a group, and of a new group.
    std::function<void(uint32_t salle)> SupprimerPriorites;
    std::function<void(uint32_t salle)> MettreAJourPriorites;
    // The annual occupancy of a room over the weeks.
    std::function<void(uint32_t salle, const TypeDomaineHebdomadaire& semaines, TOccupationSalle& occupation)>
        RemplirOccupation;
    // The annual use of a room of several occurrences brought up to date over the weeks.
    std::function<void(uint32_t salle, const TypeDomaineHebdomadaire& semaines)> MettreAJourOccurrences;
    // The courses of a room with what the admission into the group needs; true stops the walk.
    std::function<void(uint32_t salle, uint32_t groupe, const std::function<bool(const TCoursDeSalle&)>& routine)>
        ParcourirCoursDeSalle;
};
VOK_CROCHETS(CrochetsSalles, SalleGEPDIdent, IdentSalleGEP, TracerSalleGEP, SupprimerDisponibilites,
             CopierDisponibilitesDuGroupe, FusionnerDisponibilites, PlacesIndisponibles, SupprimerPriorites,
             MettreAJourPriorites, RemplirOccupation, MettreAJourOccurrences, ParcourirCoursDeSalle);
CrochetsSalles& CrochetsDesSalles();

// The uses of a room (DependancesSalleCourante), bit i being use i of the table: each unit registers
// its probe under its bit (cadre::InscrireSondeUtilisation); 0x01 and 0x20 are the table's own.
namespace DependanceSalle {
constexpr uint32_t SansNom = 0x001;
constexpr uint32_t Disponibilites = 0x002;
constexpr uint32_t Precisions = 0x004;
constexpr uint32_t Cours = 0x008;
constexpr uint32_t RelationsCours = 0x010;
constexpr uint32_t Groupe = 0x020;
constexpr uint32_t SessionsRencontre = 0x080;
constexpr uint32_t Violations = 0x100;
constexpr uint32_t Priorites = 0x200;
constexpr uint32_t Modifications = 0x400;
constexpr uint32_t Publications = 0x800;
} // namespace DependanceSalle

// The ranks of the deletion steps of a room that later units register (cadre::InscrireEtapeSuppression);
// the groups of the room are dealt with before them.
VOK_RANGS_SUPPRESSION_PAS(RangSuppressionSalle, 10, Cours, RelationsCours, Precisions, SessionsRencontre,
                          Disponibilites, Violations, Modifications, Publications);

void InscrireTableSalles();

// ---- Lookups ------------------------------------------------------------------------------------

void InitialiserSalle();
bool ChercherSalleSansNom();
uint32_t SalleSansNom();
bool ChercherSalleDIdent(uint32_t ident);
bool ChercherSalleDeNom(const std::string& nom);
uint32_t SalleDeNom(const std::string& nom);
uint32_t IdentSalle(uint32_t salle);
uint32_t SalleDIdent(uint32_t ident);
bool SalleExiste(uint32_t salle);
bool ExisteSalleDIdent(uint32_t ident);
uint32_t SalleCourante();

std::string NomSalleCourante();
std::string NomSalle(uint32_t salle);
bool NomSalleCouranteVide();
uint32_t NombreDOccurencesSalleCourante();
uint32_t NombreDOccurencesSalle(uint32_t salle);
// The placement brings the annual use of a room of several occurrences up to date over the weeks.
void MettreAJourOccurrencesSalle(uint32_t salle, const TypeDomaineHebdomadaire& semaines);
std::string TexteNombreDOccurencesSalleCourante();
std::string TexteNombreDOccurencesSalle(uint32_t salle);
// The override map gives the capacity of rooms under change.
int32_t CapaciteSalleCourante(const std::map<uint32_t, int32_t>* carte = nullptr);
int32_t CapaciteSalle(uint32_t salle, const std::map<uint32_t, int32_t>* carte = nullptr);
std::string TexteCapaciteSalleCourante(); // "-" when 0
std::string TexteCapaciteSalle(uint32_t salle);
uint32_t SiteSalleCourante();
uint32_t SiteDeSalle(uint32_t salle);
std::string NomSiteSalleCourante();
uint32_t SalleGEPSalleCourante();
std::string InfosSalleCourante();
uint8_t NatureSalleCourante();
uint8_t NatureSalle(uint32_t salle);
// The count when above 1, else 0.
uint32_t SalleCouranteAPlusieursOccurences();
uint32_t SalleAPlusieursOccurences(uint32_t salle);
bool SalleCouranteSimple();
bool SalleSimple(uint32_t salle);
// The name of the group holding the room; with `avecTexte` and a name, "(name)" or " (name)".
std::string NomGroupeDeSallesCourant(bool avecTexte, bool blancDevant);
std::string NomGroupeDeSalles(uint32_t salle, bool avecTexte, bool blancDevant);
// The room's own mark; with `groupe`, or for a group, that of its outermost group.
bool EstExtraiteSalleCourante(bool groupe);
bool FixerEstExtraiteSalleCourante(bool extraite);

uint32_t NombreDeSalles();
uint32_t NombreDeSallesAffichables();
uint32_t NombreDeSallesExtraites(bool groupe);

// Adds the current room's capacity to the total; a room without capacity makes it infinite and
// stops (true).
bool SommerCapaciteSalleCourante(int32_t& total);
// The highest count of courses at one place of the room over the weeks (0 without occupancy).
uint32_t NombreMaxOccupationSalle(uint32_t salle, const TypeDomaineHebdomadaire& semaines);
uint32_t NombreMaxOccupationSalleCourante(const TypeDomaineHebdomadaire& semaines);

// ---- Walks --------------------------------------------------------------------------------------

bool ParcourirSalles(int32_t index, const std::function<bool()>& routine);
bool ParcourirSallesDuSite(uint32_t site, const std::function<bool()>& routine);
bool ParcourirGroupesDeSalles(int32_t index, const std::function<bool()>& routine);
// From the last entry; the entries treated leave the list.
bool ParcourirSallesDuTableau(TListeCardinaux& liste, const std::function<bool()>& routine);
bool AjouterSalleCouranteALaListe(TListeCardinaux& liste);
bool AjouterSiteSalleCouranteALaListe(TListeCardinaux& liste);

// ---- Edits --------------------------------------------------------------------------------------

bool AjouterSalleCourante();
bool CreerSalle(const std::string& nom);
void CreerSallesParDefaut();
bool ModifierNomSalleCourante(const std::string& nom);
bool ModifierInfosSalleCourante(const std::string& infos);
bool ModifierInfosSallesDuTableau(TListeCardinaux& liste, const std::string& infos);
bool ModifierNombreDOccurencesSalleCourante(uint32_t nombre);
bool ModifierNombreDOccurencesSallesDuTableau(TListeCardinaux& liste, uint32_t nombre);
bool ModifierCapaciteSalleCourante(int32_t capacite);
bool ModifierCapaciteSallesDuTableau(TListeCardinaux& liste, int32_t capacite);
// A group passes the site on to its members and sub-groups.
bool ModifierSiteSalleCourante(uint32_t site);
bool ModifierSiteSalle(uint32_t salle, uint32_t site);
bool ModifierSalleGEPSalleCourante(uint32_t salleGEP);
bool SupprimerSalleCourante(bool forcer);
bool SupprimerSallesDuTableau(TListeCardinaux& liste);
// The asked uses (DependanceSalle) that hold for the current room; kept for the room lists.
uint32_t DependancesSalleCourante(uint32_t demandees);
uint32_t DernieresDependancesSalle();

// 0 to 13: whether the room may take `nombre` occurrences (see the room list's messages).
int32_t VerifierNombreDOccurencesSalle(uint32_t salle, uint32_t nombre, uint32_t& limite, std::string& texte);
// 0 unknown room, 1 allowed, 2 below a group above it, 3 above a member below it.
int32_t VerifierCapaciteSalle(uint32_t salle, int32_t capacite, int32_t& capaciteLimite,
                              std::map<uint32_t, int32_t>* carte = nullptr);

// ---- Check, merge, conversion, dumps --------------------------------------------------------------

bool VerifierTableSalles(bool reparer, bool signaler);
// After an old base is read: sites and GEP rooms from their old ranks to their records.
void RetablirReferencesSalles();

// Fields: 0 number, 1 position, 2 Ident, 3 Nom, 4 count, 5 capacity, 6 site, 7 GEP room, 8 extracted,
// 9 Infos.
std::string TracerSalleCourante(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0,
                                bool recursif = false, bool idents = false);
std::string TracerSalle(uint32_t salle, uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0,
                        bool recursif = false, bool idents = false);
