#pragma once
#include <functional>
#include <string>

/// Where the assembly screen sends its analytics event ("组装完成"). The analytics service installs its
/// sink at start-up; until one is installed the event is only written to the diagnostic log.
class AssembleAnalytics {
public:
    using Sink = std::function<void(const std::string& eventName)>;

    /// Installs the sink that receives the events (an empty one restores the log-only default).
    static void SetSink(Sink sink);
    /// Sends `eventName` to the installed sink.
    static void LogEvent(const std::string& eventName);

private:
    static Sink& CurrentSink();
};
