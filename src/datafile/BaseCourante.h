#pragma once

#include <cstdint>

// The current base number (0 to 39): it selects the base object, the tables and every per-base array.
// Work on another base is bracketed by SauverBaseCourante and RestaurerBaseCourante (see
// BaseCouranteGuard); the brackets nest.
extern int32_t NumeroBaseCourante;

void SauverBaseCourante();
// Pops the saved number back; nothing when the stack is empty.
void RestaurerBaseCourante();

class BaseCouranteGuard {
public:
    explicit BaseCouranteGuard(int32_t numero)
    {
        SauverBaseCourante();
        NumeroBaseCourante = numero;
    }
    ~BaseCouranteGuard() { RestaurerBaseCourante(); }
    BaseCouranteGuard(const BaseCouranteGuard&) = delete;
    BaseCouranteGuard& operator=(const BaseCouranteGuard&) = delete;
};
