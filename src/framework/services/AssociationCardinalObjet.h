#pragma once

#include "framework/base/Association.h"

// Record number (or identifier, or place) to one object.
class TAssociationCardinalObjet : public TAssociationObjets<uint32_t> {
public:
    TAssociationCardinalObjet(bool proprietaire, bool indexInverse)
        : TAssociationObjets<uint32_t>(true, proprietaire, indexInverse)
    {
    }
};

// Record number to several objects, kept in address order within a key.
class TMultiAssociationCardinalObjet : public TAssociationObjets<uint32_t> {
public:
    TMultiAssociationCardinalObjet(bool proprietaire, bool indexInverse)
        : TAssociationObjets<uint32_t>(false, proprietaire, indexInverse)
    {
    }
};
