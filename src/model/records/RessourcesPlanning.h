#pragma once

// What the occupation planning keeps for the whole run and saves with the user preferences: the resources
// the user put in the planning (a record table ordered so that a part of class follows its class and a room
// of a room group its top group), the day ranges of the planning and of the department planning, the day
// shown in list mode and the room options.

#include <cstddef>
#include <cstdint>
#include <vector>

class TStream;

// One chosen resource; also the saved layout, the two resource fields then holding identifiers.
#pragma pack(push, 1)
struct TRessourcePlanning {
    uint8_t GenreAffiche;       // 0 teacher, 1 group, 2 class, 4 room: the resource the row stands under
    uint8_t Reserve1[3];
    uint32_t RessourceAffichee;
    uint32_t RangAffiche;       // position in the name index of its table
    uint8_t GenreChoisi;        // 0 to 4
    uint8_t Reserve2[3];
    uint32_t RessourceChoisie;
    uint32_t RangChoisi;
};
#pragma pack(pop)
static_assert(sizeof(TRessourcePlanning) == 24);
static_assert(offsetof(TRessourcePlanning, RessourceAffichee) == 4);
static_assert(offsetof(TRessourcePlanning, RangAffiche) == 8);
static_assert(offsetof(TRessourcePlanning, GenreChoisi) == 12);
static_assert(offsetof(TRessourcePlanning, RessourceChoisie) == 16);
static_assert(offsetof(TRessourcePlanning, RangChoisi) == 20);

// The chosen-resources mode shows the open days PremierJourPlanning to DernierJourPlanning (0-based),
// NombreJoursVisibles of them at a time; list mode shows JourPlanning.
extern int32_t PremierJourPlanning, DernierJourPlanning, NombreJoursVisibles, JourPlanning;
// The same range for the department planning.
extern int32_t PremierJourPlanningPole, DernierJourPlanningPole, NombreJoursVisiblesPole;
// Bit 0 room groups without their rooms, bit 1 the rooms of the groups, bit 2 simple rooms.
extern uint8_t OptionsSallesPlanning;

// The day values from the current base's number of open days; the room options 7.
void InitialiserJoursPlanning();
void InitialiserJoursPlanningPole();
// The flags the rooms list takes for the planning's content: 72 or 8, plus 16 and 128.
uint32_t DrapeauxListeSallesPlanning(uint8_t options);

// ---- The chosen resources
// A teacher of several occurrences and a resource already chosen are refused; true when the table changed.
bool AjouterRessourcePlanning(uint8_t genre, uint32_t ressource);
bool RetirerRessourcePlanning(uint8_t genre, uint32_t ressource);
// True when the table held something.
bool ViderRessourcesPlanning();
uint32_t NombreRessourcesPlanning();
// The records in the planning's order.
std::vector<TRessourcePlanning> RessourcesPlanning();
// Frees the table (the program's end, tests); the next need makes it again, empty.
void DetruireRessourcesPlanning();

// The planning's block of the preferences: the three day values and the count N, each a 4-byte block, N
// blocks of 24 bytes (resources as identifiers), the options as a 1-byte block. A chosen resource without
// identifier is left out. Reading adds each record back through the add rule and stops at the first block
// it cannot read, keeping what was read and answering false. Without a stream both answer true.
bool LireRessourcesPlanning(TStream* flux);
bool EcrireRessourcesPlanning(TStream* flux);
