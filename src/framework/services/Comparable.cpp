#include "framework/services/Comparable.h"

#include <functional>

int32_t TCustomComparable::ComparerObjets(TObject* a, TObject* b, void* contexte)
{
    IComparable* ca = InterrogerObjet<IComparable>(a);
    if (ca != nullptr && InterrogerObjet<IComparable>(b) != nullptr)
        return ca->Comparer(b, contexte);
    // The whole addresses: a difference cut to 32 bits would not be a consistent order.
    if (std::less<TObject*>()(a, b))
        return -1;
    return a == b ? 0 : 1;
}

void* TCustomComparable::ObtenirInterface(const TGUID& iid)
{
    if (iid == IComparable::IID)
        return static_cast<IComparable*>(this);
    return TObjetInterfacable::ObtenirInterface(iid);
}
