#include "exchange/gep/ui/CadreListeGEP.h"

#include "model/records/WinEtablissement.h"

namespace cadre_liste_gep {

uint32_t& Choisi()
{
    static uint32_t etablissement = 0;
    return etablissement;
}

} // namespace cadre_liste_gep

uint32_t EtablissementGEPCourant()
{
    const uint32_t e = cadre_liste_gep::Choisi();
    // A base opened since the choice may not hold it.
    return e != 0 && EtablissementExiste(e) ? e : EtablissementParDefaut();
}

void FixerEtablissementGEPCourant(uint32_t etablissement)
{
    if (etablissement != 0 && EtablissementExiste(etablissement))
        cadre_liste_gep::Choisi() = etablissement;
}
