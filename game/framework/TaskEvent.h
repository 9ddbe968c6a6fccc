#pragma once
#include <functional>

/// The work of a scheduled task: no arguments, no result.
using TaskEvent = std::function<void()>;
