/*
 * Collects frame times in memory reserved once, so that adding one does not allocate during the
 * run, and writes them out as text at the end.
 */
#include "engine/core/FrameTimes.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"

namespace eng {

namespace {
constexpr uint64_t kUnboundedRoom = 1 << 20; // about five hours at 60 frames a second
}

FrameTimes::FrameTimes(std::string path, uint64_t frames) : _path(std::move(path)) {
    _ms.reserve(static_cast<size_t>(frames ? std::min(frames, kUnboundedRoom) : kUnboundedRoom));
}

void FrameTimes::Add(double ms) {
    // Testing the capacity, not the requested count, means push_back never reallocates.
    if (_ms.size() < _ms.capacity())
        _ms.push_back(static_cast<float>(ms));
    else
        ++_dropped;
}

bool FrameTimes::Write() const {
    std::FILE* f = std::fopen(_path.c_str(), "w");
    bool ok = f != nullptr;
    for (size_t i = 0; ok && i < _ms.size(); ++i)
        ok = std::fprintf(f, "%.3f\n", static_cast<double>(_ms[i])) > 0;
    // Buffered text may reach the disk only on closing, so a failure here counts as a failed write
    // too.
    if (f && std::fclose(f) != 0) ok = false;
    if (!ok)
        Log::Error("frame times: cannot write " + _path);
    else if (_dropped)
        Log::Warning("frame times: " + _path + " keeps the first " + std::to_string(_ms.size()) +
                     " frames; " + std::to_string(_dropped) + " more were not kept");
    return ok;
}

} // namespace eng
