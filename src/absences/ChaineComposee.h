#pragma once

// Sentences naming one, two or many items from three translated templates, each marking its items with
// "$1", "$2" and "$3": the items are added one by one, and the text takes the template that fits their
// number; past three, the first items are joined with the three-item template's first separator.

#include <cstdint>
#include <string>

struct TypeChaineComposee {
    int32_t Nombre = 0;
    std::string Element1, Element2, Element3;
    std::string Avant1, Apres1;
    std::string Avant2, Milieu2, Apres2;
    std::string Avant3, Milieu31, Milieu32, Apres3;
};

// Cuts the three templates in order, at the first occurrence of each marker, and stops at the first whose
// markers are missing or out of order (its fields and the later ones stay empty); true when all three cut.
bool InitialiserChaineComposee(const std::string& modele1, const std::string& modele2, const std::string& modele3,
                               TypeChaineComposee& chaine);
void AjouterElementChaineComposee(const std::string& texte, TypeChaineComposee& chaine);
std::string TexteChaineComposee(const TypeChaineComposee& chaine);
