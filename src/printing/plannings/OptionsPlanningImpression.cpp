#include "printing/plannings/OptionsPlanningImpression.h"

#include "framework/base/Crochets.h"
#include "printing/plannings/ChainesOptionsPlannings.h"
#include "printing/plannings/FicPrVOKActualise.h"
#include "printing/plannings/OptionsPlanningAbsences.h"
#include "printing/plannings/OptionsPlanningPole.h"
#include "framework/base/Serialisation.h"
#include "framework/files/QxStream.h"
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
    // a file); the first resets each block that fails from there on, and keeps all of them when not reached. A file
    // written before the chains were kept holds the next item where a chain starts (not a block of the chain's
    // first size): the chain counts as absent and the next items are read where they stand.
    const auto absente = [](TBinaryFormatterWithSize& f, PlaceBlocPlanning premier) {
        const int64_t taille = TQxStream::TailleBlocSuivant(f.Flux());
        return taille >= 0 && taille != int64_t(TaillesBlocsPlanning[size_t(premier)]);
    };
    InscrireProprietairePreferences(
        ItemPreferences::DefinitionsImpression1,
        {[absente](TBinaryFormatterWithSize& f) {
             if (absente(f, P::Secondaire1)) {
                 ReinitialiserOptionsImpressionsSecondaires(false);
                 return true;
             }
             return LireOptionsImpressionsSecondaires(&f.Flux());
         },
         [](TBinaryFormatterWithSize& f) { return EcrireOptionsImpressionsSecondaires(&f.Flux()); },
         [](bool fluxDonne) { ReinitialiserOptionsImpressionsSecondaires(!fluxDonne); }});
    InscrireProprietairePreferences(ItemPreferences::DefinitionsImpression2,
                                    {[absente](TBinaryFormatterWithSize& f) {
                                         return absente(f, P::ParametresPlanning) || LireOptionsPlannings(&f.Flux());
                                     },
                                     [](TBinaryFormatterWithSize& f) { return EcrireOptionsPlannings(&f.Flux()); },
                                     [](bool) {}});
}
