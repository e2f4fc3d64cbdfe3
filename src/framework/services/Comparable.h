#pragma once

#include <cstdint>

#include "framework/base/ObjetInterfacable.h"

class IComparable {
public:
    static constexpr TGUID IID{0x1ED26CE5, 0x2DC2, 0x4CB2, {0xBB, 0x76, 0x45, 0x99, 0x77, 0x28, 0xBD, 0xC6}};
    // Negative, zero or positive as this object comes before, with or after the other.
    virtual int32_t Comparer(TObject* autre, void* contexte) = 0;

protected:
    ~IComparable() = default;
};

class TCustomComparable : public TObjetInterfacable, public IComparable {
public:
    // A's comparison with B when both are comparable, otherwise their order in memory.
    static int32_t ComparerObjets(TObject* a, TObject* b, void* contexte);

protected:
    void* ObtenirInterface(const TGUID& iid) override;
};
