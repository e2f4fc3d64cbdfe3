#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/base/ObjetEvent.h"

// The pending flag of a service changed (no data); the job of a service returned an object (the data).
extern const TypeEventId EvtServiceEnAttente;
extern const TypeEventId EvtServiceExecute;

class IService {
public:
    // {1C4FC6CA-13B2-43DA-896D-A8534D13CB79}
    static constexpr TGUID IID{0x1C4FC6CA, 0x13B2, 0x43DA, {0x89, 0x6D, 0xA8, 0x53, 0x4D, 0x13, 0xCB, 0x79}};

    virtual std::string GetNom() const = 0;
    virtual uint8_t GetNiveau() const = 0;
    virtual bool GetEnAttente() const = 0;
    virtual void SetEnAttente(bool valeur) = 0;
    virtual TObject* Traiter() = 0;

protected:
    ~IService() = default;
};

// A named service of level 0, 1 or 2 that carries one job, run by the main loop while it is pending.
class TServiceTarvesk : public TObjetAbonnant, public IService {
public:
    TServiceTarvesk(std::string nom, uint8_t niveau);
    ~TServiceTarvesk() override;

    // The job; its result, when there is one, is notified with EvtServiceExecute.
    virtual TObject* Executer() = 0;

    std::string GetNom() const override { return Nom; }
    uint8_t GetNiveau() const override { return Niveau; }
    bool GetEnAttente() const override { return EnAttente; }
    void SetEnAttente(bool valeur) override;
    // Runs the job when the service is pending and not already running; none otherwise.
    TObject* Traiter() override;
    bool GetEnCours() const { return EnCours; }

protected:
    void* ObtenirInterface(const TGUID& iid) override;
    // A pending service runs its job one last time before it goes. The job belongs to the derived
    // class, so the most derived destructor calls this first.
    void Terminer() noexcept;

private:
    std::string Nom;
    uint8_t Niveau;
    bool EnCours = false;
    bool EnAttente = false;
};

// The registry: services by level, each level in order of registration. It does not own them.
class TServicesApplication {
public:
    TServicesApplication() = delete;

    // True when the service was added to its level's list (and set pending); a service whose level
    // changed moves to its new level.
    static bool Enregistrer(IService* service);
    // Runs every pending service: level 0, then 1, then 2. Called before each message.
    static void TraiterServices();
    // Sets every service not pending. Called once when the main loop ends.
    static void AnnulerServices();
    // Frees the level lists (not the services).
    static void Finaliser();

    // Takes a service out of the registry; a service that goes calls it, so that nothing is left
    // pointing at it.
    static void Desinscrire(IService* service);
    static bool EstEnregistre(const IService* service);
};

// Object list of a service: ordered as handed over, with holes left by removals and an index by
// address, so that adding, removing and looking up are constant time.
class ListeObjetsIndexee {
public:
    int32_t Nombre() const { return static_cast<int32_t>(Positions.size()); }
    bool Contient(const TObject* o) const { return Positions.count(const_cast<TObject*>(o)) != 0; }
    bool Ajouter(TObject* o);
    bool Retirer(TObject* o);
    // Position among the objects held, -1 when absent.
    int32_t Indice(const TObject* o) const;
    TObject* ExtrairePremier();
    TObject* ExtraireDernier();

private:
    void Tasser();

    std::vector<TObject*> Entrees;
    std::unordered_map<TObject*, size_t> Positions;
    size_t Tete = 0;
};

// Class reference of the App class that made a service: how to reach and reset its current service.
template <class S>
struct TClasseService {
    S* (*Service)();
    void (*FixerService)(S*);
};

class TServiceObjets;
class TServiceInterfaces;

// A service keeping a list of objects, which it frees when they leave it or not, as chosen at creation.
class TServiceObjets : public TServiceTarvesk {
public:
    TServiceObjets(std::string nom, uint8_t niveau, bool libererObjets, const TClasseService<TServiceObjets>* app);
    ~TServiceObjets() override;

