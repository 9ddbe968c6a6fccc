#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

/// The time each frame of a run took, from its start to its present (a wait before it is not counted),
/// kept in memory made at the start and written to a file when the run ends: one line per frame, in
/// milliseconds (--frame-times). Frames past the room made at the start are counted but not kept.
class FrameTimes {
public:
    /// Room for `frames` frames (a bound of its own when 0: the run's length is not known).
    FrameTimes(std::string path, uint64_t frames);
    void Add(double ms);
    /// Writes the file; a failure is logged with the file's name.
    bool Write() const;

private:
    std::string _path;
    std::vector<float> _ms;
    uint64_t _dropped = 0;
};

} // namespace eng
