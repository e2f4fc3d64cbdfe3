#include "repartition/ui/FenetresRepartition.h"

#include "repartition/ui/FicCalRepartition.h"
#include "repartition/ui/FicImpRepartitionConsommationDiscipline.h"
#include "repartition/ui/FicImpRepartitionEquipePedagogique.h"
#include "repartition/ui/FicRepa2.h"
#include "repartition/ui/FicheRepartitionParDiscipline.h"
#include "repartition/ui/FicheRepartitionParProfesseur.h"

void InscrireFenetresRepartition()
{
    // The progress windows of the allocation and of the distribution.
    InscrireFicCalRepartition();
    InscrireFicRepa2();
    // The displays of the repartition tab.
    InscrireFicheRepartitionParProfesseur();
    InscrireFicheRepartitionParDiscipline();
    // Their prints.
    InscrireFicheImpRepartitionEquipePedagogique();
    InscrireFicheImpRepartitionConsommationDiscipline();
}
