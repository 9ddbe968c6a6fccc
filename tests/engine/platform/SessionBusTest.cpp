// Before SDL's video starts, a session bus that does not run and cannot be launched is named absent (so
// libdbus does not try a launch, which loses a buffer); a bus that is named, or can be found or launched,
// is left to libdbus.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/platform/SessionBus.h"
#include "support/TempFolder.h"

using namespace eng;

namespace {
/// Sets (or unsets) an environment variable for the test's time, then puts the old value back.
class EnvSetting {
public:
    EnvSetting(const char* name, std::optional<std::string> value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~EnvSetting() {
        if (_old)
            setenv(_name, _old->c_str(), 1);
        else
            unsetenv(_name);
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

bool MakeSocket(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fd < 0 || path.size() >= sizeof address.sun_path) return false;
    path.copy(address.sun_path, path.size());
    const bool ok = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return ok;
}
} // namespace

TEST(SessionBusTest, OnlyABusThatCannotBeReachedIsNamedAbsent) {
    if (access("/usr/bin/dbus-launch", X_OK) == 0)
        GTEST_SKIP() << "dbus-launch is installed: libdbus can always launch a bus here";
    testsupport::TempFolder folder("dg-session-bus");
    ASSERT_FALSE(folder.path().empty());
    const std::string withBus = (folder / "with-bus").string(), empty = (folder / "empty").string(),
                      launcher = (folder / "launcher").string();
    ASSERT_EQ(mkdir(withBus.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(empty.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(launcher.c_str(), 0700), 0);
    ASSERT_TRUE(MakeSocket(withBus + "/bus"));
    std::ofstream(launcher + "/dbus-launch") << "#!/bin/sh\n";
    ASSERT_EQ(chmod((launcher + "/dbus-launch").c_str(), 0700), 0);
    std::ofstream(empty + "/bus") << "not a socket";

    struct Case {
        const char* what;
        std::optional<std::string> address, runtime, path;
        std::optional<std::string> after; // the address SDL's video then sees
    };
    const Case cases[] = {
        {"a bus named", "unix:path=/run/some-bus", empty, empty, "unix:path=/run/some-bus"},
        {"the user's bus socket", std::nullopt, withBus, empty, std::nullopt},
        {"a launcher on PATH", std::nullopt, empty, "/nonexistent:" + launcher, std::nullopt},
        {"no bus, a file that is not a socket, no launcher", std::nullopt, empty, empty, "disabled:"},
        {"no runtime folder, no launcher", std::nullopt, std::nullopt, std::nullopt, "disabled:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnvSetting address("DBUS_SESSION_BUS_ADDRESS", c.address), runtime("XDG_RUNTIME_DIR", c.runtime),
            path("PATH", c.path);
        NameAbsentSessionBus();
        const char* seen = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        EXPECT_EQ(seen ? std::optional<std::string>(seen) : std::nullopt, c.after);
    }
}
