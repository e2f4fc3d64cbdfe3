#include "printing/plannings/OptionsPlanningImpression.h"

#include "framework/base/Crochets.h"
#include "printing/plannings/ChainesOptionsPlannings.h"
#include "printing/plannings/FicPrVOKActualise.h"
#include "printing/plannings/OptionsPlanningAbsences.h"
#include "printing/plannings/OptionsPlanningPole.h"
#include "framework/base/Serialisation.h"
#include "settings/PreferencesUtilisateur.h"

void InscrireOptionsPlanningImpression()
{
    VOK_UNITE_INSCRITE();
    using P = PlaceBlocPlanning;
    // A record whose place holds no stream is zeros (the chains' rule), and is checked before it is used.
    InscrireBlocOptionsPlanning(P::Poles, {InitialiserOptionsPlanningPole, LireOptionsPlanningPole,
                                           EcrireOptionsPlanningPole, [] { return !OptionsPlanningPoleIncorrectes(); }});
    InscrireBlocOptionsPlanning(P::CoursAnnules,
                                {[](bool zeros) {
                                     if (zeros)
                                         OptionsPlanningAbsences().Octets.fill(0);
                                     else
                                         InitialiserOptionsPlanningAbsences(false);
                                 },
                                 LireOptionsPlanningAbsences, EcrireOptionsPlanningAbsences,
                                 [] { return !OptionsPlanningAbsencesInvalides(); }});
    InscrireBlocOptionsPlanning(P::PolesSecond,
                                {InitialiserOptionsActualise, LireOptionsActualise, EcrireOptionsActualise, {}});
    InscrireBlocOptionsPlanning(P::Secondaire2, {InitialiserOptionsActualiseHTML, LireOptionsActualiseHTML,
                                                 EcrireOptionsActualiseHTML, {}});
    InscrireBlocOptionsPlanning(P::Secondaire3, {InitialiserOptionsPlanningConseilsHTML,
                                                 LireOptionsPlanningConseilsHTML, EcrireOptionsPlanningConseilsHTML,
                                                 {}});
    // Both chains in the preferences, the second first. A second chain not read takes its defaults (zeros without
    // a file); the first resets each block that fails from there on, and keeps all of them when not reached.
    InscrireProprietairePreferences(
        ItemPreferences::DefinitionsImpression1,
        {[](TBinaryFormatterWithSize& f) { return LireOptionsImpressionsSecondaires(&f.Flux()); },
         [](TBinaryFormatterWithSize& f) { return EcrireOptionsImpressionsSecondaires(&f.Flux()); },
         [](bool fluxDonne) { ReinitialiserOptionsImpressionsSecondaires(!fluxDonne); }});
    InscrireProprietairePreferences(ItemPreferences::DefinitionsImpression2,
                                    {[](TBinaryFormatterWithSize& f) { return LireOptionsPlannings(&f.Flux()); },
                                     [](TBinaryFormatterWithSize& f) { return EcrireOptionsPlannings(&f.Flux()); },
                                     [](bool) {}});
}
