/*
 * Keeps two option records as function-local statics and gives each the same three operations:
 * reset, read from a stream and write to a stream. The public functions only choose the record;
 * the work is shared in the namespace's Initialiser, Lire and Ecrire, the last two passing the
 * same block size to blocs_options.
 */
#include "printing/plannings/FicPrVOKActualise.h"


namespace fic_pr_vok_actualise {

void Initialiser(TParametresPlanning& p, bool sansValeurs)
{
    // Assigning a fresh record first drops every earlier value, so the result never depends on
    // what was read before.
    p = TParametresPlanning{};
    if (!sansValeurs)
        DefautsParametresReduits(p);
    // The two flag bytes and the word at the end.
    p.OctetsSuite.back().fill(0);
}

bool Lire(TParametresPlanning& p, TStream* flux)
{
    return blocs_options::LireBlocFlux<TParametresPlanning, TailleParametresPlanning>(p, flux);
}

bool Ecrire(const TParametresPlanning& p, TStream* flux)
{
    return blocs_options::EcrireBlocFlux<TParametresPlanning, TailleParametresPlanning>(p, flux);
}

} // namespace fic_pr_vok_actualise

TParametresPlanning& OptionsActualise()
{
    static TParametresPlanning options;
    return options;
}

TParametresPlanning& OptionsActualiseHTML()
{
    static TParametresPlanning options;
    return options;
}

void InitialiserOptionsActualise(bool sansValeurs)
{
    fic_pr_vok_actualise::Initialiser(OptionsActualise(), sansValeurs);
}

void InitialiserOptionsActualiseHTML(bool sansValeurs)
{
    fic_pr_vok_actualise::Initialiser(OptionsActualiseHTML(), sansValeurs);
}

bool LireOptionsActualise(TStream* flux)
{
    return fic_pr_vok_actualise::Lire(OptionsActualise(), flux);
}

bool EcrireOptionsActualise(TStream* flux)
{
    return fic_pr_vok_actualise::Ecrire(OptionsActualise(), flux);
}

bool LireOptionsActualiseHTML(TStream* flux)
{
    return fic_pr_vok_actualise::Lire(OptionsActualiseHTML(), flux);
}

bool EcrireOptionsActualiseHTML(TStream* flux)
{
    return fic_pr_vok_actualise::Ecrire(OptionsActualiseHTML(), flux);
}
