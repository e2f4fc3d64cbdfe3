#pragma once

#include "datafile/XiEstampilles.h"
#include "framework/base/Exception.h"

#include <cstdint>
#include <type_traits>

// Reads of records where they lie, for walks that only look at fields: no copy into the work record,
// and the current record, the positions and XiResultat are left as they were. What they give holds
// until the table's next change (a record added, written back or deleted), which may move or clear
// the bytes; the checked build refuses a read through it after such a change.

// The bytes of record `numero` where they lie; nullptr for a number that names no record.
const uint8_t* XiOctetsEnPlace(void* handle, uint32_t numero);

// The stamps of the records (see XiEstampilleArticle) where the table keeps them, and how many it
// keeps: numbers beyond have 0.
const uint64_t* XiEstampillesEnPlace(void* handle, uint32_t& nombre);

// A read through a view taken before the table's last change.
class EXiVuePerimee : public Exception {
public:
    using Exception::Exception;
};

namespace xi_detail {
#ifndef NDEBUG
// Throws EXiVuePerimee when the table's stamp is no longer `estampille`.
void VerifierVue(void* handle, uint64_t estampille);
#endif
} // namespace xi_detail

// Record `numero` of a table of T, read in place. T is the packed record the handle points at, so its
// fields lie at any address: read them by value, never through a reference bound to one (or to the record).
template <class T>
class XiArticleEnPlace {
    static_assert(std::is_trivially_copyable_v<T> && alignof(T) == 1, "a packed record");

public:
    XiArticleEnPlace(T* handle, uint32_t numero)
        : FArticle(reinterpret_cast<const T*>(XiOctetsEnPlace(handle, numero)))
#ifndef NDEBUG
        , FHandle(handle), FEstampille(XiEstampille(handle))
#endif
    {
    }

    explicit operator bool() const { return FArticle != nullptr; }
    // The whole record, copied.
    T Copie() const { return *operator->(); }
    const T* operator->() const
    {
#ifndef NDEBUG
        xi_detail::VerifierVue(FHandle, FEstampille);
#endif
        return FArticle;
    }

private:
    const T* FArticle;
#ifndef NDEBUG
    void* FHandle;
    uint64_t FEstampille;
#endif
};

// The record stamps of a table, read in place.
class XiEstampillesArticles {
public:
    explicit XiEstampillesArticles(void* handle)
        : FEstampilles(XiEstampillesEnPlace(handle, FNombre))
#ifndef NDEBUG
        , FHandle(handle), FEstampille(XiEstampille(handle))
#endif
    {
    }

    // As XiEstampilleArticle(handle, numero).
    uint64_t operator[](uint32_t numero) const
    {
#ifndef NDEBUG
        xi_detail::VerifierVue(FHandle, FEstampille);
#endif
        return numero - 1 < FNombre ? FEstampilles[numero - 1] : 0;
    }

private:
    uint32_t FNombre = 0;
    const uint64_t* FEstampilles;
#ifndef NDEBUG
    void* FHandle;
    uint64_t FEstampille;
#endif
};
