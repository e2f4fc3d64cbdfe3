#pragma once

// The rows of the prints of the courses not assured by class: each class's total, per subject its total and
// each course lost, as the display's level says, with the texts the display writes; a title row at the top of
// every page, a class per page on demand (blank rows up to the page's end), the class and subject again in grey
// on the first course of a page.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TDetailParClasse;

namespace GenreLigneImpNonAssure {
constexpr uint8_t Titres = 0, Cours = 1, TotalClasse = 2, TotalMatiere = 3, Blanche = 4;
}

// The cells of a row, left to right.
namespace CelluleImpNonAssure {
constexpr size_t Classe = 0, Matiere = 1, Professeurs = 2, Remplacant = 3, Salle = 4, Duree = 5, Date = 6, Motif = 7,
                 Statut = 8, Nombre = 9;
}

struct TLigneImpNonAssure {
    uint8_t Genre = GenreLigneImpNonAssure::Blanche;
    std::array<std::string, CelluleImpNonAssure::Nombre> Textes;
    // The co-teaching picture in the teachers' cell.
    bool CoEnseigne = false;
    bool AvecCouleurMotif = false;
    uint32_t CouleurMotif = 0xFFFFFF;
    std::array<bool, CelluleImpNonAssure::Nombre> Gras{}, Italique{};
    std::array<uint32_t, CelluleImpNonAssure::Nombre> CouleursTexte{}; // 0 black
    std::array<uint32_t, CelluleImpNonAssure::Nombre> Fonds{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                                                             0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    bool FinDeGroupe = false;
};

struct TOptionsImpNonAssuresClasses {
    // 0 the class totals, 1 with the subjects' totals, 2 every course.
    uint8_t Niveau = 0;
    bool UneClasseParPage = false;
    bool NoirEtBlanc = false;
    // Colours 3 and 5 of the skin's set.
    uint32_t Couleur3 = 0xFFFFFF, Couleur5 = 0xFFFFFF;
};

// The rows for pages of `capacite` rows (title row counted); a title row alone when the detail is empty.
std::vector<TLigneImpNonAssure> LignesImpNonAssuresClasses(const TDetailParClasse& detail,
                                                           const TOptionsImpNonAssuresClasses& options,
                                                           uint32_t capacite);
