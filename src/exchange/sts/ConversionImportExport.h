#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TErreurStatut;
class TImportExport;

// The texts of the ministry's exchange files and the values of the base: dates year-month-day, a point
// as the decimal separator whatever the user's settings, "true" and "false".
class TConversionImportExport {
public:
    // 0 when the text is empty or no such date.
    static double ChaineEnDate(std::string_view texte);
    // -1 unless the text is a 32-bit integer of 0 or more, digits only.
    static int32_t ChaineEnEntier(std::string_view texte);
    // 0 when the text is no number.
    static double ChaineEnReel(std::string_view texte);
    // "true"/"false" whatever the case; a number is true unless 0; anything else false.
    static bool ChaineEnBooleen(std::string_view texte);

    static std::string DateEnChaine(double date);
    // The value as an unsigned number, kept within the bounds; a bound of -1 (all bits set) is absent.
    static std::string EntierEnChaine(uint32_t valeur, uint32_t minimum, uint32_t maximum);
    // The shortest form of at most 15 significant digits; empty for 0.
    static std::string ReelEnChaine(double valeur);
    static std::string BooleenEnChaine(bool valeur);
    // Hours then minutes, each on at least two digits, no separator: 495 gives "0815".
    static std::string MinutesEnChaine(uint32_t minutes);

    // The 1-based number of the article of that kind whose primary key is the text; 0x7FFFFFFF without a
    // text or a table of the kind (no error). A key not found is added with Creer; otherwise the error
    // names the class and the key, status 132 with Bloquant, else 136.
    static uint32_t CleEnNumero(const std::string& cle, uint8_t genre, bool creer, TErreurStatut*& erreur,
                                TImportExport* echange, bool bloquant);
    // The primary key of the article of that kind and number; errors 72 (no number), 68 (no table, no
    // article), the text then empty.
    static void NumeroEnCle(uint32_t numero, uint8_t genre, std::string& cle, TErreurStatut*& erreur,
                            TImportExport* echange);
};
