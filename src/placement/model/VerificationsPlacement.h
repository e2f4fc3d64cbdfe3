#pragma once

// The checks of what the placement keeps from one evaluation to the next: while one is `Active`, each kept
// answer is made again and compared (slow, for the benches and the tests); its counts are kept meanwhile.
// One set per placement context (TEvaluationPartagee::Verifications), reached by the objects the context
// makes through the pointer they are given, so that two contexts keep their own.

#include <cstdint>
#include <initializer_list>

// The one-place evaluations that cleared only their rows; while `Active`, each is compared with the same
// evaluation of a table cleared in full, the rows left uncleared holding forbidden weeks and values
// meanwhile, so that a reader of them shows.
struct TVerificationLignesEffacees {
    bool Active = false;
    uint64_t Restreintes = 0, Verifiees = 0, Differentes = 0;
};

// The walks of a resource's courses that an evaluation answered from the one it made before; while `Active`,
// each is walked again and compared.
struct TVerificationCoursRetenus {
    bool Active = false;
    uint64_t Repris = 0, Verifies = 0, Differents = 0;
    // The same for the students' resources of a class or part, kept from one evaluation to the next.
    uint64_t FamillesReprises = 0, FamillesVerifiees = 0, FamillesDifferentes = 0;
    // The same for the visits of the walks of a resource's courses in place.
    uint64_t VisitesReprises = 0, VisitesVerifiees = 0, VisitesDifferentes = 0;
};

// What the one-place shortcuts leave out over the optimiser's run: the related courses left out of a
// walk, and, while `Active`, each evaluation at one place without diagnostics made again without the
// shortcuts and the two tables compared whole.
struct TVerificationPlaceUnique {
    bool Active = false;
    uint64_t CoursLaissesHorsDuJour = 0, Verifiees = 0, Differentes = 0;
};

// What the subject constraints keep for the optimiser's run (see `TGardeFiguresEvaluation`): the answers
// given from what was kept and those computed, and, while `Active`, each kept answer computed again.
struct TVerificationMatieresGardees {
    bool Active = false;
    uint64_t Gardees = 0, Calculees = 0, Verifiees = 0, Differentes = 0;
};

// The days whose weeks went back in one group found in one walk (the week-by-week grouping spared), and,
// while `Active`, each such day grouped again week by week, the course's offsets read again, and compared.
struct TVerificationCumuls {
    bool Active = false;
    uint64_t JoursGroupes = 0, Verifies = 0, Differents = 0;
    // The offsets kept for every week of a course without its mask, read again when the tables go back.
    uint64_t OccupesVerifies = 0, OccupesDifferents = 0;
};

// While `Active`, each evaluation's end compares the tables it held with the frame's lookups.
struct TVerificationTablesTenues {
    bool Active = false;
    uint64_t Verifiees = 0, Differentes = 0;
};

// What the putting back of the half-day bounds at the start of an evaluation leaves out when it would
// write what the bounds already hold; while `Active`, each such skip is checked entry by entry.
struct TVerificationBornesRemises {
    bool Active = false;
    uint64_t Sautees = 0, Verifiees = 0, Differentes = 0;
};

// While `Active`, each question the searches ask is answered by the relation walk too and the two compared.
struct TVerificationOccupationRessources {
    bool Active = false;
    uint64_t Questions = 0, Verifiees = 0, Differentes = 0;
    uint64_t Constructions = 0, CoursRelus = 0;
};

// The feeds that found the list emptied since a resource's last feed and added back what that resource's
// walk had kept (see `AjouterCoursVoisins`); while `Active`, each is compared with a whole walk.
struct TVerificationFeedsRepris {
    bool Active = false;
    uint64_t Repris = 0, Verifies = 0, Differents = 0;
};

// A year's computation brought up to date (see TPermanenceCommun::ActualiserApresDeplacements): the
// availability flags kept and read, the class examinations of a changed place that the day condition
// spared and those made; while `Active`, each kept answer is made again and compared.
struct TVerificationPermanences {
    bool Active = false;
    uint64_t DisponibilitesGardees = 0, DisponibilitesLues = 0, ClassesEpargnees = 0, ClassesReexaminees = 0;
    uint64_t DisponibilitesVerifiees = 0, DisponibilitesDifferentes = 0, PlagesVerifiees = 0, PlagesDifferentes = 0;
    // The statistics made from the changed places' ranges only, and the changed courses found from the
    // course table's last changes; while `Active`, compared with those made in full.
    uint64_t StatistiquesPartielles = 0, StatistiquesVerifiees = 0, StatistiquesDifferentes = 0;
    uint64_t CoursChangesVerifies = 0, CoursChangesDifferents = 0;
};

struct TVerificationsPlacement {
    TVerificationLignesEffacees LignesEffacees;
    TVerificationCoursRetenus CoursRetenus;
    TVerificationPlaceUnique PlaceUnique;
    TVerificationMatieresGardees MatieresGardees;
    TVerificationCumuls Cumuls;
    TVerificationTablesTenues TablesTenues;
    TVerificationBornesRemises BornesRemises;
    TVerificationOccupationRessources OccupationRessources;
    TVerificationFeedsRepris FeedsRepris;
    TVerificationPermanences Permanences;
};

// Every check cleared, each on or off (a bench's run starts so).
inline void ArmerVerifications(TVerificationsPlacement& v, bool actives)
{
    v = {};
    for (bool* active : {&v.LignesEffacees.Active, &v.CoursRetenus.Active, &v.PlaceUnique.Active, &v.MatieresGardees.Active,
                         &v.Cumuls.Active, &v.TablesTenues.Active, &v.BornesRemises.Active,
                         &v.OccupationRessources.Active, &v.FeedsRepris.Active, &v.Permanences.Active})
        *active = actives;
}
