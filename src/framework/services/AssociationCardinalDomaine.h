#pragma once

#include "framework/base/Association.h"
#include "framework/time/Semaines.h"

// Week sets: equal sets compare 0; otherwise the first week of 1 to 52 that one set holds alone
// decides, and the set that holds it comes first. Sets that differ only outside weeks 1 to 52 are
// equal, so storing one such set removes the key.
struct OrdreDomaine {
    static int Comparer(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b)
    {
        for (int32_t semaine = 1; semaine <= 52; ++semaine) {
            const bool dansA = a.Contient(semaine);
            if (dansA != b.Contient(semaine))
                return dansA ? -1 : 1;
        }
        return 0;
    }
};

// Week sets by record identifier.
class TAssociationCardinalDomaine
    : public _TEMPLATE_ASSOC<uint32_t, TypeDomaineHebdomadaire, OrdreNaturel<uint32_t>, OrdreDomaine> {
public:
    TAssociationCardinalDomaine()
        : _TEMPLATE_ASSOC<uint32_t, TypeDomaineHebdomadaire, OrdreNaturel<uint32_t>, OrdreDomaine>(
              TypeDomaineHebdomadaire::Vide(), true, false, false)
    {
    }

    // Each returns the set stored afterwards. A week number above 55 changes nothing.
    TypeDomaineHebdomadaire AjouterSemaine(uint32_t cle, uint32_t semaine)
    {
        TypeDomaineHebdomadaire domaine = Valeur(cle);
        if (semaine <= 55)
            domaine.Inclure(static_cast<int32_t>(semaine));
        Affecter(cle, domaine);
        return Valeur(cle);
    }
    TypeDomaineHebdomadaire AjouterDomaine(uint32_t cle, const TypeDomaineHebdomadaire& domaine)
    {
        Affecter(cle, Valeur(cle) | domaine);
        return Valeur(cle);
    }
    // An empty result removes the key.
    TypeDomaineHebdomadaire RetirerDomaine(uint32_t cle, const TypeDomaineHebdomadaire& domaine)
    {
        Affecter(cle, Valeur(cle) - domaine);
        return Valeur(cle);
    }
};
