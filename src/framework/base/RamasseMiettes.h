#pragma once

#include "framework/base/ServiceTarvesk.h"

// Objects that hand themselves to the collector and take themselves back.
class ITemporaire {
public:
    // {397ECA05-205C-468F-B884-4B81E979DA40}
    static constexpr TGUID IID{0x397ECA05, 0x205C, 0x468F, {0xB8, 0x84, 0x4B, 0x81, 0xE9, 0x79, 0xDA, 0x40}};

    virtual void AjouterAuRamasseMiettes() = 0;
    // Nothing happens when the object is not there.
    virtual void RetirerDuRamasseMiettes() = 0;
    virtual bool DansRamasseMiettes() = 0;

protected:
    ~ITemporaire() = default;
};

// The collector service: frees, at each pass of the main loop, every object handed to it since.
class TServiceRamasseMiettes : public TServiceObjets {
public:
    TServiceRamasseMiettes(std::string nom, uint8_t niveau, bool libererObjets,
                           const TClasseService<TServiceObjets>* app);
    ~TServiceRamasseMiettes() override;

    // Frees the collected objects in the order they were handed over, those handed over meanwhile
    // included; returns none.
    TObject* Executer() override;
    bool Ajouter(TObject* objet) override;
};

// Class-level access to the collector (level 1, created and registered on first use).
class TRamasseMiettes : public TServiceObjetsApp<TRamasseMiettes> {
public:
    static TServiceRamasseMiettes* CreerService();
    static TServiceRamasseMiettes* Service() { return FService; }
    static void FixerService(TServiceObjets* service) { FService = static_cast<TServiceRamasseMiettes*>(service); }
    // Whether the collector holds the object (never creates the collector).
    static bool Contient(const TObject* objet) { return FService != nullptr && FService->Contient(objet); }

private:
    static inline TServiceRamasseMiettes* FService = nullptr;
};

// A short-lived working object; created with AvecRamasseMiettes it need not be freed by its creator,
// and freeing it earlier takes it back from the collector first.
class TObjetTemporaire : public TObjetInterfacable {
public:
    explicit TObjetTemporaire(bool avecRamasseMiettes);
    ~TObjetTemporaire() override;
};
