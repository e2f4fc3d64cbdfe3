#include "coherence/ui/FenetresCoherence.h"

#include "coherence/ui/FicCoherenceBase.h"
#include "shell/TableDesCommandes.h"

void InscrireFenetresCoherence()
{
    TFormCoherenceBase::OublierMemoire();
    TableDesCommandes().Inscrire("CmdNouveauDiagnosticBase", {[](TQxMenuItem*) { OuvrirAnalyseur(); }, {}});
}
