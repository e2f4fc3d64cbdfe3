#pragma once

// The rows of the print of a study hall's students: per class a heading with its count of students, then one
// line per student with its exit and board regimes; the three columns sized on their longest texts, which
// grow from one print to the next of the same window.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TInfosElevesPermanence;

enum class GenreLignePermanenceEleve : uint8_t { Blanche = 0, Classe = 1, Eleve = 2 };

struct TLigneImpPermanenceEleve {
    GenreLignePermanenceEleve Genre = GenreLignePermanenceEleve::Blanche;
    // The class's name on a heading, "  " + the student's name on a student line.
    std::string Nom;
    // On a heading: the text of its count of students.
    std::string Regime;
    std::string RegimeSortie;
};

// The printed columns, left to right.
enum ColonnePermanenceEleve : size_t { ColonnePermanenceNom = 0, ColonnePermanenceRegimeSortie = 1, ColonnePermanenceRegime = 2 };
inline constexpr size_t NombreColonnesPermanenceEleve = 3;
// The longest text of each column in characters, at least those of a new window.
using TLongueursPermanenceEleve = std::array<size_t, NombreColonnesPermanenceEleve>;
inline constexpr TLongueursPermanenceEleve LongueursInitialesPermanenceEleve{25, 5, 15};
// The widest a cell text is kept.
inline constexpr size_t LongueurTextePermanenceEleve = 50;

// One row per line of the students shown, the longest student texts raised into `longueurs`.
std::vector<TLigneImpPermanenceEleve> LignesImpPermanenceEleve(const TInfosElevesPermanence& infos,
                                                                 TLongueursPermanenceEleve& longueurs);

// The column widths in tenths of a millimetre: 0.7 × the longest length × the width of a "W" (at least 1),
// all shrunk together to the printable width when they pass it.
std::array<double, NombreColonnesPermanenceEleve> LargeursPermanenceEleve(const TLongueursPermanenceEleve& longueurs,
                                                                          double largeurW, double largeurImprimable);
