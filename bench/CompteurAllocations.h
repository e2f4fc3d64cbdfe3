#pragma once

// Counts the program's allocations, so a bench can report how many a warm walk makes. Replacing the global
// operators defines them: include this header from the one source file of a bench program, never from two.
// While FPiles holds an open file, each allocation also writes its call stack there (one line of frames,
// each a file and an offset in it, for addr2line), to find what a warm walk still allocates.

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

namespace {
std::atomic<uint64_t> FAllocations{0};
std::atomic<int> FPiles{-1};

void NoterPile()
{
    static thread_local bool dedans = false;
    if (dedans)
        return;
    dedans = true;
    void* pile[40];
    const int n = backtrace(pile, 40);
    char ligne[40 * 160 + 2];
    size_t l = 0;
    for (int i = 2; i < n; ++i) {
        // The program's units are shared libraries: each frame is written as its file and its offset in it.
        Dl_info info{};
        uintptr_t a = reinterpret_cast<uintptr_t>(pile[i]);
        const char* fichier = "?";
        if (dladdr(pile[i], &info) != 0 && info.dli_fname != nullptr) {
            fichier = info.dli_fname;
            a -= reinterpret_cast<uintptr_t>(info.dli_fbase);
        }
        for (size_t j = 0; fichier[j] != 0 && j < 120; ++j)
            ligne[l++] = fichier[j];
        ligne[l++] = '+';
        char chiffres[16];
        int k = 0;
        do {
            chiffres[k++] = "0123456789abcdef"[a & 15];
            a >>= 4;
        } while (a != 0);
        while (k > 0)
            ligne[l++] = chiffres[--k];
        ligne[l++] = ' ';
    }
    ligne[l++] = '\n';
    [[maybe_unused]] const ssize_t ecrits = write(FPiles.load(std::memory_order_relaxed), ligne, l);
    dedans = false;
}
} // namespace

void* operator new(std::size_t taille)
{
    FAllocations.fetch_add(1, std::memory_order_relaxed);
    if (FPiles.load(std::memory_order_relaxed) >= 0)
        NoterPile();
    if (void* p = std::malloc(taille ? taille : 1))
        return p;
    throw std::bad_alloc();
}
// The library's temporary buffers (stable sorts) take the form that does not throw: it must come from the
// same allocator as the delete below.
void* operator new(std::size_t taille, const std::nothrow_t&) noexcept
{
    FAllocations.fetch_add(1, std::memory_order_relaxed);
    if (FPiles.load(std::memory_order_relaxed) >= 0)
        NoterPile();
    return std::malloc(taille ? taille : 1);
}
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
