#pragma once

// What the selection and the placement commands of the timetable grid ask of the units around it, and
// the program-wide options they read.

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QWidget;

// Why the weekly timetable will not rearrange a course for a replacement without the user's word: what
// stands at the place over the weeks concerned.
struct TRefusPoseSubstitut {
    bool JourFerie = false;
    bool CoursClotures = false;
    bool GroupeSallesSature = false;
    bool RessourceAbsente = false;
    bool CoursNormauxAAnnuler = false;
    bool SubstitutsASupprimer = false;
    bool RemplacementNecessaire = false;
    uint32_t Place = 0;
    TypeDomaineHebdomadaire Semaines{};
};

struct CrochetsCommandesGrille {
    // The course list's selection follows the grid's selected courses; after a placement the list is
    // sorted again and redrawn.
    std::function<void(const std::vector<uint32_t>& cours)> SelectionListeCours;
    std::function<void()> ActualiserListeCours;
    // The course form shows the courses (hidden for none) and is refreshed after a command.
    std::function<void(const std::vector<uint32_t>& cours)> MontrerFicheCours;
    // The course list's duration check before a change of length: false refuses it (it may ask the
    // user itself).
    std::function<bool(uint32_t cours, uint32_t duree, int32_t decalage)> VerifierDureeCours;
    // The course list's alternation rule: the new week kind of the course for the half asked.
    std::function<uint8_t(uint32_t cours, uint8_t demi)> AlternanceCours;
    // The weekly timetable rearranges a course over the weeks at the place and length, for a replacement;
    // an empty text when done, else the reason given. Unforced, a rearrangement that needs the user's word
    // fills `refus` (when given) and answers its text.
    std::function<std::string(uint32_t cours, const TypeDomaineHebdomadaire& semaines, uint32_t place,
                              uint32_t duree, bool forcer, TRefusPoseSubstitut* refus)>
        AmenagerSubstitution;
    // The substitutions of a course brought up to date after it was placed.
    std::function<void(uint32_t cours)> MettreAJourSubstitutionsCours;
    // The councils' confirmation with check boxes: its title line, message, question title and question,
    // the bottom check box (its state given and read back); true on yes.
    std::function<bool(const std::string& titre, const std::string& message, const std::string& titreQuestion,
                       const std::string& question, const std::string& libelleCase, bool& coche)>
        ConfirmerAvecCaseACocher;
    // The course sheet previews the course at a drag's target (the course record holds the target while it
    // runs during a half switch or a resize).
    std::function<void(uint32_t cours, uint32_t place, uint32_t duree, uint8_t demi)> ApercuFicheCours;
    // The same through a block's pending room replacement: the sheet's row of the old room names the new
    // one while it redraws.
    std::function<void(uint32_t cours, uint32_t ancienneSalle, uint32_t nouvelleSalle)> ApercuFicheCoursRemplacement;
    // The course sheet is driven by the pressed course block of a grid (its shape; null: by none), which gives
    // the place and the alternation of the course it shows.
    std::function<void(QWidget* bloc)> FixerSourceFicheCours;
    // The confirmation with a title line and a bottom check box; the interface's box at start-up.
    std::function<bool(const std::string& titre, const std::string& message, const std::string& libelleCase,
                       bool& coche)>
        ConfirmerAvecTitreEtCase;
    // The same, answering the box's modal result (6 yes, 7 no, 2 cancelled).
    std::function<int32_t(const std::string& titre, const std::string& message, const std::string& libelleCase,
                          bool& coche)>
        ConfirmerAvecTitreEtCaseOuAnnuler;
    // The confirmation with two check boxes under a title; their states given and read back; true on yes.
    std::function<bool(const std::string& titre, const std::string& message, const std::string& libelle1,
                       bool& coche1, const std::string& libelle2, bool& coche2)>
        ConfirmerAvecDeuxCases;
};
VOK_CROCHETS(CrochetsCommandesGrille, SelectionListeCours, ActualiserListeCours, MontrerFicheCours,
             VerifierDureeCours, AlternanceCours, AmenagerSubstitution, ConfirmerAvecCaseACocher,
             ConfirmerAvecTitreEtCase, ConfirmerAvecTitreEtCaseOuAnnuler, ApercuFicheCours, ApercuFicheCoursRemplacement, FixerSourceFicheCours, ConfirmerAvecDeuxCases,
             MettreAJourSubstitutionsCours);
CrochetsCommandesGrille& CrochetsDesCommandesGrille();

// The options the commands read, for the whole run.
struct TOptionsCommandesGrille {
    // Locked courses may be moved from the grid.
    bool DeplacementCoursVerrouilles = false;
    // The plain placement question is asked.
    bool MessagesDeConfirmation = true;
    // Alt-click on the selected course starts a swap.
    bool PlacementAltClic = true;
    // A replacement may not cancel the normal courses in its way.
    bool InterdireAnnulationCoursGenants = false;
};
TOptionsCommandesGrille& OptionsCommandesGrille();

// Whether a rearrangement for a replacement may go on despite the refusal: 0 no, 1 yes, 2 yes and the
// students added (mode 1 only, its "ajouter" box ticked). The refusals that stop it are told under the
// title; with mode 0 a yes-or-no question, with mode 1 a question with two check boxes.
int32_t ConfirmerPoseSubstitut(const TRefusPoseSubstitut& refus, int32_t mode, const std::string& titre);
