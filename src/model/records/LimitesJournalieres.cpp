#include "model/records/LimitesJournalieres.h"

#include "settings/InfosBase.h"

#include <algorithm>

uint32_t JoursEcourtesBornes(uint32_t jours)
{
    return MinLimites(jours, uint32_t(std::max(InfosBase().NombreJours, 0)));
}

uint32_t PasEcourteBorne(uint32_t pas)
{
    const uint32_t pasParJour = uint32_t(std::max(InfosBase().NombrePlacesParJour, 0));
    return pas >= pasParJour && pasParJour > 0 ? pasParJour - 1 : pas;
}
