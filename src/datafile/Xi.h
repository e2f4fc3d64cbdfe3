#pragma once

#include "framework/base/Exception.h"
#include "framework/base/ObjetInterfacable.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/ListeCardinaux.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Record engine: tables of fixed-size records held in pages, with sorted indexes over key fields,
// reused free record numbers and a stack of saved positions.
//
// A table is reached through its handle, the address of its work record: callers write key fields
// into it, read the current record from it, and insert or write back from it. Records are numbered
// from 1 and never move while they live. Positions in an index are 1-based; index 0 lists the live
// records by record number, indexes 1..N are the caller's. Every operation that positions or
// changes records sets XiResultat (per thread).

// Result code of the last operation of this thread.
extern thread_local int32_t XiResultat;

// Raised only for a wrong definition of a table (index or key part out of range, a field outside the
// record, an index defined once records exist): mistakes of the program, not of the data.
class EXiDefinition : public Exception {
public:
    using Exception::Exception;
};

using TXiRoutine = bool (*)(void* argument);
using TXiMethode = std::function<bool(void* argument)>;

// Creation and definition.
// A maximum of 0 or -1 means unlimited (pages of 1024 records); the record size is made even.
void XiCreerTable(void*& handle, int64_t maximum, uint32_t tailleArticle, int32_t nombreIndex);
template <class T>
void XiCreerTable(T*& handle, int64_t maximum, uint32_t tailleArticle, int32_t nombreIndex)
{
    void* h = nullptr;
    XiCreerTable(h, maximum, tailleArticle, nombreIndex);
    handle = static_cast<T*>(h);
}
void XiDefinirIndex(void* handle, int32_t index, int32_t nombreParties, bool unique);
// The field is given as an address inside the work record (handle + offset of the field).
void XiDefinirCle(void* handle, int32_t index, int32_t partie, const void* champ, uint32_t largeur,
                  TComparaisonCle comparer);
// Frees the table; the caller clears its own variable. Nil does nothing.
void XiDetruireTable(void* handle);
void XiDupliquerTable(void* handle, void*& copie);
template <class T>
void XiDupliquerTable(void* handle, T*& copie)
{
    void* c = nullptr;
    XiDupliquerTable(handle, c);
    if (handle != nullptr)
        copie = static_cast<T*>(c);
}

// Loading a table that holds nothing: from XiDebutChargement, XiAjouter stores and numbers the
// records and refuses duplicates of unique indexes as always, but builds the indexes only at
// XiFinChargement, one sort each, or as soon as another operation needs them. Results, codes and
// orders are those of additions one by one. Without effect on a table holding records, or whose
// unique index has a key part without sort key.
void XiDebutChargement(void* handle);
void XiFinChargement(void* handle);

// Positioning; true when a record became current.
bool XiLireArticle(void* handle, uint32_t numero);
bool XiAllerALaPosition(void* handle, int32_t index, uint32_t position);
bool XiPremier(void* handle, int32_t index);
bool XiDernier(void* handle, int32_t index);
bool XiSuivant(void* handle, int32_t index);
bool XiPrecedent(void* handle, int32_t index);
// Positions on the first record whose key is not before the work record's and answers its position
// (live count + 1 when every key is before). XiResultat: 1 equal key, 2 greater key, 0 past the end.
uint32_t XiChercher(void* handle, int32_t index);

// Saved positions: every XiEmpiler is paired with an XiDepiler (see XiPositionGuard).
void XiEmpiler(void* handle);
bool XiDepiler(void* handle);
// Back to record `numero` (0: none) as XiDepiler goes back to the one it saved.
bool XiRevenir(void* handle, uint32_t numero);

// State.
uint32_t XiNumeroCourant(void* handle);
uint32_t XiNombreArticles(void* handle);
uint32_t XiPositionCourante(void* handle, int32_t index);
uint32_t XiPositionDeArticle(void* handle, uint32_t numero, int32_t index);
uint32_t XiArticleALaPosition(void* handle, uint32_t position, int32_t index);

