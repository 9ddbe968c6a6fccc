// Counts heap allocations by replacing the global operator new and, through glibc's own entry points,
// malloc, calloc and realloc: every library of the process then allocates through these. Each counts
// with one relaxed atomic increment and hands the work to glibc's allocator, so memory from either
// side may be freed by the other.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#include "app/AllocationCount.h"

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
}

namespace {
std::atomic<long> g_new{0}, g_malloc{0};
thread_local long t_new = 0;
} // namespace

namespace alloc_count {
long NewCalls() {
    return g_new.load(std::memory_order_relaxed);
}
long MallocCalls() {
    return g_malloc.load(std::memory_order_relaxed);
}
long ThreadNewCalls() {
    return t_new;
}
} // namespace alloc_count

extern "C" {
void* malloc(size_t size) {
    g_malloc.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    g_malloc.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) {
    g_malloc.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
}

// The replacements pair operator new with malloc and operator delete with free, which GCC cannot see
// across the replaced functions.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    g_new.fetch_add(1, std::memory_order_relaxed);
    ++t_new;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    g_new.fetch_add(1, std::memory_order_relaxed);
    ++t_new;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
