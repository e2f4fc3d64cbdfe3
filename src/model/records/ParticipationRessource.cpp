/*
 * Answers whether a resource, or one standing for it, shares weeks with a course, through a walk
 * whose visitor reports the first non-empty intersection.
 */
#include "model/records/ParticipationRessource.h"

#include "model/records/ParcoursRelationsCoursRessource.h"

bool RessourceParticipeAuCours(uint8_t genre, uint32_t ressource, uint32_t cours, const DrapeauxParcours& drapeaux,
                               const TypeDomaineHebdomadaire& semaines)
{
    // An empty week set could never leave common weeks, so the walk is skipped.
    if (cours == 0 || ressource == 0 || semaines.EstVide())
        return false;
    return ParcourirRessourcesDeGenreAvecEleves(
        genre, ressource,
        [&](const TVisiteRessource& visite) {
            TypeDomaineHebdomadaire communes;
            SemainesCommunesRessourceDuCours(visite.Genre, visite.Ressource, cours, communes, semaines);
            return !communes.EstVide();
        },
        drapeaux, nullptr);
}
