#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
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
// The wiring test fails as soon as that folder or unit exists, or the member is filled. A member of the
// core that a window unit fills names that unit with VOK_PAR_INTERFACE(A, "shell/BlocPrincipal", "who"):
// a program without windows leaves it empty, the interface's start-up fills it from that unit. A member
// that stays empty at start because a unit only installs it for a while (a test bench's report) says
// VOK_PAR_MOMENTS(A, "shell/FicTestsAffichage", "who"), "tests/" naming the tests themselves. A member
// that is itself a struct of hooks is named the same way and walked member by member. A member that its own
// declaration fills (a default value nothing installs) says VOK_PAR_DECLARATION(A), so that a member filled
// without any unit's registration is told from it. The start-up
// enters each struct with VOK_INSCRIRE_CROCHETS(accessor) (CrochetsDuNoyau.cpp for the core,
// InscriptionInterface.cpp for the interface).
//
// The registry also records who filled each member: every Inscrire<Unité>() that fills a member opens
// with VOK_UNITE_INSCRITE(), and what changes while it runs is its own. A unit that replaces a member
// another unit filled says that it wraps it, by taking the old value through crochets::Envelopper; any
// other second filling is a fault the wiring test reports.

// Where the unit that will fill a member lives, and who it is; ParInterface: that window unit exists and
// fills it when the interface starts; ParMoments: that unit (or "tests/") installs it only for a while.
struct AttenteCrochet {
    const char* Unite;
    const char* Qui;
    bool ParInterface = false;
    bool ParMoments = false;
    // Not a wait: the member is filled by its own declaration (a default that nothing installs).
    bool ParDeclaration = false;
};

// One member of a registered struct as it stands now; Nom is "Accessor().Member[.Member]".
struct MembreCrochet {
    std::string Nom;
    bool Rempli = false;
    const AttenteCrochet* Attente = nullptr;
    const void* Adresse = nullptr;
    // The unit (its file under src/, without extension) whose registration filled it at start, if known.
    std::string RempliPar;
    // The units that declared wrapping it, then those that replaced it without saying so.
    std::vector<std::string> EnveloppePar;
    std::vector<std::string> EcrasePar;
};

namespace crochets {

// A member's value as the registry compares it between two looks: whether it is set, and what it holds
// (the callable's type and, for a plain function, its address), so that a replacement shows.
struct EtatMembre {
    const void* Adresse = nullptr;
    bool Rempli = false;
    const std::type_info* Type = nullptr;
    std::uintptr_t Valeur = 0;
    bool Liste = false; // a list of entries: several units add to it
};

// The address of the plain function a std::function holds, 0 for any other callable.
template <class R, class... A>
std::uintptr_t MembreFonction(const std::function<R(A...)>& membre)
{
    if (auto* f = membre.template target<R (*)(A...)>())
        return reinterpret_cast<std::uintptr_t>(*f);
    return 0;
}

template <class M>
EtatMembre EtatDe(const M& membre)
{
    EtatMembre etat;
    etat.Adresse = &membre;
    if constexpr (requires { membre.target_type(); }) {
        etat.Rempli = static_cast<bool>(membre);
        etat.Type = &membre.target_type();
        if constexpr (requires { MembreFonction(membre); })
            etat.Valeur = MembreFonction(membre);
    } else if constexpr (requires { membre.empty(); membre.size(); }) {
        etat.Rempli = !membre.empty();
        etat.Liste = true;
        etat.Valeur = membre.size();
    } else {
        etat.Rempli = static_cast<bool>(membre);
        if constexpr (std::is_pointer_v<M>)
            etat.Valeur = reinterpret_cast<std::uintptr_t>(membre);
    }
    return etat;
}

// What a struct's description writes to: its type's name and each member as it stands, by name, or only
// its state when the registry looks for changes.
class Description {
public:
    explicit Description(std::vector<MembreCrochet>& membres, std::string prefixe = {},
                         const AttenteCrochet* attente = nullptr)
        : FMembres(&membres), FPrefixe(std::move(prefixe)), FAttente(attente)
    {
    }
    explicit Description(std::vector<EtatMembre>& etats) : FEtats(&etats) {}
    void Type(const char* nom) { FType = nom; }
    const std::string& Type() const { return FType; }

