#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "datafile/articles/SauvegardeXML.h"
#include "framework/containers/ArrayOfInteger.h"
#include "framework/containers/DataKernelTypes.h"
#include "framework/base/ObjetEvent.h"
#include "framework/services/Parametre.h"

class TCustomChamp;
class TCustomTable;
class TBase;
class TCustomArray;

// A field class as the program knows it: its virtual constructor, a blank object for copies (made
// without the constructor's work, then filled by Assigner) and the type names it stands for.
struct TClasseChamp {
    TClassRef Classe = nullptr;
    TCustomChamp* (*Creer)(const std::string& nom, TCustomTable* table, int32_t taillePage, int32_t reserve,
                           int32_t option) = nullptr;
    TCustomChamp* (*CreerVierge)() = nullptr;
    // None when the class stands for no type name.
    std::optional<std::vector<std::string>> (*TypesGeres)() = nullptr;

    const std::string& ClassName() const { return Classe->ClassName(); }
};
using TClassChamp = const TClasseChamp*;

// The field class of a name (as ClassName gives it), once its descriptor was made; null otherwise.
TClassChamp ClasseChampDeNom(const std::string& nomClasse);

namespace detail {
TClassChamp InscrireClasseChamp(TClasseChamp classe);
}

// The descriptor of field class T, made on first use. T has a blank default constructor and the
// constructor (nom, table, taillePage, reserve, option); its static TypesGeres is inherited when it
// gives none of its own.
template <class T>
TClassChamp ClasseChamp()
{
    static const TClassChamp classe = detail::InscrireClasseChamp(TClasseChamp{
        ClassOf<T>(),
        [](const std::string& nom, TCustomTable* table, int32_t taillePage, int32_t reserve,
           int32_t option) -> TCustomChamp* { return new T(nom, table, taillePage, reserve, option); },
        []() -> TCustomChamp* { return new T(); },
        &T::TypesGeres});
    return classe;
}

// A type name and the field class registered under it (the name always in upper case).
struct TypeNomTypeEtClasseChamp {
    std::string Nom;
    TClassChamp Classe = nullptr;
};

struct TMethodesNomTypeEtClasseChamp {
    static int32_t Comparer(const TypeNomTypeEtClasseChamp& a, const TypeNomTypeEtClasseChamp& b, int32_t, int32_t);
    static void Copier(const TypeNomTypeEtClasseChamp& source, TypeNomTypeEtClasseChamp& destination,
                       TContexteAssignation*)
    {
        destination = source;
    }
    static std::string Tracer(const TypeNomTypeEtClasseChamp& element, uint8_t detail, TCustomTraceur& t);
    static void Ecrire(const TypeNomTypeEtClasseChamp& element, IFormatter& formatter, TClassRef);
    // The class is found by its name; none when the name is unknown.
    static TypeNomTypeEtClasseChamp Lire(IFormatter& formatter, TClassRef);
    static _CUSTOM_ARRAY_CLASS_<TypeNomTypeEtClasseChamp, TMethodesNomTypeEtClasseChamp>*
    CreerTableau(int32_t elementsParPage, bool dynamique, bool libererElements);
};

class TArrayOfTypeNomTypeEtClasseChamp
    : public _ARRAY_CLASS_<TypeNomTypeEtClasseChamp, TMethodesNomTypeEtClasseChamp> {
public:
    explicit TArrayOfTypeNomTypeEtClasseChamp(int32_t elementsParPage = 32, bool dynamique = true,
                                              bool libererElements = false)
        : _ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
};

// The parameter that carries a field copy through the copy of a table's field list.
class TParametreAssignationChamp : public TCustomParametre {
public:
    TParametreAssignationChamp(int32_t option, TBase* base, TCustomTable* tableSource, TCustomTable* table)
        : Option(option), Base(base), TableSource(tableSource), Table(table)
    {
    }

    int32_t Option = 0;
    TBase* Base = nullptr;
    TCustomTable* TableSource = nullptr;
    TCustomTable* Table = nullptr;
};

// The copy context handed to the typed arrays while a table is copied: it names the field-copy
// parameter, so that an element copy knows the table and the base being built.
class TContexteAssignationChamp : public TContexteAssignation {
public:
    explicit TContexteAssignationChamp(TParametreAssignationChamp& parametre) : Parametre(parametre) {}
    TParametreAssignationChamp& Parametre;
};

// A column of a table of the article model: one value per article position of its table. The
// values are kept by the subclasses; this base gives the field its name, number, change event and
// cache of derived values.
class TCustomChamp : public TObjetAbonnant, public TTracableParDelegue, public ISauvegardeXML {
public:
    TCustomChamp(const std::string& nom, TCustomTable* table, int32_t taillePage, int32_t reserve, int32_t option);
    ~TCustomChamp() override;

    // The type names the class stands for; none here.
    static std::optional<std::vector<std::string>> TypesGeres() { return std::nullopt; }
    // Enters every type name of the class in the registry; the first class of a name keeps it.
    static void EnregistrerTypes(TClassChamp classeChamp);
    // The class registered under the name, case ignored; null when none is.
    static TClassChamp ClasseDuType(const std::string& nomType);
    // The registry, null before the first registration.
    static const TArrayOfTypeNomTypeEtClasseChamp* Registre();
    // Frees the registry (at the end of the program).
    static void Finaliser();

