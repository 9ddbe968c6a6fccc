#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace eng {

/// Build settings read once at start (assets/settings.json, or --settings FILE). Values that are secrets
/// (the save password) are never logged.
class Settings {
public:
    /// Loads the file; a missing or malformed file logs one line and leaves the defaults.
    static void Load(const std::string& file);
    /// The same for a file's text already read; `file` names it in the log line.
    static void LoadText(const std::string& text, const std::string& file);
    static void LoadDefaults();

    static const std::string& SavePassword();
    /// A text setting by key ("promotionServer", "resourceServer", "adUnits.interstitialAndroid", ...), or
    /// `fallback`. Dots walk into objects.
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static bool GetBool(const std::string& key, bool fallback = false);
    static double GetNumber(const std::string& key, double fallback = 0);
    static const nlohmann::json& All();
    /// Overrides one value (tests).
    static void Set(const std::string& key, nlohmann::json value);
};

} // namespace eng
