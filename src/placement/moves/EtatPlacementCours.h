#pragma once

// The state of the one road that lives across its calls (a father placing its sons, the course whose
// overlap is analysed), the arrangements of volatile sons and the lists of a
// place search, held by the placement's context.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The placement's state that lives across calls.
struct TEtatPlacementCours {
    bool PlacementParPere = false;
    // While a father places its sons: its place before and after (a son's place is an offset from it).
    uint32_t PlacePereAvant = 0, PlacePereApres = 0;
    bool ReinitialiserFamilleDeplaces = false;
    uint8_t ModeDeplacement = 0;
    uint32_t CoursEnPlacement = 0; // the course whose overlap is analysed
    // A placement puts the courses sharing students with the course on the re-evaluation list (off
    // while volatile arrangements are tried).
    bool MajCoursVoisins = true;
};

// The father with volatile sons whose arrangements are kept, and the arrangements of each start place
// (index 0 for the weeks A or every week, 1 for the weeks B).
struct TArrangementsFils {
    uint32_t CoursArrange = 0;
    std::string Textes[2];
};

// The lists of the unavailabilities' exclusion of a place search, kept from one map to the next: the
// course or each son of a father at its offset, their resources and relations.
struct TPartieRecherchePlace {
    uint32_t Cours, Decalage, Duree;
};
struct TListesIndisponibilites {
    std::vector<TPartieRecherchePlace> Parties;
    std::vector<std::pair<uint8_t, uint32_t>> Ressources;
    std::vector<uint32_t> Relations;
};
