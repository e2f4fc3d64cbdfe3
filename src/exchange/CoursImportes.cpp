#include "exchange/CoursImportes.h"

#include "datafile/Xi.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"

uint32_t CreerCoursImporte(uint32_t matiere, uint32_t ponderation, uint32_t duree, uint32_t calendrier,
                           const TypeDomaineHebdomadaire& semaines, const std::function<void(TCours&)>& regler)
{
    if (!CreerCours(StatutCours::Enseignement, matiere, ponderation))
        return 0;
    const uint32_t cours = CoursCourant();
    TCours* h = TableCoursCourante();
    if (h == nullptr)
        return 0;
    h->CoursPere = cours;
    h->Place = NONPLACE();
    h->Duree = duree;
    h->EstExtrait = 1;
    h->Etat = EtatCours::NonPlace;
    h->Periode = PeriodeCours::SemaineAB;
    h->ChoixSemaine = 3;
    h->DomaineCours = TypeDomaineHebdomadaire{};
    h->Calendrier = calendrier;
    h->DomainePotentiel = semaines;
    if (regler)
        regler(*h);
    if (!XiModifier(h))
        return 0;
    NouvelIdentifiantCoursCourant();
    if (!ChercherCours(cours))
        return 0;
    h = TableCoursCourante();
    // The alternation follows from the weeks just written.
    h->Alternance = AlternanceEffectiveCoursCourant();
    return XiModifier(h) ? cours : 0;
}
