/*
 * Calls the registration functions of the forecast's windows one after another, so that the
 * start-up needs a single call for the whole group. It holds no state and decides nothing itself;
 * what each window declares is in its own registration function.
 */
#include "forecast/ui/FenetresPrevisionnel.h"

#include "forecast/ui/FicAffPrevisionTRMD.h"
#include "forecast/ui/FicAffRepartitionEquipePedagogique.h"
#include "forecast/ui/FicCoutStructurePRV.h"
#include "forecast/ui/FicImpBilanVOK.h"
#include "forecast/ui/FicImpCoutStructurePRV.h"
#include "forecast/ui/FicImpPreparationAlignement.h"
#include "forecast/ui/FicImpPreparationRecapitulatifServiceClasse.h"
#include "forecast/ui/FicImpPreparationServiceClasse.h"
#include "forecast/ui/FicImpRepartitionClassePrev.h"
#include "forecast/ui/FicImpServiceClasse.h"
#include "forecast/ui/FicImpServiceProfesseur.h"
#include "forecast/ui/FicImpStructureClassesPRVServices.h"
#include "forecast/ui/FicImpStructureMEFListe.h"
#include "forecast/ui/FicImpStructureMEFServices.h"
#include "forecast/ui/FicImpStructurePRV.h"
#include "forecast/ui/FicImpStructureTRMDListe.h"
#include "forecast/ui/FicLstSelection.h"
#include "forecast/ui/FicStructurePRV.h"
#include "forecast/ui/FicheAffBilanVOK.h"
#include "forecast/ui/FicheAffichageServiceClasse.h"
#include "forecast/ui/FicheAffichageServiceProfesseur.h"

void InscrireFenetresPrevisionnel()
{
    InscrireFicheStructurePRV();
    InscrireFicheAffichagePrevisionTRMD();
    InscrireFicheCoutStructurePRV();
    // Despite the near name, this is not InscrireFicAffPreparationAlignement, the registration of
    // the alignment grid, which needs a TEditionAlignementsClasses argument and is not called from
    // here.
    InscrireFicheImpPreparationAlignement();
    InscrireFicheImpStructurePRV();
    InscrireFicheImpCoutStructurePRV();
    InscrireFicheImpStructureTRMDListe();
    InscrireFicheImpStructureMEFListe();
    InscrireFicheImpStructureMEFServices();
    InscrireFicheAffichageServiceClasse();
    InscrireFicheAffichageServiceProfesseur();
    InscrireFicheRepartitionEquipePedagogique();
    InscrireFicheImpStructureClassesPRVServices();
    InscrireFicheImpRepartitionClassePrev();
    InscrireFicheImpServiceClasse();
    InscrireFicheImpServiceProfesseur();
    // A window added to the forecast needs both its header among the includes and its call in this
    // list; nothing here discovers it by itself.
    InscrireFicLstSelection();
    InscrireFicheAffBilanVOK();
    InscrireFicheImpBilanVOK();
    InscrireFicheImpPreparationServiceClasse();
    InscrireFicheImpPreparationRecapitulatifServiceClasse();
}
