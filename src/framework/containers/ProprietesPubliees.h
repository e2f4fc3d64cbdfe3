#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "framework/base/Classe.h"
#include "framework/base/NomsDeClasse.h"
#include "framework/base/Serialisation.h"
#include "framework/base/Traces.h"
#include "framework/containers/ArrayOfObject.h"

// Type kinds of published properties, with the codes written in stored forms.
enum TTypeKind : uint8_t {
    tkUnknown = 0, tkInteger, tkChar, tkEnumeration, tkFloat, tkString, tkSet, tkClass, tkMethod, tkWChar,
    tkLString, tkWString, tkVariant, tkArray, tkRecord, tkInterface, tkInt64, tkDynArray
};

// "tkClass" and so on; "tkUnknown" for a code out of the table.
std::string NomTypeKind(uint8_t type);

// The value of one published property as it is read or written by name.
using TValeurPubliee = std::variant<std::monostate, int64_t, double, std::string, std::u16string, TObject*>;

// One published property, as the class that publishes it declares it in its table.
struct TInfoPropriete {
    std::string Nom;
    std::string NomDuType;
    uint8_t Type = tkUnknown;
    // The property's class for kind tkClass; null reads as TObject.
    TClassRef Classe = nullptr;
    bool Stockee = true;
    std::optional<int32_t> Index;
    std::function<TValeurPubliee(TObject&)> Lire;
    // Empty for a read-only property.
    std::function<void(TObject&, const TValeurPubliee&)> Ecrire;
};

// Conversions between a getter's or setter's own type and the published value.
template <class V>
TValeurPubliee VersValeurPubliee(const V& v)
{
    if constexpr (std::is_same_v<V, bool> || std::is_integral_v<V> || std::is_enum_v<V>)
        return static_cast<int64_t>(v);
    else if constexpr (std::is_floating_point_v<V>)
        return static_cast<double>(v);
    else if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, std::u16string>)
        return v;
    else {
        static_assert(std::is_pointer_v<V>);
        return static_cast<TObject*>(v);
    }
}

template <class V>
V DeValeurPubliee(const TValeurPubliee& valeur)
{
    if constexpr (std::is_same_v<V, bool>) {
        const auto* n = std::get_if<int64_t>(&valeur);
        return n != nullptr && *n != 0;
    } else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {
        if (const auto* n = std::get_if<int64_t>(&valeur))
            return static_cast<V>(*n);
        if (const auto* d = std::get_if<double>(&valeur))
            return static_cast<V>(static_cast<int64_t>(*d));
        return V{};
    } else if constexpr (std::is_floating_point_v<V>) {
        if (const auto* d = std::get_if<double>(&valeur))
            return static_cast<V>(*d);
        if (const auto* n = std::get_if<int64_t>(&valeur))
            return static_cast<V>(*n);
        return V{};
    } else if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, std::u16string>) {
        const auto* s = std::get_if<V>(&valeur);
        return s != nullptr ? *s : V{};
    } else {
        const auto* o = std::get_if<TObject*>(&valeur);
        return o != nullptr ? dynamic_cast<V>(*o) : nullptr;
    }
}

// A table entry from a getter and a setter of class T (setter null for a read-only property).
template <class T, class V, class VS = V>
TInfoPropriete ProprieteDe(std::string nom, std::string nomDuType, uint8_t type, V (T::*lire)() const,
                           void (T::*ecrire)(VS), std::optional<int32_t> index = std::nullopt,
                           TClassRef classe = nullptr, bool stockee = true)
{
    TInfoPropriete info;
    info.Nom = std::move(nom);
    info.NomDuType = std::move(nomDuType);
    info.Type = type;
    info.Classe = classe;
    info.Stockee = stockee;
    info.Index = index;
    info.Lire = [lire](TObject& o) { return VersValeurPubliee<std::decay_t<V>>((dynamic_cast<T&>(o).*lire)()); };
    if (ecrire != nullptr)
        info.Ecrire = [ecrire](TObject& o, const TValeurPubliee& v) {
            (dynamic_cast<T&>(o).*ecrire)(DeValeurPubliee<std::decay_t<VS>>(v));
        };
    return info;
}

