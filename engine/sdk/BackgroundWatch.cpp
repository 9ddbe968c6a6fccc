/*
 * Latches a background flag that stays set until it is read in the foreground.
 */
#include "engine/sdk/BackgroundWatch.h"

#include "engine/core/Engine.h"

namespace eng {
namespace {
bool sawBackground = false;
}

void BackgroundWatch::Poll() {
    if (Engine::InBackground()) sawBackground = true;
}

bool BackgroundWatch::TakeFromBackground() {
    Poll();
    const bool result = sawBackground;
    // While the game is still in the background the flag stays, so later calls return true too.
    if (!Engine::InBackground()) sawBackground = false;
    return result;
}

void BackgroundWatch::Reset() {
    sawBackground = false;
}

} // namespace eng
