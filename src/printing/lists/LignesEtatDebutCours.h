#pragma once

// The lines of the course start state print for N lines a page: each day on a new page under its title
// (the day and date, a blank line, the column titles or the no-course message), then its slot, site and
// teacher rows, a teacher row two lines high. A row is placed only when the page keeps a line after it
// (a slot row needs 5 lines left, a site row 4, a teacher row 3); otherwise the page is filled and the
// next one starts with the continued title. With a page per slot, each slot opens a page whose title
// names its hour and teacher count, and the slot row itself is not printed.

#include <cstdint>
#include <string>
#include <vector>

class TEtatDebutCours;

namespace TypeLigneDebutCours {
constexpr uint8_t Titres = 0, Cours = 1, Date = 2, AucunCours = 3, Creneau = 4, Site = 5, Blanche = 6;
}

// Fewer lines a page cannot hold a title and a slot row with a line after it: the print refuses them.
inline constexpr uint32_t LignesMinimumEtatDebutCours = 8;

struct TLigneDebutCoursImp {
    uint8_t Type = TypeLigneDebutCours::Blanche;
    // The date title; on the column titles, the last column's title.
    std::string Titre;
    // The column texts; the column titles on type Titres, the message on AucunCours (in Heure).
    std::string Heure, Site, Salles, Professeur;
    bool operator==(const TLigneDebutCoursImp&) const = default;
};

// A row of the list as the print reads it: its kind (GenreLigneEtatDebutCours) and its four texts.
struct TRangDebutCours {
    uint8_t Genre = 0;
    std::string Heure, Site, Salles, Professeur;
};

struct TJourDebutCours {
    // The day's name and date.
    std::string Titre;
    std::vector<TRangDebutCours> Rangs;
};

struct TTextesDebutCours {
    std::string Heure, Site, Salles, Professeur; // the column titles
    std::string DerniereColonne;
    std::string Suite;      // the continued title's word
    std::string AucunCours; // the message of a day without course start
    std::string A;          // "at", before the slot's hour on a page per slot
};

// The texts of the translation keys, with the last column's title given.
TTextesDebutCours TextesDebutCours(const std::string& derniereColonne);

// The rows of a list as built, read through its current row.
std::vector<TRangDebutCours> RangsDebutCours(TEtatDebutCours& liste);

// Adds a day's lines to the lines already made (a whole number of pages), then fills its last page.
void AjouterJourDebutCours(std::vector<TLigneDebutCoursImp>& lignes, uint32_t N, const TJourDebutCours& jour,
                           bool pageParCreneau, const TTextesDebutCours& textes);
std::vector<TLigneDebutCoursImp> LignesEtatDebutCours(const std::vector<TJourDebutCours>& jours, uint32_t N,
                                                      bool pageParCreneau, const TTextesDebutCours& textes);
