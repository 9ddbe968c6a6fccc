#pragma once
// Heap allocations of the whole process since it started, for the speed report and the benchmarks: calls
// of the global operator new (the game's own C++ allocations, the standard library's included) and of
// malloc, calloc and realloc (everything: SDL, its libraries, Box2D, and operator new, which allocates
// through malloc). The build links a counting allocator (app/alloc/CountingAllocator.cpp) or, where a
// sanitizer owns the allocator, none: then both are -1.
namespace alloc_count {
long NewCalls();
long MallocCalls();
/// Calls of operator new made by the calling thread (a frame's own, without the worker threads').
long ThreadNewCalls();
} // namespace alloc_count
