/*
 * Works in rounds: each takes the listed courses, evaluates them, moves those whose best place
 * starts later, then evaluates again what the moves touched, which fills the list for the next
 * round. The rounds end when the list stays empty or a stop flag is up. The course table has one
 * current record, read through c, so its position matters throughout.
 */
#include "placement/solver/WinCoursAReplacer.h"

#include "datafile/Noyau.h"
#include "datafile/Xi.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/moves/PlacementCours.h"
#include "placement/moves/WinEvaluation.h"
#include "placement/solver/ContextePlacement.h"

#include <vector>

void ReplacerCoursAReplacer(TContextePlacement& contexte)
{
    TCours* c = TableCoursCourante();
    if (!c)
        return;
    TEnsembleCours& liste = contexte.CoursAReplacer;
    TEtatCalcul& etat = contexte.Calcul;
    std::vector<uint32_t>& aTraiter = contexte.CoursEnReplacement;
    while (!liste.EstVide() && !etat.DemandeArretCalcul && !etat.CalculInterrompu) {
        {
            XiPositionGuard garde(c);
            TraiterMessagesAttente();
        }
        {
            XiPositionGuard garde(c);
            aTraiter.clear();
            liste.PourChaque([&aTraiter](uint32_t cours) { aTraiter.push_back(cours); });
            for (uint32_t cours : aTraiter) {
                if (!XiLireArticle(c, cours))
                    continue;
                EvaluerPlacesCoursSemaines(contexte, cours, SemainesEffectivesCalcul(cours, SemainesPeriodeActive(), ModeCalculActif(contexte.JeuNormal.get())));
                // The evaluation may have left the table on another record; read again, c shows
                // this course with the best place just found.
                XiLireArticle(c, cours);
                // Never to an earlier start: the pass only pushes courses on.
                if (c->MeilleurePlace >= NONPLACE() || c->Place >= c->MeilleurePlace)
                    continue;
                // An unsplittable course moves only whole: possible in weeks 1 to 10 with a best
                // place for 1 to 9, it stays.
                if (!c->Fractionnable &&
                    !((c->DomainePotentiel & SemainesDeCalcul()) - c->DomaineMeilleurePlace).EstVide())
                    continue;
                PlacerCours(contexte, cours, c->Etat, true, c->MeilleurePlace, c->MeilleureSemaine,
                            c->DomaineMeilleurePlace, true);
            }
        }
        // Emptied before the pass below, whose collecting flag is on: the courses it gathers are
        // the next round's.
        liste.Vider();
        const bool collecte = etat.CollecteCoursAReplacer;
        etat.CollecteCoursAReplacer = true;
        TraiterListeReevaluation(contexte, etat, contexte.Reevaluation, true);
        etat.CollecteCoursAReplacer = collecte;
    }
}
