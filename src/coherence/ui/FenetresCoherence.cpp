#include "coherence/ui/FenetresCoherence.h"

#include "coherence/ui/FicCoherenceBase.h"
#include "coherence/ui/FicCoherenceVariable.h"
#include "shell/TableDesCommandes.h"

void InscrireFenetresCoherence()
{
    TFormCoherenceBase::OublierMemoire();
    VOK_INSCRIRE_CROCHETS(CrochetsDesVariablesCoherence);
    TableDesCommandes().Inscrire("CmdNouveauDiagnosticBase", {[](TQxMenuItem*) { OuvrirAnalyseur(); }, {}});
}
