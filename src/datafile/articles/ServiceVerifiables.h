#pragma once

#include <cstdint>

#include "framework/base/Erreur.h"
#include "framework/base/Verifiable.h"
#include "framework/base/ServiceTarvesk.h"

// Published by the application's verification service with the error gathered by a failing run.
extern const TypeEventId EvenementErreursVerification;

// The objects that can check their own integrity, checked together on demand or by the main loop.
// The service is itself verifiable, so a service can be an item of another. Its pending flag is the
// verifiable's activity flag: set, the main loop runs a verification.
class TServiceVerifiables : public TServiceInterfaces, public IVerifiable {
public:
    // Options [OV_Globale] at creation.
    TServiceVerifiables(std::string nom, const TClasseService<TServiceInterfaces>* application, uint8_t niveau);
    ~TServiceVerifiables() override;

    // Verifier with the service's own options; the error gathered (the caller's, or the collector's
    // when nobody keeps it), null when every item passed.
    TObject* Executer() override;
    // Only interfaces that answer the verifiable interface are taken (or given back); false otherwise.
    bool Ajouter(IInterface* element) override;
    bool Retirer(IInterface* element) override;
    // Publishes the error under EvenementErreursVerification and clears the pending flag of the
    // application's service; a service made otherwise publishes nothing.
    virtual void Signaler(TErreur* erreur);

    TypeOptionsVerification GetOptions() override { return FOptions; }
    void SetOptions(TypeOptionsVerification options) override { FOptions = options; }
    bool GetVerificationActive() override { return GetEnAttente(); }
    void SetVerificationActive(bool active) override { SetEnAttente(active); }
    // Add (or remove) the options here and in every item.
    void AjouterOptions(TypeOptionsVerification options) override;
    void RetirerOptions(TypeOptionsVerification options) override;
    // Nothing when the requested options share none with the service's. Otherwise each item checks
    // itself with the service's options; the failures hang, in item order, under one error
    // "TServiceVerifiables.Verifier" made in `erreur` when it is still null; then Signaler. The
    // caller owns the tree.
    void Verifier(TypeOptionsVerification options, TErreur*& erreur) override;

    IVerifiable* Element(int32_t index) const;

protected:
    void* ObtenirInterface(const TGUID& iid) override;

private:
    TypeOptionsVerification FOptions;
    // A service reached again through its own items (directly or round a cycle) does nothing the
    // second time, instead of recursing without end.
    bool FEnCours = false;
};

// The application's one verification service, created and registered on first use.
class TServiceVerifiablesApplication : public TServiceInterfacesApp<TServiceVerifiablesApplication> {
public:
    // The service "ServiceVerifiablesApplication", level 0.
    static TServiceVerifiables* CreerService();
    static TServiceVerifiables* Service() { return FService; }
    static void FixerService(TServiceInterfaces* service) { FService = static_cast<TServiceVerifiables*>(service); }

private:
    static inline TServiceVerifiables* FService = nullptr;
};
