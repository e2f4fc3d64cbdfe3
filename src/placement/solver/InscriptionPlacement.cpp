#include "placement/solver/InscriptionPlacement.h"
#include "framework/base/Crochets.h"

#include "placement/model/Assouplissements.h"
#include "placement/model/Contraintes.h"
#include "placement/model/ContextePlacementModele.h"
#include "placement/solver/EtatFenetresSolveur.h"
#include "placement/model/OccupationAnnuelle.h"
#include "placement/solver/OuverturePlacement.h"
#include "placement/solver/PlacementAutomatique.h"
#include "placement/moves/PlacementCours.h"
#include "placement/solver/RechercheEjections.h"
#include "placement/solver/ResolutionEchecs.h"
#include "placement/model/StatistiquesPlacement.h"
#include "placement/model/TypesContraintes.h"
#include "placement/model/ValeursPlaces.h"
#include "placement/moves/WinCoursVolatils.h"
#include "placement/moves/WinCousi.h"
#include "placement/moves/WinEvaluation.h"
#include "placement/model/WinDefViolations.h"
#include "placement/model/WinGestionViolation.h"
#include "placement/solver/WinOptio.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/model/WinPoidsMa.h"

void InscrirePlacement()
{
    VOK_UNITE_INSCRITE();
    // No base is open yet: the units give their first values to a context of the start-up's own, and the
    // session's choices among them stay when it goes.
    TGardeContextePlacement demarrage;
    TContextePlacement& contexte = ContextePlacement();
    InscrireTypesContraintes();
    InscrireOuverturePlacement();
    InscrireOccupationAnnuelle();
    InscrirePlacementCours();
    InscrireListeReevaluation(contexte.Reevaluation);
    InscrireEvaluation(contexte.Reevaluation);
    InscrireCoursVolatils();
    InscrirePlacementAutomatique(contexte);
    InscrireResolutionEchecs(contexte);
    InscrireRechercheEjections();
    InscrirePoidsPedagogiques();
    InscrireOptionsPlacement();
    InitialiserEtatSolveur(contexte);
    InscrireDefViolations();
    InscrireContextePlacementModele();
    // What the units put in the start-up's context for every base.
    TChoixSessionPlacement& session = ChoixSessionPlacement();
    session.NomReevaluation = contexte.Reevaluation.Nom;
    session.EvaluerReevaluation = contexte.Reevaluation.Evaluer;
}
