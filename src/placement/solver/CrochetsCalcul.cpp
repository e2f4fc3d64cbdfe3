/*
 * Holds the run's shared hooks and replaceable clock, and turns a pass that outlasts its time into
 * a lasting stop flag.
 */
#include "placement/solver/CrochetsCalcul.h"

#include "placement/moves/EtatCalcul.h"

#include <chrono>

CrochetsCalcul& CrochetsDuCalcul()
{
    static CrochetsCalcul crochets;
    return crochets;
}

std::function<uint64_t()>& CompteurTicks()
{
    static std::function<uint64_t()> compteur = [] {
        return uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count());
    };
    return compteur;
}

uint64_t TicksCalcul()
{
    const auto& compteur = CompteurTicks();
    return compteur ? compteur() : 0;
}

bool ResolutionEcoulee(const TEtatCalcul& calcul)
{
    const uint64_t debut = calcul.DebutPasseResoluteur;
    const uint64_t maintenant = TicksCalcul();
    // The first test keeps a clock behind the start from wrapping the unsigned difference; exactly
    // 300000 is not yet over.
    return maintenant >= debut && maintenant - debut > 300000;
}

bool ResolutionInterrompue(TEtatCalcul& calcul)
{
    const CrochetsCalcul& k = CrochetsDuCalcul();
    // This only raises the flag, so a stop already set is returned whatever the dialog or clock
    // says.
    if (calcul.EnCours && k.FicheCalculEnCours && k.FicheCalculEnCours() && ResolutionEcoulee(calcul))
        calcul.CalculInterrompu = true;
    return calcul.CalculInterrompu;
}
