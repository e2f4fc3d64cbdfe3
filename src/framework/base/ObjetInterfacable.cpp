#include "framework/base/ObjetInterfacable.h"

#include "framework/base/Exception.h"
#include "framework/base/Format.h"
#include "framework/base/Dictionnaire.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

std::string TObject::ClassName() const
{
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

int32_t TObjetInterfacable::QueryInterface(const TGUID& iid, void** out)
{
    void* p = ObtenirInterface(iid);
    if (out != nullptr)
        *out = p;
    return p != nullptr ? S_OK : E_NOINTERFACE;
}

void* TObjetInterfacable::ObtenirInterface(const TGUID& iid)
{
    if (iid == IID_IInterface)
        return static_cast<IInterface*>(this);
    return nullptr;
}

TListeObjetsInterfacable::~TListeObjetsInterfacable()
{
    Clear();
}

size_t TListeObjetsInterfacable::Verifier(int32_t i) const
{
    if (i < 0 || i >= Count())
        throw EListError(Format(TraduireCle("RS_IndexDeListeHorsLimites_D"), {i}));
    return static_cast<size_t>(i);
}

void TListeObjetsInterfacable::SetItem(int32_t i, TObject* o)
{
    TObject*& slot = FElements[Verifier(i)];
    if (slot == o)
        return;
    TObject* old = slot;
    slot = o;
    if (FPossedeObjets)
        delete old;
}

int32_t TListeObjetsInterfacable::Add(TObject* o)
{
    FElements.push_back(o);
    return Count() - 1;
}

void TListeObjetsInterfacable::Insert(int32_t i, TObject* o)
{
    if (i != Count())
        Verifier(i);
    FElements.insert(FElements.begin() + i, o);
}

void TListeObjetsInterfacable::Delete(int32_t i)
{
    TObject* old = FElements[Verifier(i)];
    FElements.erase(FElements.begin() + i);
    if (FPossedeObjets)
        delete old;
}

int32_t TListeObjetsInterfacable::Remove(TObject* o)
{
    int32_t i = IndexOf(o);
    if (i >= 0)
        Delete(i);
    return i;
}

TObject* TListeObjetsInterfacable::Extract(TObject* o)
{
    int32_t i = IndexOf(o);
    if (i < 0)
        return nullptr;
    FElements.erase(FElements.begin() + i);
    return o;
}

int32_t TListeObjetsInterfacable::IndexOf(const TObject* o) const
{
    auto it = std::find(FElements.begin(), FElements.end(), o);
    return it == FElements.end() ? -1 : static_cast<int32_t>(it - FElements.begin());
}

void TListeObjetsInterfacable::Clear()
{
    // Detach first: an element's destructor may look at the list.
    std::vector<TObject*> elements;
    elements.swap(FElements);
    if (FPossedeObjets)
        for (TObject* o : elements)
            delete o;
}

void TListeObjetsInterfacable::Exchange(int32_t i, int32_t j)
{
    std::swap(FElements[Verifier(i)], FElements[Verifier(j)]);
}

namespace {

std::vector<TClasseFinalisable>* ListeFinalisation = nullptr;

// Runs the list when the program ends; units initialised later are finalised before this one.
struct FinalisationALaSortie {
    ~FinalisationALaSortie() { FinaliserClasses(); }
} finalisationALaSortie;

void FinaliserALaSortie()
{
    FinaliserClasses();
}

} // namespace

void InscrireClasseFinalisable(TClasseFinalisable classe)
{
    if (ListeFinalisation == nullptr)
        ListeFinalisation = new std::vector<TClasseFinalisable>();
    else if (std::find(ListeFinalisation->begin(), ListeFinalisation->end(), classe) != ListeFinalisation->end())
        return;
    ListeFinalisation->push_back(classe);
    // At exit the list must run before the statics that a singleton met while it was being created
    // are destroyed (those are destroyed in the reverse order of their creation): an exit handler
    // entered now runs before all of them. The first handler to run empties the list; the others
    // find nothing to do.
    std::atexit(&FinaliserALaSortie);
}

void FinaliserClasses()
{
    if (ListeFinalisation == nullptr)
        return;
    const size_t limite = ListeFinalisation->size() + 101;
    size_t appels = 0;
    while (!ListeFinalisation->empty() && appels < limite) {
        TClasseFinalisable classe = ListeFinalisation->front();
        ListeFinalisation->erase(ListeFinalisation->begin());
        ++appels;
        classe();
    }
    delete ListeFinalisation;
    ListeFinalisation = nullptr;
}