    template <class M>
    void Membre(const char* nom, const M& membre, const AttenteCrochet* attente)
    {
        const AttenteCrochet* effective = attente != nullptr ? attente : FAttente;
        if constexpr (requires(Description& d) { DecrireCrochets(membre, d); }) {
            if (FEtats != nullptr) {
                Description sous(*FEtats);
                DecrireCrochets(membre, sous);
            } else {
                Description sous(*FMembres, FPrefixe + "." + nom, effective);
                DecrireCrochets(membre, sous);
            }
        } else {
            static_assert(requires { membre.empty(); } || std::is_constructible_v<bool, const M&>,
                          "a hook member tests as a bool");
            const EtatMembre etat = EtatDe(membre);
            if (FEtats != nullptr)
                FEtats->push_back(etat);
            else {
                MembreCrochet decrit;
                decrit.Nom = FPrefixe + "." + nom;
                decrit.Rempli = etat.Rempli;
                decrit.Attente = effective;
                decrit.Adresse = &membre;
                FMembres->push_back(std::move(decrit));
            }
        }
    }

private:
    std::vector<MembreCrochet>* FMembres = nullptr;
    std::vector<EtatMembre>* FEtats = nullptr;
    std::string FPrefixe;
    const AttenteCrochet* FAttente = nullptr;
    std::string FType;
};

using Descripteur = std::function<std::string(Description& description)>;
void Inscrire(std::string nom, Descripteur descripteur);
// Takes a struct out of the registry, with what it knew of its members (a test's own struct).
void Retirer(const std::string& nom);

// While it lives, the unit of `fichier` (its source file, or the unit's own path under src/) is the one
// filling members; what changed when it ends is recorded as its own. The start-up routines say
// `demarrage`: only what they run is recorded, not a test that runs a registration again later.
class [[nodiscard]] TUniteEnCours {
public:
    explicit TUniteEnCours(const char* fichier, bool demarrage = false);
    ~TUniteEnCours();
    TUniteEnCours(const TUniteEnCours&) = delete;
    TUniteEnCours& operator=(const TUniteEnCours&) = delete;
};

// The unit of a source file: its path under src/ without the extension ("shell/BlocPrincipal").
std::string UniteDuFichier(const char* fichier);

void DeclarerEnveloppe(const void* membre);

// The unit running replaces `membre` with a hook that calls the value returned here.
template <class T>
T Envelopper(const T& membre)
{
    DeclarerEnveloppe(&membre);
    return membre;
}

} // namespace crochets

#define VOK_UNITE_INSCRITE() const ::crochets::TUniteEnCours vokUniteInscrite(__FILE__)
#define VOK_DEMARRAGE_INSCRIT() const ::crochets::TUniteEnCours vokDemarrageInscrit(__FILE__, true)

// Enters one struct, under its accessor's name; entering the same name again replaces it.
template <class T>
void InscrireCrochets(const char* nom, T& crochets)
{
    crochets::Inscrire(nom, [&crochets](crochets::Description& description) {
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
    static constexpr AttenteCrochet VokAttente_##membre { unite, qui, false, false }
#define VOK_PAR_INTERFACE(membre, unite, qui)                                                                       \
    static_assert(sizeof(decltype(membre)) != 0);                                                                   \
    static constexpr AttenteCrochet VokAttente_##membre { unite, qui, true, false }
#define VOK_PAR_MOMENTS(membre, unite, qui)                                                                         \
    static_assert(sizeof(decltype(membre)) != 0);                                                                   \
    static constexpr AttenteCrochet VokAttente_##membre { unite, qui, false, true }
#define VOK_PAR_DECLARATION(membre)                                                                                 \
    static_assert(sizeof(decltype(membre)) != 0);                                                                   \
    static constexpr AttenteCrochet VokAttente_##membre { nullptr, "sa déclaration", false, false, true }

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
