#include "model/records/LimitesJournalieres.h"

#include "model/records/Classes.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMultiBases.h"
#include "settings/InfosBase.h"

#include <algorithm>

uint32_t JoursEcourtesBornes(uint32_t jours)
{
    return MinLimites(jours, uint32_t(std::max(InfosBase().NombreJours, 0)));
}

template <class R>
void ConvertirMaxHeuresArticle(R& r, int32_t baseCible, int32_t baseSource)
{
    uint32_t jour = r.MaxHeuresParJour, matin = r.MaxHeuresMatin, apresMidi = r.MaxHeuresApresMidi;
    ConvertirMaxHeures(jour, matin, apresMidi, baseCible, baseSource);
    r.MaxHeuresParJour = jour, r.MaxHeuresMatin = matin, r.MaxHeuresApresMidi = apresMidi;
}
template void ConvertirMaxHeuresArticle<TClasse>(TClasse& r, int32_t baseCible, int32_t baseSource);
template void ConvertirMaxHeuresArticle<TProfesseur>(TProfesseur& r, int32_t baseCible, int32_t baseSource);

uint32_t PasEcourteBorne(uint32_t pas)
{
    const uint32_t pasParJour = uint32_t(std::max(InfosBase().NombrePlacesParJour, 0));
    return pas >= pasParJour && pasParJour > 0 ? pasParJour - 1 : pas;
}
