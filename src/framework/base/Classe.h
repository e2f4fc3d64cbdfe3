#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

class TObject;
class TClass;
using TClassRef = const TClass*;

// Class reference: what the program keeps of a class to name it, to re-create its objects from a
// stream and to tell whether it derives from another. There is one per class, so references compare
// by address.
class TClass {
public:
    using Fabrique = TObject* (*)();

    TClass(std::string nom, Fabrique fabrique, TClassRef parent = nullptr)
        : FNom(std::move(nom)), FFabrique(fabrique), FParent(parent)
    {
    }
    TClass(const TClass&) = delete;
    TClass& operator=(const TClass&) = delete;

    const std::string& ClassName() const { return FNom; }
    // Whether the class can make a blank instance of itself (false for abstract classes).
    bool Instanciable() const { return FFabrique != nullptr; }
    // A new instance made by the class's default constructor, or null when the class is abstract.
    TObject* NewInstance() const { return FFabrique != nullptr ? FFabrique() : nullptr; }
    // The class it derives from, as the class declares it (ParenteClasse, or its parent article
    // class); null for a root or a class that declares none.
    TClassRef ClassParent() const { return FParent; }
    // Whether this class is the other one or derives from it through declared parents.
    bool InheritsFrom(TClassRef autre) const
    {
        for (TClassRef c = this; c != nullptr; c = c->FParent)
            if (c == autre)
                return true;
        return false;
    }

private:
    std::string FNom;
    Fabrique FFabrique;
    TClassRef FParent;
};

// Declared inside a class as `using ParenteClasse = TParente<TMaClasse, TSaBase>;` it gives the
// class reference of TMaClasse its parent. The declaration names the class itself, so a subclass
// that declares none is given that class as parent rather than its grandparent.
template <class T, class B>
struct TParente {
    using Classe = T;
    using Parent = B;
};

template <class T>
TClassRef ClassOf();

// The parent T declares: its own ParenteClasse, else its parent article class (AncetreArticle, the
// declaration that the article descriptors read too, so that both tell one ancestry), else the nearest
// base that declares itself.
template <class T>
TClassRef ParentDeclare()
{
    if constexpr (requires { typename T::ParenteClasse::Classe; }) {
        if constexpr (std::is_same_v<typename T::ParenteClasse::Classe, T>) {
            using P = typename T::ParenteClasse::Parent;
            static_assert(std::is_base_of_v<P, T> && !std::is_same_v<P, T>);
            return ClassOf<P>();
        }
    }
    if constexpr (requires { typename T::AncetreArticle; }) {
        using A = typename T::AncetreArticle;
        if constexpr (!std::is_void_v<A> && !std::is_same_v<A, T>) {
            static_assert(std::is_base_of_v<A, T>);
            return ClassOf<A>();
        }
    }
    // Declaring nothing, T still derives from the class whose declaration it inherits: that class
    // stands as its parent, so no ancestor that declares itself is ever lost.
    if constexpr (requires { typename T::ParenteClasse::Classe; }) {
        using D = typename T::ParenteClasse::Classe;
        if constexpr (std::is_base_of_v<D, T> && !std::is_same_v<D, T>)
            return ClassOf<D>();
    }
    return nullptr;
}

// The readable name of a C++ type (global-namespace classes give their plain name, as ClassName does).
std::string NomDeType(const std::type_info& type);

// The class reference of T, made on first use.
template <class T>
TClassRef ClassOf()
{
    static_assert(std::is_base_of_v<TObject, T>);
    static const TClass classe(NomDeType(typeid(T)), []() -> TClass::Fabrique {
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            return []() -> TObject* { return new T(); };
        else
            return nullptr;
    }(), ParentDeclare<T>());
    return &classe;
}
