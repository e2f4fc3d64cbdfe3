#pragma once

// Complex courses whose sons are volatile: the system chooses the sons' offsets inside the father and
// their week kinds. The evaluation keeps, for every start place of the father, the best arrangement of
// the sons, and the placement applies it when the father is put there.
//
// An arrangement of n sons (in the order of the father's sons) is a text of n letters: a son at offset
// j of week kind B is the letter 65 + 2 j + 1, of any other kind 65 + 2 j.

#include "framework/time/Semaines.h"
#include "placement/model/TypesDiagnostics.h"
#include "placement/moves/EtatPlacementCours.h"

#include <cstdint>
#include <functional>
#include <string>

class TValeursPlaces;
struct TContextePlacementDeplacements;

// Above it the course editors refuse volatile sons; counting stops once it is passed.
constexpr uint32_t LimiteCombinaisonsCoursVolatils = 120;

// The arrangements of the current father's sons, estimated.
uint32_t NombreDeCombinaisonsCoursVolatils();
// The father of the current course (itself for a father) has more arrangements than the limit.
bool TropDeCombinaisonsCoursVolatils();

// The current father's sons as they stand.
std::string ArrangementCourant();

// Every arrangement of the current father's sons: each son at every offset and week kind that keeps it
// off the earlier sons it shares a resource with in the same weeks. The routine gets the arrangement and
// whether every son still stands where it started; a non-zero answer stops. The sons are put back.
int32_t ParcourirArrangementsCoursVolatils(
    TContextePlacementDeplacements& contexte,
    const std::function<int32_t(const std::string& arrangement, bool initial)>& routine);

// For the father: at each place, the best value over every arrangement of its sons, the arrangement
// kept per place and week kind; the father is left the current record.
void EvaluerArrangementsCoursVolatils(TContextePlacementDeplacements& contexte, uint32_t pere,
                                      const TypeDomaineHebdomadaire& semaines, int32_t mode, bool avecDiagnostics,
                                      TValeursPlaces& valeurs, TypeDiagnostics typesIgnores);
// The kept arrangement for the week kind and start place applied to the father's sons; the father is left
// the current record.
void ArrangerCoursVolatils(TContextePlacementDeplacements& contexte, uint32_t pere, uint8_t semaine, uint32_t place,
                           const TypeDomaineHebdomadaire& semaines);


// Fills CrochetsCoursVolatils (placement/moves/PlacementCours).
void InscrireCoursVolatils();