    // Appends the object unless already there; true when appended.
    virtual bool Ajouter(TObject* objet);
    // Takes the object out without freeing it; true when it was there.
    virtual bool Retirer(TObject* objet);

    int32_t Indice(const TObject* objet) const { return Objets.Indice(objet); }
    bool Contient(const TObject* objet) const { return Objets.Contient(objet); }
    int32_t NombreObjets() const { return Objets.Nombre(); }
    const TClasseService<TServiceObjets>* App() const { return FApp; }

protected:
    ListeObjetsIndexee Objets;
    bool LibererObjets;

private:
    const TClasseService<TServiceObjets>* FApp;
};

// A service keeping interface references; holding one does not own the object.
class TServiceInterfaces : public TServiceTarvesk {
public:
    TServiceInterfaces(std::string nom, uint8_t niveau, const TClasseService<TServiceInterfaces>* app);
    ~TServiceInterfaces() override;

    virtual bool Ajouter(IInterface* element);
    virtual bool Retirer(IInterface* element);

    int32_t NombreInterfaces() const { return static_cast<int32_t>(Interfaces.size()); }
    IInterface* InterfaceA(int32_t i) const { return Interfaces.at(static_cast<size_t>(i)); }
    const TClasseService<TServiceInterfaces>* App() const { return FApp; }

protected:
    std::vector<IInterface*> Interfaces;

private:
    const TClasseService<TServiceInterfaces>* FApp;
};

// Class-level access to one current object-list service. D gives CreerService, Service and
// FixerService; the service is created, registered and listed for finalisation on first use.
template <class D>
class TServiceObjetsApp {
public:
    TServiceObjetsApp() = delete;

    static inline const TClasseService<TServiceObjets> Classe{
        [] { return static_cast<TServiceObjets*>(D::Service()); },
        [](TServiceObjets* s) { D::FixerService(s); }};

    static void Finaliser()
    {
        TServiceObjets* s = D::Service();
        delete s;
        D::FixerService(nullptr);
    }

    static TServiceObjets* ServiceCourant()
    {
        if (TServiceObjets* s = D::Service())
            return s;
        TServiceObjets* s = D::CreerService();
        D::FixerService(s);
        TServicesApplication::Enregistrer(s);
        InscrireClasseFinalisable(&D::Finaliser);
        return s;
    }

    static bool Ajouter(TObject* objet) { return ServiceCourant()->Ajouter(objet); }

    static bool Retirer(TObject* objet)
    {
        TServiceObjets* s = D::Service();
        return s != nullptr && s->Retirer(objet);
    }

    // -3 without a current service, else the object's position or -1.
    static int32_t Indice(const TObject* objet)
    {
        TServiceObjets* s = D::Service();
        return s == nullptr ? -3 : s->Indice(objet);
    }
};

template <class D>
class TServiceInterfacesApp {
public:
    TServiceInterfacesApp() = delete;

    static inline const TClasseService<TServiceInterfaces> Classe{
        [] { return static_cast<TServiceInterfaces*>(D::Service()); },
        [](TServiceInterfaces* s) { D::FixerService(s); }};

    static void Finaliser()
    {
        TServiceInterfaces* s = D::Service();
        delete s;
        D::FixerService(nullptr);
    }

    static TServiceInterfaces* ServiceCourant()
    {
        if (TServiceInterfaces* s = D::Service())
            return s;
        TServiceInterfaces* s = D::CreerService();
        D::FixerService(s);
        TServicesApplication::Enregistrer(s);
        InscrireClasseFinalisable(&D::Finaliser);
        return s;
    }

    static bool Ajouter(IInterface* element) { return ServiceCourant()->Ajouter(element); }

    static bool Retirer(IInterface* element)
    {
        TServiceInterfaces* s = D::Service();
        return s != nullptr && s->Retirer(element);
    }
};
