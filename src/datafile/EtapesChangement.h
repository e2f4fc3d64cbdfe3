#pragma once

// The follow-ups of a change of one field of a record, which the tables built on a table register with the
// table frame (CadreTables.h, which keeps them with the table's other steps: CascadesInscrites,
// TCascadesRetirees) as they register their deletion steps: the changed table names neither them nor what they
// do, and runs them in their rank order after its own write.

#include "datafile/RangsSuppression.h"

#include <cstdint>
#include <functional>
#include <vector>

// The ranks of a table's change steps, declared once in the order they run, as the deletion ranks are
// (`VOK_RANGS_CHANGEMENT(RangChangementX, A, B);`: `RangChangementX::A` 1, `B` 2).
#define VOK_RANGS_CHANGEMENT(espace, ...) VOK_RANGS_SUPPRESSION(espace, __VA_ARGS__)
// The occasions a table gives follow-ups that must see its records before it writes (SuivisDe below), and the
// ranks of each occasion's follow-ups, declared alike.
#define VOK_OCCASIONS_SUIVI(espace, ...) VOK_RANGS_SUPPRESSION(espace, __VA_ARGS__)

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

// A follow-up of an occasion a table names (a daughter made by hand, a record deleted, a head count changed...)
// that must see what depends on record n before the table writes: it looks (or does its part) then, and gives
// back what to do once the write is done, told the record written (a new record's number, 0 when none), or
// nothing (an empty function). It leaves the table's position and work record as it found them.
using TSuiviApres = std::function<void(uint32_t ecrit)>;
using TSuivi = std::function<TSuiviApres(uint32_t numero)>;
void InscrireSuivi(const Table& d, int32_t occasion, int32_t rang, TSuivi suivi);

// What the follow-ups of one occasion gave back before the write, run in their rank order by `Lancer` once it
// is done; a write refused launches nothing.
class [[nodiscard]] TSuivis {
public:
    explicit TSuivis(std::vector<TSuiviApres> apres) : FApres(std::move(apres)) {}
    void Lancer(uint32_t ecrit = 0) const;

private:
    std::vector<TSuiviApres> FApres;
};
// The follow-ups registered on the table for the occasion, asked in their rank order about record n; listed by
// CascadesInscrites as "<TABLE> suivi <occasion>.<rang>".
TSuivis SuivisDe(const Table& d, int32_t occasion, uint32_t numero);

} // namespace cadre
