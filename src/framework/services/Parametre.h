#pragma once

#include <cstdint>
#include <string>

#include "framework/base/Classe.h"
#include "framework/base/Serialisation.h"
#include "framework/base/Traces.h"
#include "framework/base/RamasseMiettes.h"

// Base of typed parameters: a name, a tag kept for the caller, and whether the collector holds it.
class TCustomParametre : public TCustomSerializable, public TTracableParDelegue, public ITemporaire {
public:
    explicit TCustomParametre(bool avecRamasseMiettes = false);
    TCustomParametre(const std::string& nom, bool avecRamasseMiettes);
    // Always takes the parameter back from the collector first, whoever handed it over.
    ~TCustomParametre() override;
    TCustomParametre(const TCustomParametre&) = delete;
    TCustomParametre& operator=(const TCustomParametre&) = delete;

    // Name, tag and collector flag; typed parameters write their value after these.
    void Ecrire(IFormatter& formatter, TClassRef format) override;
    void Lire(IFormatter& formatter, TClassRef format) override;
    // Copies the name (typed parameters also copy their value).
    virtual void Assigner(const TCustomParametre& source);

    void AjouterAuRamasseMiettes() override;
    void RetirerDuRamasseMiettes() override;
    bool DansRamasseMiettes() override;

    // Registers the class under the type name in upper case; a later class replaces an earlier one.
    static void EnregistrerClasse(TClassRef classe, const std::string& nomType);
    // The class registered under exactly that name (callers pass upper-case names), or null.
    static TClassRef ClasseDeType(const std::string& nomType);
    // A new parameter of a registered class, as its second constructor makes it; null when the class
    // is no parameter class.
    static TCustomParametre* Creer(TClassRef classe, const std::string& nom, bool avecRamasseMiettes);

    std::string Nom;
    int32_t Tag = 0;
    bool AvecRamasseMiettes() const { return FAvecRamasseMiettes; }

protected:
    void* ObtenirInterface(const TGUID& iid) override;

private:
    bool FAvecRamasseMiettes = false;
};

// The type-name registry of parameter classes (released at shutdown).
class TAssociationNomClasse {
public:
    static void Finaliser();
};

// A typed parameter unit's registration routine enters its class under each of its type names; a name
// entered again for the same class is kept once.
void InscrireTypeParametreAuDemarrage(TClassRef classe, const std::string& nomType);

template <class T>
void InscrireTypesParametre(std::initializer_list<const char*> nomsTypes)
{
    for (const char* nom : nomsTypes)
        InscrireTypeParametreAuDemarrage(ClassOf<T>(), nom);
}
