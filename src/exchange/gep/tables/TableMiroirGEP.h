#pragma once

// What the description of every mirror table of the ministry's files says alike, declared once: its records
// are of type T, a new base gives it nothing but its defaults code (no placeholder: the files bring every
// record), a check message is followed by the record's number, and merges match a record on the first part
// of the index they search (`indexCle`). Each table's own description keeps the rest.

#include "datafile/CadreTables.h"
#include "datafile/CadreTablesOutils.h"

#include <cstdint>

namespace cadre {

template <class T>
constexpr Table TableMiroirGEP(Table d)
{
    d.tailleArticle = sizeof(T);
    d.champsIdentifiants = 1;
    d.parDefaut = ModeDefauts::Vide;
    d.etat = EtatDe<T>;
    if (!d.index.empty()) {
        const PartieCle& p = d.index[size_t(d.indexCle - 3)].parties.front();
        d.membreCle = p.membre;
        d.largeurCle = p.largeur;
    }
    return d;
}

// The mark that several mirror tables set once a record of the base was built from, or matched with, one of
// theirs (member `Traite`): its edit of the current record, stored 1 or 0, and its dump line.
template <class Acces>
bool ModifierMarqueTraite(uint8_t variante, bool traite)
{
    return Acces::Modifier(variante, [&](typename Acces::Article& a) { a.Traite = traite ? 1 : 0; });
}
template <class T>
constexpr ChampTrace TraceTraite{"Traite = %s;", 0, 0, GenreTrace::Texte,
                                 [](const void* a) { return TexteVraiFaux(static_cast<const T*>(a)->Traite != 0); }};

} // namespace cadre
