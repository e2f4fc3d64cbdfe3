#include "platform/GrandesZones.h"

#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace {

constexpr size_t GrandePage = size_t{2} << 20;

} // namespace

void* PrendreGrandeZone(size_t octets)
{
    if (octets < GrandePage) {
        if (void* p = std::malloc(octets == 0 ? 1 : octets))
            return p;
        throw std::bad_alloc();
    }
    void* p = nullptr;
    if (::posix_memalign(&p, GrandePage, octets) != 0)
        throw std::bad_alloc();
    // Only advice: where large pages are not offered, the zone stays in ordinary pages.
    ::madvise(p, octets, MADV_HUGEPAGE);
    return p;
}

void RendreGrandeZone(void* zone) noexcept
{
    std::free(zone);
}
