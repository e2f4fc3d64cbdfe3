#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// How a lower unit reaches a higher one.
//
// A unit that must call something built in a later layer (a window, a table unit, a later subsystem)
// declares one struct named `Crochets...` of `std::function` members, and one accessor that returns it
// by reference. It calls a member only when the member is set: until the later unit exists, its hook
// is simply empty. Registries of several entries (table declarations, conversion steps, old-format
// readers) follow the same rule: the later unit adds its entry, the lower unit walks the list.
//
// Nothing installs itself from a static object: every member and every registration of the core is
// set by one start-up routine, InscrireUnitesDuNoyau (startup/UnitesDuNoyau.h), that the program and
// every test program run once. Whoever changes a member after that (a test answering for the user,
// a window taking the hand for a while) does it through TInstallationCrochet, which puts back what was
// there when it goes out of scope, so that nothing is left behind.
template <class T>
class [[nodiscard]] TInstallationCrochet {
public:
    TInstallationCrochet(T& place, T valeur) : FPlace(place), FAncien(std::exchange(place, std::move(valeur))) {}
    ~TInstallationCrochet() { FPlace = std::move(FAncien); }
    TInstallationCrochet(const TInstallationCrochet&) = delete;
    TInstallationCrochet& operator=(const TInstallationCrochet&) = delete;

private:
    T& FPlace;
    T FAncien;
};

template <class T, class V>
TInstallationCrochet(T&, V) -> TInstallationCrochet<T>;

// The registry of the hook structs, which the wiring tests walk.
//
// Right after its struct, a header names every member: VOK_CROCHETS(CrochetsX, A, B, C); a member left
// out does not build (the members' sizes must add up to the struct's). A member that no unit fills yet
// says so beside its declaration, naming where its filler will live under src/, a folder ("absences/")
// or a unit ("placement/WinCalcu"), and who that is:
//     std::function<void()> A;
//     VOK_ATTEND(A, "absences/", "les absences");
// The wiring test fails as soon as that folder or unit exists and the member is still empty. A member
// whose filler has landed but is not wired yet says VOK_A_CABLER(A, "who"): the test lists it. A member
// that is itself a struct of hooks is named the same way and walked member by member. The start-up
// enters each struct with VOK_INSCRIRE_CROCHETS(accessor) (CrochetsDuNoyau.cpp for the core,
// InscriptionInterface.cpp for the interface).

// Where the unit that will fill a member lives (null: it has landed, the wiring is to do), and who it is.
struct AttenteCrochet {
    const char* Unite;
    const char* Qui;
};

// One member of a registered struct as it stands now; Nom is "Accessor().Member[.Member]".
struct MembreCrochet {
    std::string Nom;
    bool Rempli = false;
    const AttenteCrochet* Attente = nullptr;
};

namespace crochets {

// What a struct's description writes to: its type's name and each member as it stands.
class Description {
public:
    explicit Description(std::vector<MembreCrochet>& membres, std::string prefixe = {},
                         const AttenteCrochet* attente = nullptr)
        : FMembres(membres), FPrefixe(std::move(prefixe)), FAttente(attente)
    {
    }
    void Type(const char* nom) { FType = nom; }
    const std::string& Type() const { return FType; }

    template <class M>
    void Membre(const char* nom, const M& membre, const AttenteCrochet* attente)
    {
        const AttenteCrochet* effective = attente != nullptr ? attente : FAttente;
        if constexpr (requires(Description& d) { DecrireCrochets(membre, d); }) {
            Description sous(FMembres, FPrefixe + "." + nom, effective);
            DecrireCrochets(membre, sous);
        } else if constexpr (requires { membre.empty(); }) {
            FMembres.push_back({FPrefixe + "." + nom, !membre.empty(), effective});
        } else {
            static_assert(std::is_constructible_v<bool, const M&>, "a hook member tests as a bool");
            FMembres.push_back({FPrefixe + "." + nom, static_cast<bool>(membre), effective});
        }
    }

private:
    std::vector<MembreCrochet>& FMembres;
    std::string FPrefixe;
    const AttenteCrochet* FAttente;
    std::string FType;
};

using Descripteur = std::function<std::string(std::vector<MembreCrochet>& membres)>;
void Inscrire(std::string nom, Descripteur descripteur);

} // namespace crochets

