#pragma once

// The rows of the print of the absence statistics: the title with the period, the totals section (its
// totals row, then one row per reason when the statistics are detailed by reason), the days section with
// its column titles again at the top of every later page. The texts are those the statistics window gives.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace GenreLigneStatistiquesImp {
constexpr uint8_t Blanche = 0, Titre = 1, Section = 2, Motif = 3, Jour = 4, TitresTotaux = 5, Totaux = 6,
                  TitresJours = 7;
}

// The ten texts of a row, and the nine printed columns (the day column holds the label and the date).
namespace TexteStatistiquesImp {
constexpr size_t Libelle = 0, Date = 1, Prevus = 2, NonAssures = 3, Taux = 4, Remplaces = 5, TauxRemplacement = 6,
                 Percu = 7, Heures = 8, Reel = 9, Nombre = 10;
}
constexpr size_t NombreColonnesStatistiquesImp = 9;

struct TLigneImpStatistiques {
    uint8_t Genre = GenreLigneStatistiquesImp::Blanche;
    bool SansAbsence = false;
    bool Personnel = false;
    std::array<std::string, TexteStatistiquesImp::Nombre> Textes{};
};

// What the statistics window shows: eight figures (planned to real rate) per row.
using TChiffresStatistiquesImp = std::array<std::string, 8>;
struct TMotifStatistiquesImp {
    std::string Libelle;
    bool Personnel = false;
    TChiffresStatistiquesImp Chiffres{};
};
struct TJourStatistiquesImp {
    std::string Nom, Date;
    bool SansAbsence = false;
    TChiffresStatistiquesImp Chiffres{};
};
struct TDonneesStatistiquesImp {
    std::string Titre;
    std::string LibelleTotaux;
    TChiffresStatistiquesImp Totaux{};
    // Empty unless the window details by reason.
    std::vector<TMotifStatistiquesImp> Motifs;
    std::vector<TJourStatistiquesImp> Jours;
    // The section titles and the column titles (the label's, then the eight figures').
    std::string SectionTotaux, SectionJours, TitreJour;
    TChiffresStatistiquesImp Titres{};
};

// The rows, N a page (at least 1).
std::vector<TLigneImpStatistiques> ConstruireImpressionStatistiques(const TDonneesStatistiquesImp& donnees, uint32_t N);

