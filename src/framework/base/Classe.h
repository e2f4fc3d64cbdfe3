#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

class TObject;

// Class reference: what the program keeps of a class to name it and to re-create its objects from a
// stream. There is one per class, so references compare by address.
class TClass {
public:
    using Fabrique = TObject* (*)();

    TClass(std::string nom, Fabrique fabrique) : FNom(std::move(nom)), FFabrique(fabrique) {}
    TClass(const TClass&) = delete;
    TClass& operator=(const TClass&) = delete;

    const std::string& ClassName() const { return FNom; }
    // Whether the class can make a blank instance of itself (false for abstract classes).
    bool Instanciable() const { return FFabrique != nullptr; }
    // A new instance made by the class's default constructor, or null when the class is abstract.
    TObject* NewInstance() const { return FFabrique != nullptr ? FFabrique() : nullptr; }

private:
    std::string FNom;
    Fabrique FFabrique;
};

using TClassRef = const TClass*;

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
    }());
    return &classe;
}
