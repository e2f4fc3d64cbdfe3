#pragma once

// What the description of every mirror table of the ministry's files says alike, declared once: its records
// are of type T, a new base gives it nothing but its defaults code (no placeholder: the files bring every
// record), a check message is followed by the record's number, and merges match a record on the first part
// of the index they search (`indexCle`). Each table's own description keeps the rest.

#include "datafile/CadreTables.h"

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

} // namespace cadre