// Enters one struct, under its accessor's name; entering the same name again replaces it.
template <class T>
void InscrireCrochets(const char* nom, T& crochets)
{
    crochets::Inscrire(nom, [&crochets, nom](std::vector<MembreCrochet>& membres) {
        crochets::Description description(membres, nom);
        DecrireCrochets(crochets, description);
        return description.Type();
    });
}
#define VOK_INSCRIRE_CROCHETS(accesseur) InscrireCrochets(#accesseur "()", accesseur())

// Every member of every registered struct, as they stand now.
std::vector<MembreCrochet> MembresDesCrochetsInscrits();
// The type names of the registered structs.
std::vector<std::string> TypesDesCrochetsInscrits();

#define VOK_ATTEND(membre, unite, qui)                                                                              \
    static_assert(sizeof(decltype(membre)) != 0);                                                                   \
    static constexpr AttenteCrochet VokAttente_##membre { unite, qui }
#define VOK_A_CABLER(membre, qui) VOK_ATTEND(membre, nullptr, qui)

#define VOK_CROCHETS_PARENS ()
#define VOK_CROCHETS_EXPAND(...) VOK_CROCHETS_EXPAND3(VOK_CROCHETS_EXPAND3(VOK_CROCHETS_EXPAND3(__VA_ARGS__)))
#define VOK_CROCHETS_EXPAND3(...) VOK_CROCHETS_EXPAND2(VOK_CROCHETS_EXPAND2(VOK_CROCHETS_EXPAND2(__VA_ARGS__)))
#define VOK_CROCHETS_EXPAND2(...) VOK_CROCHETS_EXPAND1(VOK_CROCHETS_EXPAND1(VOK_CROCHETS_EXPAND1(__VA_ARGS__)))
#define VOK_CROCHETS_EXPAND1(...) VOK_CROCHETS_EXPAND0(VOK_CROCHETS_EXPAND0(VOK_CROCHETS_EXPAND0(__VA_ARGS__)))
#define VOK_CROCHETS_EXPAND0(...) __VA_ARGS__
#define VOK_CROCHETS_POUR_CHAQUE(macro, ...)                                                                        \
    __VA_OPT__(VOK_CROCHETS_EXPAND(VOK_CROCHETS_POUR_CHAQUE_AIDE(macro, __VA_ARGS__)))
#define VOK_CROCHETS_POUR_CHAQUE_AIDE(macro, a, ...)                                                                \
    macro(a) __VA_OPT__(VOK_CROCHETS_POUR_CHAQUE_ENCORE VOK_CROCHETS_PARENS(macro, __VA_ARGS__))
#define VOK_CROCHETS_POUR_CHAQUE_ENCORE() VOK_CROCHETS_POUR_CHAQUE_AIDE
#define VOK_CROCHETS_TAILLE_(m) +sizeof(C::m)
#define VOK_CROCHETS_MEMBRE_(m)                                                                                     \
    if constexpr (requires { C::VokAttente_##m; })                                                                  \
        d.Membre(#m, c.m, &C::VokAttente_##m);                                                                      \
    else                                                                                                            \
        d.Membre(#m, c.m, nullptr);

// Names every member of a hook struct (see above); it stands right after the struct, in its namespace.
#define VOK_CROCHETS(T, ...)                                                                                        \
    template <class C>                                                                                              \
        requires std::is_same_v<C, T>                                                                               \
    void DecrireCrochets(const C& c, ::crochets::Description& d)                                                    \
    {                                                                                                               \
        static_assert(sizeof(C) == 0 VOK_CROCHETS_POUR_CHAQUE(VOK_CROCHETS_TAILLE_, __VA_ARGS__),                   \
                      "VOK_CROCHETS(" #T ", ...) names every member of the struct");                                \
        d.Type(#T);                                                                                                 \
        VOK_CROCHETS_POUR_CHAQUE(VOK_CROCHETS_MEMBRE_, __VA_ARGS__)                                                 \
    }                                                                                                               \
    static_assert(true)
