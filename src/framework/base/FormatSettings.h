#pragma once

#include <array>
#include <cstdint>
#include <string>

// The regional settings the program writes numbers and dates with. One record for the process, French
// by default (the product is used in French schools whatever the machine's locale says).
struct TFormatSettings {
    char DateSeparator = '/';
    char TimeSeparator = ':';
    char DecimalSeparator = ',';
    std::string ThousandSeparator = "\u00A0";
    std::string ShortDateFormat = "dd/mm/yyyy";
    std::string LongDateFormat = "dddd d mmmm yyyy";
    std::string ShortTimeFormat = "hh:nn";
    std::string LongTimeFormat = "hh:nn:ss";
    std::string TimeAMString;
    std::string TimePMString;
    std::string CurrencyString = "\u20AC";
    uint8_t CurrencyDecimals = 2;
    // Index 0 is January, resp. Sunday.
    std::array<std::string, 12> ShortMonthNames{"janv.", "févr.", "mars", "avr.", "mai", "juin",
                                                "juil.", "août", "sept.", "oct.", "nov.", "déc."};
    std::array<std::string, 12> LongMonthNames{"janvier", "février", "mars", "avril", "mai", "juin",
                                               "juillet", "août", "septembre", "octobre", "novembre",
                                               "décembre"};
    std::array<std::string, 7> ShortDayNames{"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."};
    std::array<std::string, 7> LongDayNames{"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi",
                                            "samedi"};
};

// The process-wide record (main thread only).
TFormatSettings& FormatSettings();

// Puts the French settings back (the start-up state).
void RestoreFrenchFormatSettings();
