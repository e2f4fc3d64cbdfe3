/*
 * Runs collection passes over the registered objects and gathers their errors in one tree. Ajouter
 * and Retirer let through only elements that answer for ICollectable. FOptions decides whether a
 * pass runs and is also what the collectables receive; changes to it are stored first, then passed
 * on to the elements.
 */
#include "datafile/articles/ServiceCollectables.h"

#include <algorithm>

TServiceCollectables::TServiceCollectables(std::string nom, uint8_t niveau,
                                           const TClasseService<TServiceInterfaces>* app)
    : TServiceInterfaces(std::move(nom), niveau, app)
{
}

// No last run: what is still registered goes with its owners.
TServiceCollectables::~TServiceCollectables() = default;

TObject* TServiceCollectables::Executer()
{
    TErreur* erreur = nullptr;
    // Passing FOptions itself means the test in Collecter stops the pass only when no option is
    // set.
    Collecter(FOptions, erreur);
    return erreur;
}

bool TServiceCollectables::Ajouter(IInterface* element)
{
    if (Interroger<ICollectable>(element) == nullptr)
        return false;
    return TServiceInterfaces::Ajouter(element);
}

bool TServiceCollectables::Retirer(IInterface* element)
{
    if (Interroger<ICollectable>(element) == nullptr)
        return false;
    return TServiceInterfaces::Retirer(element);
}

void TServiceCollectables::AjouterOptions(TypeOptionsCollecte options)
{
    FOptions = static_cast<TypeOptionsCollecte>(FOptions | options);
    // The loop walks a copy, so a registration change made by a collectable cannot invalidate the
    // iteration.
    for (IInterface* element : std::vector<IInterface*>(Interfaces))
        if (ICollectable* collectable = Interroger<ICollectable>(element))
            collectable->AjouterOptions(options);
}

void TServiceCollectables::RetirerOptions(TypeOptionsCollecte options)
{
    FOptions = static_cast<TypeOptionsCollecte>(FOptions & ~options);
    for (IInterface* element : std::vector<IInterface*>(Interfaces))
        if (ICollectable* collectable = Interroger<ICollectable>(element))
            collectable->RetirerOptions(options);
}

void TServiceCollectables::Collecter(TypeOptionsCollecte options, TErreur*& erreur)
{
    if ((options & FOptions) == 0)
        return;
    // A collectable may leave the list while the others collect (a factory frees the articles
    // whose positions a transient table holds): each step takes the one after the last asked.
    size_t i = 0;
    while (i < Interfaces.size()) {
        IInterface* element = Interfaces[i];
        ICollectable* collectable = Interroger<ICollectable>(element);
        TErreur* local = nullptr;
        if (collectable != nullptr)
            collectable->Collecter(FOptions, local);
        AjouterErreur(erreur, local, "TServiceCollectables.Collecter");
        // The element may be gone by now, so its pointer is only compared. With A, B, C and B at
        // 1: if B removes A, B is found at 0 and i becomes 1, which is C; if B removes itself, i
        // stays 1, again C.
        auto it = std::find(Interfaces.begin(), Interfaces.end(), element);
        i = it != Interfaces.end() ? static_cast<size_t>(it - Interfaces.begin()) + 1 : i;
    }
}

void* TServiceCollectables::ObtenirInterface(const TGUID& iid)
{
    // The cast selects the ICollectable subobject; a plain this would give the wrong address
    // through void*.
    if (iid == ICollectable::IID)
        return static_cast<ICollectable*>(this);
    return TServiceInterfaces::ObtenirInterface(iid);
}

TServiceCollectables* TServiceCollectablesApplication::CreerService()
{
    return new TServiceCollectables("TServiceCollectablesApplication", 2, &Classe);
}
