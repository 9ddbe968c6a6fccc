/*
 * Has background work started on a thread of its own.
 */
#include "engine/core/BackgroundWork.h"

namespace eng {

std::launch BackgroundLaunch() {
    return std::launch::async;
}

} // namespace eng
