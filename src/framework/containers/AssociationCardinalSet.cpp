/*
 * Instantiates the association from record numbers to 256-member sets, and supplies the ordering
 * of those sets and the merging of members into a key's set.
 */
#include "framework/containers/AssociationCardinalSet.h"

#include <bit>

#include "framework/services/VecteursSemaine.h"

template class _TEMPLATE_ASSOC<uint32_t, TypeEnsemble256, OrdreNaturel<uint32_t>, OrdreEnsemble256>;

int OrdreEnsemble256::Comparer(const TypeEnsemble256& a, const TypeEnsemble256& b)
{
    for (size_t i = 0; i < sizeof(a.Octets); ++i) {
        const auto difference = static_cast<uint8_t>(a.Octets[i] ^ b.Octets[i]);
        if (difference == 0)
            continue;
        // The lowest differing bit is the lowest member held by one set alone. With bytes 0b0110
        // in a and 0b0100 in b the difference is 0b0010, so bit is 1; a holds it and -1 is
        // returned.
        const int bit = std::countr_zero(difference);
        return (a.Octets[i] >> bit) & 1 ? -1 : 1;
    }
    return 0;
}

TAssociationCardinalSet::TAssociationCardinalSet() : Base(TypeEnsemble256{}, true, false, false) {}

// The base takes its flags in another order than this constructor: unique keys, owner, value
// index.
TAssociationCardinalSet::TAssociationCardinalSet(const TypeEnsemble256& absente, bool indexValeurs, bool proprietaire,
                                                 bool clesUniques)
    : Base(absente, clesUniques, proprietaire, indexValeurs)
{
}

void TAssociationCardinalSet::AjouterAuxValeurs(uint32_t cle, const TypeEnsemble256& ensemble)
{
    int32_t position = 0;
    // The position is used only when the key was found. The union is made on a copy and goes back
    // through Affecter, so the association itself handles the change of value.
    TypeEnsemble256 valeur = ChercherCle(cle, position) ? ValeurA(position) : TypeEnsemble256{};
    UnionEnsemble(valeur, ensemble);
    Affecter(cle, valeur);
}
