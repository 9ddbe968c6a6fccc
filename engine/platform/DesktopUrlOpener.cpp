// Links on a desktop: the desktop's opener, xdg-open, started without a shell.
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/SystemUrlOpener.h"

extern char** environ;

namespace eng {

bool OpenWithSystem(const std::string& url) {
    return OpenUrlWith("xdg-open", url);
}

bool OpenUrlWith(const std::string& program, const std::string& url) {
    if (RefuseUnopenableUrl(url)) return false;
    std::string prog = program, arg = url;
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv, environ);
    if (err != 0) {
        Log::Warning("could not start " + program + " to open a link: " + std::strerror(err));
        return false;
    }
    Log::Info("open link: " + UrlForLog(url));
    // Reap the opener when it ends so that no zombie is left; it usually hands over and exits at once.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

} // namespace eng
