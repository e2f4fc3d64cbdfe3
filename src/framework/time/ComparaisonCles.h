#pragma once

#include "framework/time/Semaines.h"
#include "platform/GrandesZones.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Key comparison routines of record-table indexes and sorts. Each receives the address of a key
// field in a first record (A), the same field in a second record (B) and a width, and answers
// -1 when A sorts before B, 0 when they are equal and 1 when A sorts after B. The record engine
// reads only 1 as "after", so every routine answers exactly -1, 0 or 1, never a raw difference.
using TComparaisonCle = int32_t (*)(const void* a, const void* b, uint32_t largeur);

// Blocks of largeur bytes, byte by byte as unsigned values; a width of 0 gives 0.
int32_t ComparerZones(const void* a, const void* b, uint32_t largeur);
int32_t ComparerZonesInverse(const void* a, const void* b, uint32_t largeur);

// Zero-terminated byte strings of at most largeur bytes, by unsigned byte value.
int32_t ComparerChainesZ(const void* a, const void* b, uint32_t largeur);
// The same after upper-casing both strings with the Windows-1252 character table.
int32_t ComparerChainesZSansCasse(const void* a, const void* b, uint32_t largeur);

// Length-prefixed Windows-1252 strings (one length byte, then the characters) in the French order,
// case ignored, accents not, punctuation sorting as symbols. The width is the field's, length byte
// included: a length byte above it (bytes read from a damaged file) counts as the field's capacity, so
// that a key never reads past its field (0: up to 255 characters).
int32_t ComparerChainesCourtes(const void* a, const void* b, uint32_t largeur);
// The same on at most the first largeur characters of each string.
int32_t ComparerChainesCourtesDebut(const void* a, const void* b, uint32_t largeur);

// Unsigned bytes; the width is not used.
int32_t ComparerOctet(const void* a, const void* b, uint32_t largeur);
int32_t ComparerOctetInverse(const void* a, const void* b, uint32_t largeur);

// Unsigned 32-bit values; the width is not used.
int32_t ComparerCardinaux(const void* a, const void* b, uint32_t largeur);
int32_t ComparerCardinauxInverse(const void* a, const void* b, uint32_t largeur);
// Runs of unsigned 32-bit values, largeur in bytes; the first difference decides.
int32_t ComparerSuitesDeCardinaux(const void* a, const void* b, uint32_t largeur);

// Signed 32-bit values; the width is not used.
int32_t ComparerEntiers(const void* a, const void* b, uint32_t largeur);
int32_t ComparerEntiers(int32_t a, int32_t b);
int32_t ComparerEntiersInverse(const void* a, const void* b, uint32_t largeur);

// Runs of doubles, largeur in bytes. Values are equal when bitwise identical or when their
// difference is at most max(1E-12, 1E-12 x the smaller magnitude); a value that is no number comes after
// every number and equals any other such value.
int32_t ComparerReels(const void* a, const void* b, uint32_t largeur);
int32_t ComparerReelsInverse(const void* a, const void* b, uint32_t largeur);
// The same without the bitwise shortcut.
int32_t ComparerReelsTolerance(const void* a, const void* b, uint32_t largeur);
int32_t ComparerReelsToleranceInverse(const void* a, const void* b, uint32_t largeur);

// Two dates (doubles, days since 1899-12-30) by year x 12 + month; days and times are ignored.
int32_t ComparerMois(const void* a, const void* b, uint32_t largeur);

// Two 7-byte week sets: 0 when the bytes are equal; otherwise from week 1 up to week 52 the first
// week held by exactly one decides (-1 when A holds it); 0 when they differ only outside 1..52.
int32_t ComparerDomainesParLeDebut(const void* a, const void* b, uint32_t largeur);
int32_t ComparerDomainesParLeDebut(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b);

// Two UTF-16 texts in the French order, case ignored, accents not (the collator of the routines above).
int32_t ComparerTextesSansCasse(std::u16string_view a, std::u16string_view b);

// Sort keys: bytes whose order, compared byte by byte with a shorter run first, is the routine's
// order on the field, and equal exactly when the routine answers 0. The keys of one routine never
// start with another of its keys, so the keys of several fields can be put end to end. Text keys
// are collated once here instead of at every comparison.
bool ACleDeTri(TComparaisonCle comparer);
// Appends the field's key; false when the routine has no sort key.
bool AjouterCleDeTri(TComparaisonCle comparer, const void* champ, uint32_t largeur, GrandVecteur<uint8_t>& sortie);
