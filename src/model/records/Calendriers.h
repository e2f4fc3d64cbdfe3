#pragma once

// The calendars of a base: each cuts the school year of its classes into periods, by trimesters,
// semesters or in a custom way. A calendar has a label, a model and a rank unique in the base (1 for
// the first). No record stands for "no calendar": that is 0.

#include "datafile/CadreTables.h"
#include "datafile/RangsSuppression.h"
#include "datafile/UniteTable.h"
#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TCalendrier {
    VOK_MEMBRES_TETE;
    uint8_t Libelle[26];
    uint8_t ModeleCalendrier; // 0 trimesters, 1 semesters, 2 custom
    uint32_t Rang;
};
#pragma pack(pop)

extern const cadre::Table TableCalendrier;

namespace ModeleDeCalendrier {
constexpr uint8_t Trimestriel = 0, Semestriel = 1, Personnalise = 2;
} // namespace ModeleDeCalendrier

// The order in which a deletion cleans what names the calendar; publications come last.
VOK_RANGS_SUPPRESSION(RangSuppressionCalendrier, Classes, Periodes, Relations, Cours, Publications);

// Installs the table, its hooks and the steps of its deletion.
void InscrireTableCalendriers();
void DeclarerTableCalendrier(TNetBase& base);

// ---- Lookups (the current record kept) ----
uint32_t CalendrierSansLibelle();
uint32_t IdentCalendrier(uint32_t calendrier);
uint32_t CalendrierDeLIdent(uint32_t ident);
bool ExisteCalendrierDIdent(uint32_t ident);
bool ChercherCalendrierDIdent(uint32_t ident);
uint32_t CalendrierDuRang(uint32_t rang);
bool ChercherCalendrierDeRang(uint32_t rang);
uint32_t RangDuCalendrier(uint32_t calendrier);
// The first calendar of that model and label (case ignored) made current.
bool ChercherCalendrierParCle(std::string_view libelle, uint8_t modele);
bool CalendrierEnregistre(uint32_t calendrier);
uint32_t NombreCalendriers();
std::string LibelleCalendrierCourant();
std::string LibelleDuCalendrier(uint32_t calendrier);
// The translated model; empty for an unknown value or record.
std::string LibelleModeleCalendrier(uint8_t modele);
std::string LibelleModeleCalendrierCourant();
std::string LibelleModeleDeCalendrier(uint32_t calendrier);
int32_t ModeleDuCalendrier(uint32_t calendrier);
bool CalendrierCourantPersonnalise();
bool CalendrierPersonnalise(uint32_t calendrier);
// A calendar of model 0 (1) labelled with the trimester (semester) text exists.
bool ExisteCalendrierDeTrimestres();
bool ExisteCalendrierDeSemestres();
uint32_t CalendrierEnCours();
// Each calendar made current in the order of the index until the routine answers true.
bool ParcourirCalendriers(int32_t index, const std::function<bool()>& routine);

// ---- Calendar of a resource (genres: 0 teacher, 1 group, 2 class, 3 class part, 4 room) ----
// A class's own, a part's class's, a group's lowest class's or else its first part's class's; none
// for teachers, rooms and the other genres.
uint32_t CalendrierRessourceCourante(uint8_t genre);
uint32_t CalendrierRessource(uint8_t genre, uint32_t ressource);
// For groups, classes and parts: the displays' current period belongs to the resource's calendar.
bool PeriodeCouranteDansCalendrierRessourceCourante(uint8_t genre);
bool PeriodeCouranteDansCalendrierRessource(uint8_t genre, uint32_t ressource);

// ---- Edits ----
void InitialiserCalendrier();
bool AjouterCalendrierCourant();
// False when the rank is taken.
bool CreerCalendrier(std::string_view libelle, uint8_t modele, uint32_t rang);
bool ModifierLibelleCalendrierCourant(std::string_view libelle);
bool ModifierRangCalendrierCourant(uint32_t rang);
// Classes lose the calendar, its periods leave it (deleted when it held them alone), its relations
// go, courses lose it, then it goes.
bool SupprimerCalendrierCourant(bool forcer);
bool SupprimerCalendrier(uint32_t calendrier);
void SupprimerTousCalendriers();

// ---- Merge ---- After a data pass of a merge that brought the source's only calendar: the
// destination's classes (the placeholder excepted) and courses without calendar take the calendar of rank 1.
bool ApresFusionCalendriers(TypeTransfertBases& transfert);

// ---- Check and dump ----
bool VerifierTableCalendrier(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 Libelle, 4 model, 5 rank.
std::string TracerCalendrierCourant(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0);
std::string TracerCalendrier(
    uint32_t calendrier, uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0);

// ---- Old formats ---- 32-byte records without Ident before version 10 (new Idents, ranks
// translated), the current records after.
void LireCalendriersBaseAncienne(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