    // This object's class descriptor; null for a class whose descriptor was never made.
    TClassChamp ClasseDuChamp() const { return ClasseChampDeNom(ClassName()); }

    // --- Virtual operations ------------------------------------------------------------------
    virtual std::string NomDeType();
    virtual int32_t NombreValeurs() = 0;
    virtual bool EstReference() { return false; }
    // Takes Source's name and number, and Table as owner.
    virtual void Assigner(TCustomChamp& source, int32_t option, TBase* base, TCustomTable* tableSource,
                          TCustomTable* table);
    virtual bool EstLibre(int32_t position) = 0;
    virtual int32_t PremierePositionLibre() = 0;
    virtual void Initialiser(int32_t position) = 0;
    virtual void NouvellePosition(int32_t position) = 0;
    virtual bool SupprimerPosition(int32_t position) = 0;
    virtual bool EstValeurNulle(int32_t position) = 0;
    // The order of Autre's value at PositionAutre against this field's value at Position.
    virtual int32_t Comparer(TCustomChamp& autre, int32_t positionAutre, int32_t position, int32_t mode,
                             int32_t option) = 0;
    // Autre's value at PositionAutre is this field's value at Position as it stands: texts compare without
    // case for the order, but a change of case is a change to write.
    virtual bool MemeValeur(TCustomChamp& autre, int32_t positionAutre, int32_t position)
    {
        return Comparer(autre, positionAutre, position, 0, 0) == 0;
    }
    virtual void CopierValeur(TCustomChamp& source, int32_t positionSource, int32_t position) = 0;
    // After a change; false when the field refuses the value.
    virtual bool Indexer(int32_t position)
    {
        (void)position;
        return true;
    }
    // Before a change.
    virtual void Desindexer(int32_t position, bool modification)
    {
        (void)position;
        (void)modification;
    }
    virtual void LireReference(int32_t position, TypeReferenceArticle& reference);
    virtual void VersParametre(int32_t position, TCustomParametre& parametre) = 0;
    virtual void DepuisParametre(int32_t position, TCustomParametre& parametre) = 0;
    // A new array of the field's type holding Nombre default values; the caller owns it.
    virtual TCustomArray* NouveauTableau(int32_t nombre) = 0;
    virtual void AjouterATableau(int32_t position, TCustomArray& tableau, int32_t indice) = 0;
    virtual std::string TraceChamps(TCustomTraceur* traceur);
    virtual std::string TraceElements(uint8_t option, TCustomTraceur* traceur);
    virtual std::string Texte(int32_t position) = 0;
    virtual std::string TraceAvecClasse(uint8_t option, TCustomTraceur* traceur);
    virtual std::string TexteTrace();
    virtual void Renommer(TCustomChamp& champ, const std::string& nom) { champ.Nom = nom; }

    // --- Queries -----------------------------------------------------------------------------
    TCustomTable* Table() const { return FTable; }
    int32_t NumeroChamp() const { return FNumeroChamp; }
    TypeEventId EvenementModification() const { return FEvenement; }
    bool EstDerive() const { return FInfosAcces != nullptr; }
    // The working side of the access information (owned), null for a field that is not derived.
    TObject* InfosAcces() const { return FInfosAcces.get(); }
    bool DeriveesPerimees() const;
    bool PositionNonCalculee(int32_t position) const;
    // The positions whose derived value is held; the typed fields keep it.
    TArrayOfInteger& PositionsCalculees() { return *FPositionsCalculees; }

    TNoeudXML SauverXML(TNoeudXML parent, uint8_t mode) override;

    // The traceable interface's operations, served by this field's own.
    std::string TracerProprietes(TCustomTraceur* traceur) override { return TraceChamps(traceur); }
    std::string TracerElements(uint8_t detail, TCustomTraceur* traceur) override
    {
        return TraceElements(detail, traceur);
    }
    std::string Tracer(uint8_t detail, TCustomTraceur* traceur) override { return TraceAvecClasse(detail, traceur); }
    std::string TexteDeTrace() override { return TexteTrace(); }

    std::string Nom;

protected:
    // The blank object of a copy: Assigner fills it.
    TCustomChamp();
    void* ObtenirInterface(const TGUID& iid) override;

private:
    TCustomTable* FTable = nullptr;
    int32_t FNumeroChamp = 0;
    TypeEventId FEvenement = -2;
    std::unique_ptr<TObject> FInfosAcces;
    std::unique_ptr<TArrayOfInteger> FPositionsCalculees;
};

// Instantiated once, in CustomChamp.cpp.
extern template class _CUSTOM_ARRAY_CLASS_<TypeNomTypeEtClasseChamp, TMethodesNomTypeEtClasseChamp>;
extern template class _ARRAY_CLASS_<TypeNomTypeEtClasseChamp, TMethodesNomTypeEtClasseChamp>;
