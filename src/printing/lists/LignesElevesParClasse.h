#pragma once

// The rows of the print of the students by class or group, laid out for N rows a page: one table of all
// the students under one heading, or one table per class, part, group or component under its heading
// (its name and head count), each on a page of its own on request; a table running onto a new page
// repeats its heading, continued, its blank row and its column titles.

#include <cstdint>
#include <string>
#include <vector>

namespace GenreLigneEleves {
constexpr uint8_t Blanche = 0, Entete = 1, Titres = 2, Eleve = 3;
}

struct TEleveImp {
    std::string Nom, Naissance, Classe, Option1, Option2, Option3, AutresOptions;
};

struct TLigneEleves {
    uint32_t Rang = 0;
    uint8_t Genre = GenreLigneEleves::Blanche;
    // A student's texts; on a heading row, its text in Nom.
    TEleveImp Textes;
};

struct TTableauElevesImp {
    std::string Titre; // the row heading without its count
    std::vector<TEleveImp> Eleves;
};

struct TTextesEleves {
    std::string Suite;         // "FicImpElevesSuite"
    std::string NombreDEleves; // "FicImpElevesNombreDEleves"
};

// A heading's text: at most 100 characters.
std::string TexteEnteteEleves(const std::string& titre, bool suite, size_t nombre, const TTextesEleves& textes);

// With one table per class, each table of `tableaux` in turn (those without students left out); otherwise
// the one table of `tableaux` under its row heading, or under the total heading when `enteteTotal`.
// None when a page holds no row.
std::vector<TLigneEleves> LignesElevesParClasse(uint32_t N, const std::vector<TTableauElevesImp>& tableaux, bool unTableauParClasse,
                                       bool unTableauParPage, bool enteteTotal, const TTextesEleves& textes);
