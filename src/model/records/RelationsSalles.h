#pragma once

// Room groups: each relation attaches one member room (a plain room or a group) to one group with a
// priority (1 first). A room belongs to at most one group, a group to a group one level deep; a
// member uses the availabilities of its outermost group.

#include "datafile/CadreTables.h"
#include "datafile/UniteTable.h"
#include "framework/time/ListeCardinaux.h"
#include "model/records/CrochetsGroupesDeSalles.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

struct TOccupationSalle;

#pragma pack(push, 1)
struct TRelationSalles {
    VOK_MEMBRES_TETE;
    uint32_t GroupeDeSalles;
    uint32_t Salle;
    uint32_t Priorite;
};
#pragma pack(pop)

extern const cadre::Table TableRelationSalles;

// Raised while a walk of the members of a room group runs; the annual occupancy reads it.
extern bool ParcoursGroupeDeSallesEnCours;

// Reasons why a room cannot join a group (EvaluerAjoutSalleAuGroupe).
namespace RaisonAjoutSalle {
constexpr uint32_t GroupeLuiMeme = 0x001;
constexpr uint32_t AutreSite = 0x002;
constexpr uint32_t CapaciteInferieure = 0x004;
constexpr uint32_t DansUnAutreGroupe = 0x008;
constexpr uint32_t DejaDansLeGroupe = 0x010;
constexpr uint32_t GroupeTropPetit = 0x020;
constexpr uint32_t GroupeDansGroupe = 0x040;
constexpr uint32_t ContientSousGroupe = 0x080;
constexpr uint32_t Indisponibilites = 0x100;
constexpr uint32_t Surcharge = 0x200;
} // namespace RaisonAjoutSalle

// A threshold that is not given.
constexpr int32_t SansSeuil = -1;

void InscrireTableRelationsSalles();

bool ChercherRelationSalles(uint32_t groupe, uint32_t salle);
bool ChercherRelationSallesDeSalle(uint32_t salle, uint32_t groupe);
uint32_t GroupeDeSallesDeSalle(uint32_t salle);
uint32_t GroupeDeSallesDeSalleCourante();
uint32_t GroupeDeSallesRacine(uint32_t salle);
uint32_t GroupeDeSallesRacineCourant();
bool AllerAuGroupeDeSalles(uint32_t salle);
bool AllerAuGroupeDeSallesCourant();
bool AllerAuGroupeDeSallesRacine(uint32_t salle);
bool AllerAuGroupeDeSallesRacineCourant();
bool EstGroupeDeSalles(uint32_t salle);
bool EstGroupeDeSallesCourant();
bool SalleGroupeOuAvecMembres(uint32_t salle);
bool SalleCouranteGroupeOuAvecMembres();
bool GroupeCourantContientSousGroupe();
// The group is the room itself or a group above it.
bool EstDansGroupe(uint32_t salle, uint32_t groupe);
// The room when asked, then each group above it, innermost first.
bool ListeGroupesDeSalle(std::vector<uint32_t>* groupes, uint32_t salle, bool avecSalle);
void ListerFauxGroupes(TListeCardinaux& liste);

// The routine runs with the member current in the room table and the relation current here.
bool ParcourirMembresGroupe(uint32_t groupe, const std::function<bool()>& routine, uint32_t drapeaux);
bool ParcourirMembresGroupeCourant(const std::function<bool()>& routine, uint32_t drapeaux);
uint32_t SommeOccurrencesMembres(uint32_t groupe, uint32_t drapeaux);
uint32_t SommeOccurrencesMembresCourant(uint32_t drapeaux);
uint32_t PrioriteMaxGroupe(uint32_t groupe);
bool ParcourirRelationsDuGroupeParPriorite(uint32_t groupe, const std::function<bool()>& routine);
bool ParcourirRelationsSalles(int32_t index, const std::function<bool()>& routine);
bool AjouterRelationSallesCouranteALaListe(TListeCardinaux& liste);
bool AjouterGroupeRelationCouranteALaListe(TListeCardinaux& liste);

bool AjouterRelationSallesCourante();
// Refused for an unknown room or the placeholder on either side and for a pair already there; the
// member's own availabilities go.
bool CreerRelationSalles(uint32_t groupe, uint32_t salle, uint32_t priorite);
// The member gets a copy of the group's availabilities first.
bool SupprimerRelationSallesCourante(bool forcer);
bool ModifierPrioriteRelationSallesCourante(uint32_t priorite);
bool ModifierPrioriteRelationSalles(uint32_t relation, uint32_t priorite);
void RenumeroterPrioritesGroupe(uint32_t groupe);

// 0 refused (with `raisons`, every reason found, else at the first), 1 accepted, 2 accepted over a
// threshold of courses at one place.
int32_t EvaluerAjoutSalleAuGroupe(uint32_t groupe, uint32_t salle, int32_t capaciteGroupe, bool avecSommeMembres,
                                  int32_t seuilSemainesCourantes, int32_t seuilAutresSemaines, uint32_t* raisons,
                                  const TOccupationSalle& occupation, uint32_t nombreGroupe, uint32_t siteGroupe);
bool PeutAjouterSalleAuGroupe(uint32_t groupe, uint32_t salle);

bool VerifierTableRelationsSalles(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 group, 4 room.
std::string TracerRelationSalles(uint32_t relation, uint64_t champs, const std::string& suffixe = "",
                                 int32_t indentation = 0, bool recursif = false, bool idents = false);
