#include "platform/Memoire.h"

#include <malloc.h>

void GarderLaMemoireLiberee()
{
    // Blocks up to 32 MB come from the heap, which gives nothing back below 512 MB free at its top.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
}
