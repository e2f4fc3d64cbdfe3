#include "forecast/ui/FenetresPrevisionnel.h"

#include "forecast/ui/FicAffPrevisionTRMD.h"
#include "forecast/ui/FicStructurePRV.h"

void InscrireFenetresPrevisionnel()
{
    InscrireFicheStructurePRV();
    InscrireFicheAffichagePrevisionTRMD();
}
