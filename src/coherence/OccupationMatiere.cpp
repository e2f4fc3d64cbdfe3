/*
 * Keeps the places, closed half-days and maxima of one subject, and answers whether another course
 * still fits. AppliquerContrainteMatiere closes zones or lowers limits, EnregistrerMatiere adds
 * places, and the two OccupationPermet tests read the result without changing it. The second half
 * lists the sets of non-consecutive grid days: the constructor of TCombi2Jours starts a recursive
 * walk whose finished masks go through Garder, and Suivant steps over what was kept.
 */
#include "coherence/OccupationMatiere.h"

#include <algorithm>

namespace {
constexpr bool Actif(uint32_t limite) { return limite != SansLimite; }
} // namespace

TVContrainteMatiere::TVContrainteMatiere(TVConteneur* verificateur, uint32_t numero, uint32_t matiere1, uint32_t matiere2,
                                         uint8_t genre, int32_t valeur)
    : TVElementDeVerificateur(verificateur, GenreElement::ContrainteMatiere), Numero(numero), Matiere1(matiere1),
      Matiere2(matiere2), GenreContrainte(genre), Valeur(valeur)
{
}

// ---- Occupation of a subject ---------------------------------------------------------------------

TVOccupationMatiere::TVOccupationMatiere(TVZones& zones, TVZoneJournee* journee, const uint32_t* dureeCours,
                                         const TVContrainteMatiere* contrainte, uint32_t zone, uint32_t matiere)
    : Zones(&zones), Matiere(matiere)
{
    if (contrainte)
        AppliquerContrainteMatiere(zone, *contrainte, journee);
    if (dureeCours)
        EnregistrerMatiere(zone, *dureeCours, journee);
}

void TVOccupationMatiere::Fermer(uint32_t zone)
{
    if (zone < NumeroZone::Taille)
        Fermees[zone] = 1;
}

void TVOccupationMatiere::AppliquerContrainteMatiere(uint32_t zone, const TVContrainteMatiere& c, const TVZoneJournee* journee)
{
    if (zone >= NumeroZone::NombreMax)
        return;
    const bool j = journee && journee->Actif;
    const uint32_t soeur = NumeroZone::Soeur(zone);
    // A negative value becomes "no limit", so the minima taken below leave an earlier limit in
    // place.
    const uint32_t limite = c.Valeur < 0 ? SansLimite : uint32_t(c.Valeur);
    switch (c.GenreContrainte) {
    case GenreContrainteMatiere::MemeDemiJournee:
        if (c.Matiere2 == Matiere) {
            // An active whole-day zone lays the course over both half-days, so the sister closes
            // as well; a course within one half-day closes that half-day alone.
            Fermer(zone);
            if (j)
                Fermer(soeur);
        }
        break;
    case GenreContrainteMatiere::MemeJour:
        if (c.Matiere2 == Matiere) {
            Fermer(zone);
            Fermer(soeur);
        }
        break;
    case GenreContrainteMatiere::DeuxJours:
        if (c.Matiere2 == Matiere) {
            Fermer(zone);
            Fermer(soeur);
            // Both half-days of the day before and of the day after close too. The range test
            // drops a neighbour that does not exist, at either end of the grid.
            for (const uint32_t voisine : {Zones->ZoneJourPrecedent(zone), Zones->ZoneJourSuivant(zone)})
                if (voisine < NumeroZone::NombreMax) {
                    Fermer(voisine);
                    Fermer(NumeroZone::Soeur(voisine));
                }
        }
        break;
    case GenreContrainteMatiere::MaxDemiJournee: {
        // Several constraints can reach the same slot, and the strictest wins: 6 and then 4 leave
        // 4. Slots 0 and 1 belong to the half-days, slot 2 to the day.
        uint32_t& l = Limites[NumeroZone::DemiJournee(zone)];
        l = std::min(l, limite);
        if (j) {
            uint32_t& ls = Limites[NumeroZone::DemiJournee(soeur)];
            ls = std::min(ls, limite);
        }
        break;
    }
    case GenreContrainteMatiere::MaxJour:
        Limites[2] = std::min(Limites[2], limite);
        break;
    default:
        break;
    }
}

void TVOccupationMatiere::EnregistrerMatiere(uint32_t zone, uint32_t quantite, const TVZoneJournee* journee)
{
    if (zone >= NumeroZone::NombreMax)
        return;
    if (journee && journee->Actif) {
        // For a whole-day course the shares come from the day zone and `quantite` is not read:
        // remainders of 3 and 1 add 3 places to one half-day and 1 to the other. Both counts go
        // up, even for a share of 0.
        for (const uint32_t z : {zone, NumeroZone::Soeur(zone)}) {
            ++Nombres[z];
            Durees[z] += journee->Reste(uint8_t(NumeroZone::DemiJournee(z)));
        }
        return;
    }
    ++Nombres[zone];
    Durees[zone] += quantite;
}

