/*
 * Gives stored durations the rules of live ones: a single helper turns the stored number of days
 * into a TypeDuree, and the duration routines then do the comparing, adding and converting.
 */
#include "framework/time/DureeStockee.h"

namespace {
TypeDuree Duree(const TypeDureeStockee& d)
{
    return AffecterDuree(d.Valeur);
}
} // namespace

double DureeStockeeEnUnites(const TypeDureeStockee& duree, double unitesParJour)
{
    return DureeEnUnitesReelles(Duree(duree), unitesParJour);
}

TypeDuree DureeDepuisDureeStockee(const TypeDureeStockee& duree)
{
    return Duree(duree);
}

void CopierDureeStockee(const TypeDureeStockee& source, TypeDureeStockee& destination)
{
    // The assignment copies the value alone and sets the destination's interface field to null.
    destination = source;
}

int32_t ComparerDureeEtDureeStockee(TypeDuree duree, const TypeDureeStockee& stockee)
{
    return ComparerDurees(duree, Duree(stockee));
}

TypeDureeStockee SommeDureesStockees(const TypeDureeStockee& a, const TypeDureeStockee& b)
{
    // The sum goes back through a real number, so the result starts with an empty interface field.
    return TypeDureeStockee(DureeEnReel(SommeDeDurees(Duree(a), Duree(b))));
}

bool DureesStockeesEgales(const TypeDureeStockee& a, const TypeDureeStockee& b)
{
    return DureesEgales(Duree(a), Duree(b));
}

bool DureesStockeesDifferentes(const TypeDureeStockee& a, const TypeDureeStockee& b)
{
    return DureesDifferentes(Duree(a), Duree(b));
}

bool DureeStockeeSuperieure(const TypeDureeStockee& a, const TypeDureeStockee& b)
{
    return DureeSuperieure(Duree(a), Duree(b));
}
