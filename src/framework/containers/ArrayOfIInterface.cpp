#include "framework/containers/ArrayOfIInterface.h"

#include "framework/base/Traces.h"

#include <functional>

void TMethodesIInterface::Copier(const InterfacePtr<>& source, InterfacePtr<>& destination, TObject*)
{
    destination = source;
}

int32_t TMethodesIInterface::Comparer(const InterfacePtr<>& a, const InterfacePtr<>& b, int32_t, TObject*)
{
    if (a.get() == b.get())
        return 0;
    return std::less<const IInterface*>()(a.get(), b.get()) ? -1 : 1;
}

std::string TMethodesIInterface::Tracer(const InterfacePtr<>&, uint8_t, TCustomTraceur* traceur)
{
    TCustomTraceur& t = TraceurOuDefaut(traceur);
    std::string texte = t.OuvrirBloc("Element", "IInterface");
    return texte + t.FermerBloc("Element");
}
