#pragma once

#include <cstdint>
#include <string>

#include "framework/base/Erreur.h"
#include "framework/base/Traces.h"

// Collection options, one bit each.
enum TypeOptionCollecte : uint8_t { OC_Globale = 0, OC_AvecDestruction = 1, OC_AvecTrace = 2, OC_AvecMessage = 3 };
using TypeOptionsCollecte = uint8_t;

constexpr TypeOptionsCollecte OptionCollecte(TypeOptionCollecte option)
{
    return static_cast<TypeOptionsCollecte>(1u << option);
}

class ICollectable {
public:
    static constexpr TGUID IID{0x1EE055C0, 0xD5B4, 0x48C8, {0x89, 0x7A, 0xB7, 0x37, 0xF2, 0xB9, 0x9A, 0x5B}};
    virtual TypeOptionsCollecte GetOptions() = 0;
    virtual void SetOptions(TypeOptionsCollecte options) = 0;
    virtual bool GetCollecteActive() = 0;
    virtual void SetCollecteActive(bool active) = 0;
    virtual void AjouterOptions(TypeOptionsCollecte options) = 0;
    virtual void RetirerOptions(TypeOptionsCollecte options) = 0;
    virtual void Collecter(TypeOptionsCollecte options, TErreur*& erreur) = 0;

protected:
    ~ICollectable() = default;
};

// A list of collectables that collects recursively and gathers its elements' errors in one tree.
class TCustomCollectable : public TListeObjetsInterfacable, public TTracableParDelegue, public ICollectable {
public:
    static constexpr TypeOptionsCollecte OptionsParDefaut = 13; // OC_Globale, OC_AvecTrace, OC_AvecMessage

    explicit TCustomCollectable(bool libererElements);

    TypeOptionsCollecte GetOptions() override { return FOptions; }
    void SetOptions(TypeOptionsCollecte options) override { FOptions = options; }
    bool GetCollecteActive() override { return FCollecteActive; }
    void SetCollecteActive(bool active) override { FCollecteActive = active; }
    // Options of this object and of each element, first to last.
    void AjouterOptions(TypeOptionsCollecte options) override;
    void RetirerOptions(TypeOptionsCollecte options) override;
    std::string TracerProprietes(TCustomTraceur* traceur) override;
    std::string TracerElements(uint8_t detail, TCustomTraceur* traceur) override;
    // Asks each element with the options that this object also has; their errors hang under one
    // root "TCustomCollectable.Collecter" (or under the caller's error), in element order.
    void Collecter(TypeOptionsCollecte options, TErreur*& erreur) override;

    TCustomCollectable* Element(int32_t index) const;

protected:
    void* ObtenirInterface(const TGUID& iid) override;

private:
    bool FCollecteActive = true;
    TypeOptionsCollecte FOptions = OptionsParDefaut;
};

class TChaineCollectable : public TObject {
public:
    static std::string TexteOption(uint8_t option);
    static std::string TexteOptions(TypeOptionsCollecte options);
};
