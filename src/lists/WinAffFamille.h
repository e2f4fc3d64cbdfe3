#pragma once

// The families seen from the lists: which family kind a display genre works on, the sub-family of a
// resource in a family, and the marks of the family choice window (per family of the kind and per
// sub-family: none, some of the selected resources in it, all of them), with their clicks and the
// placements their validation makes.

#include "framework/base/Crochets.h"

#include <cstdint>
#include <string>
#include <vector>

// Kind of a display genre (1 subjects, 2 teachers, 3 classes, 4 students, 5 groups, 6 rooms, 7 courses)
// and back; 0 for none.
uint8_t FamilleDeGenre(uint8_t genreAffichage);
uint8_t GenreDeFamilleAffichage(uint8_t sorte);
// The resource genre of the kind's member table (1 group, 2 class, 4 room, 0 for every other kind).
uint8_t GenreRessourceDeFamille(uint8_t sorte);
// The sub-family of a resource in a family, 0 for none.
uint32_t SousFamilleDeRessource(uint32_t famille, uint32_t ressource);
std::string NomSousFamilleDeRessource(uint32_t famille, uint32_t ressource);
// A family's name, empty without it (0 included); the family table's cursor kept.
std::string NomDeFamille(uint32_t famille);
// The sub-family, in a family, of the student the student table holds current (empty without one).
std::string NomSousFamilleDeEleveCourant(uint32_t famille);
// The text of "FicChoixFamilleVousDevezCreer" and the kind's, shown when a kind has no family; empty for
// the kinds without message.
std::string MessageSansFamille(uint8_t sorte);

namespace MarqueFamille {
constexpr uint8_t Aucune = 0, Grise = 1, Verte = 2;
}

// The marks of the families of one kind over the resources selected.
class TMarquesFamilles {
public:
    // The families of the kind in rank order, their sub-families in name order, the marks of the resources.
    void Calculer(uint8_t sorte, const std::vector<uint32_t>& ressources);
    void Vider();

    uint32_t NombreFamilles() const { return static_cast<uint32_t>(FFamilles.size()); }
    uint32_t NombreLignes() const { return FLignes; }
    uint32_t Famille(uint32_t rang) const { return rang < FFamilles.size() ? FFamilles[rang] : 0; }
    // The sub-family at a row (from 0), 0 below the family's last one.
    uint32_t SousFamille(uint32_t rang, uint32_t ligne) const;
    uint8_t Marque(uint32_t rang, uint32_t ligne) const;
    // A marked cell becomes unmarked; an unmarked one holding a sub-family becomes green and the family's
    // other marks go. False when the click changes nothing.
    bool Cliquer(uint32_t rang, uint32_t ligne);
    // Placements removed for unmarked sub-families, made for green ones; grey ones left as they are.
    void Appliquer() const;
    uint32_t RangDeFamille(uint32_t famille) const;

private:
    std::vector<uint32_t> FFamilles;
    std::vector<std::vector<uint32_t>> FSousFamilles;
    std::vector<std::vector<uint8_t>> FMarques;
    std::vector<uint32_t> FRessources;
    uint32_t FLignes = 0;
};

// The marks of the window that is open (one at a time).
TMarquesFamilles& MarquesFamilles();

// The family columns' cached marks forgotten (before the family kind changes in the parameters).
void InscrireWinAffFamille(std::function<void()>& oublierObjetFamille);
