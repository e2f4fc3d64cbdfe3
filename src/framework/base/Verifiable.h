#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/base/Erreur.h"
#include "framework/base/Traces.h"

// Verification options, one bit each.
enum TypeOptionVerification : uint8_t { OV_Globale = 0, OV_AvecCorrection = 1, OV_AvecTrace = 2, OV_AvecMessage = 3 };
using TypeOptionsVerification = uint8_t;

constexpr TypeOptionsVerification OptionVerification(TypeOptionVerification option)
{
    return static_cast<TypeOptionsVerification>(1u << option);
}

class IVerifiable {
public:
    static constexpr TGUID IID{0x8DA79C1D, 0x901D, 0x4D7B, {0xA5, 0x3C, 0xB7, 0xC6, 0x15, 0xF5, 0x7A, 0x0A}};
    virtual TypeOptionsVerification GetOptions() = 0;
    virtual void SetOptions(TypeOptionsVerification options) = 0;
    virtual bool GetVerificationActive() = 0;
    virtual void SetVerificationActive(bool active) = 0;
    virtual void AjouterOptions(TypeOptionsVerification options) = 0;
    virtual void RetirerOptions(TypeOptionsVerification options) = 0;
    virtual void Verifier(TypeOptionsVerification options, TErreur*& erreur) = 0;

protected:
    ~IVerifiable() = default;
};

// A composite of verifiables that verifies each element and gathers their errors in one tree.
class TCustomVerifiable : public TListeObjetsInterfacable, public TTracableParDelegue, public IVerifiable {
public:
    static constexpr TypeOptionsVerification OptionsParDefaut = 13; // OV_Globale, OV_AvecTrace, OV_AvecMessage

    using TSurChangementActivation = std::function<void(IVerifiable& verifiable)>;
    using TSurErreur = std::function<void(IVerifiable& verifiable, TErreur* erreur)>;

    explicit TCustomVerifiable(bool libererElements);

    TypeOptionsVerification GetOptions() override { return FOptions; }
    void SetOptions(TypeOptionsVerification options) override { FOptions = options; }
    bool GetVerificationActive() override { return FVerificationActive; }
    // Calls SurChangementActivation only when the value changes.
    void SetVerificationActive(bool active) override;
    void AjouterOptions(TypeOptionsVerification options) override;
    void RetirerOptions(TypeOptionsVerification options) override;
    std::string TracerProprietes(TCustomTraceur* traceur) override;
    std::string TracerElements(uint8_t detail, TCustomTraceur* traceur) override;
    // Asks each element with the options that this object also has; their errors hang under one
    // root "TCustomVerifiable.Verifier" (or under the caller's error), in element order.
    void Verifier(TypeOptionsVerification options, TErreur*& erreur) override;

    // The element's verifiable interface (its own, or the one it answers through a delegate).
    IVerifiable* Element(int32_t index) const;

    TSurChangementActivation SurChangementActivation;
    TSurErreur SurErreur;

protected:
    void* ObtenirInterface(const TGUID& iid) override;

private:
    bool FVerificationActive = true;
    TypeOptionsVerification FOptions = OptionsParDefaut;
};

// What a class that verifies through a delegate provides.
class IVerificationDeleguee {
public:
    virtual void Verifier(TypeOptionsVerification options, TErreur*& erreur) = 0;

protected:
    ~IVerificationDeleguee() = default;
};

// The verifiable delegate: a verifiable whose Verifier is its owner's.
class _TDELEGUE_VERIFIABLE_ : public TCustomVerifiable {
public:
    explicit _TDELEGUE_VERIFIABLE_(IVerificationDeleguee& proprietaire)
        : TCustomVerifiable(false), FProprietaire(proprietaire)
    {
    }
    void Verifier(TypeOptionsVerification options, TErreur*& erreur) override
    {
        FProprietaire.Verifier(options, erreur);
    }

private:
    IVerificationDeleguee& FProprietaire;
};

class TChaineVerification : public TObject {
public:
    static std::string TexteOption(uint8_t option);
    static std::string TexteOptions(TypeOptionsVerification options);
};
