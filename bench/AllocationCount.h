#pragma once
// Counts every heap allocation of a benchmark program by replacing the global operator new: include it in
// exactly one source file of the program, read AllocationCount() before and after the timed frames.
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long> g_allocations{0};
inline long AllocationCount() {
    return g_allocations.load(std::memory_order_relaxed);
}
} // namespace bench

// The counting replacements pair operator new with malloc and operator delete with free, which GCC
// cannot see across the replaced functions.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
