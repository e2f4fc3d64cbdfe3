#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "framework/base/ObjetInterfacable.h"
#include "framework/base/Association.h"

// Process-wide event number: 1, 2, 3 ... in the order of allocation; -1 stands for all events.
using TypeEventId = int32_t;

// Event ids in insertion order, duplicates kept; compared as sets of the same size.
class TypeListeEventId {
public:
    TypeListeEventId() = default;
    TypeListeEventId(TypeEventId id) : Ids{id} {}
    TypeListeEventId(std::initializer_list<TypeEventId> ids) : Ids(ids) {}
    explicit TypeListeEventId(const std::vector<TypeEventId>& ids) : Ids(ids) {}

    int32_t Longueur() const { return static_cast<int32_t>(Ids.size()); }
    const std::vector<TypeEventId>& Elements() const { return Ids; }
    bool Contient(TypeEventId id) const;
    // Every element of this list is in the other.
    bool EstInclusDans(const TypeListeEventId& autre) const;
    bool EstStrictementInclusDans(const TypeListeEventId& autre) const { return EstInclusDans(autre) && *this != autre; }
    // This list, then the other's elements it does not yet hold, in the other's order.
    TypeListeEventId Union(const TypeListeEventId& autre) const;

    friend bool operator==(const TypeListeEventId& a, const TypeListeEventId& b)
    {
        return a.Longueur() == b.Longueur() && a.EstInclusDans(b);
    }

private:
    std::vector<TypeEventId> Ids;
};

// No event, and all events (-1 alone).
inline const TypeListeEventId AucunEvenement{};
inline const TypeListeEventId TousLesEvenements{-1};

// Strictly included before equal before any other.
struct OrdreListeEventId {
    static int Comparer(const TypeListeEventId& a, const TypeListeEventId& b)
    {
        if (a == b)
            return 0;
        return a.EstInclusDans(b) ? -1 : 1;
    }
};

// Subscriber to its events; storing the empty list removes the subscriber.
class TAssociationObjetTypeListeEventId
    : public _TEMPLATE_ASSOC<TObject*, TypeListeEventId, OrdreNaturel<TObject*>, OrdreListeEventId> {
public:
    TAssociationObjetTypeListeEventId()
        : _TEMPLATE_ASSOC<TObject*, TypeListeEventId, OrdreNaturel<TObject*>, OrdreListeEventId>(
              AucunEvenement, true, false, false)
    {
    }
};

// Interfaces are views of an object queried through its TObjetInterfacable base; they do not count.
class IAbonnant {
public:
    // {2976B4CE-F0DA-4151-81AC-A00A6696ECA1}
    static constexpr TGUID IID{0x2976B4CE, 0xF0DA, 0x4151, {0x81, 0xAC, 0xA0, 0x0A, 0x66, 0x96, 0xEC, 0xA1}};

    virtual void Abonner(TObject* abonne, const std::vector<TypeEventId>& ids) = 0;
    virtual void Desabonner(TObject* abonne) = 0;
    virtual void Notifier(TypeEventId id, TObject* donnee) = 0;

protected:
    ~IAbonnant() = default;
};

class IAbonne {
public:
    // {08E95E7E-B296-47C2-8EA9-AFB8DAEB133F}
    static constexpr TGUID IID{0x08E95E7E, 0xB296, 0x47C2, {0x8E, 0xA9, 0xAF, 0xB8, 0xDA, 0xEB, 0x13, 0x3F}};

    virtual void Abonner(IAbonnant* abonnant, const std::vector<TypeEventId>& ids) = 0;
    virtual void Desabonner(IAbonnant* abonnant) = 0;
    virtual bool Recevoir(TObject* abonnant, TypeEventId id, TObject* donnee) = 0;

protected:
    ~IAbonne() = default;
};

class TObjetAbonne;

// Publisher: keeps each subscriber's events and tells the interested ones, in ascending order of
// their address.
class TObjetAbonnant : public TObjetInterfacable, public IAbonnant {
public:
    TObjetAbonnant() = default;
    // Subscribers that keep track of their publishers forget this one.
    ~TObjetAbonnant() override;
    TObjetAbonnant(const TObjetAbonnant&) = delete;
    TObjetAbonnant& operator=(const TObjetAbonnant&) = delete;

    // The next process-wide event id (the first is 1).
    static TypeEventId NouvelEvenement();

    void Abonner(TObject* abonne, const std::vector<TypeEventId>& ids) override;
    void Desabonner(TObject* abonne) override;
    void Notifier(TypeEventId id, TObject* donnee) override;

    // Null until the first subscription.
    const TAssociationObjetTypeListeEventId* Abonnes() const { return FAbonnes.get(); }

protected:
    void* ObtenirInterface(const TGUID& iid) override;

private:
    // Tells a subscriber that keeps track of its publishers whether it still listens to this one.
    void SuivreAbonne(TObject* abonne);

    std::unique_ptr<TAssociationObjetTypeListeEventId> FAbonnes;
};

// Subscriber: unsubscribes itself from each publisher before it is freed, however it subscribed,
// so that no notification reaches a freed subscriber.
class TObjetAbonne : public TObjetInterfacable, public IAbonne {
public:
    TObjetAbonne() = default;
    ~TObjetAbonne() override;
    TObjetAbonne(const TObjetAbonne&) = delete;
    TObjetAbonne& operator=(const TObjetAbonne&) = delete;

    void Abonner(IAbonnant* abonnant, const std::vector<TypeEventId>& ids) override;
    void Desabonner(IAbonnant* abonnant) override;
    // True lets the notification go on to the next subscriber.
    bool Recevoir(TObject* abonnant, TypeEventId id, TObject* donnee) override;

protected:
    void* ObtenirInterface(const TGUID& iid) override;

private:
    friend class TObjetAbonnant;
    // The publishers this object listens to.
    std::vector<TObjetAbonnant*> FAbonnants;
};
