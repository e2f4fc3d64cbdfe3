/*
 * Keeps the program mode, normal at start, and tests for consultation.
 */
#include "datafile/ModeProgramme.h"

uint8_t ModeProgramme = ModesProgramme::Normal;

bool ModeConsultation()
{
    return ModeProgramme == ModesProgramme::Consultation;
}
