/*
 * Fills the hooks through which the timetable grid and the minimiser reach the weekly timetable,
 * so those modules need not call it directly. The registered functions keep no state: they ask for
 * the current weekly timetable at the moment of the call.
 */
#include "absences/ui/EmploiDuTempsParSemaineFenetres.h"

#include "absences/EmploiDuTempsParSemaine.h"
#include "absences/FicheActualisee.h"
#include "absences/WinAbsence.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"
#include "grid/Blocs.h"
#include "placement/ui/FicMinimiseurPermanence.h"

void InscrireEmploiDuTempsParSemaineFenetres()
{
    VOK_UNITE_INSCRITE();
    CrochetsBlocsGrille& blocs = CrochetsDesBlocsGrille();
    blocs.CoursAnnuleOuRemplace = [](uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
        return EmploiDuTempsParSemaine().CoursAnnuleOuRemplaceDansSemaines(cours, semaines);
    };
    blocs.TexteEtatHebdomadaireCours = [](uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
        return TexteEtatSubstitution(cours, semaines, true);
    };
    // A replacement that only keeps its course (kind 1: maintained, shortened or moved within its span).
    blocs.RemplacementEnEtat1 = [](uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
        // A course with no normal course behind it is not a replacement, so it is ruled out before
        // the comparison, which needs a course to compare with.
        if (CoursNormalDuSubstitut(cours) == 0)
            return false;
        TEmploiDuTempsParSemaine& e = EmploiDuTempsParSemaine();
        return TEmploiDuTempsParSemaine::GenreDeSubstitution(e.ComparerSubstitutAuCours(cours, semaines)) == 1;
    };
    CrochetsDuMinimiseurPermanence().AppliquerAbsences = [] { AppliquerToutesLesAbsences(); };
}
