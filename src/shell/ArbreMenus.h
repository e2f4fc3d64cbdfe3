#pragma once

#include <cstdint>
#include <span>

// The items of the two main menus as designed: one row per item, separators and headings included, in the
// order of their menu. The main menu form builds its menus from it.

enum DrapeauElementMenu : uint8_t {
    deCache = 1,   // hidden in the design
    deInactif = 2, // disabled in the design
    deRetrait = 4, // an Options item shown indented: four blanks before its text
};

// Who builds the command of an item; ucAucune for a heading, a sub-menu or the recent-bases menus.
enum TUniteCommandes : uint8_t { ucAucune, ucFichier, ucEchanges, ucEdition, ucPlacement };

struct TDefinitionElementMenu {
    const char* Menu;      // "MenuCharge" or "MenuDebut"
    const char* Nom;       // "" for a separator
    const char* Parent;    // "" for an item of the bar
    int16_t Ordre;         // rank under its parent
    const char* Cle;       // translation key of the caption, or null
    const char* Texte;     // the design caption when there is no key ("-" for a separator)
    const char* Raccourci; // design shortcut ("Ctrl+Shift+M"), or null
    int32_t Tag;
    uint8_t Drapeaux;
    TUniteCommandes Unite;
};

std::span<const TDefinitionElementMenu> ArbreDesMenus();
// The row of an item by name; null when unknown.
const TDefinitionElementMenu* DefinitionElementMenu(const char* nom);

// Where the unit that builds a group of commands lives under src/, and who it is (for the wiring test).
struct TUniteDesCommandes {
    const char* Unite;
    const char* Qui;
};
TUniteDesCommandes UniteDesCommandes(TUniteCommandes unite);
