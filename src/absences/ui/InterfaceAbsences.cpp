/*
 * Resolves which course a substitution ties to a given one, and plugs the absence windows into the
 * rest of the program. InscrireInterfaceAbsences puts CoursLieParSubstitution into the zoom grid's
 * hook table, so the grid can ask the question through a function pointer, then calls the
 * registration function of each absence window or grid in turn. The lookup itself keeps no state
 * of its own and signals "no link" with 0.
 */
#include "absences/ui/InterfaceAbsences.h"

#include "absences/ui/AmenagementsFenetres.h"
#include "absences/ui/FicheAffStatDEP.h"
#include "absences/ui/FicheStatAbsences.h"
#include "absences/ui/CoursTemporairesGrille.h"
#include "absences/ui/CreationBlocManuelleCoursSubstitution.h"
#include "absences/ui/EmploiDuTempsParSemaineFenetres.h"
#include "absences/ui/FicheCoursActualisee.h"
#include "absences/ui/FicheGrilleAbsenceClasse.h"
#include "absences/ui/FicheGrilleAbsences.h"
#include "absences/ui/FicheSelectionRemplacant.h"
#include "absences/ui/FicheListeAbsenceClasses.h"
#include "absences/ui/FicheListeAbsenceProfesseurs.h"
#include "absences/ui/FicheRecapitulatifRemplacement.h"
#include "absences/ui/FicheRemplacement.h"
#include "absences/ui/FicheListeAbsences.h"
#include "absences/ui/FichePlanningAbsences.h"
#include "absences/ui/FicheImpAbsencesCoursNonAssures.h"
#include "absences/ui/FicheImpAbsencesClassesCoursNonAssures.h"
#include "absences/ui/FicheImpAbsencesProfesseursCoursNonAssures.h"
#include "absences/ui/FicheImpAbsencesProfesseursListe.h"
#include "absences/ui/FicheImpAbsenceStatistique.h"
#include "absences/ui/FicheImpRecapitulatifRemplacement.h"
#include "absences/ui/FicheImpStatDEP.h"
#include "absences/ui/FicheResumeAbsence.h"
#include "absences/ui/FicheAssure.h"
#include "absences/ui/SubstitutsGrille.h"

#include "absences/WinRelationCoursSubstitut.h"
#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"
#include "grid/GrilleZoom.h"

// The two directions are tried in order: if the course is a substitute whose normal course is 12,
// the answer is 12 and its own substitutes are not looked at. The substitutes are walked just when
// no normal course is found.
uint32_t CoursLieParSubstitution(uint32_t cours)
{
    if (const uint32_t normal = CoursNormalDuSubstitut(cours))
        return normal;
    uint32_t substitut = 0;
    ParcourirSubstitutsDuCours(
        cours,
        [&] {
            // The number is read from the current relation, which the walk positions, so it has to
            // be copied out inside the callback. If the callback is not run, substitut keeps its
            // 0.
            substitut = RelationCoursSubstitutCourante()->NumeroCoursSubstitut;
            return true;
        },
        TypeDomaineHebdomadaire::Toutes());
    return substitut;
}

void InscrireInterfaceAbsences()
{
    VOK_UNITE_INSCRITE();
    // The assignment replaces whatever the hook held before.
    CrochetsDeGrilleZoom().CoursLieParSubstitution = CoursLieParSubstitution;
    InscrireCoursTemporairesGrille();
    InscrireEmploiDuTempsParSemaineFenetres();
    InscrireSubstitutsGrille();
    InscrireAmenagementsFenetres();
    InscrireFicheGrilleAbsences();
    InscrireFicheSelectionRemplacant();
    InscrireFicheListeAbsenceProfesseurs();
    InscrireFicheListeAbsenceClasses();
    InscrireFicheStatAbsences();
    InscrireFicheAffStatDEP();
    InscrireFicheCoursActualisee();
    InscrireFicheGrilleAbsenceClasse();
    InscrireFichePlanningAbsences();
    InscrireFicheRecapitulatifRemplacement();
    InscrireFicheRemplacement();
    InscrireFicheListeAbsences();
    InscrireFicheResumeAbsence();
    InscrireFicheImpAbsencesCoursNonAssures();
    InscrireFicheImpAbsencesProfesseursListe();
    InscrireFicheImpAbsencesClassesCoursNonAssures();
    InscrireFicheImpAbsencesProfesseursCoursNonAssures();
    InscrireFicheImpAbsenceStatistique();
    InscrireFicheImpRecapitulatifRemplacement();
    InscrireFicheImpStatDEP();
    InscrireFicheAssure();
    InscrireCreationBlocManuelleCoursSubstitution();
}
