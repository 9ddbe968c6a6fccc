#pragma once

namespace eng {

/// Milliseconds since the kernel started this process (/proc/self/stat; its start time has a resolution of
/// one clock tick, usually 10 ms), -1 where it cannot be read.
double ProcessAgeMs();

} // namespace eng
