/*
 * Answers whether two resources overlap by trying the pairs of genres in turn, each settled by a
 * lookup in the relations of groups, parts or rooms. The first test is directional, with the
 * container expected first for groups and rooms; the second accepts either order and reuses the
 * first for classes and parts. Pairs of genres that no branch names answer false.
 */
#include "model/records/RessourcesConcernees.h"

#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/RelationsSalles.h"

#include <algorithm>

namespace {

namespace G = GenreRessource;

// One seek on the link (a, b): the placement's masks ask this for every pair of parts they meet.
bool PartiesLieesRessourcesConcernees(uint32_t a, uint32_t b) { return PartiesDeClasseLiees(a, b); }

// The room groups above a room, bounded so that a looped chain read from a damaged file ends.
bool SalleDansGroupe(uint32_t groupe, uint32_t salle)
{
    // Climbs one parent at a time. With 5 in 8 and 8 in 12, asking for group 12 from room 5 reads
    // 8, then 12, and answers true on the second turn. The climb ends at a room without parent
    // (0), at one that is its own parent, or after 64 steps.
    for (int32_t i = 0; i < 64 && salle != 0; ++i) {
        const uint32_t parent = GroupeDeSallesDeSalle(salle);
        if (parent == groupe)
            return true;
        if (parent == salle)
            break;
        salle = parent;
    }
    return false;
}

bool EstClasseOuPartie(uint8_t genre) { return genre == G::Classe || genre == G::Partie; }

} // namespace

bool RessourceConcernee(uint8_t genre1, uint32_t ressource1, uint8_t genre2, uint32_t ressource2)
{
    // Record numbers mean something only within a genre, so both must match; this also settles
    // identical resources without any seek.
    if (genre1 == genre2 && ressource1 == ressource2)
        return true;
    // Only a group in first place is looked into: a class followed by a group that contains it
    // falls through to false.
    if (genre1 == G::Groupe && EstClasseOuPartie(genre2))
        return EstComposanteDuGroupe(ressource1, genre2, ressource2);
    if (genre1 == G::Classe && genre2 == G::Partie)
        return ClasseDePartie(ressource2) == ressource1;
    if (genre1 == G::Partie && genre2 == G::Classe)
        return ClasseDePartie(ressource1) == ressource2;
    // A link may be stored in either order of the two parts, so both are sought.
    if (genre1 == G::Partie && genre2 == G::Partie)
        return PartiesLieesRessourcesConcernees(ressource1, ressource2) || PartiesLieesRessourcesConcernees(ressource2, ressource1);
    if (genre1 == G::Salle && genre2 == G::Salle)
        return SalleDansGroupe(ressource1, ressource2);
    return false;
}

bool RessourcesPartagentMembres(uint8_t genre1, uint32_t ressource1, uint8_t genre2, uint32_t ressource2)
{
    if (genre1 == genre2 && ressource1 == ressource2)
        return true;
    if (genre1 == G::Groupe && EstClasseOuPartie(genre2))
        return EstComposanteDuGroupe(ressource1, genre2, ressource2);
    // The mirror of the case above, with the arguments swapped so that the group comes first.
    if (genre2 == G::Groupe && EstClasseOuPartie(genre1))
        return EstComposanteDuGroupe(ressource2, genre1, ressource1);
    // Safe to ask in one order only, as the directional test already gives the same answer both
    // ways for classes and parts.
    if (EstClasseOuPartie(genre1) && EstClasseOuPartie(genre2))
        return RessourceConcernee(genre1, ressource1, genre2, ressource2);
    if (genre1 == G::Salle && genre2 == G::Salle)
        return SalleDansGroupe(ressource1, ressource2) || SalleDansGroupe(ressource2, ressource1);
    return false;
}
