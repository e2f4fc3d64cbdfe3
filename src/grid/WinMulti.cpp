/*
 * Finds, merges, empties and frees the blocks of a list, working from the places and halves they
 * cover. Searches gather 1-based positions, which hold only until the list is compacted or
 * changed; removals therefore go from the last position to the first and compact at the end. A
 * removed block is deleted at once unless its Occupe flag is set and the call is not forced, in
 * which case it waits in the pending list, which is tried again whenever another list is emptied.
 * InscrireListesBlocs must run before this parking is needed, and TerminerListesBlocs ends it.
 */
#include "grid/WinMulti.h"
#include "framework/base/Crochets.h"

#include "grid/Blocs.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"

#include <algorithm>

namespace {

// Created at start-up, freed at exit.
TVokList* GEnAttente = nullptr;
TVokList* GEditionCours = nullptr;

TBlocCommun* BlocCommun(TVokList& liste, int32_t position)
{
    return static_cast<TBlocCommun*>(liste.Elements(position));
}

TBloc* BlocA(TVokList& liste, int32_t position)
{
    // Null for an empty position and also for an element that is not a TBloc, so callers test the
    // result.
    return dynamic_cast<TBloc*>(liste.Elements(position));
}

// Halves meet when one of them is both, the other side both or fortnight, or they are equal.
bool DemisCompatibles(uint8_t bloc, uint8_t autre)
{
    // The order of the arguments matters: a week A block (0) meets a fortnight (3) given as the
    // other side, but a fortnight block does not meet week A.
    return bloc == 2 || autre == 2 || autre == 3 || bloc == autre;
}

bool PlacesSeRencontrent(uint32_t debutA, uint32_t nombreA, uint32_t debutB, uint32_t nombreB)
{
    // The ends are excluded: places 4 and 5 do not meet a run starting at 6.
    return debutA < debutB + nombreB && debutB < debutA + nombreA;
}

void Unir(TSpanBlocs& span, uint32_t premiere, uint32_t nombre)
{
    // The end is computed before Premiere moves, since it depends on the old start. A span of 4
    // places from 10 joined with 3 places from 8 ends at 14, and becomes 6 places from 8.
    const uint32_t fin = std::max(span.Premiere + span.Nombre, premiere + nombre);
    span.Premiere = std::min(span.Premiere, premiere);
    span.Nombre = fin - span.Premiere;
}

void ExtraireUnCours(uint32_t cours, TVokList& liste, TSpanBlocs& span)
{
    const TPlaceCours p = PlaceDeCoursDansSemaine(cours);
    span = {p.Place, p.Duree, p.Periode};
    TListeCardinaux positions{};
    // Blocks are chosen against the course's own places, before the span widens, so a block met
    // only by the widened span is left alone.
    for (int32_t i = 1; i <= liste.Nombre(); ++i)
        if (TBloc* b = BlocA(liste, i); b != nullptr && BlocChevauche(*b, p.Place, p.Duree, p.Periode))
            AjouterEnFinDeListe(static_cast<uint32_t>(i), positions);
    // Each chosen block widens the span, whether or not it holds the course; a half that differs
    // from the span's turns it into both.
    for (uint32_t k = positions.Nombre; k >= 1; --k) {
        const auto position = static_cast<int32_t>(positions.Elements[k - 1]);
        TBloc* b = BlocA(liste, position);
        Unir(span, b->Place, b->Duree);
        if (b->Semaine == 2 || b->Semaine != span.Semaine)
            span.Semaine = 2;
        // From the last to the first: dropping one leaves the positions still to visit as they were.
        if (b->RetirerCours(cours))
            LacherBloc(position, liste, false);
    }
    // Compacting moves blocks to other positions, so it waits until the gathered ones are used up.
    liste.Compacter();
    LibererListeCardinaux(positions);
}

} // namespace

TVokList* ListeBlocsEnAttente()
{
    return GEnAttente;
}

TVokList* ListeBlocsEditionCours()
{
    return GEditionCours;
}

