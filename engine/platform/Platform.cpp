/*
 * Holds one process-wide record of language, platform, screen, safe area and persistent folder,
 * which the static getters read. Init fills it, letting each engine option override what
 * DeviceFacts reports, and creates the persistent folder. Screen size and safe area can be changed
 * afterwards; battery level, app version and the streaming assets path are looked up on each call
 * instead of being stored. Language names come from LanguageFromLocale, which reduces a locale to
 * its language code and looks that up.
 */
#include "engine/platform/Platform.h"

#include <filesystem>
#include <map>

#include "engine/core/EngineOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/platform/DeviceFacts.h"

namespace eng {
namespace fs = std::filesystem;

namespace {
// These defaults are what the getters return before Init runs. The safe rectangle means something
// only while safeSet is true.
struct PlatformState {
    std::string language = "English";
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    int width = 1280, height = 720;
    bool safeSet = false;
    Rect safe;
    std::string persistent;
};
// Built on first use, so it is ready even for a caller that runs during static initialisation.
PlatformState& P() {
    static PlatformState p;
    return p;
}

std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

// "zh_CN.UTF-8" becomes "zh_cn", then language "zh" and region "cn", which gives
// "ChineseSimplified"; "en-US" becomes "en_us" and gives "English".
std::string Platform::LanguageFromLocale(const std::string& locale) {
    static const char* kNames[] = {"Afrikaans",
                                   "Arabic",
                                   "Basque",
                                   "Belarusian",
                                   "Bulgarian",
                                   "Catalan",
                                   "Chinese",
                                   "Czech",
                                   "Danish",
                                   "Dutch",
                                   "English",
                                   "Estonian",
                                   "Faroese",
                                   "Finnish",
                                   "French",
                                   "German",
                                   "Greek",
                                   "Hebrew",
                                   "Hungarian",
                                   "Icelandic",
                                   "Indonesian",
                                   "Italian",
                                   "Japanese",
                                   "Korean",
                                   "Latvian",
                                   "Lithuanian",
                                   "Norwegian",
                                   "Polish",
                                   "Portuguese",
                                   "Romanian",
                                   "Russian",
                                   "SerboCroatian",
                                   "Slovak",
                                   "Slovenian",
                                   "Spanish",
                                   "Swedish",
                                   "Thai",
                                   "Turkish",
                                   "Ukrainian",
                                   "Vietnamese",
                                   "ChineseSimplified",
                                   "ChineseTraditional",
                                   "Hindi",
                                   "Unknown"};
    // Compared before lowercasing, so names must match in case: "chinesesimplified" falls through
    // to the code table and ends as "Unknown".
    for (const char* n : kNames)
        if (locale == n) return n; // already a system language name
    std::string l = Lower(locale);
    // Drops the encoding and the modifier, as in "sr_rs@latin", which would otherwise stick to the
    // region or the language code.
    if (auto dot = l.find_first_of(".@"); dot != std::string::npos) l = l.substr(0, dot);
    for (char& c : l)
        if (c == '-') c = '_';
    std::string lang = l.substr(0, l.find('_'));
    std::string region = l.find('_') == std::string::npos ? "" : l.substr(l.find('_') + 1);
    // Chinese is the one language whose region changes the result; a bare "zh" gives plain
    // "Chinese".
    if (lang == "zh") {
        if (region == "cn" || region == "sg" || region == "hans") return "ChineseSimplified";
        if (region == "tw" || region == "hk" || region == "mo" || region == "hant")
            return "ChineseTraditional";
        return "Chinese";
    }
    // Several codes may share a name: "nb" and "no" are both Norwegian, "sr" and "hr" both
    // SerboCroatian.
    static const std::map<std::string, std::string> kByCode = {
        {"af", "Afrikaans"},     {"ar", "Arabic"},    {"eu", "Basque"},    {"be", "Belarusian"},
        {"bg", "Bulgarian"},     {"ca", "Catalan"},   {"cs", "Czech"},     {"da", "Danish"},
        {"nl", "Dutch"},         {"en", "English"},   {"et", "Estonian"},  {"fo", "Faroese"},
        {"fi", "Finnish"},       {"fr", "French"},    {"de", "German"},    {"el", "Greek"},
        {"he", "Hebrew"},        {"hu", "Hungarian"}, {"is", "Icelandic"}, {"id", "Indonesian"},
        {"it", "Italian"},       {"ja", "Japanese"},  {"ko", "Korean"},    {"lv", "Latvian"},
        {"lt", "Lithuanian"},    {"nb", "Norwegian"}, {"no", "Norwegian"}, {"pl", "Polish"},
        {"pt", "Portuguese"},    {"ro", "Romanian"},  {"ru", "Russian"},   {"sr", "SerboCroatian"},
        {"hr", "SerboCroatian"}, {"sk", "Slovak"},    {"sl", "Slovenian"}, {"es", "Spanish"},
        {"sv", "Swedish"},       {"th", "Thai"},      {"tr", "Turkish"},   {"uk", "Ukrainian"},
        {"vi", "Vietnamese"},    {"hi", "Hindi"}};
    if (auto it = kByCode.find(lang); it != kByCode.end()) return it->second;
    return "Unknown";
}

void Platform::Init(const EngineOptions& o) {
    PlatformState& p = P();
    const std::string deviceLocale = DeviceFacts::Locale();
    p.language = LanguageFromLocale(o.lang.empty() ? deviceLocale : o.lang);
    // An empty locale maps to "Unknown", so English is put in when neither the options nor the
    // device name a language. A locale that is given but not recognised stays "Unknown".
    if (o.lang.empty() && deviceLocale.empty()) p.language = "English";
    // Case is ignored, so "iOS" works. Only an empty option asks the device; a name that matches
    // none of the branches becomes LinuxPlayer.
    std::string plat = Lower(o.platform);
    if (plat.empty())
        p.platform = DeviceFacts::Platform();
    else if (plat == "android")
        p.platform = RuntimePlatform::Android;
    else if (plat == "ios")
        p.platform = RuntimePlatform::IPhonePlayer;
    else if (plat == "windows")
        p.platform = RuntimePlatform::WindowsPlayer;
    else if (plat == "macos")
        p.platform = RuntimePlatform::OSXPlayer;
    else
        p.platform = RuntimePlatform::LinuxPlayer;
    p.width = o.screenWidth;
    p.height = o.screenHeight;
    p.safeSet = o.safeAreaSet;
    // Copied even when no safe area was given; SafeArea() ignores it while safeSet is false.
    p.safe = {o.safeX, o.safeY, o.safeW, o.safeH};
    p.persistent = o.dataDir.empty() ? DeviceFacts::DefaultPersistentFolder() : o.dataDir;
    std::error_code ec;
    // Uses the error_code form so that a failure is only a warning: start-up goes on and the path
    // stays set.
    fs::create_directories(p.persistent, ec);
    if (ec) Log::Warning("cannot create the persistent folder " + p.persistent + ": " + ec.message());
}

const std::string& Platform::SystemLanguage() {
    return P().language;
}
RuntimePlatform Platform::platform() {
    return P().platform;
}
bool Platform::IsMobile() {
    return P().platform == RuntimePlatform::Android || P().platform == RuntimePlatform::IPhonePlayer;
}
int Platform::ScreenWidth() {
    return P().width;
}
int Platform::ScreenHeight() {
    return P().height;
}
void Platform::SetScreenSize(int width, int height) {
    P().width = width;
    P().height = height;
}
// Without a set area the rectangle is built from the current size on each call, so it follows
// SetScreenSize: 1280 by 720 gives {0, 0, 1280, 720}. A set area does not change with the screen.
Rect Platform::SafeArea() {
    if (P().safeSet) return P().safe;
    return {0, 0, static_cast<float>(P().width), static_cast<float>(P().height)};
}
void Platform::SetSafeArea(Rect area) {
    P().safeSet = true;
    P().safe = area;
}

float Platform::BatteryLevel() {
    return DeviceFacts::BatteryLevel();
}

std::string Platform::AppVersion() {
    return Settings::GetString("appVersion", "1.0.0");
}

// Works before Init too: an empty path is filled with the device's default and its folder created.
// A later Init may replace the path, and the returned reference then shows the new one.
const std::string& Platform::PersistentDataPath() {
    if (P().persistent.empty()) {
        P().persistent = DeviceFacts::DefaultPersistentFolder();
        std::error_code ec;
        fs::create_directories(P().persistent, ec);
    }
    return P().persistent;
}

std::string Platform::StreamingAssetsPath() {
    return (Resources::AssetsRoot() / "StreamingAssets").string();
}

} // namespace eng
