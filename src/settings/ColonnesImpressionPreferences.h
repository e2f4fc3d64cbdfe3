#pragma once

// The print columns some prints keep in the user preferences: a count, then one 64-byte record a column (its name
// in 30 characters, a state byte, its title in 20, 3 spare bytes, its order and its width), each print giving its
// own meaning to the state byte.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TBinaryFormatterWithSize;

constexpr size_t TailleColonneImpressionPreferences = 64;

struct TColonneImpressionPreferences {
    std::string Nom;
    uint8_t Etat = 0;
    std::string Titre;
    uint32_t Ordre = 0, Largeur = 0;
};

std::array<uint8_t, TailleColonneImpressionPreferences> OctetsColonneImpressionPreferences(
    const TColonneImpressionPreferences& c);
bool EcrireColonnesImpressionPreferences(TBinaryFormatterWithSize& flux,
                                         const std::vector<TColonneImpressionPreferences>& colonnes);
// Each record read goes to `lue` (the title and width are not read back); false when the count is more than the
// stream holds (nothing read) or the stream ends before the last record.
bool LireColonnesImpressionPreferences(TBinaryFormatterWithSize& flux,
                                       const std::function<void(const TColonneImpressionPreferences&)>& lue);
