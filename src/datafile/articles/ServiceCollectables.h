#pragma once

#include "framework/base/Collectable.h"
#include "framework/base/ServiceTarvesk.h"

// The collection service: at each pass of the main loop it asks every registered collectable (the
// article factories and the transient tables) to collect.
class TServiceCollectables : public TServiceInterfaces, public ICollectable {
public:
    TServiceCollectables(std::string nom, uint8_t niveau, const TClasseService<TServiceInterfaces>* app);
    ~TServiceCollectables() override;

    // Collecter with the service's own options; the error tree it gives, or none.
    TObject* Executer() override;
    // Only objects that offer the collectable interface, once each.
    bool Ajouter(IInterface* element) override;
    bool Retirer(IInterface* element) override;

    TypeOptionsCollecte GetOptions() override { return FOptions; }
    void SetOptions(TypeOptionsCollecte options) override { FOptions = options; }
    bool GetCollecteActive() override { return GetEnAttente(); }
    void SetCollecteActive(bool active) override { SetEnAttente(active); }
    void AjouterOptions(TypeOptionsCollecte options) override;
    void RetirerOptions(TypeOptionsCollecte options) override;
    // Nothing when Options and the service's options have nothing in common; otherwise every
    // collectable in order of registration, with the service's own options. Their errors hang under
    // one "TServiceCollectables.Collecter".
    void Collecter(TypeOptionsCollecte options, TErreur*& erreur) override;

protected:
    void* ObtenirInterface(const TGUID& iid) override;

private:
    TypeOptionsCollecte FOptions = OptionCollecte(OC_Globale);
};

// Class-level access to the application's collection service (level 2, made on first use).
class TServiceCollectablesApplication : public TServiceInterfacesApp<TServiceCollectablesApplication> {
public:
    static TServiceCollectables* CreerService();
    static TServiceCollectables* Service() { return FService; }
    static void FixerService(TServiceInterfaces* service) { FService = static_cast<TServiceCollectables*>(service); }

private:
    static inline TServiceCollectables* FService = nullptr;
};
