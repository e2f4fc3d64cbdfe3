#pragma once

// The kinds of the families of extraction, which the record tables of the families and the parameters' family
// tabs share.

#include <cstdint>

namespace GenreFamille {
constexpr uint8_t Aucun = 0, Matiere = 1, Professeur = 2, Groupe = 3, Classe = 4, Salle = 5, Cours = 6, Eleve = 7;
}
