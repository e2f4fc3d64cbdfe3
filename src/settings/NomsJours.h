#pragma once

// The names of the days of the week as the parameters and the lists show them.

#include <cstdint>
#include <string>

// Long (or short) name of a calendar day 1 (Sunday) to 7; empty outside.
std::string NomJourCalendrier(int32_t jourCalendrier, bool long_);
