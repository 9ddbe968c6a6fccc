#include "game/assembly/AssembleAnalytics.h"

#include <utility>

#include "engine/core/Log.h"

void AssembleAnalytics::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

void AssembleAnalytics::LogEvent(const std::string& eventName) {
    if (const Sink& sink = CurrentSink()) {
        sink(eventName);
        return;
    }
    eng::Log::Info("analytics event (no analytics service): " + eventName);
}

AssembleAnalytics::Sink& AssembleAnalytics::CurrentSink() {
    static Sink sink;
    return sink;
}
