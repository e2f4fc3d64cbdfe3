#include "placement/solver/CrochetsCalcul.h"

#include "placement/moves/EtatCalcul.h"

CrochetsCalcul& CrochetsDuCalcul()
{
    static CrochetsCalcul crochets;
    return crochets;
}

uint64_t TicksCalcul()
{
    const auto& compteur = CrochetsDuCalcul().CompteurTicks;
    return compteur ? compteur() : 0;
}

bool ResolutionEcoulee(const TEtatCalcul& calcul)
{
    const uint64_t debut = calcul.DebutPasseResoluteur;
    const uint64_t maintenant = TicksCalcul();
    return maintenant >= debut && maintenant - debut > 300000;
}

bool ResolutionInterrompue(TEtatCalcul& calcul)
{
    const CrochetsCalcul& k = CrochetsDuCalcul();
    if (calcul.EnCours && k.FicheCalculEnCours && k.FicheCalculEnCours() && ResolutionEcoulee(calcul))
        calcul.CalculInterrompu = true;
    return calcul.CalculInterrompu;
}
