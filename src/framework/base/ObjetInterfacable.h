#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/base/Classe.h"

// Interface identifier, compared by value.
struct TGUID {
    uint32_t D1;
    uint16_t D2;
    uint16_t D3;
    uint8_t D4[8];

    friend bool operator==(const TGUID&, const TGUID&) = default;
};

constexpr int32_t S_OK = 0;
constexpr int32_t E_NOINTERFACE = static_cast<int32_t>(0x80004002u);

// {00000000-0000-0000-C000-000000000046}
constexpr TGUID IID_IInterface{0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

// Root of the in-house classes: a virtual destructor and the class name.
class TObject {
public:
    virtual ~TObject() = default;
    // The class name as the system spells it (the C++ name of the dynamic type unless overridden).
    virtual std::string ClassName() const;
};

// Interfaces are queried without reference counting: an interface obtained from an object is a
// borrowed view, and the object lives until its owner frees it.
class IInterface {
public:
    virtual int32_t QueryInterface(const TGUID& iid, void** out) = 0;
    virtual int32_t _AddRef() = 0;
    virtual int32_t _Release() = 0;

protected:
    ~IInterface() = default;
};

class TObjetInterfacable : public TObject, public IInterface {
public:
    using ParenteClasse = TParente<TObjetInterfacable, TObject>;

    int32_t QueryInterface(const TGUID& iid, void** out) override;
    int32_t _AddRef() override { return 1; }
    int32_t _Release() override { return 1; }

protected:
    // Answers the interfaces of the class (directly or through a delegate); derived classes add theirs
    // and fall back on their base. Null when the class does not implement the interface.
    virtual void* ObtenirInterface(const TGUID& iid);
};

// The interface I of an object, or null. I names its identifier as I::IID.
template <class I>
I* Interroger(IInterface* objet)
{
    void* p = nullptr;
    if (objet != nullptr && objet->QueryInterface(I::IID, &p) == S_OK)
        return static_cast<I*>(p);
    return nullptr;
}

// Object list that frees its elements when they leave it, or not, as chosen at creation.
class TListeObjetsInterfacable : public TObjetInterfacable {
public:
    explicit TListeObjetsInterfacable(bool possedeObjets = true) : FPossedeObjets(possedeObjets) {}
    ~TListeObjetsInterfacable() override;
    TListeObjetsInterfacable(const TListeObjetsInterfacable&) = delete;
    TListeObjetsInterfacable& operator=(const TListeObjetsInterfacable&) = delete;

    bool PossedeObjets() const { return FPossedeObjets; }
    void SetPossedeObjets(bool v) { FPossedeObjets = v; }

    int32_t Count() const { return static_cast<int32_t>(FElements.size()); }
    // Indexes outside 0..Count() - 1 raise EListError.
    TObject* Item(int32_t i) const { return FElements[Verifier(i)]; }
    void SetItem(int32_t i, TObject* o);
    int32_t Add(TObject* o);
    void Insert(int32_t i, TObject* o);
    // Removes the element at i, freeing it when the list owns its elements.
    void Delete(int32_t i);
    // Removes the first occurrence of o (freed when owned); its former index or -1.
    int32_t Remove(TObject* o);
    // Takes o out of the list without freeing it.
    TObject* Extract(TObject* o);
    int32_t IndexOf(const TObject* o) const;
    void Clear();
    // Swaps two elements (ownership unchanged).
    void Exchange(int32_t i, int32_t j);

private:
    size_t Verifier(int32_t i) const;

    std::vector<TObject*> FElements;
    bool FPossedeObjets;
};

// A finalisable class is a class reference: the routine that frees its singleton and clears the
// variable that holds it. Finaliser routines compare by address.
using TClasseFinalisable = void (*)();

// Enters a class in the finalisation list (once); the list is created on first registration.
void InscrireClasseFinalisable(TClasseFinalisable classe);
// Runs the finalisation list in registration order, classes registered meanwhile included,
// stopping after N + 101 calls; then frees the list. Called at shutdown.
void FinaliserClasses();

// Holder of a process-wide singleton of T, created on first use and finalised at shutdown.
template <class T>
class TSingleton {
public:
    static T& Instance()
    {
        if (FInstance == nullptr) {
            FInstance = new T();
            InscrireClasseFinalisable(&Finaliser);
        }
        return *FInstance;
    }
    static bool Existe() { return FInstance != nullptr; }
    static void Finaliser()
    {
        T* p = FInstance;
        FInstance = nullptr;
        delete p;
    }

private:
    static inline T* FInstance = nullptr;
};

// The interface I of any object: through the basic interface when the object has one, else null.
template <class I>
I* InterrogerObjet(TObject* objet)
{
    return Interroger<I>(dynamic_cast<IInterface*>(objet));
}
