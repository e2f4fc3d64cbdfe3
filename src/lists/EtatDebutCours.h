#pragma once

// The course start state of one school day: for a range of slots of that day, the teachers whose first
// course of the day starts in it, grouped under one heading per slot (and, sorted by room in a base with
// several sites, one per site), with the rooms and site of that first course. The screen display and the
// printed list read the same rows.

#include <cstdint>
#include <string>
#include <vector>

namespace GenreLigneEtatDebutCours {
constexpr uint8_t Creneau = 0, Site = 1, Professeur = 2;
}

// Mode bits of Construire: 1 the teachers of the current selection only; 2 without the teachers with
// neither name nor first name nor the not-designated teacher; 4 the extracted teachers only.
namespace ModeEtatDebutCours {
constexpr uint8_t Selection = 1, SansAnonymes = 2, Extraits = 4;
}

// The column indexes of the cell routine.
namespace ColonneEtatDebutCours {
constexpr int32_t Heure = 0, Site = 1, Salles = 2, Professeur = 3;
}

struct TLigneEtatDebutCours {
    uint8_t Genre = GenreLigneEtatDebutCours::Creneau;
    int32_t Creneau = 0;       // slot of the day, from 0
    uint32_t Site = 0;         // 0 none
    uint32_t Professeur = 0;   // teacher rows
    uint32_t Cours = 0;        // teacher rows: the first course of the day
    uint32_t Nombre = 0;       // slot headings: teachers starting in the slot
    std::vector<uint32_t> Salles; // teacher rows: the course's rooms that week, in the course's order
};

class TEtatDebutCours {
public:
    // Frees the previous rows, keeps the arguments and builds the rows of the day (none on a day not
    // worked or a public holiday).
    void Construire(int32_t premierCreneau, int32_t dernierCreneau, uint8_t mode, bool plusieursSites,
                    bool triParSalle, double date);
    // The teacher rows whose teacher or course is gone leave, their headings counting one less; a heading
    // left without teacher leaves too.
    void Actualiser();
    // Frees the rows; the arguments of the last build stay.
    void Liberer();
    // Makes the row at a display position (from 1) current, with its teacher and course records; false
    // when there is none or when a teacher row's teacher or course is gone.
    bool AccederLigne(uint32_t ligne);

    uint32_t NombreLignes() const { return static_cast<uint32_t>(FOrdre.size()); }
    double Date() const { return FDate; }
    int32_t PremierCreneau() const { return FPremier; }
    int32_t DernierCreneau() const { return FDernier; }
    bool TriParSalle() const { return FTriParSalle; }
    bool PlusieursSites() const { return FPlusieursSites; }
    // The current row; null before AccederLigne succeeded.
    const TLigneEtatDebutCours* LigneCourante() const { return FCourante; }
    // The row at a display position (from 1), without making anything current; null when none.
    const TLigneEtatDebutCours* Ligne(uint32_t ligne) const;
    // The text of a column (ColonneEtatDebutCours) for the current row; empty where the column shows
    // nothing for the row's kind.
    std::string TexteCellule(int32_t colonne) const;

private:
    void Ordonner();

    double FDate = 0;
    int32_t FPremier = 0, FDernier = -1;
    uint8_t FMode = ModeEtatDebutCours::SansAnonymes;
    bool FTriParSalle = true, FPlusieursSites = false;
    std::vector<TLigneEtatDebutCours> FLignes;
    std::vector<size_t> FOrdre;
    const TLigneEtatDebutCours* FCourante = nullptr;
};

// Whether the list is built on the date: an open day of the base and no public holiday.
bool JourConstruitEtatDebutCours(double date);

// The days a start state covers when printed: two dates inside the school year, the last never before the
// first (moving one past the other pulls it along).
struct TPlageDatesEtatDebutCours {
    double Premiere = 0, Derniere = 0;
    void FixerPremiere(double date);
    void FixerDerniere(double date);
    // The whole days of the range on which the list is built, in order.
    std::vector<double> Jours() const;
};

// The content of the screen display (one at a time).
TEtatDebutCours& ContenuEtatDebutCours();

// The mode normalised: bit 1 clears 2 and 4, bit 2 alone clears 4, neither sets 4.
uint8_t NormaliserModeEtatDebutCours(uint8_t mode);
// The title of a column of the start state by its name; empty for another name.
std::string TitreColonneEtatDebutCours(const std::string& nom);
