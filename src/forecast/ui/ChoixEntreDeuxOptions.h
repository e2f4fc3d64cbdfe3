#pragma once

// A confirmation with two exclusive options: the forecast's MEF detail window asks it when switching
// every service of the MEF on or off; the class councils may share it.

#include <cstdint>
#include <string>

// Shows the question and the two options (the first checked when `choix` is 1); gives the modal result
// (6 for yes) and, on yes, `choix` 1 when the first option is checked, else 2.
int32_t ChoisirEntreDeuxOptions(const std::string& question, const std::string& premiere, const std::string& seconde,
                                uint8_t& choix);
