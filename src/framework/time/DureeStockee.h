#pragma once

#include <cstdint>

#include "framework/base/ObjetInterfacable.h"
#include "framework/time/Temps.h"

// The 16-byte form in which arrays, parameters and exchange records hold a duration: the number of
// days, then an interface field that is never copied. Only Valeur is ever written out.
struct TypeDureeStockee {
    double Valeur = 0;
    IInterface* Interface = nullptr;

    TypeDureeStockee() = default;
    explicit TypeDureeStockee(double jours) : Valeur(jours) {}
    // A copy takes the value alone and leaves the interface field empty.
    TypeDureeStockee(const TypeDureeStockee& source) : Valeur(source.Valeur) {}
    TypeDureeStockee& operator=(const TypeDureeStockee& source)
    {
        Valeur = source.Valeur;
        Interface = nullptr;
        return *this;
    }
};
static_assert(sizeof(TypeDureeStockee) == 16);

double DureeStockeeEnUnites(const TypeDureeStockee& duree, double unitesParJour);
TypeDuree DureeDepuisDureeStockee(const TypeDureeStockee& duree);
void CopierDureeStockee(const TypeDureeStockee& source, TypeDureeStockee& destination);
int32_t ComparerDureeEtDureeStockee(TypeDuree duree, const TypeDureeStockee& stockee);
TypeDureeStockee SommeDureesStockees(const TypeDureeStockee& a, const TypeDureeStockee& b);
bool DureesStockeesEgales(const TypeDureeStockee& a, const TypeDureeStockee& b);
bool DureesStockeesDifferentes(const TypeDureeStockee& a, const TypeDureeStockee& b);
// a above b beyond the tolerance.
bool DureeStockeeSuperieure(const TypeDureeStockee& a, const TypeDureeStockee& b);
