#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct TEtatPlanning;
struct TCours;

// The blocks of one day of a planning: the courses of the day clipped to the printed hours, overlapping ones
// grouped, each group's blocks spread over sub-columns, the start and end times they show, and their
// rectangles. Places are the week's slot numbers (day × slots per day + slot); the tables are vectors.

struct TIntervallePlanning {
    uint32_t Place = 0; // first place printed
    uint32_t Duree = 0; // slots printed
    uint32_t Cours = 0;
    uint32_t Fin() const { return Place + Duree; }
};

// A run of courses overlapping one another.
struct TGroupePlanning {
    uint32_t Debut = 0;
    uint32_t Longueur = 0;
    bool FinAffichee = true;
    std::vector<uint32_t> Cours; // sorted, without duplicates
    uint32_t Fin() const { return Debut + Longueur; }
};

struct TBlocPlanning {
    uint32_t Partie = 0;
    uint32_t Matiere = 0;
    uint32_t Occurrences = 0;
    uint32_t Cours = 0;
    uint32_t NombreColonnes = 1;
    uint32_t Colonne = 1; // from 1 (from 0 in a dense group)
    uint32_t Etendue = 1;
    uint32_t Avant = 0;
    uint32_t Apres = 0;
    uint32_t Duree = 0;
    uint32_t Debut = 0;
    bool DebutAffiche = false;
    bool FinAffichee = false;
    // 0 or 1: the first or second half of the width (a fortnightly course); 2: the whole width.
    uint8_t Alternance = 2;
};

// The interval a course gives on day `jour` (from 0) of the printed range, or none: not placed (state 0 or 4),
// a father course, another day, a day or hours outside the range. Clipped to the printed hours.
std::optional<TIntervallePlanning> IntervalleDuCours(const TCours& cours, uint32_t numero, int32_t jour,
                                                     const TEtatPlanning& etat, uint32_t placesParJour);

// The intervals grouped, in order of place (then course); an interval ending beyond the week that overlaps no
// group is dropped.
std::vector<TGroupePlanning> RegrouperIntervalles(std::vector<TIntervallePlanning> intervalles,
                                                  uint32_t placesParSemaine);
// A group another starts at the end of, or that ends at a day's end, shows its end only when the hours
// have breaks.
void MarquerFinsDeGroupes(std::vector<TGroupePlanning>& groupes, bool horairesDiscontinus, uint32_t placesParJour);

// What a block takes from its course: its place and duration in the week, its half, the part, subject and
// room occurrences shown; `Ignore` for a course that does not take place over the printed period (its
// position in the group still counts).
struct TCoursDuBloc {
    uint32_t Place = 0;
    uint32_t Duree = 0;
    uint8_t Alternance = 2;
    uint32_t Partie = 0;
    uint32_t Matiere = 0;
    uint32_t Occurrences = 0;
    bool Ignore = false;
};
using TInfosCoursBloc = std::function<TCoursDuBloc(uint32_t cours)>;

// The blocks of a group of at most MaxCoursParGroupe courses, spread over sub-columns, their times marked.
std::vector<TBlocPlanning> BatirBlocsDuGroupe(const TGroupePlanning& groupe, const TInfosCoursBloc& infos,
                                              uint32_t placesParJour, bool horairesDiscontinus);
// The blocks of a larger group, drawn compactly: one record per course, in the group's order.
std::vector<TBlocPlanning> BatirBlocsDenses(const TGroupePlanning& groupe, const TInfosCoursBloc& infos,
                                            uint32_t placesParJour);

// Sub-columns: the blocks by half (the second half last), part, start and duration take the first
// sub-column free over their slots; each block then widens over the free sub-columns to its right. The
// occupancy is sized from the day's slots and the blocks' count.
void RepartirEnColonnes(std::vector<TBlocPlanning>& blocs, uint32_t placesParJour);
// Blocks that share a start (or an end) with another, or end where another starts, show their times only
// when the hours have breaks.
void MarquerHorairesDesBlocs(std::vector<TBlocPlanning>& blocs, bool horairesDiscontinus);

struct TRectanglePlanning {
    int32_t X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
    bool operator==(const TRectanglePlanning&) const = default;
};
// In page coordinates inside the margins, from the grid geometry of the state.
TRectanglePlanning RectangleDuBloc(const TBlocPlanning& bloc, const TEtatPlanning& etat, uint32_t placesParJour);
TRectanglePlanning RectangleDuBlocDense(const TBlocPlanning& bloc, const TEtatPlanning& etat,
                                        uint32_t placesParJour);
// The current block copied: of the group's blocks, or of the dense ones when there are no group blocks
// (`blocs` null); none past the end.
std::optional<TBlocPlanning> CopierBlocCourant(const std::vector<TBlocPlanning>* blocs,
                                               const std::vector<TBlocPlanning>& denses, size_t courant);
// The block writes its times: hours in the courses, and a start shown, or an end shown with the hours across.
bool BlocAvecHoraire(const TBlocPlanning& bloc, const TEtatPlanning& etat);
