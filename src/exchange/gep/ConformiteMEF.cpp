/*
 * Gives the course extraction the same MEF test as the GEP export by forwarding to
 * CoursHorsProgrammeMEF, without an argument so that the base's setting decides.
 */
#include "exchange/gep/ConformiteMEF.h"

#include "exchange/gep/WinGEP.h"
#include "framework/base/Crochets.h"
#include "lists/WinExtra.h"

bool CoursCourantNonConformeMEF(const uint8_t* programmeGEP) { return CoursHorsProgrammeMEF(programmeGEP); }

void InscrireConformiteMEF()
{
    VOK_UNITE_INSCRITE();
    CrochetsDeLExtraction().CoursCourantNonConformeMEF = [] { return CoursCourantNonConformeMEF(); };
}
