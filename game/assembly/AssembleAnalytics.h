#pragma once
#include <functional>
#include <string>

/// Where the assembly screen sends its analytics event ("组装完成"): the ad manager's LogEvent, unless
/// a test installs a sink of its own.
class AssembleAnalytics {
public:
    using Sink = std::function<void(const std::string& eventName)>;

    /// Installs the sink that receives the events (an empty one restores the ad manager).
    static void SetSink(Sink sink);
    /// Sends `eventName` to the installed sink.
    static void LogEvent(const std::string& eventName);

private:
    static Sink& CurrentSink();
};
