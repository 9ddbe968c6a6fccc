// Builds whose allocator belongs to a sanitizer count nothing.
#include "app/AllocationCount.h"

namespace alloc_count {
long NewCalls() {
    return -1;
}
long MallocCalls() {
    return -1;
}
long ThreadNewCalls() {
    return -1;
}
} // namespace alloc_count
