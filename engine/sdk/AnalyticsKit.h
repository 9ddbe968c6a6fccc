#pragma once
#include <string>

namespace eng {

/// The analytics kit of the phone platforms. Reached through Sdk::Analytics().
class AnalyticsKit {
public:
    virtual ~AnalyticsKit() = default;
    /// Records one event named `name` (UTF-8), without parameters.
    virtual void LogEvent(const std::string& name) = 0;
};

} // namespace eng
