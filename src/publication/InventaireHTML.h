#pragma once

// What is published in a category of the site, read back from the names of its folder (the site keeps no list
// of its own) into two temporary record tables: one record per XML companion (a published timetable) and one per
// timetable page. Companions of vanished periods and files of obsolete naming go on the way; each companion gets
// its dates and whether its timetable still matches the base. One timetable can be republished from its
// companion.

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#pragma pack(push, 1)
struct TFichierPublie {
    uint8_t Type;
    uint8_t Categorie;
    uint8_t Genre; // GenreRessourceWeb
    uint32_t Ressource;
    uint32_t PositionPeriode; // kind-1 companions: the period's position in the period table's domain index
    uint32_t Periode;         // kind-1 companions: the period; 1 for every other file
    uint8_t NomFichier[256];  // without extension
    uint8_t NomHtml[256];     // the resource's name as US-ASCII HTML
    uint8_t Nom[51];          // the resource's full name
    double DateDebut;
    double DateFin;
    double DateFichier;
    TypeDomaineHebdomadaire Semaines;
    uint8_t Modifie; // 1: the timetable no longer matches the base
    double Cle1, Cle2;
};
#pragma pack(pop)

namespace IndexFichiersXML {
constexpr int32_t Nom = 1, Modifie = 2, ModifieNom = 3, Type = 4;
}
constexpr int32_t IndexFichiersHTML = 1;

// The tables of the last inventory (none before one); both hold one category.
TFichierPublie* TableFichiersXML();
TFichierPublie* TableFichiersHTML();
void LibererInventaire();

// The companions, then the pages, of the category.
void InventorierCategorie(uint8_t categorie);
// Each answers the number of records.
uint32_t InventorierFichiersXML(uint8_t categorie);
uint32_t InventorierFichiersHTML(uint8_t categorie);
// One file of the folder decoded into the table; false when it is left out (a name outside the grammar, a resource
// or period gone, an obsolete companion purged).
bool AjouterFichierPublie(TFichierPublie* table, const std::string& nomFichier, uint8_t categorie, bool compagnon,
                          double dateFichier);

// One published timetable to republish from its companion.
struct TFichierARegenerer {
    uint8_t Type = 1;
    uint8_t Categorie = 0;
    uint8_t Genre = 0;
    uint32_t Ressource = 0;
    TypeDomaineHebdomadaire Semaines{};
    uint32_t Periode = 0;
    std::string NomFichier; // the companion's name without extension
};

struct CrochetsInventaireHTML {
    // Republishes the timetable with the options its companion (the text given) keeps; false when it failed.
    std::function<bool(const TFichierARegenerer& fichier, const std::string& compagnon)> Republier;
    VOK_PAR_INTERFACE(Republier, "publication/gfx/WinGestionHTML", "la publication HTML des emplois du temps");
};
VOK_CROCHETS(CrochetsInventaireHTML, Republier);
CrochetsInventaireHTML& CrochetsDeLInventaireHTML();

// False when the entry is not complete, its companion is gone, or the republication failed.
bool Regenerer(const TFichierARegenerer& fichier);
