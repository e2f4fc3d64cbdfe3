#include "repartition/GroupesSolvane.h"

#include "courses/GroupesDeCours.h"
#include "courses/SelectionCours.h"
#include "datafile/Xi.h"
#include "exchange/gep/import/WinCorrespondanceClasse.h"
#include "framework/base/Patience.h"
#include "framework/translation/Dictionnaire.h"
#include "model/calendar/Periodes.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/Domaines.h"
#include "repartition/AnnulationRepartition.h"
#include "repartition/Repartition.h"

#include <vector>

namespace {

// The GEP course preparation ended on every way out.
struct PreparationGEPTerminee {
    PreparationGEPTerminee() = default;
    ~PreparationGEPTerminee() { TerminerPreparationCoursPourGEP(); }
    PreparationGEPTerminee(const PreparationGEPTerminee&) = delete;
    PreparationGEPTerminee& operator=(const PreparationGEPTerminee&) = delete;
};

void GenererGroupesSolvaneSousPatience()
{
    PreparerCoursPourGEP(1, false);
    PreparationGEPTerminee fin;
    PeriodeChoisie() = IdentPeriodeAnneeComplete();
    SemainesCourantes() = TypeDomaineHebdomadaire::Toutes();
    CalculerSemainesDesCalendriersCourants();
    CalculerSemainesDesCalendriers();
    CalculerCoursDansDomaine();
    TCours* t = TableCoursCourante();
    if (!t)
        return;
    // The courses of several classes or parts take a group (found, or made).
    std::vector<uint32_t> aGrouper, aRepartir;
    {
        const uint32_t courant = CoursCourant();
        for (bool encore = XiPremier(t, IndexCours::Parente); encore; encore = XiSuivant(t, IndexCours::Parente))
            if (t->StatutCours == StatutCours::Enseignement && t->Parente != ParenteCours::Fils && t->DansDomaine != 0)
                aGrouper.push_back(XiNumeroCourant(t));
        for (uint32_t c : aGrouper)
            if (ChercherCours(c) && CoursAGrouper(DrapeauxGroupement::AutresStatuts, TypeDomaineHebdomadaire::Toutes())) {
                TParametresGroupeCours parametres;
                IdentifierGroupeDuCoursCourant(&parametres);
            }
        // Then the simple courses with a mode, distributed for good.
        for (bool encore = XiPremier(t, IndexCours::Parente); encore; encore = XiSuivant(t, IndexCours::Parente))
            if (t->StatutCours == StatutCours::Enseignement && t->Parente == ParenteCours::Simple && t->DansDomaine != 0 &&
                t->ModeRepartition != 0 && t->ModeRepartition != 5 && !t->CoEnseignement)
                aRepartir.push_back(XiNumeroCourant(t));
        if (courant != 0)
            ChercherCours(courant);
    }
    RestaurerSelectionCours({}, &ContexteCoursCourant());
    SansAnnulationPrecedente() = false;
    if (!aRepartir.empty())
        ExecuterRepartition(OperationRepartition::AvecParties, true, false, &aRepartir);
    GrouperTousLesCours(true, true);
}

} // namespace

void GenererGroupesSOLVANE()
{
    // A preview left pending would be undone by the next one after the groups are made: undone first.
    if (!RepartitionPrecedente().SelectionPrecedente.empty() || !RepartitionPrecedente().CoursTraitesPrecedents.empty())
        AnnulerRepartitionPrecedente();
    // The displayed period and weeks come back (and the displays are told) however the generation ends.
    TDomaineAfficheRemis remise(true);
    ExecuterSousPatience(TraduireCle("WinReparGenerationGroupesSOLVANE"), GenererGroupesSolvaneSousPatience);
}