bool TVOccupationMatiere::OccupationPermet(uint32_t zone, uint32_t quantite) const
{
    if (zone >= NumeroZone::NombreMax || Fermees[zone])
        return false;
    const uint32_t s = NumeroZone::Soeur(zone);
    const uint32_t h = Limites[NumeroZone::DemiJournee(zone)];
    // A maximum binds once the half-day already holds a course: with a limit of 4, a first course
    // of 5 passes, but 2 places on top of 3 are refused. The sum is made in 64 bits so that it
    // cannot wrap.
    if (Actif(h) && Nombres[zone] > 0 && uint64_t(h) < uint64_t(quantite) + Durees[zone])
        return false;
    if (Actif(Limites[2]) && Nombres[zone] + Nombres[s] > 0 &&
        uint64_t(Limites[2]) < uint64_t(quantite) + Durees[zone] + Durees[s])
        return false;
    return true;
}

bool TVOccupationMatiere::OccupationPermetJournee(uint32_t zone, uint32_t duree, TVZoneJournee* journee) const
{
    if (!journee || !journee->Actif)
        return OccupationPermet(zone, duree);
    if (zone >= NumeroZone::NombreMax)
        return false;
    const uint32_t s = NumeroZone::Soeur(zone);
    if (Fermees[zone] || Fermees[s])
        return false;
    if (Actif(Limites[2]) && Nombres[zone] + Nombres[s] > 0 &&
        uint64_t(Limites[2]) < uint64_t(duree) + Durees[zone] + Durees[s])
        return false;
    for (const uint32_t z : {zone, s}) {
        const uint8_t h = uint8_t(NumeroZone::DemiJournee(z));
        const uint32_t limite = Limites[h];
        if (!Actif(limite) || Nombres[z] == 0)
            continue;
        // A used half-day already at its maximum refuses the whole-day course outright, even if
        // the other half-day has room.
        if (Durees[z] >= limite)
            return false;
        // Lowers the day's share to what the maximum leaves: limit 4 with 3 places held turns a
        // remainder of 2 into 1. The caller's day zone keeps these lower amounts even when the
        // answer is false.
        if (uint64_t(Durees[z]) + journee->Reste(h) > limite)
            journee->FixerReste(h, limite - Durees[z]);
    }
    // The day cannot offer more than its two half-days together, so its remainder is brought down
    // after both were capped.
    journee->FixerReste(2, std::min(journee->Reste(2), journee->Reste(0) + journee->Reste(1)));
    return journee->Reste(2) >= duree;
}

// ---- Day combinations ----------------------------------------------------------------------------

TCombi2Jours::TCombi2Jours(uint8_t joursGrille)
{
    uint8_t masque = 0;
    Parcourir(joursGrille & 0x7F, 0, 0, masque);
}

// `jour` runs over the week and `k` over the days in the grid, so a day outside the grid moves the
// first and not the second. Each grid day is tried in the set, then out of it. A five-day grid
// (0x1F) keeps 0x15, 0x09, 0x0A and 0x12, in that order.
void TCombi2Jours::Parcourir(uint8_t jours, int32_t jour, int32_t k, uint8_t& masque)
{
    if (jour > 6) {
        Garder(masque);
        return;
    }
    if (!((jours >> jour) & 1)) {
        Parcourir(jours, jour + 1, k, masque);
        return;
    }
    const uint8_t bit = uint8_t(1u << k);
    // Two grid days are consecutive when the calendar day just before is in the grid too. With
    // days 0 and 2 alone, bits 0 and 1 may both be set.
    bool permis = !(jour > 0 && ((jours >> (jour - 1)) & 1) && (masque & (bit >> 1)));
    // The week wraps: the last day of a seven-day week touches the first.
    if (jour == 6 && (jours & 1) && (masque & 1))
        permis = false;
    if (permis)
        masque |= bit;
    Parcourir(jours, jour + 1, k + 1, masque);
    // The mask is shared by the whole recursion: the bit must be taken back before the walk
    // without this day, which also gives the caller its mask back unchanged.
    if (masque & bit) {
        masque &= uint8_t(~bit);
        Parcourir(jours, jour + 1, k + 1, masque);
    }
}

void TCombi2Jours::Garder(uint8_t masque)
{
    if (masque == 0)
        return;
    // A mask contained in a kept one is not maximal: 0x05 is dropped once 0x15 is there.
    for (int32_t i = 0; i <= Dernier; ++i)
        if ((Masques[size_t(i)] & masque) == masque)
            return;
    // The new mask replaces every kept one it contains.
    int32_t n = 0;
    // Compacts in place; `n` never passes `i`, so no mask is overwritten before it is read.
    for (int32_t i = 0; i <= Dernier; ++i)
        if ((Masques[size_t(i)] & masque) != Masques[size_t(i)])
            Masques[size_t(n++)] = Masques[size_t(i)];
    if (n < int32_t(Masques.size()))
        Masques[size_t(n++)] = masque;
    for (size_t i = size_t(n); i < Masques.size(); ++i)
        Masques[i] = 0;
    Dernier = n - 1;
}

bool TCombi2Jours::Suivant(int32_t& curseur) const
{
    // A walk starts at -1, and the reset at the end lets the same cursor begin another one.
    ++curseur;
    if (curseur < 0 || curseur > Dernier) {
        curseur = -1;
        return false;
    }
    return true;
}

uint8_t JoursDeGrille(const TVZones& zones)
{
    uint8_t jours = 0;
    // A last day of 4 gives 0x1F; a negative one gives no day. The bound of 7 keeps the bits
    // within a week.
    for (int32_t d = 0; d <= zones.DernierJour && d < 7; ++d)
        jours |= uint8_t(1u << d);
    return jours;
}
