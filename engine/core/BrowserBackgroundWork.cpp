#include "engine/core/BackgroundWork.h"

namespace eng {

// No worker threads in the page: the work runs on the main thread when its result is first waited for.
std::launch BackgroundLaunch() {
    return std::launch::deferred;
}

} // namespace eng
