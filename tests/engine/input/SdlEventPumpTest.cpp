// A window's own events, as a player's mouse, keyboard and window manager send them: SDL's event pump
// hands pointer and key events to input, and focus, the close button and quit to the engine.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlWindow.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// Tests queue events by hand with Push and then call Frames, so the checks see what the engine
// made of the queue while its frames ran.
class SdlEventPumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto o = testsupport::HeadlessOptions();
        o.headless = false; // a real window, on SDL's offscreen video driver in tests
        Engine::Init(o);
        Input::Reset();
        // GTEST_SKIP returns from SetUp and keeps the test body from running, but TearDown still
        // runs, so it has to work without a window too.
        if (!SdlWindow::Get()) GTEST_SKIP() << "no window could open in this environment";
        Frames(2); // the window's own opening events
    }
    void TearDown() override {
        // The close button test installs a handler that refers to one of its local variables,
        // which is gone by now, so the handler must not outlive the test.
        Engine::SetCloseHandler(nullptr);
        // A test may have pushed a focus loss; this puts the engine back in focus before it shuts
        // down.
        Engine::SetFocus(true);
        Engine::Shutdown();
        Input::Reset();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Engine::Frame(1.0 / 60);
    }
    static void Push(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a
        // negative number on an error, so a dropped event fails here too. The assertion leaves
        // only Push, not the test that called it.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    static SDL_Event Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        // The event names the live window by its ID, as a real one would.
        e.window.windowID = SDL_GetWindowID(SdlWindow::Get());
        e.window.event = event;
        return e;
    }
};

TEST_F(SdlEventPumpTest, MouseAndKeysReachInputAtScreenPositions) {
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.state = SDL_PRESSED;
    press.button.x = 100;
    press.button.y = 40;
    Push(press);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.state = SDL_PRESSED;
    key.key.keysym.sym = SDLK_ESCAPE;
    Push(key);
    Frames(2);
    // SDL numbers the left button 1, while Input counts buttons from 0.
    EXPECT_TRUE(Input::GetMouseButton(0));
    const float scale = SdlWindow::PixelScale();
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 100 * scale);
    // SDL measures y down from the top of the window, Input up from the bottom and in pixels. At a
    // scale of 2 on a screen 1440 pixels high, y = 40 becomes 1440 - 80 = 1360.
    EXPECT_FLOAT_EQ(Input::mousePosition().y, static_cast<float>(Platform::ScreenHeight()) - 40 * scale);
    EXPECT_TRUE(Input::GetKey("escape"));
    EXPECT_TRUE(Input::GetButton("Cancel"));

    // The copy keeps the button and position of the press; only the type and state change.
    SDL_Event release = press;
    release.type = SDL_MOUSEBUTTONUP;
    release.button.state = SDL_RELEASED;
    Push(release);
    Frames(2);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(SdlEventPumpTest, FocusLossLetsGoOfTheHeldFingerAndTellsTheListeners) {
    static std::vector<bool> heard; // the engine keeps its listeners for the whole process
    static bool listening = false;
    // The lambda captures nothing and reaches the static vector directly, so it stays valid after
    // the test returns. The flag keeps a repeated run in the same process from adding a second
    // listener, which would record each change twice.
    if (!listening) Engine::AddFocusListener([](bool focused) { heard.push_back(focused); });
    listening = true;
    heard.clear();
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    // SDL gives finger positions as fractions of the window, so this is its centre.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.5f;
    Push(finger);
    Frames(2);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1); // the first finger after the mouse

    Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    Frames(2);
    // Comparing the whole list also proves that one focus loss is told once, not again in the
    // second frame.
    EXPECT_EQ(heard, (std::vector<bool>{false}));
    // Touches still listed must be cancelled rather than ended, so a game does not take the loss
    // of focus for a tap; one frame later the list has to be empty.
    for (const Touch& t : Input::touches())
        EXPECT_EQ(t.phase, TouchPhase::Canceled);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlEventPumpTest, TheCloseButtonAsksTheGameAndAQuitFromOutsideEndsTheRun) {
    int asked = 0;
    Engine::SetCloseHandler([&] { ++asked; });
    Push(Window(SDL_WINDOWEVENT_CLOSE));
    Frames(2);
    EXPECT_EQ(asked, 1);
    // With a handler set, the close button only asks: the handler ran once and the engine goes on.
    EXPECT_FALSE(Engine::QuitRequested());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Frames(2);
    // The handler is still set here, yet SDL_QUIT requests the end of the run by itself.
    EXPECT_TRUE(Engine::QuitRequested());
}

} // namespace
