#include "game/assembly/AssembleAnalytics.h"

#include <utility>

#include "game/services/AdManager.h"

void AssembleAnalytics::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

void AssembleAnalytics::LogEvent(const std::string& eventName) {
    if (const Sink& sink = CurrentSink()) {
        sink(eventName);
        return;
    }
    // The game's analytics go through the ad manager, like every other screen's events.
    AdManager::Instance()->LogEvent(eventName);
}

AssembleAnalytics::Sink& AssembleAnalytics::CurrentSink() {
    static Sink sink;
    return sink;
}