// Changes.
bool XiAjouter(void* handle);
bool XiModifier(void* handle);
bool XiSupprimer(void* handle);

// Replaces a list of record numbers by the ascending set of their positions in the index; numbers
// that cannot be read are dropped. The table stays on the last record read.
void XiPositionsDesArticles(TListeCardinaux& liste, void* handle, int32_t index);

// Walks on a snapshot of the index: the action may add, change and delete records of the table.
// True when an action answered true (the walk stopped there).
bool XiPourChaque(void* handle, int32_t index, TXiRoutine action, void* argumentAction,
                  TXiRoutine filtre, void* argumentFiltre, bool sauver);
bool XiPourChaqueMethode(void* handle, int32_t index, void* argumentAction, const TXiMethode& action,
                         const TXiMethode& filtre, void* argumentFiltre, bool sauver);

namespace xi_detail {
// The work record when it differs from the stored record it stands for (changes not written yet), with
// that record's stamp; none otherwise.
std::unique_ptr<uint8_t[]> GarderTravailModifie(void* handle, uint32_t numero);
// Back to record `numero`; the changes kept are laid over it again unless the record was written or deleted
// meanwhile (it then stays as the table holds it).
void RevenirAvecTravail(void* handle, uint32_t numero, const uint8_t* garde);
} // namespace xi_detail

// Saves the position of a table on construction and restores it on destruction. What the caller changed in
// the current record and has not written yet comes back with it: a walk inside the guard reads other records
// into the work record, and must not drop those changes.
class XiPositionGuard {
public:
    // The number saved in the guard itself: a guard's scope nests like the table's own stack of saved
    // positions, without the stack's growth checks on the commonest road.
    explicit XiPositionGuard(void* handle)
        : FHandle(handle), FNumero(XiNumeroCourant(handle)),
          FTravail(FNumero != 0 ? xi_detail::GarderTravailModifie(handle, FNumero) : nullptr)
    {
    }
    ~XiPositionGuard()
    {
        if (FTravail) [[unlikely]]
            xi_detail::RevenirAvecTravail(FHandle, FNumero, FTravail.get());
        else
            XiRevenir(FHandle, FNumero);
    }
    XiPositionGuard(const XiPositionGuard&) = delete;
    XiPositionGuard& operator=(const XiPositionGuard&) = delete;

private:
    void* FHandle;
    uint32_t FNumero;
    std::unique_ptr<uint8_t[]> FTravail;
};

// Facts of a table's layout, for tests and diagnostics.
struct XiLayout {
    uint32_t TaillePage = 0;
    uint32_t Maximum = 0;
    uint32_t TailleArticle = 0;
    uint32_t ArticlesParPage = 0;
    uint32_t NombrePages = 0;
    uint32_t Capacite = 0;
    uint32_t NombreLibres = 0;
};
XiLayout XiLireLayout(void* handle);
// The free record numbers, ascending.
std::vector<uint32_t> XiNumerosLibres(void* handle);

// Store of pointer-sized entries growing and shrinking by blocks of 10; last-in first-out for
// TPile, first-in first-out for TQueue.
class TStockage : public TObject {
public:
    TStockage(const TStockage&) = delete;
    TStockage& operator=(const TStockage&) = delete;
    ~TStockage() override;

    void Empiler(void* element);
    void* Depiler();
    bool EstNonVide() const { return FNombre > 0; }
    int32_t Nombre() const { return FNombre; }
    int32_t NombreBlocs() const { return FBlocs; }
    void Vider();
    void EmpilerTout(const TStockage* autre);

protected:
    explicit TStockage(bool fifo) : FFifo(fifo) {}

private:
    void Redimensionner(int32_t blocs);

    int32_t FNombre = 0;
    int32_t FBlocs = 0;
    void** FElements = nullptr;
    bool FFifo;
};

class TPile : public TStockage {
public:
    TPile() : TStockage(false) {}
};

class TQueue : public TStockage {
public:
    TQueue() : TStockage(true) {}
};
