/*
 * Keeps a binary heap in one array resized in whole blocks. A push opens a hole at the end and
 * lifts it towards the root until the new pair fits; a pop moves the last pair to the root and
 * lets it sink. Both compare unsigned ranks, lower first, so neither needs to know the heap's
 * direction.
 */
#include "framework/containers/Tas.h"

#include "framework/time/ListeCardinaux.h"

namespace {

constexpr uint32_t Pere(uint32_t position) { return position / 2; }
constexpr uint32_t FilsGauche(uint32_t position) { return 2 * position; }
constexpr uint32_t FilsDroit(uint32_t position) { return 2 * position + 1; }

} // namespace

// Smallest first, key -1 becomes 0x7FFFFFFF and 0 becomes 0x80000000, so unsigned order agrees
// with signed order. Largest first, 5 gives 0x7FFFFFFA and 3 gives 0x7FFFFFFC, so 5 leads.
TTas::TTas(bool decroissant) : Decroissant(decroissant), MasqueCle(decroissant ? 0x7FFFFFFFu : 0x80000000u) {}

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
    // Going from 65 pairs to 64 drops the second block. This must follow the copy to the root,
    // since the last pair may lie in the dropped block.
    if (static_cast<uint64_t>(NombreBlocs - 1) * CouplesParBloc >= Nombre)
        Redimensionner(NombreBlocs - 1);
    if (Nombre > 0)
        Tamiser(1);
    return resultat;
}

void TTas::Tamiser(uint32_t position)
{
    // The pair sinks through a hole: each level moves the better child up, and the pair is stored
    // once where it stops, which is where swapping it level by level would leave it.
    const TCoupleTas descendant = A(position);
    const uint64_t rang = Rang(descendant);
    for (;;) {
        uint32_t fils = FilsGauche(position);
        if (fils > Nombre)
            break;
        if (FilsDroit(position) <= Nombre && Precede(A(FilsDroit(position)), A(fils)))
            fils = FilsDroit(position);
        if (Rang(A(fils)) >= rang)
            break;
        A(position) = A(fils);
        position = fils;
    }
    A(position) = descendant;
}
