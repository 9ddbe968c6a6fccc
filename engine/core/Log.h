#pragma once
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warning, Error };

/// The diagnostic log. Every line goes to standard error, to the `--log` file when one is open, and to an
/// in-memory capture that scenarios and tests read back. Lines must never carry secrets.
class Log {
public:
    static void Write(LogLevel level, std::string_view text);
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    /// Also append every line to this file (truncated at open). An empty path closes it.
    static void OpenFile(const std::string& path);
    /// Silences standard error (tests that provoke many errors keep their output readable).
    static void SetEchoToStderr(bool echo);

    /// Everything logged so far in this process (or since the last ClearCaptured), one line per entry,
    /// prefixed with "[info] ", "[warning] " or "[error] ".
    static const std::string& Captured();
    static bool Contains(std::string_view text);
    static void ClearCaptured();
    /// Number of lines of the given level logged since the last ClearCaptured.
    static int Count(LogLevel level);
};

} // namespace eng
