/*
 * Tests for a visible display by briefly starting SDL video and judging the driver it picks.
 */
#include <SDL.h>

#include <cstdlib>

#include "engine/platform/Display.h"
#include "engine/platform/SessionBus.h"

namespace eng {

bool DisplayFound(std::string& why) {
    NameAbsentSessionBus();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = SDL_GetError();
        return false;
    }
    // Read while video is up, since the quit below can clear it.
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string driver = current ? current : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // SDL_VIDEODRIVER must equal the driver exactly: "dummy" asked and chosen passes, "offscreen"
    // with it unset fails.
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        const bool x = std::getenv("DISPLAY"), wayland = std::getenv("WAYLAND_DISPLAY");
        why = !x && !wayland ? "DISPLAY and WAYLAND_DISPLAY are not set"
                             : "the video system fell back to drawing into memory";
        return false;
    }
    return true;
}

} // namespace eng
