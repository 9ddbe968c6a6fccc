// The page's allocator has no separate mappings to tune.
#include "engine/core/AllocatorTuning.h"

namespace eng {

void TuneAllocator() {}

} // namespace eng
