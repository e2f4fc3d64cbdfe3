#pragma once

// What the travel table unit builds on: the site table its references point to, and the pieces
// of its dumps. Internal to src/settings.

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Format.h"

#include <algorithm>
#include <cstdint>
#include <string>

// The site table, target of the travels' references.
extern const cadre::Table TableSite;

namespace tablesites {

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
