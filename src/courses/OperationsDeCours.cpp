/*
 * Rebuilds the sessions of complex courses, refreshes the analysis of course families and connects
 * these operations to the hooks through which other modules call them. The routines work through
 * the course table's current record, so they move it and then put it back. The registration must
 * run before those hooks are called.
 */
#include "courses/OperationsDeCours.h"
#include "courses/WinTrans.h"
#include "courses/SeancesCoursComplexe.h"

#include "courses/WinEdite.h"

#include "courses/EtatsSuppressionCours.h"
#include "courses/GroupesDeCours.h"
#include "courses/ListeCours.h"
#include "courses/PeriodesCours.h"
#include "courses/ProblemesCours.h"

#include "framework/base/Crochets.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/VerificationCours.h"
#include "model/courses/WinRepartitionCoursComplexe.h"
#include "model/records/Cours.h"
#include "placement/solver/ResolutionEchecs.h"

#include <exception>

bool RegenererSeancesCoursCourant()
{
    const uint32_t pere = CoursCourant();
    if (pere == 0 || ParenteCoursDe(pere) != ParenteCours::Pere)
        return false;
    // The mode is read before the sessions are removed, so that it can be set again for the new
    // distribution.
    const uint8_t mode = ModeRepartitionCours(pere);
    bool reussi = false;
    try {
        TGenerateurSeancesCoursComplexe::Depersonnaliser(pere);
        FixerModeRepartitionCours(pere, mode);
        // Success needs both a result below 2 and a course that is a father again; an exception
        // counts as failure.
        reussi = RepartirCoursComplexe(pere) < 2 && ParenteCoursDe(pere) == ParenteCours::Pere;
    } catch (const std::exception&) {
        reussi = false;
    }
    // Runs after success and failure alike, so the caller finds its course current again.
    ChercherCours(pere);
    return reussi;
}

bool RemettreFamillesCours(const std::vector<uint32_t>& tetes)
{
    const uint32_t courant = CoursCourant();
    bool toutes = true;
    for (uint32_t tete : tetes) {
        if (!ChercherCours(tete)) {
            // A missing head makes the result false, but the remaining families are still handled.
            toutes = false;
            continue;
        }
        if (TableCoursCourante()->Parente == ParenteCours::Pere)
            FixerAnalyseCoursComplexeCoursCourant(AnalyserCoursComplexe(tete));
    }
    if (courant != 0)
        ChercherCours(courant);
    return toutes;
}

void InscrireOperationsDeCours()
{
    VOK_UNITE_INSCRITE();
    // The course is read when the hook is called, not at registration.
    CrochetsDesOperationsCours().SupprimerSeances = [] {
        TGenerateurSeancesCoursComplexe::Depersonnaliser(CoursCourant());
    };
    CrochetsDeLaVerificationCours().RegenererSeances = RegenererSeancesCoursCourant;
    CrochetsDeLaResolution().RemettreFamilles = RemettreFamillesCours;
    CrochetsDesOperationsCours().FixerOptionStricte = FixerOptionStricteRessourcesLibres;
    InscrirePeriodesCours();
    InscrireEtatsSuppressionCours();
    InscrireGroupesDeCours();
    InscrireSeancesCoursComplexe();
    InscrireTransformationCours();
    InscrireListeCours();
    InscrireProblemesCours();
}
