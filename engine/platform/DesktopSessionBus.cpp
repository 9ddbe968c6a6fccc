#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/platform/SessionBus.h"

namespace eng {

namespace {
// libdbus launches a bus with /usr/bin/dbus-launch, else one found on PATH.
bool BusLauncherFound() {
    if (access("/usr/bin/dbus-launch", X_OK) == 0) return true;
    const char* path = std::getenv("PATH");
    for (std::string rest = path ? path : ""; !rest.empty();) {
        const size_t colon = rest.find(':');
        const std::string dir = rest.substr(0, colon);
        if (!dir.empty() && access((dir + "/dbus-launch").c_str(), X_OK) == 0) return true;
        rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
    }
    return false;
}
} // namespace

void NameAbsentSessionBus() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return; // named: libdbus connects, or fails at once
    // Where libdbus looks without a name: the user's bus socket, then a launch of a bus for the display.
    struct stat st {};
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && stat((std::string(runtime) + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) return;
    if (BusLauncherFound()) return;
    // An address libdbus refuses at once, without the launch: no bus, as before, and nothing lost.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

} // namespace eng
