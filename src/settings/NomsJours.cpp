/*
 * Turns a calendar day number into its translated name by picking a dictionary key from one of two
 * parallel tables and handing it to TraduireCle.
 */
#include "settings/NomsJours.h"

#include "framework/base/Dictionnaire.h"

namespace {

// Sunday comes first because the index is the day minus 1: day 4 reads index 3, the Wednesday key.
// Both tables must keep this order.
constexpr const char* NomsLongs[7] = {"WinParamLongDimanche", "WinParamLongLundi",    "WinParamLongMardi",
                                      "WinParamLongMercredi", "WinParamLongJeudi",    "WinParamLongVendredi",
                                      "WinParamLongSamedi"};
constexpr const char* NomsCourts[7] = {"WinParamShortDimanche", "WinParamShortLundi",    "WinParamShortMardi",
                                       "WinParamShortMercredi", "WinParamShortJeudi",    "WinParamShortVendredi",
                                       "WinParamShortSamedi"};
} // namespace

std::string NomJourCalendrier(int32_t jourCalendrier, bool long_)
{
    if (jourCalendrier < 1 || jourCalendrier > 7)
        return {};
    return TraduireCle((long_ ? NomsLongs : NomsCourts)[jourCalendrier - 1]);
}
