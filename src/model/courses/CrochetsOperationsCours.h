#pragma once

// What the rewrites, copies and bookkeeping of courses ask of the subsystems built after the course
// model: the course list and session editor, the placement, the main window, the weekly timetable of
// the absences, the councils, the lists, the GEP links, the service repartition and the precisions.
// Each subsystem installs its routines when it is built. An empty routine is not called; where the
// record itself must still change (a course unplaced, a course deleted) the course table does it.

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The position that the session editor works out for a copy of a session.
struct TPositionCopie {
    uint8_t Etat = 4;
    uint32_t Place = 0;
    uint32_t Duree = 0;
    uint8_t Periode = 2;
    bool Marque = false;
};
TPositionCopie& PositionCopie();
// Set by the callers that fill PositionCopie themselves.
bool& PositionCopieFixee();

struct CrochetsOperationsCours {
    // ---- Course list and session editor ----
    // The current course deleted through the course list (its sessions and displays with it).
    std::function<bool()> SupprimerSeanceCourante;
    // The current course may be placed at the place with that length, week kind and weeks.
    std::function<bool(uint32_t place, uint32_t duree, uint8_t periode, const TypeDomaineHebdomadaire& semaines)>
        CoursPlacable;
    // The strict option of the free-resource test: set, answering the previous value.
    std::function<bool(bool strict)> FixerOptionStricte;
    // Filled by courses/OperationsDeCours (the free test of the course editors).
    // The occupation of the current course recomputed over the weeks.
    std::function<void(const TypeDomaineHebdomadaire& semaines)> RecalculerOccupationCours;
    // The session generator turns the current father back into one course; it may throw.
    std::function<void()> SupprimerSeances;
    // Fills the copy position for the current session; its Place is NONPLACE when there is none.
    std::function<void(TPositionCopie& position)> EtatSeanceCourante;
    // The check of the current course before a calculation (resources present, distribution possible).
    std::function<bool(bool avecSalles, bool complet)> ControleCoursCourantAvantCalcul;
    // It asks whether the course can be distributed (the repartition's rule).
    // ---- Placement ----
    // The course placed (state 1 to 3) or unplaced (0, 4) at the place over the weeks; it is left the
    // current record.
    std::function<void(uint32_t cours, uint8_t etat, uint32_t place, bool extrait, uint8_t periode,
                       const TypeDomaineHebdomadaire& semaines)>
        PlacerCours;
    // The constraint data recomputed after the courses' weeks moved.
    std::function<void()> RecalculerDonneesContraintes;
    // The week-A and week-B occupation of a teacher over the weeks: one cell a place of the week, its
    // count in the low 24 bits, its marks 0x20000000 and 0x40000000 above.
    std::function<void(uint32_t professeur, const TypeDomaineHebdomadaire& semaines, std::vector<uint32_t>& semaineA,
                       std::vector<uint32_t>& semaineB)>
        OccupationABProfesseur;
    // ---- Main window ----
    std::function<void()> InvaliderDureesCours;
    VOK_PAR_INTERFACE(InvaliderDureesCours, "shell/workgroups/GroupesDeTravailVOK", "l'interface (GroupesDeTravailVOK)");
    // The live base checker switched on or off, answering its previous state.
    std::function<bool(bool actif)> FixerVerificateur;
    VOK_PAR_INTERFACE(FixerVerificateur, "shell/FicMenus", "l'interrupteur « Vérificateur de base actif »");
    // ---- Lists ----
    std::function<void(int32_t quoi)> MettreAJourClesDeTriCours;
    // The sort keys (2 primary, 4 secondary) of the course lists whose sort column is that column.
    std::function<int32_t(int32_t colonne)> ClesDeTriSurColonne;
    // The course list display holds its updates, then resumes and refreshes.
    std::function<void()> SuspendreListeCours;
    VOK_PAR_INTERFACE(SuspendreListeCours, "courses/ui/FicheListeCours", "la liste des cours");
    std::function<void()> ReprendreListeCours;
    VOK_PAR_INTERFACE(ReprendreListeCours, "courses/ui/FicheListeCours", "la liste des cours");
    // ---- Service repartition ----
    // The distribution mode of the current simple course is still valid for it.
    std::function<bool()> ModeRepartitionValide;
    // A teacher relation of a father course set to its own share of the course: from that many places
    // after the course's, over that length, in that week kind.
    std::function<void(uint32_t relation, uint32_t decalage, uint32_t duree, uint8_t periode)> AjusterRelationSemaineAB;
    // ---- Absences ----
    // The substitutions and cancellations of the current course follow its new placed weeks.
    std::function<void()> MettreAJourRemplacementsCours;
    // Substitution links and cancellations shifted (weeks w become w - decalage up to derniere).
    std::function<void(int32_t decalage, int32_t derniere, int32_t ancienneDerniere)> DecalerLiensEtAnnulations;
    std::function<void()> SupprimerToutesLesAnnulations;
    // A change of the resources of the current course of that kind, dated, over the weeks.
    std::function<void(uint8_t type, double date, const TypeDomaineHebdomadaire& semaines)>
        NoterModificationRessourcesDuCours;
    // ---- Councils ----
    // The council sessions that the current course hinders recomputed.
    std::function<void()> RecalculerSessionsGenees;
    // The class council of the course deleted; none when no council refers to it.
    std::function<void(uint32_t cours)> SupprimerConseilDuCours;
    // ---- GEP ----
    // The course-service links of the source course inserted again for the copy.
    std::function<void(uint32_t source, uint32_t copie)> CopierRelationsServiceGEP;
    // ---- Forecast ----
    std::function<std::string(uint32_t ponderation)> LibellePonderation;
};
VOK_CROCHETS(CrochetsOperationsCours, SupprimerSeanceCourante, CoursPlacable, FixerOptionStricte,
             RecalculerOccupationCours, SupprimerSeances, EtatSeanceCourante, ControleCoursCourantAvantCalcul,
             PlacerCours, RecalculerDonneesContraintes, OccupationABProfesseur, InvaliderDureesCours,
             FixerVerificateur, MettreAJourClesDeTriCours, ClesDeTriSurColonne,
             SuspendreListeCours, ReprendreListeCours, ModeRepartitionValide, AjusterRelationSemaineAB,
             MettreAJourRemplacementsCours, DecalerLiensEtAnnulations, SupprimerToutesLesAnnulations,
             NoterModificationRessourcesDuCours, RecalculerSessionsGenees, SupprimerConseilDuCours,
             CopierRelationsServiceGEP, LibellePonderation);
CrochetsOperationsCours& CrochetsDesOperationsCours();

// The routines through the hooks. Without the placement, a course is placed or unplaced on its record
// alone; without the course list, a course is deleted by the course table.
void PlacerCoursCourantParCrochet(uint8_t etat, uint32_t place, bool extrait, uint8_t periode,
                                  const TypeDomaineHebdomadaire& semaines);
// The current course unplaced (state 4 at NONPLACE over its potential weeks).
void DeplacerCoursCourant();
// Held while courses taken off for an update of their record are put back where they stood: the
// placement then neither checks them against the courses they overlap (the overlap was there before)
// nor takes any other course off for them.
class TRemiseEnPlace {
public:
    TRemiseEnPlace();
    ~TRemiseEnPlace();
    TRemiseEnPlace(const TRemiseEnPlace&) = delete;
    TRemiseEnPlace& operator=(const TRemiseEnPlace&) = delete;
};
bool RemiseEnPlaceEnCours();
bool SupprimerSeanceCouranteParCrochet();
// A simple course whose distribution mode is no longer valid gets mode 0.
void ValiderModeRepartitionCoursCourant();
void InvaliderDureesCours();
