#pragma once

// The substitution summary print without windows: its columns (the types the options select, their weights and
// header texts and spans) and its rows, a list of every chosen teacher's replacements with their totals and the
// grand totals, or one attestation per teacher with signature places, laid out for pages of a capacity.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The print's column types are the summary's columns (ColonneRecapitulatif) and the two signatures.
namespace ColonneRecapImp {
constexpr uint8_t SignatureChef = 14, SignatureProfesseur = 15;
constexpr size_t Nombre = 16;
} // namespace ColonneRecapImp

namespace GenreLigneRecapImp {
constexpr uint8_t Blanche = 0, EnTeteProfesseur = 1, Titre1 = 2, Titre2 = 3, TotalProfesseur = 4, Remplacement = 5,
                  Totaux = 6;
}

struct TOptionsRecapImp {
    bool Attestations = false;
    bool UnProfesseurParPage = false;
    bool Signature = false;
    bool TypeRemplacement = true;
    bool Salle = false;
    bool Ponderation = false;
    bool NoirEtBlanc = false;
};

// Bit n for type n: the list's or the attestations' own, then weighting, types and rooms.
uint16_t ColonnesRecapImp(const TOptionsRecapImp& options);
// The weight of a type among the shared width (the date column has its measured width, none).
int32_t PoidsColonneRecapImp(uint8_t type);
// The text measured for the date column's width.
const char* TexteMesureDateRecapImp(bool signature);
// The header texts of a type: line 1 or 2; types 0, 12 and 13 span both lines with line 1's text.
std::string TitreColonneRecapImp(uint8_t type, int32_t ligne, const TOptionsRecapImp& options);
// The last type a line-1 header of that type spans among the selected ones; the type itself when it spans
// nothing more, 0xFF when it draws no line-1 header.
uint8_t FinTitre1RecapImp(uint8_t type, uint16_t colonnes);
// The first duration type printed: P1 with the type columns, else the total.
uint8_t PremiereDureeRecapImp(uint16_t colonnes);

struct TLigneRecapImp {
    uint32_t NumeroLigne = 0;
    uint8_t Genre = GenreLigneRecapImp::Blanche;
    std::array<std::string, ColonneRecapImp::Nombre> Textes;
};

// Rows free on a page for a teacher to start after the one before: fewer, and he starts on a new page.
constexpr uint32_t LignesLibresAttestation(bool signature) { return signature ? 6 : 5; }

// The rows of pages of `capacite` rows (at least 1) for the teachers in print order, over the summary of the
// absence displays' period (built again here; the window's level in the list, the detail in attestations).
std::vector<TLigneRecapImp> LignesRecapImp(const TOptionsRecapImp& options, const std::vector<uint32_t>& professeurs,
                                           uint32_t capacite);
