/*
 * Resets the wizard's static memory at start-up, then registers the hook set
 * CrochetsDesVariablesCoherence for the value boxes.
 */
#include "coherence/ui/FenetresCoherence.h"
#include "framework/base/Crochets.h"

#include "coherence/ui/FicCoherenceBase.h"
#include "coherence/ui/FicCoherenceVariable.h"

void InscrireFenetresCoherence()
{
    VOK_UNITE_INSCRITE();
    TFormCoherenceBase::OublierMemoire();
    VOK_INSCRIRE_CROCHETS(CrochetsDesVariablesCoherence);
}
