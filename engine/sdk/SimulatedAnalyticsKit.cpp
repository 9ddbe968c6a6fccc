/*
 * Turns each event into one JSON line and appends it to a file opened anew for every call, so no
 * stream stays open between events.
 */
#include "engine/sdk/SimulatedAnalyticsKit.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace eng {

std::string SimulatedAnalyticsKit::FilePath() {
    return (std::filesystem::path(Platform::PersistentDataPath()) / "analytics.jsonl").string();
}

void SimulatedAnalyticsKit::LogEvent(const std::string& name) {
    using namespace std::chrono;
    // The ordered type keeps insertion order, so "event" is written before "time".
    nlohmann::ordered_json line;
    line["event"] = name;
    line["time"] = duration<double>(system_clock::now().time_since_epoch()).count();
    // Broken UTF-8 in a name must not lose the event: replace the bad bytes.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const std::string path = FilePath();
    // With an error code a failed folder creation does not throw; it surfaces below when the
    // stream cannot open.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << text << '\n';
    out.flush();
    // Tested after the flush, so failed writes are reported as well as a failed open.
    if (!out) Log::Warning("simulated analytics: cannot append to " + path);
}

} // namespace eng
