#pragma once

// The follow-ups of a change of one field of a record, which the tables built on a table register with the
// table frame (CadreTables.h, which keeps them with the table's other steps: CascadesInscrites,
// TCascadesRetirees) as they register their deletion steps: the changed table names neither them nor what they
// do, and runs them in their rank order after its own write.

#include "datafile/RangsSuppression.h"

#include <cstdint>
#include <functional>

// The ranks of a table's change steps, declared once in the order they run, as the deletion ranks are
// (`VOK_RANGS_CHANGEMENT(RangChangementX, A, B);`: `RangChangementX::A` 1, `B` 2).
#define VOK_RANGS_CHANGEMENT(espace, ...) VOK_RANGS_SUPPRESSION(espace, __VA_ARGS__)

namespace cadre {

struct Table;

// Which field of record n changed (its offset in the memory record, as the layouts name it), the kind the
// table gives that change when one field stands for several (a duration's kind: -1 none), and its values
// before and after (references, counts and durations alike fit a double exactly).
struct TChangement {
    uint16_t champ = 0;
    int32_t genre = -1;
    double ancien = 0;
    double nouveau = 0;
};

// A step that follows a change of record n; each step looks at the field it cares about.
using TEtapeChangement = std::function<void(uint32_t numero, const TChangement& changement)>;
void InscrireEtapeChangement(const Table& d, int32_t rang, TEtapeChangement etape);
// The change steps registered on the table, in their rank order, each with record n current, the table's
// current record kept; they are listed by CascadesInscrites as "<TABLE> changement <rang>".
void ChangerDansDependants(const Table& d, uint32_t numero, const TChangement& changement);

} // namespace cadre
