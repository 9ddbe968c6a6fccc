#pragma once
#include "engine/tween/Sequence.h"
#include "game/framework/MessageHandler.h"
#include "game/ui/BasePanel.h"

namespace eng {
class Image;
} // namespace eng

/// The full-screen loading screen: a black cover fades in over the previous screen, the loading picture
/// appears under it, and the cover fades out again. The progress bar follows the scene loader's messages on
/// "MVC_LoadingPanel", or — entered with a message (the panel transition passes "UseUnRealValue") — fills
/// by itself between the second and the fifth second. Everything runs on real time.
///
/// Template: "LoadingImg" (a filled image, the bar), "BlackView" (the cover, drawn above) and "BackGround"
/// (the picture), anywhere below the panel.
class LoadingPanel : public BasePanel {
public:
    static constexpr float kFadeSeconds = 1.0f;
    static constexpr float kSelfFillSeconds = 3.0f;

    void Awake() override;
    /// Full screen, invisible blocking mask, pauses the panel below.
    void InitUIData() override;
    /// Listens on "MVC_LoadingPanel" for the progress and end messages.
    void RegisterMessage() override;
    /// Takes its handler off the message bus, which outlives it.
    void OnDestroy() override;
    /// Shows the panel, restarts the cover's fade and, with a message, the bar's own filling.
    void OnEnter(const std::any& msg) override;
    /// Hides the panel; its picture goes too, so the spinning wheel on it stops until the next entry.
    void OnExit() override;
    /// Fill of the bar = `value` / 100.
    void DisplayProgress(float value);

    eng::Image* LoadingImage() const { return _loadingImage; }
    eng::Image* BlackViewImage() const { return _blackViewImg; }
    eng::GameObject* BackGround() const { return _backGround; }

private:
    void OnMessage(const MessageData& data);

    eng::Image* _loadingImage = nullptr;
    eng::Image* _blackViewImg = nullptr;
    eng::Sequence _blackViewSeq;
    eng::GameObject* _backGround = nullptr;
    MessageHandler _handler;
};
