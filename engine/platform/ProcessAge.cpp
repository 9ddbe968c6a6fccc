/*
 * Computes how long this process has run, in milliseconds, by taking its start time in
 * /proc/self/stat from the time since boot; -1 when that cannot be read.
 */
#include "engine/platform/ProcessAge.h"

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace eng {

double ProcessAgeMs() {
    std::ifstream f("/proc/self/stat");
    std::string line;
    std::getline(f, line);
    // Field 2, the program name in parentheses, may itself hold spaces or ')', so counting starts
    // after the last one.
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream in(line.substr(close + 2)); // from field 3 (state) on
    std::string skip;
    // Skips fields 3 to 21, leaving the start time, field 22, next.
    for (int field = 3; field < 22; ++field)
        in >> skip;
    unsigned long long startTicks = 0;
    if (!(in >> startTicks)) return -1;
    timespec now{};
    // Start ticks count from boot with suspended time included, as this clock does. At 100 ticks
    // per second, 5000 ticks is 50 s, so a clock at 50.25 s gives 250 ms.
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowS = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    return (nowS - static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1000.0;
}

} // namespace eng
