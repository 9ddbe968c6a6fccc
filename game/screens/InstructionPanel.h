#pragma once
#include <array>
#include <cstdint>

#include "engine/tween/Tween.h"
#include "game/ui/BasePanel.h"

/// Six instruction pages side by side on one strip ("Content"); "LeftBtn" and "RightBtn" slide the strip
/// by one page over 1.5 s of real time (time stands still while the panel is open), "BackBtn" closes it.
/// The page shown is kept when the panel is closed and opened again.
class InstructionPanel : public BasePanel {
public:
    /// The strip's local x for each page (the pages are not evenly spaced).
    static constexpr std::array<float, 6> kPagePositions{0, -1015, -2030, -3052, -4073, -5088};
    /// Seconds a page turn takes, on real time.
    static constexpr float kTurnDuration = 1.5f;

    /// Base creation step; binds the three buttons and finds "Content".
    void Awake() override;
    /// The panel registers no handler.
    void RegisterMessage() override;
    /// Shows the panel and stops the game's time.
    void OnEnter(const std::any& msg) override;
    /// Hides the panel and lets time run again.
    void OnExit() override;

    /// The page shown, 0 to 5.
    int32_t index() const { return _index; }
    eng::GameObject* content() const { return _content; }

private:
    void OnClickLeft(eng::GameObject* obj);
    void OnClickRight(eng::GameObject* obj);
    void SlideToPage();

    int32_t _index = 0;
    eng::GameObject* _content = nullptr;
    eng::Tween _slide;
};
