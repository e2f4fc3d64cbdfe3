#pragma once

// What the table units repeat around the table frame (CadreTables.h): a flag's text in dumps, the 32-bit
// fields of a packed memory record, the translation of a reference by a merge, through the translation of the table
// it names (by its name in the base file: "CLASSE"), the registration of a table's old-format reader, and the
// lookups in a table a later unit keeps, through its hooks.

#include "datafile/CadreTables.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace cadre {

// A flag in a dump: "Vrai" or "Faux" in the language in use.
std::string TexteVraiFaux(bool vrai);

// The source record number made the destination's; false when the merge brought no such record.
bool TraduireReference(uint32_t& numero, std::string_view table);
bool TraduireReference(uint32_t& numero, const Table& t);
// The same where 0 names nothing and stays 0.
bool TraduireOptionnelle(uint32_t& numero, std::string_view table);
// The 32-bit reference field of a packed record translated in place; 0 stays 0.
bool TraduireChamp(void* article, uint16_t membre, std::string_view table);
// The translated reference, or `defaut` for 0 and for a record the merge did not bring.
uint32_t ReferenceTraduite(uint32_t numero, std::string_view table, uint32_t defaut = 0);
// Once every block of an old single stream is read (a base older than version 10, whose references are the
// ranks of their records in the stream): each record of the table current in record-number order, for
// `traduire` to turn its references and write or delete it, the current record kept. Nothing for a newer base.
void TraduireApresFluxAncien(const Table& d, const std::function<void(void* h)>& traduire);

// ---- After a read and before a merge (Table::apresLecture, preparerFusion): a record that answers false
// is left out, so a field already turned need not be put back when a later one fails.

// The 32-bit field holds an old stream's rank or a merged base's record number: the record number of table
// `t` it became; false when it became none.
bool ChampTraduit(void* article, uint16_t membre, const Table& t);
bool ChampTraduit(void* article, uint16_t membre, std::string_view table);
// The 32-bit field turned by `lire` (an Ident or a rank read, made a record number), by value since the
// record is packed; false when it cannot be.
bool ChampLu(void* article, uint16_t membre, bool (*lire)(uint32_t& valeur));

// The table's block of an old-format file read by `lire` (the count its header gave, the records added), at
// rank `rang` of the old format's readers.
void InscrireLecteurAncien(int32_t rang, const Table& d,
                           void (*lire)(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter));
// The same for a reader that wants the version of the base read.
void InscrireLecteurAncien(int32_t rang, const Table& d,
                           void (*lire)(TFluxAncienFormat& flux, const TypeVersion& version, uint32_t nombre,
                                        bool ajouter));
void InscrireLecteurAncien(int32_t rang, const Table& d,
                           void (*lire)(TFluxAncienFormat& flux, const TypeVersion& version, uint32_t nombre));

// ---- A table a later unit keeps, reached through that unit's hooks ---------------------------------

// The hook's answer for record or Ident `valeur` (an Ident, a record number, whether it exists...); `defaut`
// for 0 and while no unit fills the hook.
template <class F, class R = std::invoke_result_t<const F&, uint32_t>>
R ParCrochet(const F& crochet, uint32_t valeur, R defaut = R{})
{
    return valeur != 0 && crochet ? crochet(valeur) : defaut;
}
// A stored Ident made a record number through the hook `dIdent` (for ChampLu): 0 stays none; an Ident that
// names no record fails, but without the unit the record keeps none.
bool IdentLu(const std::function<uint32_t(uint32_t)>& dIdent, uint32_t& valeur);

// The 32-bit field `membre` of the current record changed to `valeur` under 0x80MM02VV (see ModifierCourant).
bool ModifierChamp32(const Table& d, uint8_t variante, uint16_t membre, uint32_t valeur);
// Each record whose 32-bit field `membre` holds `valeur`, current in turn in the order of `index` (which need
// not be on that field), until the routine answers true: that answer; the current record kept.
bool ParcourirChamp32(const Table& d, int32_t index, uint16_t membre, uint32_t valeur,
                      const std::function<bool()>& routine);

// The walk `parcourir(n, routine)` of the records that name record n, run to its end, each record it makes current
// taking `changer()` (another reference, or none).
template <class Parcourir, class Changer>
void ChangerChacun(Parcourir&& parcourir, uint32_t n, Changer&& changer)
{
    parcourir(n, [&] {
        changer();
        return false;
    });
}

// Runs `routine` (a seek that answers whether it found), the current record kept; false without a live table.
bool SansChangerCourant(const Table& d, const std::function<bool()>& routine);
// Runs `routine` with record n current, the current record kept; false when it is unknown.
bool AvecArticle(const Table& d, uint32_t numero, const std::function<bool()>& routine);
// Each record of `liens` (of table `d`) current, then the record of `cible` its 32-bit field `membre` names
// current, and the routine, until it answers true; both tables' current records kept.
bool ParcourirLiens(const Table& d, const std::vector<uint32_t>& liens, uint16_t membre, const Table& cible,
                    const std::function<bool()>& routine);
