#pragma once

// The meeting session planning print without windows: the rows of its pages (each group of teachers over each
// page of time, a title, the rooms and names over a grid of one row a minute, a legend on demand), the minutes per
// page the window offers, the part of a meeting a page of time shows and the text lines that fit its block.

#include "framework/services/UtilitairesCouleur.h"
#include "meetings/TablesAffichageRencontres.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace GenreLignePlanningImp {
constexpr uint8_t Blanche = 0, Titre = 1, Professeur = 2, Salle = 3, Grille = 4, Legende = 5;
} // namespace GenreLignePlanningImp

// Teacher columns on one page, at most.
constexpr size_t ColonnesPlanningImpMax = 10;

struct TLignePlanningImp {
    uint32_t NumeroLigne = 0;
    // The page of time, from 1.
    int32_t NumeroBloc = 0;
    uint8_t Genre = GenreLignePlanningImp::Blanche;
    std::string Texte;
    // The teachers of the page's columns (0 past the group) and each one's count of columns just before it
    // that show the same room.
    std::array<uint32_t, ColonnesPlanningImpMax> Professeurs{};
    std::array<int32_t, ColonnesPlanningImpMax> ColonnesMemeSalle{};
    // On a grid row: the rows the grid covers, its own included.
    int32_t LignesGrille = 0;
};

// A column of the planning display as the print takes it: the teacher and the columns just before it of the
// same room (counted backwards).
struct TColonnePlanningImp {
    uint32_t Professeur = 0;
    int32_t ColonnesMemeSalle = 0;
};
std::vector<TColonnePlanningImp> ColonnesPlanningImp(const std::vector<TColonneProfesseurRencontres>& colonnes);

struct TPlanningImp {
    std::vector<TColonnePlanningImp> Colonnes;
    // The title row's text.
    std::string Titre;
    // The display groups its columns by room: the rooms' row comes before the names'.
    bool ParSalle = false;
    int32_t ProfesseursParPage = 6;
    int32_t MinutesParPage = 180;
    int32_t DureeSession = 0;
    bool Legende = false;
};

// The rows a page needs: title, two blanks, rooms, names and one grid row, and the legend's four.
constexpr uint32_t LignesMinimumPlanningImp(bool legende) { return legende ? 10 : 7; }
// The pages of time of a session: its minutes cut by the minutes per page, rounded up.
int32_t PagesDeTempsPlanningImp(int32_t duree, int32_t minutesParPage);
// The rows of pages of N rows, each group of teachers over each page of time in order; none below the minimum.
std::vector<TLignePlanningImp> ConstruireImpressionPlanning(const TPlanningImp& planning, uint32_t N);

// The session's length rounded up to a quarter hour.
int32_t DureeQuartsDHeurePlanningImp(int32_t duree);
// The minutes per page when the window shows: lowered to the session's quarter-hour length when above it (or
// when that length is negative), then down to a multiple of 15.
int32_t MinutesParPageAjustees(int32_t minutes, int32_t duree);
// The choices of minutes per page: one per quarter hour of the session, item k for 15 (k + 1) minutes.
int32_t NombreChoixMinutesParPage(int32_t duree);

// The part of a meeting [debut, fin) (minutes from the session's start) a page of time [t0, t1) shows, clipped to
// it; none when they do not meet. A meeting longer than the page shows on every page it covers.
struct TPartBlocPlanningImp {
    int32_t Debut = 0;
    int32_t Fin = 0;
    friend bool operator==(const TPartBlocPlanningImp&, const TPartBlocPlanningImp&) = default;
};
std::optional<TPartBlocPlanningImp> PartBlocPlanningImp(int32_t debut, int32_t fin, int32_t t0, int32_t t1);

// The lines written in a block that holds `capacite` lines of the smallest font: the non-empty lines, joined
// with " - " from the last ones until they fit (four lines into two join them two by two); none when not one
// line fits.
std::vector<std::string> LignesBlocPlanningImp(const std::array<std::string, 4>& lignes, int32_t capacite);

// The colours of the print: a wish's (F white, S orange, P green, another clNone, which keeps the canvas's
// brush), in the grey palette when printed in black and white; and a block's without wish colouring.
TColor CouleurVoeuPlanningImp(uint8_t voeu, bool gris);
TColor CouleurBlocPlanningImp(bool gris);
