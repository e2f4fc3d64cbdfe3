/*
 * Caches two totals of course durations, placed and overall, and recomputes both in one walk of
 * the course table when a total is read after an invalidation. Changes to courses only set a flag
 * through the global pointer, so many changes in a row cost a single walk. The pointer does not
 * own its object, and invalidating without one does nothing.
 */
#include "shell/workgroups/DureesCours.h"

#include "datafile/CadreTables.h"
#include "framework/time/OutilDuree.h"
#include "model/records/Cours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"

namespace {

TCalculDureesCours* GDurees = nullptr;

// A course counts when it is taught and shown: in the displayed weeks and extracted.
bool CoursCompte(const TCours& c)
{
    return c.StatutCours == StatutCours::Enseignement && c.DansDomaine != 0 && c.EstExtrait != 0;
}

} // namespace

TypeDuree TCalculDureesCours::DureePlacee()
{
    if (FARecalculer)
        Recalculer();
    return FPlacee;
}

TypeDuree TCalculDureesCours::DureeTotale()
{
    if (FARecalculer)
        Recalculer();
    return FTotale;
}

void TCalculDureesCours::Recalculer()
{
    ++FCalculs;
    FPlacee = AffecterDuree(0);
    FTotale = AffecterDuree(0);
    if (TableCoursCourante() != nullptr) {
        cadre::Parcourir(TableCours, IndexCours::Ident, [this] {
            const TCours* c = TableCoursCourante();
            // Sessions are skipped because their father adds them up; counting both would double
            // them. A father with sessions of 2 and 4 steps counts for 6, entirely as placed or
            // not according to the father itself.
            if (c == nullptr || c->Parente == ParenteCours::Fils || !CoursCompte(*c))
                return false;
            // A father lasts as long as its sessions together.
            uint32_t pas = c->Duree;
            const bool place = CoursEstPlace(*c);
            if (c->Parente == ParenteCours::Pere) {
                pas = 0;
                for (uint32_t fils : ListerCoursFils(CoursCourant()))
                    pas += DureeCours(fils);
            }
            const TypeDuree duree = TOutilDuree::DureeDeNombreDePas(pas);
            AjouterADuree(FTotale, duree);
            if (place)
                AjouterADuree(FPlacee, duree);
            return false;
        });
    }
    // Cleared last, so a walk interrupted by an exception is done again. Without a course table
    // both totals stay at zero until the next invalidation.
    FARecalculer = false;
}

TCalculDureesCours* DureesCoursEcranPrincipal()
{
    return GDurees;
}

void FixerDureesCoursEcranPrincipal(TCalculDureesCours* durees)
{
    GDurees = durees;
}

void InvaliderDureesCoursEcranPrincipal()
{
    if (GDurees != nullptr)
        GDurees->Invalider();
}
