#pragma once

#include "framework/containers/ProprietesPubliees.h"

// The published fields of an article class: the property of index n at position n.
class TListeChampsPublies : public TListeProprietesPubliees {
public:
    // Without an item class, the one the published-field unit installed (TProprietePubliee until then).
    explicit TListeChampsPublies(TClassRef classe, TClassRef classeElement = nullptr);

    // The item class of the lists made without one.
    static void FixerClasseElementParDefaut(TClassRef classe);
};
