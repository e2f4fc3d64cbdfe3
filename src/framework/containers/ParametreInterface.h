#pragma once

#include "framework/base/InterfacePtr.h"
#include "framework/services/Parametre.h"

// The typed parameter whose value is a counted interface reference. The value is never stored: a
// parameter read back has its name, tag and collector flag, and an empty value.
class TParametreInterface : public TCustomParametre {
public:
    using TCustomParametre::TCustomParametre;

    const InterfacePtr<>& Valeur() const { return FValeur; }
    // Releases the previous reference.
    void SetValeur(InterfacePtr<> valeur) { FValeur = std::move(valeur); }
    // The name the other typed parameters give it.
    void FixerValeur(InterfacePtr<> valeur) { SetValeur(std::move(valeur)); }

    void Ecrire(IFormatter& formatter, TClassRef format) override;
    void Lire(IFormatter& formatter, TClassRef format) override;
    // The name, then the other parameter's reference when it holds one.
    void Assigner(const TCustomParametre& source) override;
    // An empty "Parametre" block labelled "Interface" when tracing is on.
    std::string TracerProprietes(TCustomTraceur* traceur) override;

private:
    InterfacePtr<> FValeur;
};
