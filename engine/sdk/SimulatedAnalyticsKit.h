#pragma once
#include <string>

#include "engine/sdk/AnalyticsKit.h"

namespace eng {

/// The analytics kit of the simulated phone platforms: appends each event as one JSON line
/// {"event": name, "time": seconds since 1970 (UTC)} to analytics.jsonl in the persistent folder.
class SimulatedAnalyticsKit : public AnalyticsKit {
public:
    void LogEvent(const std::string& name) override;
    /// The file the events go to.
    static std::string FilePath();
};

} // namespace eng
