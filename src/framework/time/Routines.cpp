/*
 * Small callbacks over untyped pointers: a null counter is left alone, and a null call or routine
 * yields false.
 */
#include "framework/time/Routines.h"

bool ToujoursVrai(const void*)
{
    return true;
}

bool CompterElement(void* compteur)
{
    if (compteur != nullptr)
        ++*static_cast<int32_t*>(compteur);
    return false;
}

bool AppelerRoutineEnregistree(const TAppelEnregistre* appel)
{
    if (appel == nullptr || appel->Routine == nullptr)
        return false;
    return appel->Routine(appel->Premier, appel->Second);
}
