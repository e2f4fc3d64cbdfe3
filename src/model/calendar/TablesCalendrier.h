#pragma once

// What the calendar table units share: their frame descriptions, short texts of the records, walks,
// dumps, readers of file records and merges. Internal to src/model/calendar.

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/ListeCardinaux.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TFluxAncienFormat;

// The calendar tables as the frame describes them.
extern const cadre::Table TableAlternance;
extern const cadre::Table TablePeriode;
extern const cadre::Table TableRelationAlternancePeriode;
extern const cadre::Table TableJourFerie;

namespace calendrier {

// ---- Records -----------------------------------------------------------------------------------

// Length-prefixed Windows-1252 field of at most `longueur` characters, from and to UTF-8: the
// frame's texts.
inline void PoserCourte(uint8_t* champ, int32_t longueur, std::string_view utf8)
{
    cadre::PoserTexte(champ, 0, uint16_t(longueur + 1), utf8);
}
inline std::string LireCourte(const uint8_t* champ, int32_t longueur)
{
    return cadre::LireTexte(champ, 0, uint16_t(longueur + 1));
}
// The stored bytes, without conversion.
inline std::string_view OctetsCourte(const uint8_t* champ, int32_t longueur)
{
    return cadre::OctetsTexte(champ, 0, uint16_t(longueur + 1));
}
// A stored short text copied into a field; a length byte beyond the field is cut to it.
inline void CopierCourte(uint8_t* champ, const uint8_t* source, int32_t longueur)
{
    cadre::CopierTexte(champ, uint16_t(longueur + 1), source, uint16_t(longueur + 1));
}

// Seeks on an index the record whose key field holds the value; found, it is current.
template <class T, class V>
bool ChercherSurIndex(T* h, V T::*champ, V valeur, int32_t index)
{
    if (!h)
        return false;
    h->*champ = valeur;
    XiChercher(h, index);
    return XiResultat == 1;
}

// The number of the record a search finds (0 when none), the current record kept.
template <class T, class Chercher>
uint32_t NumeroTrouve(T* h, Chercher chercher)
{
    if (!h)
        return 0;
    XiPositionGuard garde(h);
    return chercher() ? XiNumeroCourant(h) : 0;
}

// Runs `f` on record n, the current record kept; `defaut` when it cannot be read.
template <class T, class R, class F>
R SurArticle(T* h, uint32_t n, R defaut, F f)
{
    if (!h || n == 0)
        return defaut;
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, n))
        return defaut;
    return f(*h);
}

// A command that changes the current record; the record is put back when the table refuses it.
template <class T, class F>
bool ModifierArticleCourant(T* h, CodeTraitement code, F changer)
{
    return RunDataChange(code, [&] {
        const T avant = *h;
        changer(*h);
        if (XiModifier(h))
            return true;
        *h = avant;
        return false;
    });
}

// ---- Walks -------------------------------------------------------------------------------------

// Makes each record of the list current in turn until the routine answers non-zero, and answers
// that. With `garder`, the current record is kept; without it, the last one read stays current.
template <class T, class Routine>
int32_t PourChaqueNumero(T* h, const std::vector<uint32_t>& numeros, const Routine& routine, bool garder = true)
{
    if (!h)
        return 0;
    std::optional<XiPositionGuard> garde;
    if (garder)
        garde.emplace(h);
    for (uint32_t n : numeros)
        if (XiLireArticle(h, n))
            if (const int32_t r = routine(); r != 0)
                return r;
    return 0;
}

// Runs the routine on each record of the list as the frame does, under one command for the whole list,
// opened only when there is something to do.
template <class T>
bool AppliquerALaListeSousCommande(T* h, TListeCardinaux& liste, CodeTraitement code,
                                   const std::function<bool()>& routine)
{
    if (liste.Nombre == 0)
        return true;
    if (!h)
        return false;
    TreatmentScope traitement(code);
    return cadre::PourChaqueDuTableau(h, liste, routine);
}

// ---- Dumps -------------------------------------------------------------------------------------

// printf-style text for the dumps, cut to 159 bytes.
template <class... Valeurs>
std::string TexteFormate(const char* format, Valeurs... valeurs)
{
    char tampon[160];
    const int n = std::snprintf(tampon, sizeof tampon, format, valeurs...);
    return n < 0 ? std::string() : std::string(tampon, std::min<size_t>(size_t(n), sizeof tampon - 1));
}

