/*
 * Builds one tagged line, sends it to the diagnostic log and then appends it, with a local time
 * stamp, to a text file in the persistent folder. The file is opened and closed within each call,
 * so no handle is kept between lines. A folder or file that cannot be opened costs only the file
 * copy of the line.
 */
#include "game/framework/FileLog.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace {
// One report per run is enough: a read-only folder would otherwise repeat the warning on every line.
bool g_reportedFailure = false;

std::string LocalTime() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // A four-digit year gives 19 characters plus the terminator, so 32 bytes are enough.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

void ReportFailure(const std::string& what) {
    if (g_reportedFailure) return;
    g_reportedFailure = true;
    eng::Log::Warning("FileLog: " + what + "; file log lines are dropped");
}
} // namespace

std::string FileLog::FilePath() {
    return (std::filesystem::path(eng::Platform::PersistentDataPath()) / "Log" / "FileLog.txt").string();
}

const char* FileLog::LevelName(FileLogLevel level) {
    switch (level) {
    case FileLogLevel::Low:
        return "LOW";
    case FileLogLevel::Middle:
        return "MIDDLE";
    case FileLogLevel::High:
        return "HIGH";
    }
    // Reached only by a value outside the enumeration.
    return "LOW";
}

void FileLog::Write(FileLogLevel level, std::string_view text) {
    const std::string line = std::string("[") + LevelName(level) + "] " + std::string(text);
    // Goes first, so the line reaches the diagnostic log even when the file steps below return
    // early.
    eng::Log::Write(level == FileLogLevel::High ? eng::LogLevel::Warning : eng::LogLevel::Info,
                    "FileLog " + line);
    const std::filesystem::path file = FilePath();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // A folder that already exists is not an error here.
    if (ec) {
        ReportFailure("cannot create " + file.parent_path().string() + ": " + ec.message());
        return;
    }
    std::ofstream out(file, std::ios::app);
    if (!out) {
        ReportFailure("cannot open " + file.string());
        return;
    }
    out << LocalTime() << ' ' << line << '\n';
}