bool MontrerBlocs(TVokList& liste, int32_t position, void* donnees)
{
    if (TBloc* b = BlocA(liste, position))
        b->Montrer(donnees != nullptr && *static_cast<bool*>(donnees));
    return false;
}

bool ParcourirListeJusqua(TVokList& liste, TRoutineBlocs routine, void* donnees, int32_t& position)
{
    bool resultat = false;
    for (int32_t i = 1; i <= liste.Nombre(); ++i) {
        // Empty positions are skipped here, so the routine can rely on an element being present.
        if (liste.Elements(i) == nullptr)
            continue;
        position = i;
        resultat = routine(liste, i, donnees);
        if (resultat)
            break;
    }
    return resultat;
}

void ListerBlocs(TVokList& liste, TRoutineBlocs test, void* donnees, TListeCardinaux& positions)
{
    // Unlike the walk above, empty positions are passed too, so the test must accept a null
    // element. Results are added to what the caller's list already holds.
    for (int32_t i = 1; i <= liste.Nombre(); ++i)
        if (test(liste, i, donnees))
            AjouterDansListeTrieeSansDoublon(static_cast<uint32_t>(i), positions);
}

int32_t AjouterBloc(TBloc* bloc, TVokList& liste)
{
    return liste.Ajouter(bloc);
}

namespace {

// Frees the block, or parks it in the pending list while a handler of it runs.
void LibererOuGarer(TBlocCommun* bloc, bool force)
{
    if (bloc == nullptr)
        return;
    if (force || !bloc->Occupe) {
        delete bloc;
        return;
    }
    // A block must be parked only once, or emptying the pending list would delete it twice.
    if (GEnAttente != nullptr && GEnAttente->Position(bloc) < 0)
        GEnAttente->Ajouter(bloc);
}

} // namespace

void LacherBloc(int32_t position, TVokList& liste, bool force)
{
    TBlocCommun* bloc = BlocCommun(liste, position);
    liste.Supprimer(position);
    if (&liste == GEnAttente && bloc != nullptr && bloc->Occupe && !force) {
        // Already parked: it stays.
        liste.Ajouter(bloc);
        return;
    }
    LibererOuGarer(bloc, force);
}

void ViderBlocs(TVokList& liste, bool force)
{
    const bool enAttente = &liste == GEnAttente;
    // Emptying an ordinary list first retries the pending one, which frees the parked blocks whose
    // handler has ended since. The inner call is for the pending list itself, so it goes no
    // deeper.
    if (!enAttente && GEnAttente != nullptr && GEnAttente->Nombre() > 0)
        ViderBlocs(*GEnAttente, false);
    for (int32_t i = liste.Nombre(); i >= 1; --i) {
        TBlocCommun* bloc = BlocCommun(liste, i);
        if (bloc == nullptr) {
            if (enAttente)
                liste.Supprimer(i);
            continue;
        }
        if (force || !bloc->Occupe) {
            if (enAttente)
                liste.Supprimer(i);
            delete bloc;
        } else if (!enAttente && GEnAttente != nullptr && GEnAttente->Position(bloc) < 0) {
            GEnAttente->Ajouter(bloc);
        }
    }
    // An unforced emptying of the pending list keeps the blocks that are still busy; an ordinary
    // list is cleared in both cases.
    if (!enAttente || force)
        liste.Vider();
}

void ViderBlocsSansForcer(TVokList& liste)
{
    ViderBlocs(liste, false);
}

bool BlocChevauche(const TBloc& bloc, uint32_t premiere, uint32_t nombre, uint8_t semaine)
{
    return PlacesSeRencontrent(bloc.Place, bloc.Duree, premiere, nombre) && DemisCompatibles(bloc.Semaine, semaine);
}

void BlocsChevauchantSpan(uint32_t premiere, uint32_t nombre, TVokList& liste, TListeCardinaux& positions)
{
    // The half is ignored here: a week A block is listed even when only week B is of interest.
    for (int32_t i = 1; i <= liste.Nombre(); ++i)
        if (TBloc* b = BlocA(liste, i); b != nullptr && PlacesSeRencontrent(b->Place, b->Duree, premiere, nombre))
            AjouterDansListeTrieeSansDoublon(static_cast<uint32_t>(i), positions);
}

