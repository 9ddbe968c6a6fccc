#pragma once
#include <future>

namespace eng {

/// How work meant for the background (scene parsing) is started: on a worker thread where the platform has
/// threads (std::launch::async); deferred to the main thread where it has none (a browser page that is not
/// cross-origin isolated), where the waiting code runs it in one slice between frames.
std::launch BackgroundLaunch();

} // namespace eng
