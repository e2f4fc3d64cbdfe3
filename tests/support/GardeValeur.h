#pragma once

#include <utility>

namespace vok::test {

// A program-wide value set for the guard's life, then put back as it was, whatever the test did with it.
template <class T>
class GardeValeur {
public:
    GardeValeur(T& valeur, T nouvelle) : FValeur(valeur), FAncienne(std::move(valeur)) { valeur = std::move(nouvelle); }
    ~GardeValeur() { FValeur = std::move(FAncienne); }
    GardeValeur(const GardeValeur&) = delete;
    GardeValeur& operator=(const GardeValeur&) = delete;

private:
    T& FValeur;
    T FAncienne;
};

} // namespace vok::test
