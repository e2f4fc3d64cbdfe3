/*
 * Connects the placement windows and the timetable grid to the weekly arrangements through hooks.
 * InscrireAmenagementsFenetres hands the same pair of functions, one that looks for arrangements
 * and one that removes them, to three windows, and gives the grid's blocks the test for an absent
 * resource or a cancelled course.
 */
#include "absences/ui/AmenagementsFenetres.h"

#include "absences/OutilSubstitut.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinAnnulationCours.h"
#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"
#include "grid/Blocs.h"
#include "grid/JourneeRessource.h"
#include "placement/ui/FicCalcu.h"
#include "placement/ui/FicCrsNP.h"
#include "placement/ui/FicMinimiseurPermanence.h"

#include <algorithm>

namespace amenagements_fenetres {
namespace {

// Before a run only what the user made counts: the cancellations of absences and the reduced courses they
// imply come back with the absences.
bool AmenagementsDeLaPeriode(const TypeDomaineHebdomadaire& semaines)
{
    return TOutilSubstitut::ExisteAmenagements(semaines, 0);
}

void SupprimerAmenagementsDeLaPeriode(const TypeDomaineHebdomadaire& semaines)
{
    TOutilSubstitut::SupprimerAmenagements(semaines);
}

} // namespace
} // namespace amenagements_fenetres

bool RessourceAbsenteOuRemplaceeDansGrille(uint8_t typeGrille, uint32_t ressource, uint32_t cours, uint32_t place,
                                           uint32_t duree, int32_t semaine)
{
    // Refused before the conversion to a resource kind, which is thus made for the grid kinds from
    // teacher to room.
    if (typeGrille < TypeGrille::Professeur || typeGrille > TypeGrille::Salle || semaine < 1 || semaine > 52)
        return false;
    const uint8_t genre = TypeGrilleVersGenre(typeGrille);
    // An absence that begins or ends within the course takes it away too.
    for (uint32_t p = place; p < place + std::max(duree, 1u); ++p) {
        const uint32_t calendaire = PlaceCalendaire(p, semaine);
        if (RessourceAbsenteSurPlaces(genre, ressource, calendaire, calendaire))
            return true;
    }
    // Reached when the resource is present throughout; a cancellation in the week then decides by
    // itself.
    return DomaineAnnulationCours(cours).Contient(semaine);
}

void InscrireAmenagementsFenetres()
{
    VOK_UNITE_INSCRITE();
    using namespace amenagements_fenetres;
    CrochetsDuMinimiseurPermanence().ExisteAmenagements = AmenagementsDeLaPeriode;
    CrochetsDuMinimiseurPermanence().SupprimerAmenagements = SupprimerAmenagementsDeLaPeriode;
    CrochetsDeLaFicheCalcul().AmenagementsPresents = AmenagementsDeLaPeriode;
    CrochetsDeLaFicheCalcul().SupprimerAmenagements = SupprimerAmenagementsDeLaPeriode;
    CrochetsDesCoursNonPlaces().AmenagementsDansSemaines = AmenagementsDeLaPeriode;
    CrochetsDesCoursNonPlaces().SupprimerAmenagements = SupprimerAmenagementsDeLaPeriode;
    CrochetsDesBlocsGrille().RessourceAbsenteOuRemplacee = RessourceAbsenteOuRemplaceeDansGrille;
}
