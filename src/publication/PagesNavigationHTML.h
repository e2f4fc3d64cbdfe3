#pragma once

// The navigation pages of the published site, around the timetables: the index with its banner of categories,
// one frameset per category with its resource list and, per resource, its period chooser; the script that
// selects the current week; and their copies without frames. Each page is made from a template whose "<#NAME>"
// tags are replaced by what the inventory of the category gives (its current records and category); the
// templates are the site's own, kept here whether or not a window shows them.

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ModelePageWeb {
constexpr uint8_t Index = 0, BandeauGeneral = 1, IndexVOK = 2, Bandeau = 3, Fonctions = 4, Ressources = 5, Listes = 6,
                  Periodes = 7, ListesNoFrames = 8, PeriodesNoFrames = 9, Nombre = 10;
}

// The template's lines.
const std::vector<std::string>& LignesModelePage(uint8_t modele);
// Every "<#NAME>" of the text replaced by what `balise` gives for NAME (an unknown tag by nothing).
std::string RemplacerBalises(std::string_view texte, const std::function<std::string(std::string_view nom)>& balise);
// The template's lines joined by CR LF (after the last one too), its tags replaced by `TexteBalise`.
std::string ProduirePage(uint8_t modele);
// The text of a tag for the current category and the current records of the inventory tables.
std::string TexteBalise(std::string_view nom);

// The category the tags read (set by the writers of a category).
void FixerCategoriePages(uint8_t categorie);

// One kind-1 companion of a resource with its weeks, for the pages that merge its periods.
struct TCompagnonDePeriode {
    TypeDomaineHebdomadaire Semaines{};
    std::string NomCompagnon; // without extension
};

struct CrochetsPagesNavigation {
    // Writes the kind-1 timetable pages of one resource from its companions (in period order), no two pages on
    // the same week; true when a page was written.
    std::function<bool(uint8_t categorie, const std::vector<TCompagnonDePeriode>& compagnons)> EcrirePagesDePeriodes;
    VOK_PAR_INTERFACE(EcrirePagesDePeriodes, "publication/gfx/WinGestionHTML", "la publication HTML des emplois du temps");
};
VOK_CROCHETS(CrochetsPagesNavigation, EcrirePagesDePeriodes);
CrochetsPagesNavigation& CrochetsDesPagesNavigation();

// The folders of the category, its frameset, the pages shared by the site, then its inventory.
bool PublierCategorie(uint8_t categorie);
// root/folder.html.
bool EcrirePageCategorie(uint8_t categorie);
// The index, the banners, the script and the blank page (the obsolete pages of older sites removed).
bool EcrirePagesCommunes();
// The pages of the category's folder: its list (framed and without frames), the grid placeholders, the pages
// merging the periods of each resource, then each resource's period page (framed and without frames).
bool EcrirePagesRessources(uint8_t categorie);
// A category left with nothing published: its list and frameset removed, the index and banner written again.
bool SupprimerPagesCategorie(uint8_t categorie);

// The period chooser of the current resource: its options and, at the same indexes, the Monday of each
// option's week (0 for the fixed first option and for each run of weeks without a page).
std::string OptionsPeriodes();
std::string DatesPeriodes();
