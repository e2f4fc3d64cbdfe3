#pragma once

// The lines of the two prints of groups and their components, laid out for N lines a page: class by class
// (each class's groups under the class title and the two column-title lines, a block kept on the rest of
// the page when it fits, a group kept whole when it fits, the title again, continued, on each page a class
// runs onto), and group by group (each group under the group list's titles, its components under their own
// titles, two blank lines between groups, a group kept on one page when it fits).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// ---- class by class ----

struct TComposanteGroupeImp {
    std::string Classe, Partition, Partie; // partition and part empty for a whole class
    std::string Effectif;
};

struct TGroupeDeClasseImp {
    std::string Nom;
    std::vector<TComposanteGroupeImp> Composantes; // in print order
};

struct TClasseGroupesImp {
    std::string Nom;
    std::vector<TGroupeDeClasseImp> Groupes; // in group name order
};

namespace GenreLigneGroupeEtComposante {
constexpr uint8_t Blanche = 0, Classe = 1, Titre1 = 2, Titre2 = 3, Composante = 4;
}

struct TLigneGroupeEtComposante {
    uint32_t Numero = 0;
    uint8_t Genre = GenreLigneGroupeEtComposante::Blanche;
    // The class title; the title of the group column (first title line); the group's name (component line).
    std::string Nom;
    // On component lines: the lines of the same group on this page up to this one.
    int32_t Etendue = 0;
    std::string Classe, Partition, Partie, Effectif;
};

// The texts of the title lines.
struct TTextesGroupeEtComposante {
    std::string Suite;      // after the class name on a continued page
    std::string Groupe;     // "WinConstGroupe"
    std::string Composante; // "WinConstComposante"
    std::string Classe, Partition, Partie, Effectif;
};

// None when a page holds no line.
std::vector<TLigneGroupeEtComposante> LignesGroupesEtComposantes(uint32_t N, const std::vector<TClasseGroupesImp>& classes,
                                                                 bool uneClasseParPage,
                                                                 const TTextesGroupeEtComposante& textes);

// ---- group by group ----

struct TComposanteParGroupeImp {
    std::string Nom; // the class's name, or the part's
    std::string Effectif;
};

struct TGroupeParGroupeImp {
    std::array<std::string, 5> Titres; // of the group list's columns: name, head count, computed, level, hours
    std::array<std::string, 5> Textes;
    std::vector<TComposanteParGroupeImp> Composantes;
};

namespace GenreLigneGroupeParGroupe {
constexpr uint8_t Titres = 0, Groupe = 1, TitresComposantes = 2, Composante = 3, Blanche = 4;
}

struct TLigneGroupeParGroupe {
    uint32_t Numero = 0;
    uint8_t Genre = GenreLigneGroupeParGroupe::Blanche;
    std::array<std::string, 5> Textes;
};

// `titresComposantes`: the titles of the components' columns 1, 2 and 5. None when a page holds no line.
std::vector<TLigneGroupeParGroupe> LignesGroupesParGroupe(uint32_t N, const std::vector<TGroupeParGroupeImp>& groupes,
                                                          const std::array<std::string, 3>& titresComposantes);
