// Device facts on a desktop: the locale from the environment, the XDG data and cache folders, the battery
// from sysfs, the graphics device from /dev.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/DeviceFacts.h"

namespace eng::DeviceFacts {
namespace fs = std::filesystem;

std::string Locale() {
    // The first variable that is set and not empty wins, and its value is returned raw, encoding
    // suffix included.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
        const char* v = std::getenv(var);
        if (v && *v) return v;
    }
    return "";
}

RuntimePlatform Platform() {
    return RuntimePlatform::LinuxPlayer;
}

std::string DefaultPersistentFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // Without HOME the path becomes relative, ./.local/share/digger-garage, so this never returns
    // an empty string.
    fs::path base = xdg && *xdg ? fs::path(xdg) : fs::path(home ? home : ".") / ".local" / "share";
    return (base / "digger-garage").string();
}

std::string DefaultCacheFolder() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    if (xdg && *xdg) return (fs::path(xdg) / "digger-garage").string();
    // Unlike the persistent folder, the cache has no fallback in the working directory: empty
    // means no cache.
    if (!home || !*home) return "";
    return (fs::path(home) / ".cache" / "digger-garage").string();
}

float BatteryLevel() {
    std::error_code ec;
    fs::path root = "/sys/class/power_supply";
    // The error_code forms make a missing or unreadable folder end the loop, and so return -1,
    // instead of throwing.
    for (auto it = fs::directory_iterator(root, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        std::ifstream type(it->path() / "type");
        std::string t;
        if (!(type >> t) || t != "Battery") continue;
        std::ifstream cap(it->path() / "capacity");
        int percent = 0;
        // The first battery with a readable capacity decides, so 87 gives 0.87; an unreadable one
        // is passed over for the next supply.
        if (cap >> percent) return static_cast<float>(percent) / 100.0f;
    }
    return -1.0f;
}

bool GraphicsDevice() {
    // Mesa's reading of the flag: 1, true, y or yes.
    if (const char* soft = std::getenv("LIBGL_ALWAYS_SOFTWARE")) {
        const std::string v = soft;
        if (v == "1" || v == "true" || v == "y" || v == "yes") return false;
    }
    // A kernel graphics driver (/dev/dri/card0, renderD128) or NVIDIA's own (/dev/nvidia0).
    std::error_code ec;
    for (auto it = fs::directory_iterator("/dev/dri", ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with("card") || name.starts_with("renderD")) return true;
    }
    return fs::exists("/dev/nvidia0", ec);
}

} // namespace eng::DeviceFacts
