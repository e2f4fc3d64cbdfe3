#pragma once

#include <cstdint>
#include <memory>


// A counted block of unsigned 32-bit identifiers, handled by free routines; positions are 1-based.
// It grows and shrinks in steps of five. The sorted routines keep ascending unsigned order and search
// by bisection; the others keep the order of insertion. A list owns its block (not its values); a
// list that is not initialised holds no block and is usable all the same.
struct TListeCardinaux {
    uint32_t Capacite = 0;
    uint32_t Nombre = 0;
    uint32_t* Elements = nullptr;
};

// Routine of ParcourirListe: true stops the walk.
using TRoutineListeCardinaux = bool (*)(uint32_t element, void* contexte);

// Capacity 5, count 0 and a block of five zeros (a block the list held is released first).
void InitialiserListeCardinaux(TListeCardinaux& liste);
void LibererListeCardinaux(TListeCardinaux& liste);
void ReinitialiserListeCardinaux(TListeCardinaux& liste);
// Count 0, the block kept and its elements zeroed (made as by InitialiserListeCardinaux when the list has none):
// emptied without going back to the allocator.
void ViderListeCardinaux(TListeCardinaux& liste);
// The target receives a copy of the source's capacity, count and block; its own block is released.
void CopierListeCardinaux(const TListeCardinaux& source, TListeCardinaux& cible);

// The position of the value, or where it would be inserted (count + 1 beyond every element).
uint32_t PositionDansListeTriee(uint32_t valeur, const TListeCardinaux& liste);
bool ChercherDansListeTriee(uint32_t valeur, const TListeCardinaux& liste, uint32_t& position);
// The first position holding the value; the position is left untouched when absent.
bool ChercherDansListe(uint32_t valeur, const TListeCardinaux& liste, uint32_t& position);
// Calls the routine on each element until it answers true; position is the last one visited.
bool ParcourirListe(const TListeCardinaux& liste, TRoutineListeCardinaux routine, void* contexte, uint32_t& position);

bool AjouterDansListeTrieeSansDoublon(uint32_t valeur, TListeCardinaux& liste);
bool AjouterDansListeTriee(uint32_t valeur, TListeCardinaux& liste);
bool AjouterEnFinDeListe(uint32_t valeur, TListeCardinaux& liste);
// Position 0 is refused; a position beyond the count fills the gap with zeros.
bool InsererDansListe(uint32_t valeur, uint32_t position, TListeCardinaux& liste);

// A position outside 1..count changes nothing (false).
bool SupprimerDeListeALaPosition(uint32_t position, TListeCardinaux& liste);
bool RetirerDeListeTriee(uint32_t valeur, TListeCardinaux& liste);
bool RetirerDeListe(uint32_t valeur, TListeCardinaux& liste);

// Set operations on sorted lists (source first, target second).
void FusionnerListesTriees(const TListeCardinaux& source, TListeCardinaux& cible);
void AjouterListeALaFin(const TListeCardinaux& source, TListeCardinaux& cible);
void RetirerListeDeListeTriee(const TListeCardinaux& source, TListeCardinaux& cible);
// Keeps in the target what the other holds too; whether the target still holds anything.
bool IntersecterListesTriees(TListeCardinaux& cible, const TListeCardinaux& autre);
void RetirerElementsCommuns(TListeCardinaux& premiere, TListeCardinaux& seconde);
bool ListeIncluseDansListeTriee(const TListeCardinaux& premiere, const TListeCardinaux& seconde);
// Fewer elements first; then element by element.
int32_t ComparerListesCardinaux(const TListeCardinaux& a, const TListeCardinaux& b);
void TrierListeCardinaux(TListeCardinaux& liste);

// A list made with its scope and freed on every way out: fresh (as InitialiserListeCardinaux leaves it) or a copy
// of another list.
struct TListeCardinauxTemporaire {
    TListeCardinaux L{};
    TListeCardinauxTemporaire() { InitialiserListeCardinaux(L); }
    explicit TListeCardinauxTemporaire(const TListeCardinaux& source) { CopierListeCardinaux(source, L); }
    ~TListeCardinauxTemporaire() { LibererListeCardinaux(L); }
    TListeCardinauxTemporaire(const TListeCardinauxTemporaire&) = delete;
    TListeCardinauxTemporaire& operator=(const TListeCardinauxTemporaire&) = delete;
};

// Zero-filled untyped blocks whose size the caller remembers; size 0 is no block.
void* AllouerZoneRemplieDeZeros(uint32_t taille);
void* RedimensionnerZone(void*& bloc, uint32_t ancienneTaille, uint32_t nouvelleTaille);
void LibererZone(void*& bloc, uint32_t taille);
