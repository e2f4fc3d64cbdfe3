/*
 * Changes the extraction marks of courses in the course table and reads them back. Marquer writes
 * one record, and the public functions choose which records it is given, a mark on a son being
 * carried to its father. XiPositionGuard holds the caller's current course while the cursor moves
 * through a family or the whole table.
 */
#include "model/courses/ExtractionCours.h"
#include "model/courses/LectureCours.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/courses/RelationsCours.h"
#include "model/records/Cours.h"

#include <algorithm>
#include <vector>

namespace {

// A mark already right counts as success without a write. When the write fails, the old value goes
// back into the record in memory.
bool Marquer(TCours* c, uint8_t voulu)
{
    if (c->EstExtrait == voulu)
        return true;
    const uint8_t avant = c->EstExtrait;
    c->EstExtrait = voulu;
    if (XiModifier(c))
        return true;
    c->EstExtrait = avant;
    return false;
}

} // namespace

bool& AffichageCoursFils()
{
    static bool afficher = false;
    return afficher;
}

bool ExtraireCoursCourant(bool extraite)
{
    TCours* c = TableCoursCourante();
    if (!c || XiNumeroCourant(c) == 0 || c->StatutCours != StatutCours::Enseignement)
        return false;
    const uint8_t voulu = extraite ? 1 : 0;
    if (c->Parente == ParenteCours::Simple)
        return Marquer(c, voulu);
    // A son already at the wanted mark ends here, its father not being looked at.
    if (c->Parente == ParenteCours::Fils && c->EstExtrait == voulu)
        return true;
    const uint32_t pere = c->Parente == ParenteCours::Pere ? XiNumeroCourant(c) : c->CoursPere;
    const bool avecFils = !extraite || AffichageCoursFils();
    XiPositionGuard garde(c);
    // Marquer stands before && so that one failed write does not keep the following records from
    // being tried.
    bool tout = true;
    if (avecFils)
        for (uint32_t fils : ListerCoursFils(pere))
            if (XiLireArticle(c, fils))
                tout = Marquer(c, voulu) && tout;
    if (XiLireArticle(c, pere))
        tout = Marquer(c, voulu) && tout;
    return tout;
}

bool ExtraireCours(uint32_t cours, bool extraite)
{
    return SurCours(cours, false, [extraite] { return ExtraireCoursCourant(extraite); });
}

void FixerExtractionTousCours(bool extraite)
{
    TCours* c = TableCoursCourante();
    if (!c)
        return;
    XiPositionGuard garde(c);
    const uint8_t voulu = extraite ? 1 : 0;
    for (uint32_t n : cadre::NumerosDansIndex(c, 0))
        if (XiLireArticle(c, n) && c->Parente != ParenteCours::Fils && c->StatutCours == 0 && c->EstExtrait != voulu)
            Marquer(c, voulu);
}

void FixerExtractionCoursSelon(const std::vector<uint32_t>& extraits)
{
    TCours* c = TableCoursCourante();
    if (!c)
        return;
    XiPositionGuard garde(c);
    for (uint32_t n : cadre::NumerosDansIndex(c, 0)) {
        if (!XiLireArticle(c, n) || c->Parente == ParenteCours::Fils || c->StatutCours != 0)
            continue;
        // The binary search needs the numbers in ascending order.
        if (std::binary_search(extraits.begin(), extraits.end(), n))
            ExtraireCoursCourant(true);
        else
            Marquer(c, 0);
    }
}

bool CoursExtrait(uint32_t cours)
{
    TCours c{};
    return LireCours(cours, c) && c.EstExtrait != 0;
}
