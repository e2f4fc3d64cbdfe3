#pragma once

// Counts the program's allocations, so a bench can report how many a warm walk makes. Replacing the global
// operators defines them: include this header from the one source file of a bench program, never from two.

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {
std::atomic<uint64_t> FAllocations{0};
} // namespace

void* operator new(std::size_t taille)
{
    FAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(taille ? taille : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
