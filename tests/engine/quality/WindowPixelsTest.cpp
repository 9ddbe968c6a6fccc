// A window drawn in software shows the pixels a headless run draws, frame for frame: a level with the
// vehicle's tilted parts and the spinning pickups (rotated pictures), standing and driving. The window's
// pictures are its own pixels (what was handed to the display), on SDL's offscreen window and, where Xvfb
// is installed, in a real X window on a display of the test's own.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/quality/GameProcess.h"
#include "engine/render/Picture.h"

using namespace quality;
namespace fs = std::filesystem;

extern char** environ;

namespace {

const char* const kScript = "# args: --lang en --scene FirstBattleScene\n"
                            "frames 30\n"
                            "screenshot standing.png\n"
                            "press 1000 400\n"
                            "wait 1.5\n"
                            "screenshot driving.png\n"
                            "release 1000 400\n";
const char* const kShots[] = {"standing.png", "driving.png"};

/// An X server of the test's own (Xvfb on a display it picks itself), stopped with the object.
class OwnDisplay {
public:
    OwnDisplay() {
        int fds[2];
        if (pipe(fds) != 0) return;
        const std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb",        "-displayfd", fd.c_str(), "-screen", "0",
                              "1280x720x24", "-nolisten",  "tcp",      nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&_pid, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ) != 0) _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (_pid > 0 && poll(&p, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty()) _name = ":" + number;
    }
    ~OwnDisplay() {
        if (_pid <= 0) return;
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
    }
    const std::string& Name() const { return _name; } // empty when Xvfb did not start

private:
    pid_t _pid = -1;
    std::string _name;
};

bool XvfbInstalled() {
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"})
        if (access((std::string(dir) + "/Xvfb").c_str(), X_OK) == 0) return true;
    return false;
}

/// Plays the script headless, then in a window with `windowEnv`, and compares each screenshot.
void ExpectWindowShowsTheHeadlessPixels(const std::vector<std::string>& windowEnv) {
    const std::string dir = MakeTempDir("dg-window-pixels");
    ASSERT_FALSE(dir.empty());
    const std::string script = dir + "/level.scn";
    ASSERT_TRUE(WriteFile(script, kScript));
    for (const bool window : {false, true}) {
        GameRunOptions o;
        o.args = {"--data-dir", dir + "/data", "--out", dir + (window ? "/window" : "/headless"),
                  "--script",   script};
        if (window)
            o.env = windowEnv; // drawing in software, as without a graphics device
        else
            o.args.push_back("--headless");
        GameRun run = RunGame(o);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        if (window) {
            EXPECT_NE(run.output.find("presented into the window's pixels"), std::string::npos) << run.output;
        }
    }
    for (const char* shot : kShots) {
        SCOPED_TRACE(shot);
        eng::Picture headless, window;
        std::string error;
        ASSERT_TRUE(eng::LoadPicture(dir + "/headless/" + shot, headless, error)) << error;
        ASSERT_TRUE(eng::LoadPicture(dir + "/window/" + shot, window, error)) << error;
        const eng::PictureDifference d = eng::ComparePictures(window, headless, 0);
        EXPECT_TRUE(d.sameSize);
        EXPECT_EQ(d.differing, 0) << "pixels differ in x " << d.boxLeft << ".." << d.boxRight << ", y "
                                  << d.boxTop << ".." << d.boxBottom;
    }
    fs::remove_all(dir);
}

} // namespace

TEST(WindowPixelsTest, SdlsOffscreenWindowShowsTheHeadlessPixels) {
    ExpectWindowShowsTheHeadlessPixels({"SDL_VIDEODRIVER=offscreen", "SDL_RENDER_DRIVER=software"});
}

TEST(WindowPixelsTest, AnXWindowShowsTheHeadlessPixels) {
    if (!XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
    OwnDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
    // The display is the test's own, and so is its lack of a session bus, whoever runs the test.
    ExpectWindowShowsTheHeadlessPixels({"SDL_VIDEODRIVER=x11", "DISPLAY=" + display.Name(),
                                        "SDL_RENDER_DRIVER=software",
                                        "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent"});
}
