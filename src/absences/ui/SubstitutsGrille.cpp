/*
 * Connects the grid's drag commands to the weekly timetable and translates its refusals into the
 * form the grid uses to question the user. A move that succeeds returns an empty string; one that
 * throws returns the exception's message, and a placing refusal also fills the caller's
 * TRefusPoseSubstitut through RefusDeLErreurPose.
 */
#include "absences/ui/SubstitutsGrille.h"
#include "model/courses/LectureCours.h"

#include "absences/EmploiDuTempsParSemaine.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "grid/CommandesGrille.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"

#include <string>

// The flags are independent, so one refusal can raise several reasons: of the literal masks, 0x48
// sets both GroupeSallesSature and CoursNormauxAAnnuler. Either bit of 0x03 is enough for
// CoursClotures.
TRefusPoseSubstitut RefusDeLErreurPose(const EErreurPoseSubstitutFairePlace& erreur)
{
    TRefusPoseSubstitut refus;
    const uint16_t d = erreur.Drapeaux;
    refus.JourFerie = d & DrapeauPoseSubstitut::Ferie;
    refus.RessourceAbsente = d & DrapeauPoseSubstitut::Absent;
    refus.GroupeSallesSature = d & 0x08;
    refus.CoursClotures = d & 0x03;
    refus.CoursNormauxAAnnuler = d & 0x40;
    refus.SubstitutsASupprimer = d & 0x20;
    // Courses stand in the way: making room for it needs the user's word, whatever the course.
    refus.RemplacementNecessaire =
        d & (DrapeauSuperposition::Conflit | DrapeauSuperposition::NonEnseignement | DrapeauSuperposition::Enseignement);
    refus.Place = erreur.Occupation.Place;
    refus.Semaines = erreur.Occupation.Semaines;
    return refus;
}

void InscrireSubstitutsGrille()
{
    VOK_UNITE_INSCRITE();
    CrochetsCommandesGrille& commandes = CrochetsDesCommandesGrille();
    commandes.AmenagerSubstitution = [](uint32_t cours, const TypeDomaineHebdomadaire& semaines, uint32_t place,
                                        uint32_t duree, bool forcer, TRefusPoseSubstitut* refus) -> std::string {
        // The timetable moves the current course.
        return SurCours(cours, std::string{}, [&]() -> std::string {
            try {
                EmploiDuTempsParSemaine().DeplacerCoursDansSemaines(semaines, place, forcer, duree);
                // Empty means success, so the caller can tell a refusal by the text alone.
                return {};
            } catch (const EErreurPoseSubstitutFairePlace& erreur) {
                // The details are optional: a caller passing null gets just the message. The
                // general handler below leaves refus untouched, so its content has meaning for
                // placing refusals alone.
                if (refus)
                    *refus = RefusDeLErreurPose(erreur);
                return erreur.what();
            } catch (const Exception& erreur) {
                return erreur.what();
            }
        });
    };
    commandes.MettreAJourSubstitutionsCours = [](uint32_t cours) { MettreAJourSubstitutionsDuCours(cours); };
}
