#pragma once

// The school calendar print without windows: the body row of a print (the fortnights' and the holidays' week
// sets, the texts of the column layout), its title, the month choices of the window, and the places of the
// calendars on a sheet and of the month tables, with the look of each day cell of a table.

#include "framework/time/Semaines.h"
#include "model/calendar/AnneeScolaire.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What the print reads of the base: the school year, the week, the two fortnights and the holidays.
struct TDonneesCalendrierImp {
    double Premiere = 0;
    double Derniere = 0;
    // 1 Sunday .. 7 Saturday.
    int32_t PremierJour = 2;
    // By week index, counted from the first day of the week.
    std::array<bool, 7> JoursOuverts{};
    TypeDomaineHebdomadaire SemainesQ1{};
    TypeDomaineHebdomadaire SemainesQ2{};
    std::string NomQ1, NomQ2;
    int32_t CouleurQ1 = 0, CouleurQ2 = 0;
    std::vector<PlageFeriee> Feries;
};
// The current base's.
TDonneesCalendrierImp DonneesCalendrierImpCourantes();

// Between a day's text and the name of its fortnight in the column layout.
inline constexpr const char* MarqueQuinzaineCalendrierImp = "$#$";
// The rows a page needs.
inline constexpr uint32_t LignesMinimumCalendrierImp = 11;

// The one body row of a print.
struct TLigneCalendrierImp {
    uint32_t NumeroLigne = 1;
    TypeDomaineHebdomadaire Q1{}, Q2{};
    // Weeks 1 to 52 of neither fortnight.
    TypeDomaineHebdomadaire Aucune{};
    // By calendar day (Sunday first): the weeks in which that day is a holiday, up to week 55.
    std::array<TypeDomaineHebdomadaire, 7> Feries{};
    // The printed months (offsets from the year's first month) and the most days among them.
    int32_t PremierMois = 0, NombreMois = 0, JoursMax = 0;
    // The month names, then for each day 1 .. JoursMax one text per month (column layout).
    std::vector<std::string> Textes;

    const std::string& Texte(int32_t jour, int32_t mois) const
    {
        return Textes[size_t(NombreMois + (jour - 1) * NombreMois + mois)];
    }
};

// The month and year of the month at that offset from the school year's first month.
struct TMoisCalendrierImp {
    int32_t Annee = 0, Mois = 1;
};
TMoisCalendrierImp MoisCalendrierImp(double premiere, int32_t decalage);
// The long month name with an upper-case first letter.
std::string NomMoisCalendrierImp(int32_t mois);
// The week of a date counted from the first day of the school year (1 its first seven days).
int32_t SemaineCalendrierImp(const TDonneesCalendrierImp& d, double date);
bool FerieCalendrierImp(const TLigneCalendrierImp& l, const TDonneesCalendrierImp& d, double date);

TLigneCalendrierImp LigneCalendrierImp(const TDonneesCalendrierImp& d, int32_t premierMois, int32_t moisApres);
// A day's text of the column layout: empty past the month's end.
std::string TexteJourCalendrierImp(const TLigneCalendrierImp& l, const TDonneesCalendrierImp& d, int32_t annee,
                                   int32_t mois, int32_t jour);
std::string TitreCalendrierImp(double premiere);

// The months after the first one, kept within the year's twelve.
int32_t MoisApresBornesCalendrierImp(int32_t premier, int32_t apres);
// The months after the first when the first goes from `ancien` to `nouveau`: the last month kept when it still
// lies at or after the new first one, else one month.
int32_t MoisApresChangementCalendrierImp(int32_t nouveau, int32_t ancien, int32_t apres);

// A rectangle in printer dots.
struct TRectCalendrierImp {
    int32_t X = 0, Y = 0, Largeur = 0, Hauteur = 0;
    friend bool operator==(const TRectCalendrierImp&, const TRectCalendrierImp&) = default;
};
// Column layout: the place of each of n copies (1 .. 4) in the page's rectangle, 20 dots apart.
std::vector<TRectCalendrierImp> CopiesCalendrierImp(int32_t copies, bool paysage, const TRectCalendrierImp& page);
// Table layout: the place of the month table of rank i on the page, rows of R (9, 10 with week numbers).
TRectCalendrierImp TableauCalendrierImp(int32_t rang, int32_t lignes, bool paysage, const TRectCalendrierImp& page);
// The first day of a month's table: the first day of the week on or before its 1st.
double DebutTableauCalendrierImp(const TDonneesCalendrierImp& d, int32_t annee, int32_t mois);

namespace FondCalendrierImp {
constexpr uint8_t Blanc = 0, Argent = 1, Q1 = 2, Q2 = 3;
}
namespace TriangleCalendrierImp {
constexpr uint8_t Aucun = 0, Gauche = 1, Droite = 2;
}
// A day cell of a month table: row r (1 .. 7) and week column j (2 .. 7), counted as the table draws them.
struct TCaseCalendrierImp {
    double Date = 0;
    // 0 when the day is not of the month.
    int32_t Jour = 0;
    uint8_t Fond = FondCalendrierImp::Blanc;
    // BorduresBande: top 8, right 4, bottom 2, left 1.
    uint8_t Bords = 0;
    uint8_t Triangle = TriangleCalendrierImp::Aucun;
};
TCaseCalendrierImp CaseCalendrierImp(const TLigneCalendrierImp& l, const TDonneesCalendrierImp& d, int32_t annee,
                                     int32_t mois, int32_t r, int32_t j, bool couleurs, bool triangles);
// The fortnight row's text of week column j: the fortnight's name, or that of a week of neither.
std::string QuinzaineColonneCalendrierImp(const TLigneCalendrierImp& l, const TDonneesCalendrierImp& d,
                                          double debutSemaine);
