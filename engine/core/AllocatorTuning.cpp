// glibc: blocks from 1 MiB up are mapped on their own, whatever was freed before.
#include "engine/core/AllocatorTuning.h"

#include <malloc.h>

namespace eng {

void TuneAllocator() {
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

} // namespace eng