// The dump of a record: its header; when the record is there and the mask not empty, " :" and for
// each bit of the mask up to `dernier`, a blank and the text of that field; then the suffix after a
// blank.
template <class Champ>
std::string TexteTrace(std::string texte, bool present, uint32_t masque, uint32_t dernier, std::string_view suffixe,
                       Champ champ)
{
    if (present && masque != 0) {
        texte += " :";
        for (uint32_t i = 0; i <= dernier; ++i) {
            if (!(masque >> i & 1))
                continue;
            texte += ' ';
            texte += champ(i);
        }
    }
    if (!suffixe.empty()) {
        texte += ' ';
        texte += suffixe;
    }
    return texte;
}

// The dump of record n by the dump of the current record, or "<nom> N°n inconnu" when it cannot be
// read; the current record is kept.
template <class T, class Tracer>
std::string TracerArticle(T* h, uint32_t n, const char* nom, int32_t largeur, const std::string& suffixe,
                          Tracer tracerCourant)
{
    if (h && n != 0) {
        XiPositionGuard garde(h);
        if (XiLireArticle(h, n))
            return tracerCourant();
    }
    return cadre::TexteInconnu(nom, largeur, n, suffixe);
}

// ---- Reading and merging -----------------------------------------------------------------------

// Reads `nombre` records of `taille` bytes (at most Taille) from a stream of the base file, hands
// each to `traiter` with its rank from 1, then runs the loader's check. False when the stream ends
// early.
template <uint32_t Taille, class Traiter>
bool LireEnregistrements(octets::ByteReader& flux, uint32_t nombre, const std::function<void()>& controle,
                         Traiter traiter, uint32_t taille = Taille)
{
    for (uint32_t rang = 1; rang <= nombre; ++rang) {
        uint8_t o[Taille] = {};
        if (!flux.Bytes(o, taille))
            return false;
        traiter(rang, static_cast<const uint8_t*>(o));
        if (controle)
            controle();
    }
    return true;
}

// Takes `nombre` records of `taille` bytes from an old-format stream (refused by the stream when
// they are not all there) and hands them to a reader of byte records with the loader's check.
using TLecteurOctets = std::function<bool(octets::ByteReader&, uint32_t, bool, const std::function<void()>&)>;
void LireBlocAncienFormat(TFluxAncienFormat& flux, uint32_t nombre, uint32_t taille, const TLecteurOctets& lire);

// A merge step over one table of two open bases, its records typed T: the destination base is
// current and both tables' current records are kept while `etape` runs on their handles; false when
// a base lacks the table.
template <class T, class Etape>
bool FusionnerTables(const cadre::Table& d, int32_t baseSource, int32_t baseDestination, Etape etape)
{
    auto etat = [&d](int32_t numero) -> cadre::EtatTable* {
        if (numero < 0 || numero >= NombreBasesOuvertes)
            return nullptr;
        cadre::EtatTable* e = d.etat(BasesOuvertes()[size_t(numero)].get());
        return e && e->h ? e : nullptr;
    };
    cadre::EtatTable* source = etat(baseSource);
    cadre::EtatTable* destination = etat(baseDestination);
    if (!source || !destination)
        return false;
    BaseCouranteGuard garde(baseDestination);
    XiPositionGuard gardeSource(source->h);
    XiPositionGuard gardeDestination(destination->h);
    return etape(static_cast<T*>(source->h), static_cast<T*>(destination->h));
}

// A merge step's record placed in the destination (added, or the record standing for it found)
// becomes what the source's record number translates to; answers it, 0 when not placed.
template <class T>
uint32_t NoterTranslation(T* d, bool place, uint32_t contexte, uint32_t numeroSource)
{
    if (!place)
        return 0;
    const uint32_t cible = XiNumeroCourant(d);
    if (cible != 0)
        AjouterTranslation(contexte, numeroSource, cible);
    return cible;
}

// ---- The school year ---------------------------------------------------------------------------

// Number of school weeks of a set: its weeks 1 to 52 outside the holiday weeks.
int32_t NombreSemainesScolaires(const TypeDomaineHebdomadaire& semaines);

} // namespace calendrier
