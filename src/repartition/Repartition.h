#pragma once

// The distribution of multi-teacher courses: one entry for every caller (the precisions window's preview,
// the menus' generation with parts, one course personalised, the transformation into independent courses),
// the choice of the courses it treats, and the lessons each course becomes.

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace OperationRepartition {
// 1 a reversible preview, 3 with partitions, parts and groups, 4 one course without the partition phases,
// 5 the lessons made independent simple courses.
constexpr uint8_t Apercu = 1, AvecParties = 3, UnCours = 4, Independants = 5;
} // namespace OperationRepartition

// The run state, kept from one run to the next.
struct TEtatRepartition {
    uint8_t Operation = OperationRepartition::Independants;
    // Considered for every course of the run besides its own mode (the precisions window's choice).
    uint8_t ModeImpose = 0;
    bool SelectionSeule = false;
    bool AvecFenetre = true;
    // Contradicting precisions are repaired (the precisions window is open) rather than refused.
    bool ReparerPrecisions = false;
    std::vector<uint32_t> SelectionDonnee, Candidats, CoursATraiter, CoursTraites, CoursSansMode, ComplexesNonPrecises;
    // One-teacher courses of mode 6 or 7 whose class could not take a partition in two parts.
    std::vector<uint32_t> CoursSansPartition;
    uint32_t CoursEnGeneration = 0;
};
TEtatRepartition& EtatRepartition();

namespace PhaseDistribution {
constexpr uint8_t Enseignements = 0, AnalysePartitions = 1, GenerationPartitions = 2, Seances = 3;
}
// What a run tells its progress window and reads from it; without the window the run is silent and never
// stopped.
struct CrochetsProgressionDistribution {
    std::function<void(uint8_t phase)> ChangerPhase;
    VOK_PAR_INTERFACE(ChangerPhase, "repartition/ui/FicRepa2", "la fenêtre de progression de la distribution");
    std::function<void(uint8_t phase, uint32_t maximum)> FixerMaximum;
    VOK_PAR_INTERFACE(FixerMaximum, "repartition/ui/FicRepa2", "la fenêtre de progression de la distribution");
    std::function<void(uint8_t phase, uint32_t position)> FixerPosition;
    VOK_PAR_INTERFACE(FixerPosition, "repartition/ui/FicRepa2", "la fenêtre de progression de la distribution");
    // The cancel flag of the window (also set by the run when there is nothing to treat).
    std::function<bool()> Interrompu;
    VOK_PAR_INTERFACE(Interrompu, "repartition/ui/FicRepa2", "la fenêtre de progression de la distribution");
    std::function<void()> Interrompre;
    VOK_PAR_INTERFACE(Interrompre, "repartition/ui/FicRepa2", "la fenêtre de progression de la distribution");
    // The treatment run under the window.
    std::function<void(const std::function<void()>& traitement)> Executer;
    VOK_PAR_INTERFACE(Executer, "repartition/ui/FicRepa2", "la fenêtre de progression de la distribution");
};
VOK_CROCHETS(CrochetsProgressionDistribution, ChangerPhase, FixerMaximum, FixerPosition, Interrompu, Interrompre,
             Executer);
CrochetsProgressionDistribution& CrochetsDeProgressionDistribution();

// The only entry of a run. `listeCours` gives the courses with `selectionSeule` (the course selection when
// null). Courses that cannot be distributed are left as they are; operations 3 to 5 then offer to select
// those without mode, with contradicting precisions, or whose class could not take its two-part partition.
void ExecuterRepartition(uint8_t operation, bool selectionSeule, bool avecFenetre,
                         const std::vector<uint32_t>* listeCours = nullptr);
// The candidates and the courses to treat worked out as a run would, then freed (the repair of the selected
// courses' contradicting precisions is what lasts).
void ListerCoursARepartirSeulement(uint8_t operation, bool selectionSeule, bool avecFenetre);
// The current course is to be distributed by the run set in EtatRepartition(): its kind, mode and status, the
// operation's rules, its precisions, and the resources its mode or the imposed mode needs. Lists the course
// in CoursSansMode or ComplexesNonPrecises when that is why it is refused.
bool CoursARepartir();
// The current course (of status 0, no father, not personalised, not co-taught) needs a distribution: its
// precisions contradict one, or it has no mode while teacher relations share weeks.
bool CoursRepartissable(bool sansSalles);
// The lessons of the current course made by its mode or the imposed one; false when nothing was made.
bool GenererSeancesCours(bool depuisAnalyse);
// One son lesson of the current father: that teacher relation's teacher with the father's classes and parts
// his precisions leave him, from `place` places after the father, for `duree` places, in week kind `periode`.
// Answers the lesson (0 when none could be made).
uint32_t AjouterSeanceCoursCourant(uint32_t relationProfesseur, uint32_t place, uint32_t duree, uint8_t periode);

// The class part was made by the preview under way (the reversible run not yet kept or undone).
bool PartieCreeeParRepartition(uint32_t partie);

// Names other callers know these by.
inline void RepartirCours(uint8_t operation, bool selectionSeule, bool avecFenetre,
                          const std::vector<uint32_t>* listeCours = nullptr)
{
    ExecuterRepartition(operation, selectionSeule, avecFenetre, listeCours);
}
inline void GenererCoursDepuisServices(uint8_t operation, bool selectionSeule, bool avecFenetre)
{
    ExecuterRepartition(operation, selectionSeule, avecFenetre);
}
inline bool PartieGeneree(uint32_t partie) { return PartieCreeeParRepartition(partie); }
// The groups, partitions and parts made by distributions that no course uses, deleted.
void PurgerRessourcesGenereesInutilisees();

void InscrireDistribution();
