/*
 * Builds the folder paths and URLs for saved data, shipped resources and the resource server. Most
 * are a base folder plus the platform's manifest name, with "config" added for the configuration
 * forms. LocalSimulation fixes the manifest name and turns the server paths into the shipped ones.
 * LocalConfigPath and InitConfigPath also create their folder; the other path builders only
 * compose text.
 */
#include "game/framework/PathConst.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/platform/Platform.h"
#include "game/framework/SysConst.h"

namespace {
// Where the resource server lives when LocalSimulation is off and the settings name none.
const char* const kDefaultResourceServer = "http://127.0.0.1/";

std::string Backslashed(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}
} // namespace

bool PathConst::OnWindows() {
#ifdef _WIN32
    return eng::Platform::platform() == eng::RuntimePlatform::WindowsPlayer;
#else
    // A Windows platform simulated on another system (--platform windows) keeps "/" so that the save
    // folder is a real folder under P rather than a file name full of backslashes in the working folder.
    return false;
#endif
}

// The result of create_directories replaces whatever the first probe left in the error, so only a
// failed creation is logged. Callers get no failure signal and still receive the path.
void PathConst::EnsureFolder(const std::string& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return;
    std::filesystem::create_directories(folder, error);
    if (error) eng::Log::Error("PathConst: cannot create the folder " + folder + ": " + error.message());
}

std::string PathConst::ManifestName() {
    // Tested before the platform, so a simulated run uses "IOS" on every device.
    if (LocalSimulation) return "IOS";
    switch (eng::Platform::platform()) {
    case eng::RuntimePlatform::OSXPlayer:
    case eng::RuntimePlatform::IPhonePlayer:
        return "IOS";
    case eng::RuntimePlatform::Android:
        return "Android";
    default:
        return "Windows";
    }
}

// The result ends in a separator, so callers append a name directly. With P as the persistent
// folder, Android without simulation gives "P/Android/".
std::string PathConst::LocalResourcePath() {
    const std::string& p = eng::Platform::PersistentDataPath();
    if (OnWindows()) return Backslashed(p) + "\\" + ManifestName() + "\\";
    return p + "/" + ManifestName() + "/";
}

// Calling this can leave a new folder on disk; code that must not do so joins "config" to
// LocalResourcePath itself, as the save key's warm-up does.
std::string PathConst::LocalConfigPath() {
    std::string folder = LocalResourcePath() + "config" + (OnWindows() ? "\\" : "/");
    EnsureFolder(folder);
    return folder;
}

// Names a file, not a folder, and does not depend on the manifest name; the "Info" folder is not
// created here.
std::string PathConst::LocalInfoPath() {
    const std::string& p = eng::Platform::PersistentDataPath();
    if (OnWindows()) return Backslashed(p) + "\\" + "Info" + "\\" + SysConst::KEYFILE_PLAYINFO();
    return p + "/" + "Info" + "/" + SysConst::KEYFILE_PLAYINFO();
}

std::string PathConst::LocalResourceWwwPath() {
    const std::string& p = eng::Platform::PersistentDataPath();
    eng::Log::Info("本地持久化文件夹路径" + p);
    if (OnWindows()) return "file://" + Backslashed(p) + "\\" + ManifestName() + "\\";
    return "file://" + p + "/" + ManifestName() + "/";
}

std::string PathConst::LocalConfigWwwPath() {
    return LocalResourceWwwPath() + "config" + (OnWindows() ? "\\" : "/");
}

std::string PathConst::InitResourcePath() {
    // The editor form with "file://" never applies: this build is always a player.
    return eng::Platform::StreamingAssetsPath() + "/" + ManifestName() + "/";
}

std::string PathConst::InitResourceWwwPath() {
    const std::string base = eng::Platform::StreamingAssetsPath() + "/" + ManifestName() + "/";
    if (eng::Platform::platform() == eng::RuntimePlatform::Android) return base;
    return "file://" + base;
}

std::string PathConst::InitConfigPath() {
    std::string folder = InitResourcePath() + "config" + "/";
    EnsureFolder(folder);
    return folder;
}

std::string PathConst::InitConfigWwwPath() {
    return InitResourceWwwPath() + "config" + "/";
}

std::string PathConst::NetServerResourcePath() {
    if (LocalSimulation) return InitResourceWwwPath();
    // The manifest name is joined with no separator, so a "resourceServer" setting has to end in
    // "/" as the default does.
    return eng::Settings::GetString("resourceServer", kDefaultResourceServer) + ManifestName() + "/";
}

std::string PathConst::NetServerConfigPath() {
    if (LocalSimulation) return InitConfigWwwPath();
    return eng::Settings::GetString("resourceServer", kDefaultResourceServer) + ManifestName() + "/" +
           "config" + "/";
}
