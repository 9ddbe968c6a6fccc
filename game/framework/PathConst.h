#pragma once
#include <string>

/// The folders of the framework, composed on every read. P is the engine's persistent writable folder
/// (Pw: P with "/" replaced by "\"), S its read-only streaming-assets folder. On a Windows host the local
/// paths use backslashes; a Windows platform simulated elsewhere keeps "/". Only `LocalConfigPath` (the save
/// store's folder) is used by the game.
class PathConst {
public:
    /// While true (always, in this game) the manifest is "IOS" on every platform and the server paths
    /// point at the streaming assets.
    static inline bool LocalSimulation = true;

    /// "IOS" while simulating; otherwise "IOS" on macOS and iPhone, "Android" on Android, else "Windows".
    static std::string ManifestName();
    /// P + "/" + ManifestName + "/" (Windows: Pw + "\" + ManifestName + "\").
    static std::string LocalResourcePath();
    /// LocalResourcePath + "config" + "/" (Windows: "\"). Creates the folder, with its parents, when it is
    /// missing; a failure to create it is logged and the path still returned.
    static std::string LocalConfigPath();
    /// P + "/Info/" + KEYFILE_PLAYINFO (Windows with backslashes). Carries the save password: never log it.
    static std::string LocalInfoPath();
    /// "file://" + P + "/" + ManifestName + "/" (Windows with backslashes). Logs "本地持久化文件夹路径" + P.
    static std::string LocalResourceWwwPath();
    /// LocalResourceWwwPath + "config" + "/" (Windows: "\").
    static std::string LocalConfigWwwPath();
    /// S + "/" + ManifestName + "/".
    static std::string InitResourcePath();
    /// "file://" + S + "/" + ManifestName + "/" (Android: without "file://").
    static std::string InitResourceWwwPath();
    /// InitResourcePath + "config/"; creates the folder when it is missing, like LocalConfigPath.
    static std::string InitConfigPath();
    /// InitResourceWwwPath + "config/".
    static std::string InitConfigWwwPath();
    /// InitResourceWwwPath while simulating; otherwise the resource server ("resourceServer" setting) +
    /// ManifestName + "/".
    static std::string NetServerResourcePath();
    /// InitConfigWwwPath while simulating; otherwise the resource server + ManifestName + "/config/".
    static std::string NetServerConfigPath();

private:
    static bool OnWindows();
    /// Creates `folder` (and its parents) when missing; logs a failure.
    static void EnsureFolder(const std::string& folder);
};
