#pragma once

#include "datafile/Xi.h"
#include "framework/time/Semaines.h"
#include "model/records/Cours.h"

#include <cstdint>
#include <functional>

// Course `cours` of the current base copied into `copie`, the course table left as it stands (its current
// record, its work record and its saved positions); false without a table, for 0 or a course that cannot
// be read.
bool LireCours(uint32_t cours, TCours& copie);

// Course `cours` read into the work record, changed by `changer` and written back: it stays the current
// record, as a change through the work record leaves it; false without a table or for a course that
// cannot be read.
bool ModifierCours(uint32_t cours, const std::function<void(TCours&)>& changer);
// The site of course `cours` over the weeks (SiteDuCours: its own, else its rooms'), the course table left
// as it stands; 0 when it has none or cannot be read.
uint32_t SiteDeCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines);

// `routine` run with course `cours` made current, for the routines that read the current course, the
// course table's position given back after: its answer, or `defaut` without a table, for 0 or a course
// that cannot be read.
template <class R, class F>
R SurCours(uint32_t cours, R defaut, F&& routine)
{
    TCours* c = TableCoursCourante();
    if (!c || cours == 0)
        return defaut;
    XiPositionGuard garde(c);
    if (!XiLireArticle(c, cours))
        return defaut;
    return routine();
}
