// Address-checker settings for the fuzz programs (not the corpus replays). A use after free is caught
// while the freed block is in quarantine: 32 MB holds far more than one input frees, and a smaller
// quarantine keeps the allocator's memory warm instead of touching fresh pages. Allocation stacks are
// recorded 12 frames deep (the default 30 walks the fuzzer's own frames on every allocation); a finding
// replayed with ASAN_OPTIONS set gets full stacks.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=32:malloc_context_size=12";
}
