/*
 * Sends each log line to standard error, an optional file and an in-memory capture, and counts
 * lines by level. All of it lives in one shared state created on first use, and Write holds its
 * mutex throughout, so lines from different threads do not mix.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>

namespace eng {
namespace {
// Keeps the capture bounded in very long runs; scenarios look at recent lines.
constexpr size_t kCaptureLimit = 64u << 20;

struct LogState {
    std::mutex mutex;
    std::string captured;
    std::ofstream file;
    bool echo = true;
    // Indexed by the numeric value of LogLevel, so a new level needs a larger array.
    int counts[3] = {0, 0, 0};
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "[info] ";
    case LogLevel::Warning:
        return "[warning] ";
    case LogLevel::Error:
        return "[error] ";
    }
    return "";
}
} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    const char* prefix = Prefix(level);
    if (s.echo) {
        // A string_view may lack a terminating null, so the length is passed explicitly.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    }
    if (s.file.is_open()) {
        s.file << prefix << text << '\n';
        // Flushing each line keeps the file current even if the process then crashes.
        s.file.flush();
    }
    // Drops the older half; the counts still include the lines removed.
    if (s.captured.size() + text.size() > kCaptureLimit) s.captured.erase(0, s.captured.size() / 2);
    s.captured.append(prefix).append(text).push_back('\n');
    s.counts[static_cast<int>(level)]++;
}

void Log::OpenFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Opening a stream that is already open fails, so the old file is closed first.
    if (s.file.is_open()) s.file.close();
    if (!path.empty()) s.file.open(path, std::ios::trunc);
}

void Log::SetEchoToStderr(bool echo) {
    std::lock_guard lock(State().mutex);
    State().echo = echo;
}

const std::string& Log::Captured() {
    return State().captured;
}

// Searches the capture as one string, so `text` may include a level prefix or a line break.
bool Log::Contains(std::string_view text) {
    std::lock_guard lock(State().mutex);
    return State().captured.find(text) != std::string::npos;
}

void Log::ClearCaptured() {
    std::lock_guard lock(State().mutex);
    State().captured.clear();
    for (int& c : State().counts)
        c = 0;
}

int Log::Count(LogLevel level) {
    std::lock_guard lock(State().mutex);
    return State().counts[static_cast<int>(level)];
}

} // namespace eng
