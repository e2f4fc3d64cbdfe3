#pragma once

#include <utility>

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