// The table of published properties of every class that publishes some: each class declares its own
// once, beside the class, and names its ancestor so that inherited properties come first.
class TInfosProprietes {
public:
    // A class already published keeps its table: what was read from it stays valid.
    static void Publier(TClassRef classe, TClassRef ancetre, std::vector<TInfoPropriete> proprietes);
    // Ancestors' properties first, then the class's own in declaration order; empty for a class
    // that publishes nothing.
    static std::vector<const TInfoPropriete*> Proprietes(TClassRef classe);
    // By name, case ignored (ASCII); null when the class has no such property.
    static const TInfoPropriete* Propriete(TClassRef classe, const std::string& nom);
    // The publishing class of that name, or null.
    static TClassRef ClasseDeNom(const std::string& nomClasse);
};

// Run by the unit's registration routine (see startup/UnitesDuNoyau.h).
template <class T, class Ancetre = void>
void PublierProprietes(std::vector<TInfoPropriete> proprietes)
{
    TClassRef ancetre = nullptr;
    if constexpr (!std::is_void_v<Ancetre>)
        ancetre = ClassOf<Ancetre>();
    TInfosProprietes::Publier(ClassOf<T>(), ancetre, std::move(proprietes));
}

// Reading, writing, tracing and storing an object's published properties by name. The class is the
// object's own publishing class (found from its class name when none is given).
class EProprieteInconnue : public Exception {
public:
    using Exception::Exception;
};
TValeurPubliee LireProprietePubliee(TObject& objet, const std::string& nom, TClassRef classe = nullptr);
// Raises EProprieteInconnue for an unknown or read-only property.
void EcrireProprietePubliee(TObject& objet, const std::string& nom, const TValeurPubliee& valeur,
                            TClassRef classe = nullptr);
// One value line per published property, named after it.
std::string TracerProprietesPubliees(TObject& objet, TCustomTraceur* traceur, TClassRef classe = nullptr);
// Each stored property: its name, its kind (32-bit) and its value; an object value is written whole.
void EcrireProprietesStockees(TObject& objet, IFormatter& formatter, TClassRef classe = nullptr);
// Reads what EcrireProprietesStockees wrote: a count, then each entry; a name the class no longer
// publishes, or a read-only one, is read and dropped.
void LireProprietesStockees(TObject& objet, IFormatter& formatter, TClassRef classe = nullptr);

// The description of one published property.
class TProprietePubliee : public TCustomSerializable, public TTracableParDelegue {
public:
    TProprietePubliee() = default;
    TProprietePubliee(TClassRef proprietaire, const std::string& libelle, const std::string& nomDuType, uint8_t type,
                      TClassRef classe, bool stockee);
    TProprietePubliee(const TProprietePubliee&) = delete;
    TProprietePubliee& operator=(const TProprietePubliee&) = delete;

    // The constructor from values, as a virtual operation so that descendants add their own.
    virtual void Definir(TClassRef proprietaire, const std::string& libelle, const std::string& nomDuType,
                         uint8_t type, TClassRef classe, bool stockee);
    // The constructor from a property's table entry; runs Definir.
    void DefinirDepuis(TClassRef proprietaire, const TInfoPropriete& info);

    void Ecrire(IFormatter& formatter, TClassRef format) override;
    void Lire(IFormatter& formatter, TClassRef format) override;

    std::string TracerProprietes(TCustomTraceur* traceur) override;
    std::string TracerElements(uint8_t detail, TCustomTraceur* traceur) override;

    TClassRef Proprietaire = nullptr;
    std::string Libelle;
    std::string NomDuType;
    uint8_t Type = tkUnknown;
    TClassRef Classe = nullptr;
    bool Stockee = false;

protected:
    void* ObtenirInterface(const TGUID& iid) override;
};

// The published properties of one class: the property whose index specifier is n at position n.
class TListeProprietesPubliees : public TArrayOfTObject {
public:
    TListeProprietesPubliees();
    // Element class null for TProprietePubliee; it must derive from it. No class: an empty list.
    explicit TListeProprietesPubliees(TClassRef classe, TClassRef classeElement = nullptr);

    void Serialiser(IFormatter& formatter, TClassRef contexte) override;
    void Deserialiser(IFormatter& formatter, TClassRef contexte) override;

    TProprietePubliee* Propriete(int32_t position) const { return dynamic_cast<TProprietePubliee*>(Element(position)); }

    TClassRef Classe = nullptr;
    TClassRef ClasseElement = nullptr;

private:
    TProprietePubliee* NouvelElement() const;
};