// Each record of `numeros` (taken first) current in turn, the routine given its number, until it answers
// other than 0: that answer, else 0; the current record kept. 0 without a routine.
int32_t VisiterNumeros(const Table& d, const std::vector<uint32_t>& numeros,
                       const std::function<int32_t(uint32_t numero)>& routine);
// PourChaqueDuTableau over a vector of record numbers: each treated entry leaves it, the failures stay.
bool PourChaqueDuVecteur(const Table& d, std::vector<uint32_t>& numeros, const std::function<bool()>& routine);
// Each record of the table, numbers taken first, handed to `supprimer` under the table's "delete all" code;
// true when each answered true. False without a live table, before anything is pushed.
bool SupprimerChaque(const Table& d, const std::function<bool(uint32_t numero)>& supprimer);
// The same with each record current for `supprimerCourant` (one that cannot be read is passed over), then
// the table's defaults code.
bool ViderTable(const Table& d, const std::function<bool()>& supprimerCourant);

// ---- Tables of links: records that name records of other tables ---------------------------------

// The records of `d` whose 32-bit field `membre` holds `valeur` lose it: each is deleted, forced, or, given
// `retirerCourant`, current in turn for it (the table's own deletion, or its edit that clears the field). In
// the order of `index`: sought there when the index begins with the field, else every record looked at (0: in
// record-number order). The current record kept.
void RetirerLiens(const Table& d, int32_t index, uint16_t membre, uint32_t valeur,
                  const std::function<bool()>& retirerCourant = {});
// Step `rang` of the deletion of a record of `cible`: the records of `d` that name it by `membre` lose it, as
// RetirerLiens withdraws them. A table that names another declares one for it.
void InscrireRetraitLiens(const Table& d, int32_t index, uint16_t membre, const Table& cible, int32_t rang,
                          std::function<bool()> retirerCourant = {});

// ---- Lookups in a table chosen at run time (a resource by its genre): none answers null, 0 or false --

void* Handle(const Table* d);
uint32_t IdentDe(const Table* d, uint32_t numero);
uint32_t NumeroDIdent(const Table* d, uint32_t ident);
bool Existe(const Table* d, uint32_t numero);

// A reference field whose table the record chooses (Lien::cibleDe) held as a rank of an old stream: its
// translation in place (false: the record is left out). Stored Idents are the frame's (Conversion::IdentDiffere).
bool TraduireChoisi(const Lien& lien, void* article);

// ---- Walks of an index from a key -------------------------------------------------------------

// The records from the key `poser` writes into the cleared current record, in the order of `index` while
// `dedans` holds of the record found; the current record kept.
std::vector<uint32_t> NumerosDepuisCle(const Table& d, int32_t index, const std::function<void(void*)>& poser,
                                       const std::function<bool(const void*)>& dedans);
template <class T, class Poser, class Dedans>
std::vector<uint32_t> NumerosDeCle(const Table& d, int32_t index, Poser poser, Dedans dedans)
{
    return NumerosDepuisCle(
        d, index, [&](void* a) { poser(*static_cast<T*>(a)); },
        [&](const void* a) { return dedans(*static_cast<const T*>(a)); });
}
// Without a list: each record from the key `poser` writes into the cleared current record, in the order of
// `index` while `dedans` holds of it, current in turn; the next one is noted before the routine, which may
// change or delete the record it stands on. The first true answer stops the walk and is its answer; the
// current record kept.
bool ParcourirDepuisCle(const Table& d, int32_t index, const std::function<void(void*)>& poser,
                        const std::function<bool(const void*)>& dedans, const std::function<bool()>& routine);
// The same with, for each record, the record of `cible` its 32-bit field `membre` names current too (a record
// naming none is passed); both tables' current records kept.
bool ParcourirDepuisCleAvecLien(const Table& d, int32_t index, const std::function<void(void*)>& poser,
                                const std::function<bool(const void*)>& dedans, uint16_t membre, const Table& cible,
                                const std::function<bool()>& routine);
// The same over the whole index, the records for which `retenu` holds only.
bool ParcourirRetenus(const Table& d, int32_t index, const std::function<bool(const void*)>& retenu,
                      const std::function<bool()>& routine);
// The records whose 32-bit field `membre` (the first part of `index`) holds `valeur`, in the order of the index.
std::vector<uint32_t> NumerosAvecValeur(const Table& d, int32_t index, uint16_t membre, uint32_t valeur);

// ---- Seeks on the current record (the record found made current) ------------------------------

// The seek of `index` on the key the handle's record holds; true when a record has it.
bool ChercherDansIndex(void* h, int32_t index);
// The record at a position of the table's order (index 2).
bool ChercherPosition(const Table& d, uint32_t position);
// `poser` writes the key into the current record of type T, then the seek of `index`.
template <class T, class Poser>
bool ChercherCle(const Table& d, int32_t index, Poser poser)
{
    T* h = Article<T>(d);
    if (!h)
        return false;
    poser(*h);
    return ChercherDansIndex(h, index);
}

} // namespace cadre
