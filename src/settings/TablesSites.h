#pragma once

// What the travel table unit builds on: per-base state, declaration, adding under the next
// identifier, merges, readers of old-format blocks and dumps. Internal to src/settings.

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/UnitesParBase.h"
#include "datafile/Xi.h"
#include "framework/base/Format.h"
#include "framework/base/Octets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

namespace tablesites {

template <class T, uint32_t TailleFichier>
using Unite = UniteTable<T, TailleFichier, int32_t>;

// Adds a record filled by `remplir` from zero under the next identifier; the counter moves only
// when the record went in.
template <class U, class Remplir>
bool AjouterAvecIdentSuivant(U& u, Remplir remplir)
{
    std::memset(u.h, 0, sizeof *u.h);
    u.h->Ident = u.dernierIdent + 1;
    remplir(*u.h);
    if (!XiAjouter(u.h))
        return false;
    ++u.dernierIdent;
    return true;
}

// A merge into the destination base: `etape` is given each record of the other base's table in
// record-number order, the destination's unit, and the other table's current record kept.
template <class U, class Etape>
bool FusionnerTable(TNetXi& source, TNetXi& destination, TypeTransfertBases& transfert, int32_t index, Etape etape)
{
    using T = std::remove_pointer_t<decltype(U::h)>;
    auto* hs = static_cast<T*>(source.Handle());
    if (hs == nullptr)
        return true;
    BaseCouranteGuard base(transfert.Destination);
    U* u = UniteDe<U>(destination.Base);
    if (u == nullptr)
        return false;
    XiPositionGuard garde(hs);
    for (bool ok = XiPremier(hs, index); ok; ok = XiSuivant(hs, index))
        etape(*hs, *u);
    return true;
}

// A block of an old-format file: `nombre` records of `taille` bytes (at most Taille, the rest of the
// buffer zero), refused by the stream when they are not all there. Each is handed with its rank
// from 1 to `traiter`, then the loader's check runs; without a unit they are only passed over.
template <uint32_t Taille, class U, class Traiter>
void LireBlocAncienFormat(TFluxAncienFormat& flux, uint32_t nombre, uint32_t taille, U* u, Traiter traiter)
{
    flux.ExigerReste(nombre, taille);
    std::array<uint8_t, Taille> o{};
    for (uint32_t rang = 1; rang <= nombre; ++rang) {
        flux.LireOctets(o.data(), taille);
        if (u == nullptr)
            continue;
        traiter(rang, o);
        ControlerChargement();
    }
}

// The start of a record's dump: the indentation and the table's name.
inline std::string EnteteTrace(int32_t indentation, const char* nom)
{
    return Format("%*s", {std::max(indentation, 0), ""}) + nom;
}

// The fields every dump opens with (bits 0 to 2): record number, file slot, identifier.
template <class T>
std::string ChampsCommunsTrace(T* h, uint8_t champs)
{
    std::string texte;
    if (champs & 0x01)
        texte += " " + Format("N°%d;", {int(XiNumeroCourant(h))});
    if (champs & 0x02)
        texte += " " + Format("Position = %8X;", {unsigned(h->Position)});
    if (champs & 0x04)
        texte += " " + Format("Ident = %d;", {int(h->Ident)});
    return texte;
}

// The dump of record n by the dump of the current record, or "<nom> N°n inconnu" when it cannot be
// read; the current record is kept.
template <class T, class Tracer>
std::string TracerEnregistrement(T* h, uint32_t n, const char* nom, const std::string& commentaire,
                                 int32_t indentation, Tracer tracerCourant)
{
    if (h != nullptr && n != 0) {
        XiPositionGuard garde(h);
        if (XiLireArticle(h, n))
            return tracerCourant();
    }
    return cadre::TexteInconnu(nom, indentation, n, commentaire);
}

} // namespace tablesites
