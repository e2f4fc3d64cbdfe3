#include "forecast/ui/FenetresPrevisionnel.h"

#include "forecast/ui/FicStructurePRV.h"

void InscrireFenetresPrevisionnel()
{
    InscrireFicheStructurePRV();
}
