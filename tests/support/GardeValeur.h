#pragma once

#include <utility>

namespace vok::test {

// A program-wide value given another for the guard's life, then put back as it was, whatever the test did.
template <class T>
class GardeValeur {
public:
    explicit GardeValeur(T& valeur) : FValeur(valeur), FAncienne(valeur) {}
    GardeValeur(T& valeur, T nouvelle) : FValeur(valeur), FAncienne(valeur) { FValeur = std::move(nouvelle); }
    ~GardeValeur() { FValeur = FAncienne; }
    GardeValeur(const GardeValeur&) = delete;
    GardeValeur& operator=(const GardeValeur&) = delete;

private:
    T& FValeur;
    T FAncienne;
};

} // namespace vok::test
