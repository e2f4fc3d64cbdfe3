#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

// String helpers (class-level only). Texts are UTF-8; widths count characters, not bytes.
class TMethodesChaine {
public:
    TMethodesChaine() = delete;

    using TEnsembleCaracteres = std::bitset<256>;

    // The text followed by spaces up to width characters; unchanged when already that long.
    static std::string CompleterADroite(std::string_view texte, int32_t largeur);
    // Removes every character whose code (0 to 255) is in the set.
    static void SupprimerCaracteres(std::string& texte, const TEnsembleCaracteres& caracteres);
    // Remove spaces and tabs at the start, the end, or both; the number removed.
    static int32_t SupprimerBlancsAGauche(std::string& texte);
    static int32_t SupprimerBlancsADroite(std::string& texte);
    static int32_t SupprimerBlancs(std::string& texte);
    // The head receives the text before the first separator and the text keeps what follows it;
    // without a separator the head takes it all.
    static void Couper(std::string& texte, char separateur, std::string& tete);
};
