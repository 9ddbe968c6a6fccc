#pragma once

namespace eng {

/// Sets up the C allocator for a game that holds pictures of several megabytes each and frees them when a
/// scene goes: such blocks are mapped on their own and go back to the system when freed, instead of staying
/// in the heap (glibc otherwise raises its mapping threshold after the first large free, and the process
/// keeps every scene's pictures resident). One file per platform: AllocatorTuning.cpp (glibc),
/// BrowserAllocatorTuning.cpp (nothing to tune).
void TuneAllocator();

} // namespace eng
