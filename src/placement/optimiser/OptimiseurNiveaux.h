#pragma once

// The optimiser by resolution levels: placed courses are moved to other places when the client (the
// study-hall minimiser) judges the timetable better, the courses in the way moving in a chain. A
// depth-first search whose depth grows from pass to pass; it runs on the failure solver's state: the
// calculation mode, the journal of saved placements, the lists of moved and failed courses, the place
// search and the level keeper (search kind 11, whose raised level holds for a week).

#include "framework/time/Semaines.h"
#include "placement/solver/EtatSolveur.h"

#include <cstdint>
#include <vector>

struct TContextePlacement;

// What the minimiser's window offers a run: its stop button (the queue pumped) and its gauge.
class ISuiviMinimisation {
public:
    virtual ~ISuiviMinimisation() = default;
    virtual bool ArretDemande() = 0;
    virtual void Progression(int32_t pourcent, int32_t passe) = 0;
};

// What the optimiser by levels asks of its client.
class IMinimiseur {
public:
    virtual ~IMinimiseur() = default;
    virtual ISuiviMinimisation* Suivi() = 0;
    virtual TypeDomaineHebdomadaire Semaines() const = 0;
    virtual uint32_t NombreCoursATraiter() const = 0;
    // The save request, cleared when asked; nothing sets it.
    virtual bool LireDemandeEnregistrement(bool effacer) = 0;
    // From the index (0 starts a pass, with the candidates rebuilt or refreshed when asked), the next
    // candidate worth moving, made the current course; false and the index back to 0 at the end.
    virtual bool CoursSuivant(int32_t& index, bool reconstruire, bool actualiser) = 0;
    // The next sorted range after the index whose first place lies from `premiere` to `derniere`.
    virtual bool PlageSuivanteEntre(int32_t& index, uint32_t& place, uint32_t premiere, uint32_t derniere) = 0;
    // After a move the optimiser keeps.
    virtual void ActualiserEtat() = 0;
    // After a tentative move: a fresh computation of the timetable as it stands beats the current one.
    virtual bool EstAmelioration() = 0;
};

// The search kind of the level keeper that the optimiser uses.
constexpr int32_t NiveauOptimiseur = 11;


// The run: passes over the client's candidates, each course moved when the client finds it better and
// put back exactly otherwise. True.
bool OptimiserParNiveaux(TContextePlacement& contexte, IMinimiseur& minimiseur);

// The recursive search: the last course of the list (taken out and put back at its end) placed at a
// candidate place better for the client, the courses in its way moved at the next level. The failed
// courses are added to `echecs`; the course that stopped the search is given back in `bloquant`. In a
// chained search only the range of the shared search state is tried, and the end of the place found
// is written there.
bool RechercherDeplacement(TContextePlacement& contexte, IMinimiseur& minimiseur, uint32_t niveau,
                           std::vector<uint32_t>& liste, std::vector<uint32_t>& echecs, uint32_t& bloquant,
                           const TypeDomaineHebdomadaire& semaines, bool chaine);

// After a failure at `place` caused by `bloquant` (level `niveau`): the last start to skip.
uint32_t BorneRecherche(TContextePlacement& contexte, IMinimiseur& minimiseur, uint32_t bloquant, uint32_t place,
                        uint32_t niveau);

// The saved placements of the try of one course (the failure solver's journal).
void SauverPlacementCours(TContextePlacement& contexte, uint32_t cours);
void SauverPlacementListe(TContextePlacement& contexte, const std::vector<uint32_t>& liste);
// The course back at its saved place, state, weeks and sessions; its record dropped.
bool RestaurerPlacementCours(TContextePlacement& contexte, uint32_t cours);
