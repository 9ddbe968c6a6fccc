#pragma once
#include <string>
#include <string_view>

/// How much a file log line matters.
enum class FileLogLevel { Low = 0, Middle = 1, High = 2 };

/// The framework's own log file, kept beside the save store in the persistent folder
/// ("<persistent>/Log/FileLog.txt") so that a line survives the run and can be read back from a device.
/// Each line is "<local time> [<level>] <text>"; every line also goes to the diagnostic log. Main thread.
class FileLog {
public:
    /// Appends one line. A folder or file that cannot be written is reported once in the diagnostic log
    /// and the line is dropped; nothing is thrown.
    static void Write(FileLogLevel level, std::string_view text);
    /// The file lines go to.
    static std::string FilePath();
    /// The level's tag in a line: "LOW", "MIDDLE" or "HIGH".
    static const char* LevelName(FileLogLevel level);
};