void FusionnerBlocsChevauchants(uint32_t premiere, uint32_t nombre, TVokList& liste, TSpanBlocs& span)
{
    span = {premiere, nombre, 2};
    // A widened span may meet blocks that the former one did not: again until none is left.
    for (bool encore = true; encore;) {
        encore = false;
        for (int32_t i = liste.Nombre(); i >= 1; --i) {
            TBloc* b = BlocA(liste, i);
            if (b == nullptr || !PlacesSeRencontrent(b->Place, b->Duree, span.Premiere, span.Nombre))
                continue;
            // Take a span of 2 places from 10, a block of 3 from 11 and one of 2 from 13. If the
            // latter is visited first it is missed; the former then widens the span to 4 places,
            // and the second pass catches the other, giving 5. The loop ends because each block
            // met leaves the list.
            const uint32_t avant = span.Nombre;
            const uint32_t debut = span.Premiere;
            Unir(span, b->Place, b->Duree);
            encore = encore || span.Nombre != avant || span.Premiere != debut;
            // A block inside its own handler is parked, not freed.
            b->Montrer(false);
            // Out of the list before it may be deleted, so no later pass can reach a freed block.
            liste.Supprimer(i);
            LibererOuGarer(b, false);
        }
    }
    liste.Compacter();
}

void BlocsChevauchantCours(uint32_t cours, TVokList& liste, TListeCardinaux& positions)
{
    const TPlaceCours p = PlaceDeCoursDansSemaine(cours);
    // A course without a known place adds nothing, and the positions already gathered stay.
    if (!p.Connu)
        return;
    for (int32_t i = 1; i <= liste.Nombre(); ++i)
        if (TBloc* b = BlocA(liste, i); b != nullptr && BlocChevauche(*b, p.Place, p.Duree, p.Periode))
            AjouterDansListeTrieeSansDoublon(static_cast<uint32_t>(i), positions);
}

void ExtraireCoursDesBlocs(uint32_t cours, TVokList& liste, TSpanBlocs& span)
{
    ExtraireUnCours(cours, liste, span);
    if (ParenteCoursDe(cours) == 1)
        for (uint32_t fils : ListerCoursFils(cours)) {
            // The sons' spans are thrown away: the caller's span covers the course's own place and
            // the blocks met there.
            TSpanBlocs ignore;
            ExtraireUnCours(fils, liste, ignore);
        }
}

void ListerBlocsDuCours(uint32_t cours, TVokList& liste, TListeCardinaux& positions)
{
    std::vector<uint32_t> cherches{cours};
    // For a father the sons replace it in the search, so its own number is not looked for.
    if (ParenteCoursDe(cours) == 1)
        cherches = ListerCoursFils(cours);
    for (int32_t i = 1; i <= liste.Nombre(); ++i) {
        TBloc* b = BlocA(liste, i);
        if (b == nullptr)
            continue;
        // Indices start at 1, so 0 or less means absent. One hit is enough to list the block.
        for (uint32_t c : cherches)
            if (b->IndiceCours(c) > 0) {
                AjouterDansListeTrieeSansDoublon(static_cast<uint32_t>(i), positions);
                break;
            }
    }
}

void InscrireListesBlocs()
{
    VOK_UNITE_INSCRITE();
    // A list that already exists is kept with its blocks, so a second call changes nothing.
    if (GEditionCours == nullptr)
        GEditionCours = new TVokList;
    if (GEnAttente == nullptr)
        GEnAttente = new TVokList;
}

void TerminerListesBlocs()
{
    // The edited course's list goes first, because its busy blocks are parked in the pending list.
    // That one is then emptied by force, which frees them even if still marked busy; in the
    // reverse order they would have nowhere to go.
    if (GEditionCours != nullptr) {
        ViderBlocsSansForcer(*GEditionCours);
        delete GEditionCours;
        GEditionCours = nullptr;
    }
    if (GEnAttente != nullptr) {
        ViderBlocs(*GEnAttente, true);
        delete GEnAttente;
        GEnAttente = nullptr;
    }
}
