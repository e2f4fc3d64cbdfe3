#pragma once

// The block lists of every kind of day column: walks, overlaps with a span or a course, merging, and
// dropping blocks safely while one may be inside its own mouse handler (such a block is parked in the
// pending list and freed at a later emptying). Lists hold blocks they own; positions are 1-based.

#include "framework/containers/VokList.h"
#include "framework/time/ListeCardinaux.h"

#include <cstdint>

class TBloc;

// A run of places and its half (0 week A, 1 week B, 2 both, 3 fortnight).
struct TSpanBlocs {
    uint32_t Premiere = 0;
    uint32_t Nombre = 0;
    uint8_t Semaine = 2;
    friend bool operator==(const TSpanBlocs&, const TSpanBlocs&) = default;
};

// A callback of the walks over a list; true stops the walk.
using TRoutineBlocs = bool (*)(TVokList& liste, int32_t position, void* donnees);

// The program-wide lists: blocks dropped while busy, and the blocks of an edited course.
TVokList* ListeBlocsEnAttente();
TVokList* ListeBlocsEditionCours();

// Shows (donnees pointing to true) or hides the block at the position; never stops.
bool MontrerBlocs(TVokList& liste, int32_t position, void* donnees);
// Calls the routine for each block from position 1 until one answers true; position receives the last one
// called (unchanged for an empty list). Answers the last result.
bool ParcourirListeJusqua(TVokList& liste, TRoutineBlocs routine, void* donnees, int32_t& position);
// The positions for which the test is true.
void ListerBlocs(TVokList& liste, TRoutineBlocs test, void* donnees, TListeCardinaux& positions);
int32_t AjouterBloc(TBloc* bloc, TVokList& liste);
// Takes the block out of the list; freed unless busy and not forced, parked in the pending list then.
void LacherBloc(int32_t position, TVokList& liste, bool force);
void ViderBlocs(TVokList& liste, bool force);
void ViderBlocsSansForcer(TVokList& liste);

// Whether the block meets the places [premiere, premiere + nombre) with a compatible half.
bool BlocChevauche(const TBloc& bloc, uint32_t premiere, uint32_t nombre, uint8_t semaine);
void BlocsChevauchantSpan(uint32_t premiere, uint32_t nombre, TVokList& liste, TListeCardinaux& positions);
// Every block meeting the span, whatever its half, widens it and is dropped (parked when busy); again until
// no block meets it. The span's half is both.
void FusionnerBlocsChevauchants(uint32_t premiere, uint32_t nombre, TVokList& liste, TSpanBlocs& span);
void BlocsChevauchantCours(uint32_t cours, TVokList& liste, TListeCardinaux& positions);
// The union of the course's span and of the blocks meeting it; the course leaves them and those it empties
// are dropped. A father's sons leave theirs too.
void ExtraireCoursDesBlocs(uint32_t cours, TVokList& liste, TSpanBlocs& span);
// The blocks holding the course (a father: any of its sons).
void ListerBlocsDuCours(uint32_t cours, TVokList& liste, TListeCardinaux& positions);

// Start-up and exit of the lists.
void InscrireListesBlocs();
void TerminerListesBlocs();
