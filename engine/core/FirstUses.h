#pragma once
#include <cstdint>

namespace eng {

/// A count of the things the engine makes once — a picture loaded, a copy of it made at a drawn size, a
/// line of text laid out or rendered, a sound or an armature loaded on its first use, objects built from
/// their description (an armature's parts, a prefab) — which allocate when they are made and not in the
/// frames after. The benchmarks tell the frames that made one from the steady ones by it.
/// Main thread only.
class FirstUses {
public:
    static void Count() { ++_count; }
    static uint64_t Total() { return _count; }

private:
    static inline uint64_t _count = 0;
};

} // namespace eng
