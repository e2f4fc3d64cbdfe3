#pragma once

#include <cstdint>

// The program mode: in consultation nothing is written to a base (no lock, no modified mark, no save,
// no settings file). Below the table frame, which refuses changes in consultation.
namespace ModesProgramme {
constexpr uint8_t Normal = 1;
constexpr uint8_t Consultation = 2;
} // namespace ModesProgramme
extern uint8_t ModeProgramme;
bool ModeConsultation();
