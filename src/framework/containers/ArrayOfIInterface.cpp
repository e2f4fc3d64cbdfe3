#include "framework/containers/ArrayOfIInterface.h"

#include "framework/base/Traces.h"

#include <functional>
#include "framework/containers/ArrayTemplateStockage.h"

void TMethodesIInterface::Copier(const InterfacePtr<>& source, InterfacePtr<>& destination, TContexteAssignation*)
{
    destination = source;
}

int32_t TMethodesIInterface::Comparer(const InterfacePtr<>& a, const InterfacePtr<>& b, int32_t, int32_t)
{
    if (a.get() == b.get())
        return 0;
    return std::less<const IInterface*>()(a.get(), b.get()) ? -1 : 1;
}

std::string TMethodesIInterface::Tracer(const InterfacePtr<>&, uint8_t, TCustomTraceur& t)
{
    std::string texte = t.OuvrirBloc("Element", "IInterface");
    return texte + t.FermerBloc("Element");
}

_CUSTOM_ARRAY_CLASS_<InterfacePtr<>, TMethodesIInterface>*
TMethodesIInterface::CreerTableau(int32_t elementsParPage, bool dynamique, bool libererElements)
{
    return new TArrayOfIInterface(elementsParPage, dynamique, libererElements);
}

template class _CUSTOM_ARRAY_CLASS_<InterfacePtr<>, TMethodesIInterface>;
template class _ARRAY_CLASS_<InterfacePtr<>, TMethodesIInterface>;
