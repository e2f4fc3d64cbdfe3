#pragma once

// The daily limits that classes and teachers share: the maximum hours a day bound the morning's and the
// afternoon's, and the shortened days keep within the week and within the day. The records are packed:
// fields are read and written by value.

#include "model/records/WinMultiBases.h"

#include <cstdint>

// Shortened days: at most the week's days; their step stays below the day's last.
uint32_t JoursEcourtesBornes(uint32_t jours);
uint32_t PasEcourteBorne(uint32_t pas);

inline uint32_t MinLimites(uint32_t a, uint32_t b) { return a < b ? a : b; }

// A day's maximum; the morning's and the afternoon's come down to it.
template <class R>
void PoserMaxHeuresParJour(R& r, uint32_t pas)
{
    r.MaxHeuresParJour = pas;
    if (pas != 0) {
        r.MaxHeuresMatin = MinLimites(r.MaxHeuresMatin, pas);
        r.MaxHeuresApresMidi = MinLimites(r.MaxHeuresApresMidi, pas);
    }
}

// The day's and half-days' maxima of a record merged from base `baseSource` into `baseCible`, in the
// steps of the target.
template <class R>
void ConvertirMaxHeuresArticle(R& r, int32_t baseCible, int32_t baseSource)
{
    uint32_t jour = r.MaxHeuresParJour, matin = r.MaxHeuresMatin, apresMidi = r.MaxHeuresApresMidi;
    ConvertirMaxHeures(jour, matin, apresMidi, baseCible, baseSource);
    r.MaxHeuresParJour = jour, r.MaxHeuresMatin = matin, r.MaxHeuresApresMidi = apresMidi;
}

// A half-day's maximum, within the day's when there is one.
template <class R>
void PoserMaxHeuresMatin(R& r, uint32_t pas)
{
    r.MaxHeuresMatin = r.MaxHeuresParJour != 0 ? MinLimites(pas, r.MaxHeuresParJour) : pas;
}
template <class R>
void PoserMaxHeuresApresMidi(R& r, uint32_t pas)
{
    r.MaxHeuresApresMidi = r.MaxHeuresParJour != 0 ? MinLimites(pas, r.MaxHeuresParJour) : pas;
}
