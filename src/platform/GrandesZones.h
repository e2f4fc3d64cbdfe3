#pragma once

#include <cstddef>
#include <vector>

// Large buffers that live for one operation (a base file read whole, the keys and arrays of a table
// being loaded). The system is asked to back them with large pages where it can: filling megabytes
// then stops once per 2 MB instead of once per 4 KB page, which costs more than the filling itself.
void* PrendreGrandeZone(size_t octets);
void RendreGrandeZone(void* zone) noexcept;

template <class T>
struct AllocateurGrand {
    using value_type = T;
    AllocateurGrand() = default;
    template <class U>
    AllocateurGrand(const AllocateurGrand<U>&) noexcept
    {
    }
    T* allocate(size_t nombre) { return static_cast<T*>(PrendreGrandeZone(nombre * sizeof(T))); }
    void deallocate(T* p, size_t) noexcept { RendreGrandeZone(p); }
    template <class U>
    bool operator==(const AllocateurGrand<U>&) const noexcept
    {
        return true;
    }
};

template <class T>
using GrandVecteur = std::vector<T, AllocateurGrand<T>>;
