#pragma once

// What the three calendar table units share: per-base state, short texts of the records, the
// check pattern and the translation contexts. Internal to src/model/calendar.

#include "datafile/NetBase.h"
#include "datafile/UnitesParBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/codes/DataChange.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace calendrier {

// One table of one open base: its handle, the buffer of its file record and its identifier counter.
template <class T, uint32_t TailleFichier>
struct Unite {
    T* h = nullptr;
    uint8_t tampon[TailleFichier] = {};
    uint32_t dernierIdent = 0;
};

// Length-prefixed Windows-1252 field of at most `longueur` characters, from and to UTF-8.
void PoserCourte(uint8_t* champ, int32_t longueur, std::string_view utf8);
std::string LireCourte(const uint8_t* champ, int32_t longueur);
// The stored bytes, without conversion.
std::string_view OctetsCourte(const uint8_t* champ, int32_t longueur);

// The integrity check pattern: the test; on failure the message and the dump when reporting;
// without repair a failure; with it the repair and the test again; when it still fails, the
// "impossible" text and the dump, and the record is deleted. Answers whether the test passed.
// Adds the unit's current record under the next identifier; the counter moves only when the record went in.
template <class U>
bool AjouterAvecIdentSuivant(U* u)
{
    if (!u)
        return false;
    u->h->Ident = u->dernierIdent + 1;
    if (!XiAjouter(u->h))
        return false;
    ++u->dernierIdent;
    MarkCurrentBaseModified();
    return true;
}

// printf-style text for the dumps, cut to 159 bytes.
template <class... Valeurs>
std::string TexteFormate(const char* format, Valeurs... valeurs)
{
    char tampon[160];
    const int n = std::snprintf(tampon, sizeof tampon, format, valeurs...);
    return n < 0 ? std::string() : std::string(tampon, std::min<size_t>(size_t(n), sizeof tampon - 1));
}

template <class Test, class Reparer, class Tracer, class Supprimer>
bool Verifier(bool reparer, bool signaler, const std::string& message, const std::string& impossible, Test test,
              Reparer reparation, Tracer tracer, Supprimer supprimer);

void Signaler(const std::string& texte);

template <class Test, class Reparer, class Tracer, class Supprimer>
bool Verifier(bool reparer, bool signaler, const std::string& message, const std::string& impossible, Test test,
              Reparer reparation, Tracer tracer, Supprimer supprimer)
{
    if (test())
        return true;
    if (signaler)
        Signaler(message + tracer());
    if (!reparer)
        return false;
    reparation();
    if (test())
        return true;
    if (signaler)
        Signaler(impossible + tracer());
    supprimer();
    return false;
}

// Number of school weeks of a set: its weeks 1 to 52 outside the holiday weeks.
int32_t NombreSemainesScolaires(const TypeDomaineHebdomadaire& semaines);

} // namespace calendrier

#include <vector>

namespace calendrier {
// The record numbers of a table in the order of an index (0: record-number order), the current
// record kept; walks take them first so that their routines may delete records.
std::vector<uint32_t> NumerosDansIndex(void* handle, int32_t index);
} // namespace calendrier

class TFluxAncienFormat;

namespace calendrier {
// Takes `nombre` records of `taille` bytes from an old-format stream (refused by the stream when
// they are not all there) and hands them to a reader of byte records with the loader's check.
using TLecteurOctets = std::function<bool(octets::ByteReader&, uint32_t, bool, const std::function<void()>&)>;
void LireBlocAncienFormat(TFluxAncienFormat& flux, uint32_t nombre, uint32_t taille, const TLecteurOctets& lire);
} // namespace calendrier
