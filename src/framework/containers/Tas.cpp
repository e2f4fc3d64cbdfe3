#include "framework/containers/Tas.h"

#include <utility>

#include "framework/time/ListeCardinaux.h"

namespace {

constexpr uint32_t Pere(uint32_t position) { return position / 2; }
constexpr uint32_t FilsGauche(uint32_t position) { return 2 * position; }
constexpr uint32_t FilsDroit(uint32_t position) { return 2 * position + 1; }

} // namespace

TTas::TTas(bool decroissant) : Decroissant(decroissant) {}

TTas::~TTas()
{
    Redimensionner(0);
}

void TTas::Redimensionner(int32_t blocs)
{
    void* bloc = Elements;
    RedimensionnerZone(bloc, static_cast<uint32_t>(NombreBlocs) * TailleBloc, static_cast<uint32_t>(blocs) * TailleBloc);
    Elements = static_cast<TCoupleTas*>(bloc);
    NombreBlocs = blocs;
}

void TTas::Vider()
{
    Redimensionner(0);
    Nombre = 0;
}

void TTas::Empiler(int32_t cle, uint32_t element)
{
    if (static_cast<uint64_t>(NombreBlocs) * CouplesParBloc < static_cast<uint64_t>(Nombre) + 1)
        Redimensionner(NombreBlocs + 1);
    ++Nombre;
    const TCoupleTas nouveau{cle, element};
    uint32_t p = Nombre;
    while (p > 1 && Precede(nouveau, A(Pere(p)))) {
        A(p) = A(Pere(p));
        p = Pere(p);
    }
    A(p) = nouveau;
}

uint32_t TTas::Depiler()
{
    if (Nombre == 0)
        return 0;
    const uint32_t resultat = A(1).Element;
    A(1) = A(Nombre);
    --Nombre;
    if (static_cast<uint64_t>(NombreBlocs - 1) * CouplesParBloc >= Nombre)
        Redimensionner(NombreBlocs - 1);
    Tamiser(1);
    return resultat;
}

void TTas::Tamiser(uint32_t position)
{
    for (;;) {
        uint32_t meilleur = position;
        if (FilsGauche(position) <= Nombre && Precede(A(FilsGauche(position)), A(position)))
            meilleur = FilsGauche(position);
        if (FilsDroit(position) <= Nombre && Precede(A(FilsDroit(position)), A(meilleur)))
            meilleur = FilsDroit(position);
        if (meilleur == position)
            return;
        std::swap(A(position), A(meilleur));
        position = meilleur;
    }
}
