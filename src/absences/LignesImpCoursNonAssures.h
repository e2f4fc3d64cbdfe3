#pragma once

// The rows of the prints of the courses not assured by class and by teacher: each class's (teacher's) total, per
// subject (service) its total and each course lost, as the display's level says, with the texts the display
// writes; a title row at the top of every page, a class (teacher) per page on demand (blank rows up to the page's
// end), the class (teacher) and subject again in grey on the first course of a page. By teacher, also the sums
// per absence reason.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TDetailParClasse;
class TDetailParEnseignant;

namespace GenreLigneImpNonAssure {
constexpr uint8_t Titres = 0, Cours = 1, TotalClasse = 2, TotalMatiere = 3, Blanche = 4;
}

// The cells of a row, left to right.
namespace CelluleImpNonAssure {
constexpr size_t Classe = 0, Matiere = 1, Professeurs = 2, Remplacant = 3, Salle = 4, Duree = 5, Date = 6, Motif = 7,
                 Statut = 8, Nombre = 9;
}

// A row of N cells.
template <size_t N>
struct TLigneImpCellules {
    uint8_t Genre = 4; // blank filler in both prints
    std::array<std::string, N> Textes;
    // The co-teaching picture in the teachers' cell.
    bool CoEnseigne = false;
    bool AvecCouleurMotif = false;
    uint32_t CouleurMotif = 0xFFFFFF;
    std::array<bool, N> Gras{}, Italique{};
    std::array<uint32_t, N> CouleursTexte{}; // 0 black
    std::array<uint32_t, N> Fonds = [] {
        std::array<uint32_t, N> f;
        f.fill(0xFFFFFF);
        return f;
    }();
    bool FinDeGroupe = false;
};
using TLigneImpNonAssure = TLigneImpCellules<CelluleImpNonAssure::Nombre>;

// What both prints take of the panel and the skin.
struct TAspectImpNonAssure {
    bool NoirEtBlanc = false;
    // Colours 3 and 5 of the skin's set.
    uint32_t Couleur3 = 0xFFFFFF, Couleur5 = 0xFFFFFF;
};

struct TOptionsImpNonAssuresClasses : TAspectImpNonAssure {
    // 0 the class totals, 1 with the subjects' totals, 2 every course.
    uint8_t Niveau = 0;
    bool UneClasseParPage = false;
};

// The rows for pages of `capacite` rows (title row counted); a title row alone when the detail is empty.
std::vector<TLigneImpNonAssure> LignesImpNonAssuresClasses(const TDetailParClasse& detail,
                                                           const TOptionsImpNonAssuresClasses& options,
                                                           uint32_t capacite);

// ---- By teacher ----

namespace GenreLigneImpNonAssureProfesseur {
constexpr uint8_t Titres = 0, TotalProfesseur = 1, TotalService = 2, Cours = 3, Blanche = 4;
}

namespace CelluleImpNonAssureProfesseur {
constexpr size_t Professeur = 0, Remplacant = 1, Matiere = 2, Classes = 3, Duree = 4, DureePonderee = 5, Date = 6,
                 Motif = 7, NombreProfesseurs = 8, Statut = 9, Nombre = 10;
}

using TLigneImpNonAssureProfesseur = TLigneImpCellules<CelluleImpNonAssureProfesseur::Nombre>;

struct TOptionsImpNonAssuresProfesseurs : TAspectImpNonAssure {
    // By teacher (else one row per absence reason).
    bool ParProfesseur = true;
    // 0 the teacher totals, 1 with the services' totals, 2 every course.
    uint8_t Niveau = 0;
    bool UnProfesseurParPage = true;
};

// The rows for pages of `capacite` rows (title row counted); a title row alone when the detail is empty.
std::vector<TLigneImpNonAssureProfesseur> LignesImpNonAssuresProfesseurs(const TDetailParEnseignant& detail,
                                                                         const TOptionsImpNonAssuresProfesseurs& options,
                                                                         uint32_t capacite);
