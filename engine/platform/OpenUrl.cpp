#include "engine/platform/OpenUrl.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/UrlScheme.h"

extern char** environ;

namespace eng {
namespace {

std::vector<std::string>& Opened() {
    static std::vector<std::string> opened;
    return opened;
}

// The link as it may appear in a log line: shortened, control characters shown as '?'.
std::string ForLog(std::string_view url) {
    std::string s(url.substr(0, 200));
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return url.size() > 200 ? s + "..." : s;
}

bool Refuse(std::string_view url) {
    if (IsOpenableUrl(url)) return false;
    Log::Warning("refused to open a link that is not https, http or a store link: " + ForLog(url));
    return true;
}

} // namespace

bool IsOpenableUrl(std::string_view url) {
    if (UrlHasControlOrSpace(url)) return false;
    const std::string scheme = UrlScheme(url);
    if (url.size() <= scheme.size() + 3) return false; // nothing after "://"
    return scheme == "https" || scheme == "http" || scheme == "market" || scheme == "itms-apps" ||
           scheme == "itms-services";
}

bool OpenUrl(const std::string& url) {
    if (Refuse(url)) return false;
    if (Engine::Options().headless) {
        Log::Info("open link (headless, recorded): " + ForLog(url));
        Opened().push_back(url);
        return true;
    }
    return OpenUrlWith("xdg-open", url);
}

bool OpenUrlWith(const std::string& program, const std::string& url) {
    if (Refuse(url)) return false;
    std::string prog = program, arg = url;
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv, environ);
    if (err != 0) {
        Log::Warning("could not start " + program + " to open a link: " + std::strerror(err));
        return false;
    }
    Log::Info("open link: " + ForLog(url));
    // Reap the opener when it ends so that no zombie is left; it usually hands over and exits at once.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

const std::vector<std::string>& OpenedUrls() {
    return Opened();
}

void ClearOpenedUrls() {
    Opened().clear();
}

} // namespace eng
