/*
 * Shows one modal panel at a time, held in a single static record. Opening blocks the game's
 * pointer and registers a draw pass; closing undoes both, then may run the stored action. The
 * per-frame update reads the raw mouse button while the game's pointer is blocked, and hit-tests
 * the same rectangle that the draw pass paints, so picture and click area agree.
 */
#include "engine/sdk/AdPlaceholder.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"

namespace eng {
namespace {

struct Panel {
    bool open = false;
    std::string title;
    std::function<void()> onClosed;
    double openedAt = 0;
    bool pressInside = false;
    // Handle of the registered draw pass; -1 while there is none.
    int drawPass = -1;
};

Panel& P() {
    static Panel p;
    return p;
}

// Corners bottom-left, top-left, top-right, bottom-right in window pixels (top-left origin) of a rectangle
// given in screen pixels (bottom-left origin).
void Corners(Rect r, Vec2 out[4]) {
    // The y axis flips here: in a window 1000 high, a rectangle at y 100 with height 50 gets its
    // bottom edge at 900 and its top edge at 850.
    const float h = static_cast<float>(Platform::ScreenHeight());
    out[0] = {r.x, h - r.y};
    out[1] = {r.x, h - (r.y + r.height)};
    out[2] = {r.x + r.width, h - (r.y + r.height)};
    out[3] = {r.x + r.width, h - r.y};
}

void DrawPanel() {
    const Panel& p = P();
    if (!p.open) return;
    const float w = static_cast<float>(Platform::ScreenWidth());
    const float h = static_cast<float>(Platform::ScreenHeight());
    Vec2 c[4];
    Corners({0, 0, w, h}, c);
    Graphics::FillQuad(c, {0.08f, 0.09f, 0.12f, 0.96f});
    Corners({w * 0.15f, h * 0.3f, w * 0.7f, h * 0.4f}, c);
    Graphics::FillQuad(c, {0.2f, 0.24f, 0.32f, 1});
    Graphics::DrawText(p.title, std::max(20.0f, h * 0.05f), Color::White(), c, 0, 0, true);
    const Rect button = AdPlaceholder::CloseButton();
    Corners(button, c);
    Graphics::FillQuad(c, {0.85f, 0.85f, 0.85f, 1});
    Graphics::DrawText("X", button.height * 0.6f, Color::Black(), c, 0, 0, false);
}

void Close(bool notify) {
    Panel& p = P();
    if (!p.open) return;
    // The action is moved out and the state cleared before it runs, so the action may itself open
    // a new panel without this call wiping that panel's state.
    std::function<void()> onClosed = std::move(p.onClosed);
    p.open = false;
    Input::SetPointerBlocked(false);
    p.onClosed = nullptr;
    if (p.drawPass >= 0) Graphics::RemoveDrawPass(p.drawPass);
    p.drawPass = -1;
    if (notify && onClosed) onClosed();
}

} // namespace

bool AdPlaceholder::Open(const std::string& title, std::function<void()> onClosed) {
    Panel& p = P();
    if (p.open) return false;
    p.open = true;
    // A full-screen ad takes every press; the game underneath sees none until it closes.
    Input::SetPointerBlocked(true);
    p.title = title;
    p.onClosed = std::move(onClosed);
    p.openedAt = Time::realtimeSinceStartup();
    p.pressInside = false;
    p.drawPass = Graphics::AddDrawPass(300, DrawPanel);
    return true;
}

bool AdPlaceholder::IsOpen() {
    return P().open;
}

void AdPlaceholder::Dismiss() {
    Close(false);
}

Rect AdPlaceholder::CloseButton() {
    const float w = static_cast<float>(Platform::ScreenWidth());
    const float h = static_cast<float>(Platform::ScreenHeight());
    // A tenth of the shorter side, but at least 48 pixels: 1920 x 1080 gives size 108 and margin
    // 43.2, so the corner is at (1768.8, 928.8).
    const float size = std::max(48.0f, std::min(w, h) * 0.1f);
    const float margin = size * 0.4f;
    return {w - size - margin, h - size - margin, size, size};
}

void AdPlaceholder::Update() {
    Panel& p = P();
    if (!p.open) return;
    const Rect button = CloseButton();
    // A click counts only when both press and release hit the button; a press that began elsewhere
    // leaves this false.
    if (Input::RawMouseButtonDown(0)) p.pressInside = button.Contains(Input::mousePosition());
    if (Input::RawMouseButtonUp(0)) {
        const bool click = p.pressInside && button.Contains(Input::mousePosition());
        p.pressInside = false;
        if (click) {
            Close(true);
            // The close action may have opened another panel, which the time check below must not
            // judge in this same call.
            return;
        }
    }
    // With the default of 3, a panel opened at 10.0 closes in the first update at 13.0 or later,
    // and its close action runs as after a click.
    if (Engine::Options().headless &&
        Time::realtimeSinceStartup() - p.openedAt >= Settings::GetNumber("simulatedAds.autoClose", 3))
        Close(true);
}

} // namespace eng
