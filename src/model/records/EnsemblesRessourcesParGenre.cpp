/*
 * Applies one list operation to each genre slot of a RessourcesParGenre in turn, so the five sets
 * stay separate and keep their order. InitialiserRessourcesParGenre gives a set its blocks, the
 * other operations work on them, and LibererRessourcesParGenre gives them back. The two walk
 * callbacks receive their set through the Donnees pointer of the visit and use the genre as the
 * slot number.
 */
#include "model/records/EnsemblesRessourcesParGenre.h"

void InitialiserRessourcesParGenre(RessourcesParGenre& r)
{
    for (TListeCardinaux& l : r.Listes) {
        l = TListeCardinaux{};
        InitialiserListeCardinaux(l);
    }
}

// Releases the blocks before making new empty lists; InitialiserRessourcesParGenre alone would
// overwrite the pointers and leak them.
void ViderRessourcesParGenre(RessourcesParGenre& r)
{
    for (TListeCardinaux& l : r.Listes) {
        LibererListeCardinaux(l);
        InitialiserListeCardinaux(l);
    }
}

void LibererRessourcesParGenre(RessourcesParGenre& r)
{
    for (TListeCardinaux& l : r.Listes)
        LibererListeCardinaux(l);
}

void CopierRessourcesParGenre(const RessourcesParGenre& source, RessourcesParGenre& cible)
{
    for (uint8_t g = 0; g < NombreGenresRessources; ++g)
        CopierListeCardinaux(source.Listes[g], cible.Listes[g]);
}

void ReunirRessourcesParGenre(const RessourcesParGenre& source, RessourcesParGenre& cible)
{
    for (uint8_t g = 0; g < NombreGenresRessources; ++g) {
        // A list without a block has nothing to merge with, so it takes a plain copy.
        if (cible.Listes[g].Elements == nullptr)
            CopierListeCardinaux(source.Listes[g], cible.Listes[g]);
        else
            FusionnerListesTriees(source.Listes[g], cible.Listes[g]);
    }
}

void RetrancherRessourcesParGenre(const RessourcesParGenre& source, RessourcesParGenre& cible)
{
    for (uint8_t g = 0; g < NombreGenresRessources; ++g) {
        // Nothing can be taken out of a list without a block; it becomes a regular empty one.
        if (cible.Listes[g].Elements == nullptr)
            InitialiserListeCardinaux(cible.Listes[g]);
        else
            RetirerListeDeListeTriee(source.Listes[g], cible.Listes[g]);
    }
}

int32_t ComparerRessourcesParGenre(const RessourcesParGenre& a, const RessourcesParGenre& b)
{
    for (uint8_t g = 0; g < NombreGenresRessources; ++g)
        if (const int32_t c = ComparerListesCardinaux(a.Listes[g], b.Listes[g]); c != 0)
            return c;
    return 0;
}

bool AjouterRessourceParGenre(const TVisiteRessource& v)
{
    if (v.Genre < NombreGenresRessources)
        AjouterDansListeTrieeSansDoublon(v.Ressource, static_cast<RessourcesParGenre*>(v.Donnees)->Listes[v.Genre]);
    return false;
}

bool RetirerRessourceParGenre(const TVisiteRessource& v)
{
    if (v.Genre < NombreGenresRessources)
        RetirerDeListeTriee(v.Ressource, static_cast<RessourcesParGenre*>(v.Donnees)->Listes[v.Genre]);
    return false;
}
