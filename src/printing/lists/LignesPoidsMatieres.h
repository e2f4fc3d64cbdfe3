#pragma once

// The lines of the subject weights print, laid out page by page for N lines a page: each class's table
// under its four heading lines (a blank line, the class name, its maximum weight, the column titles),
// pushed to the next page when it fits a page but not the rest of this one, its headings again on every
// page it runs onto, the last two lines of a page never a subject, and the limits legend two lines after
// the last subject when it still falls on that page.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Fewer lines a page and no subject line could ever be placed: the print refuses such a page.
inline constexpr uint32_t LignesMinimumPoidsMatieres = 9;

struct TMatierePoidsImprimee {
    std::string Code;
    std::string Libelle;
    std::string TexteDuree; // the weekly hours as duration text
    uint32_t Minutes = 0;   // the weekly hours in whole minutes
    uint32_t Couleur = 0;
    uint16_t Poids = 0; // the weights the subject has in the class, one bit per value 0 .. 15
};

struct TClassePoidsImprimee {
    std::string Nom;
    std::string PoidsMaximum;
    bool AuDessusDeLaLimite = false;
    std::vector<TMatierePoidsImprimee> Matieres; // in print order
};

struct TLegendePoids {
    std::string Titre;
    std::string LibelleMatin, LimiteMatin;
    std::string LibelleApresMidi, LimiteApresMidi;
    std::string LibelleJournee, LimiteJournee;
    std::string LibelleSemaine, LimiteSemaine;
};

inline constexpr int32_t GenreLigneBlanchePoids = INT32_MIN;

struct TLignePoids {
    uint32_t Numero = 0;
    std::string Marque; // "", "Legende1" or "Legende2"
    bool AuDessusDeLaLimite = false;
    // 1 .. 4 the headings, 5 and above a subject (its rank in the class's run), -1 and -2 a page's last
    // two lines, GenreLigneBlanchePoids any other blank line.
    int32_t Genre = GenreLigneBlanchePoids;
    int32_t LigneSurPage = 0;
    uint32_t Couleur = 0xFFFFFF;
    std::string Code, Libelle, Poids, Duree, Total;
    std::string Classe, PoidsMaximum;
    TLegendePoids Legende; // on blank lines only
    bool EstMatiere() const { return !Code.empty() || !Libelle.empty() || !Poids.empty(); }
};

// The weight text: the single weight of the set, "XXX" for several.
std::string TextePoidsImprime(uint16_t poids);
// The weighted total in whole hours, any remaining minute adding one hour.
std::string TexteTotalPoidsImprime(uint32_t minutes, uint16_t poids);

// The week's limit: none without a day limit.
std::string TexteLimiteSemainePoids(int32_t limiteJournee, int32_t limiteSemaine, const std::string& aucune);

// Empty when the page holds fewer than LignesMinimumPoidsMatieres lines.
std::vector<TLignePoids> LignesPoidsMatieres(uint32_t lignesParPage, const std::vector<TClassePoidsImprimee>& classes,
                                             bool uneClasseParPage, const TLegendePoids& legende);
