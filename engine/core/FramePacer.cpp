#include "engine/core/FramePacer.h"

namespace eng {

double FramePacer::WaitBefore(double now, double interval) {
    if (interval <= 0) {
        _next = -1;
        return 0;
    }
    // The first frame, a late one, or a clock or interval that moved back: start now.
    if (_next < 0 || now >= _next || _next - now > 2 * interval) {
        _next = now + interval;
        return 0;
    }
    const double wait = _next - now;
    _next += interval;
    return wait;
}

} // namespace eng
