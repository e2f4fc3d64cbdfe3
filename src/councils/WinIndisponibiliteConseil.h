#pragma once

// The places at which a class council cannot be held (table "INDISPONIBILITECONSEIL"): closed intervals
// [PlaceDebut, PlaceFin] of the places of the council's session (WinSessionConseil.h), the records of one council
// disjoint and non-adjacent (IntervallesIndisponibilite.h). They go with their council; they follow the session's
// new dates and day grid with the council (WinConseilDeClasse.h). Every routine acts on the current base.

#include "councils/IntervallesIndisponibilite.h"
#include "datafile/UniteTable.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TIndisponibiliteConseil {
    VOK_MEMBRES_TETE;
    uint32_t ConseilDeClasse;
    uint32_t PlaceDebut;
    uint32_t PlaceFin;
};
#pragma pack(pop)

VOK_TABLE_TYPEE(TIndisponibiliteConseil, TableIndisponibiliteConseil, IndisponibilitesConseil);
static_assert(offsetof(TIndisponibiliteConseil, Position) == cadre::MembrePosition &&
              offsetof(TIndisponibiliteConseil, Ident) == cadre::MembreIdent);

constexpr uint32_t TailleEnregistrementIndisponibiliteConseil = 16;
constexpr uint32_t TailleIndisponibiliteConseilFluxAvant10 = 12;
// No session holds a place past this one (MaxJoursDansSession days of MaxPlacesParJourSession places).
constexpr uint32_t DernierePlacePossibleSession = 3660u * 1440u - 1u;
// The bits of a council planning cell these unavailabilities set (MarquerIndisponibilitesConseil).
constexpr uint32_t CelluleConseilIndisponible = 1u << 30;
constexpr uint32_t CelluleTousConseilsIndisponibles = 1u << 26;

void InscrireTableIndisponibilitesConseil();

// The work record added under the next Ident (the duplication of a session).
bool AjouterIndisponibiliteConseilCourante();
// The interval inserted as it stands, for a council that exists.
bool CreerIndisponibiliteConseil(uint32_t conseil, uint32_t debut, uint32_t fin);
// Added with merging, removed with cutting.
bool RendreConseilIndisponible(uint32_t conseil, uint32_t debut, uint32_t fin);
void RendreConseilIndisponibleSurRectangle(uint32_t conseil, const TRectanglePlaces& rectangle, uint32_t placesParJour);
void RendreConseilDisponible(uint32_t conseil, uint32_t debut, uint32_t fin);
void RendreConseilDisponibleSurRectangle(uint32_t conseil, const TRectanglePlaces& rectangle, uint32_t placesParJour);
// The current council made unavailable in the closed half-days of the base over its session's days.
void IndisponibilitesDesDemiJourneesFermees();
bool ChangerPlacesIndisponibiliteConseilCourante(uint32_t debut, uint32_t fin);
bool ChangerPlacesIndisponibiliteConseil(uint32_t indisponibilite, uint32_t debut, uint32_t fin);
bool SupprimerIndisponibiliteConseilCourante();
// The listed records that exist deleted, each leaving the list.
bool SupprimerIndisponibilitesConseilDeListe(std::vector<uint32_t>& indisponibilites);

// Each unavailability of the council current in turn, in record-number order, on the numbers taken first, until the
// routine answers true.
bool ParcourirIndisponibilitesDeConseil(uint32_t conseil, const std::function<bool()>& routine);
bool ParcourirIndisponibilitesDuConseilCourant(const std::function<bool()>& routine);
// The council's intervals in increasing last place (read once by the placement engine).
std::vector<TIntervallePlaces> IndisponibilitesDeConseil(uint32_t conseil);
bool ConseilIndisponibleA(uint32_t conseil, uint32_t place);
bool LireIndisponibiliteConseil(uint32_t indisponibilite);
uint32_t NombreIndisponibilitesConseil();

// The current record (the session current) moved `jours` open days back, and re-expressed in a new day grid of
// `nouvelleDuree` places a day, `retrait` places cut at the start of each day.
void DecalerIndisponibiliteConseilCourante(int32_t jours);
void ReporterIndisponibiliteConseilSurGrille(int32_t retrait, int32_t nouvelleDuree);

// The council's unavailable places marked in the planning cells (one a session place, `cellules.size()` of them):
// bit 30 where some council marked is unavailable, bit 26 where the first one and every one marked since are.
void MarquerIndisponibilitesConseil(uint32_t conseil, bool premier, std::vector<uint32_t>& cellules);

// Reads `nombre` records of the single stream of older bases: before version 10 the 12-byte records naming their
// council by its rank in the stream (a new Ident each; one whose council is missing passed over), from 10 on the
// 16-byte records of the base file. Without `ajouter` the records are passed over.
void LireIndisponibilitesConseilDeFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);

// The council, the overlaps with the council's other records (merged into the first), the overflow of the session
// (cut to its last place when only the end runs past it, else deleted).
bool VerifierTableIndisponibilitesConseil(bool reparer, bool signaler);

// Fields: 0 number, 1 position, 2 Ident, 3 council, 4 first place, 5 last place.
std::string TracerIndisponibiliteConseilCourante(uint64_t champs, const std::string& suffixe = "",
                                                 int32_t indentation = 0, bool recursif = false, bool idents = false);
std::string TracerIndisponibiliteConseil(uint32_t indisponibilite, uint64_t champs, const std::string& suffixe = "",
                                         int32_t indentation = 0, bool recursif = false, bool idents = false);
