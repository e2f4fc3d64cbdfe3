#include "coherence/ui/FenetresCoherence.h"
#include "framework/base/Crochets.h"

#include "coherence/ui/FicCoherenceBase.h"
#include "coherence/ui/FicCoherenceVariable.h"
#include "shell/TableDesCommandes.h"

void InscrireFenetresCoherence()
{
    VOK_UNITE_INSCRITE();
    TFormCoherenceBase::OublierMemoire();
    VOK_INSCRIRE_CROCHETS(CrochetsDesVariablesCoherence);
    TableDesCommandes().Inscrire("CmdNouveauDiagnosticBase", {[](TQxMenuItem*) { OuvrirAnalyseur(); }, {}});
}
