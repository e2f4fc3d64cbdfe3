/*
 * Holds objects handed over for later deletion and frees them when Executer runs; a
 * TObjetTemporaire enters that list on construction, if asked, and leaves it on destruction.
 */
#include "framework/base/RamasseMiettes.h"

#include "framework/base/Collectable.h"

TServiceRamasseMiettes::TServiceRamasseMiettes(std::string nom, uint8_t niveau, bool libererObjets,
                                               const TClasseService<TServiceObjets>* app)
    : TServiceObjets(std::move(nom), niveau, libererObjets, app)
{
}

TServiceRamasseMiettes::~TServiceRamasseMiettes()
{
    Terminer();
}

TObject* TServiceRamasseMiettes::Executer()
{
    // Each object leaves the list before its destructor runs, so that destructor may itself call
    // Ajouter or Retirer.
    while (TObject* o = Objets.ExtrairePremier())
        delete o;
    return nullptr;
}

bool TServiceRamasseMiettes::Ajouter(TObject* objet)
{
    // A collectable on its way out is collected no more.
    if (auto* collectable = dynamic_cast<TCustomCollectable*>(objet))
        collectable->SetCollecteActive(false);
    return TServiceObjets::Ajouter(objet);
}

TServiceRamasseMiettes* TRamasseMiettes::CreerService()
{
    return new TServiceRamasseMiettes("TRamasseMiettes", 1, true, &Classe);
}

TObjetTemporaire::TObjetTemporaire(bool avecRamasseMiettes)
{
    if (avecRamasseMiettes)
        TRamasseMiettes::Ajouter(this);
}

TObjetTemporaire::~TObjetTemporaire()
{
    // Without this, an object freed early would be deleted a second time by Executer.
    TRamasseMiettes::Retirer(this);
}
