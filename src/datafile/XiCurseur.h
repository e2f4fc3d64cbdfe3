#pragma once

#include <cstdint>
#include <type_traits>

// Reads that leave the table as it stands: a record read by number into the caller's copy, and cursors
// the caller owns over an index, each with its own position and its own copy of the record it stands
// on. Several may walk one table at once, nested or side by side; none moves the table's current
// record, its work record, its saved positions or XiResultat. Each copy counts as one read
// (XiLecturesFaites).

// Record `numero` copied into `copie` (its first `taille` bytes at most); false, the copy untouched,
// for a number that names no record.
bool XiLireCopie(void* handle, uint32_t numero, void* copie, uint32_t taille);

template <class T>
bool XiLireCopie(T* handle, uint32_t numero, T& copie)
{
    static_assert(std::is_trivially_copyable_v<T>, "a record");
    return XiLireCopie(static_cast<void*>(handle), numero, &copie, sizeof(T));
}

// A cursor over index `index` of a table (0: the record order), into storage the caller gives (see
// XiCurseurDe). It stands on no record until it is placed. A step after the table changed goes on from
// where the key of its copy lies in the index now: the walk neither repeats nor skips a record that kept
// its key, and a record whose key moved past the cursor, its own included, comes again there.
class XiCurseur {
public:
    XiCurseur(void* handle, int32_t index, void* copie, uint32_t taille);
    XiCurseur(const XiCurseur&) = delete;
    XiCurseur& operator=(const XiCurseur&) = delete;

    // True when a record became the cursor's; false leaves it on none.
    bool Premier();
    bool Dernier();
    bool Suivant();
    bool Precedent();
    bool AllerALaPosition(uint32_t position);
    // On the first record whose key is not before `cle`'s (a record laid out as the table's, its key
    // fields filled in); Egal() tells whether the keys are equal.
    bool Chercher(const void* cle);
    // Back on record `numero`, at its position in the index; false, on none, when it names no record.
    bool Lire(uint32_t numero);

    // 0 when on no record.
    uint32_t Numero() const { return FNumero; }
    uint32_t Position() const { return FPosition; }
    bool Egal() const { return FEgal; }

private:
    bool Placer(uint32_t position);
    bool Aucun();
    // The position of the record the cursor stands on, found again if the index changed since.
    uint32_t PositionActuelle(bool& present);

    void* FHandle;
    int32_t FIndex;
    uint8_t* FCopie;
    uint32_t FTaille;
    uint32_t FNumero = 0;
    uint32_t FPosition = 0;
    uint64_t FEstampille = 0; // the index's when the position was taken
    bool FEgal = false;
};

// A cursor holding its copy of a table of T.
template <class T>
class XiCurseurDe : public XiCurseur {
    static_assert(std::is_trivially_copyable_v<T>, "a record");

public:
    XiCurseurDe(T* handle, int32_t index) : XiCurseur(handle, index, &FArticle, sizeof(T)) {}

    bool Chercher(const T& cle) { return XiCurseur::Chercher(&cle); }
    // The copy of the record the cursor stands on (zeros before the first).
    const T& Article() const { return FArticle; }
    const T* operator->() const { return &FArticle; }

private:
    // Aligned as a table's work record is, so that code moved from the work record to a cursor reads the
    // packed fields at the same alignment.
    alignas(16) T FArticle{};
};
