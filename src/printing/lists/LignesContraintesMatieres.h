#pragma once

// The lines of the subject-class constraint prints, by pair of subjects (one line per class) or by class
// (one line, or two kept together, per pair), laid out for N lines a page: a block starting with four
// lines or fewer left goes to the next page, else starts at once under a separator; its four heading lines
// (title, blank line, two column-title lines) again, the title marked as continued, on each page it runs
// onto; with one block per page the page is filled after each block.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The fewest lines a page must hold: by pair, by class.
inline constexpr uint32_t LignesMinimumContraintesCouples = 5;
inline constexpr uint32_t LignesMinimumContraintesClasses = 7;

enum class GenreLigneContrainte : uint8_t { TitresColonnes1 = 0, TitresColonnes2 = 1, Titre = 2, Donnee = 3, Blanche = 4 };

struct TLigneContrainte {
    GenreLigneContrainte Genre = GenreLigneContrainte::Blanche;
    std::string Titre;
    bool Separateur = false;
    // By pair: the class name; by class: the two subjects. The first column-title line: the column titles.
    std::string Nom, Nom2;
    uint8_t Couple = 0; // by class: 0 a single line, 1 and 2 the two lines of a pair of two subjects
    std::array<bool, 5> Regles{};
    std::string MaxDemiJournee, MaxJournee;
    bool Gras = false;
    bool Grise = false; // silver background
};

struct TBlocContraintes {
    std::string Titre;
    std::vector<TLigneContrainte> Lignes; // data lines, in print order
};

struct TOptionsLignesContraintes {
    uint32_t LignesParPage = 0;
    bool UnBlocParPage = false;
    // The titles of the first column-title line, and the word a continued title ends with.
    std::string TitreColonne1, TitreColonne2, Suite;
};

// The maximum of a rule as printed: "-" for none or 0, else the duration text of that many steps.
std::string TexteMaximumContrainte(bool present, uint32_t valeur, const std::string& texteDuree);

// By class, the lines of a pair: one for a subject with itself, else A then B with the rules in that
// direction and the maxima, then B then A with only the forbidden succession B then A.
std::vector<TLigneContrainte> LignesDuCouple(const std::string& a, const std::string& b, bool memeMatiere,
                                             const std::array<bool, 4>& reglesAB, bool successionBA,
                                             const std::string& maxDemiJournee, const std::string& maxJournee);

// Empty when the page holds fewer than `minimum` lines; blocks without data lines print nothing.
std::vector<TLigneContrainte> LignesContraintes(const std::vector<TBlocContraintes>& blocs,
                                                const TOptionsLignesContraintes& options, uint32_t minimum);
