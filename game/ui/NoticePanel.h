#pragma once
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/ui/BasePanel.h"

namespace eng {
class Image;
class Text;
} // namespace eng

/// Shows notices one after the other above every panel: each text types itself out while the backdrop
/// fades in, stays readable briefly and gives way to the next. Runs on real time, so notices also appear
/// while the game is paused. Fed through `NoticeHelper::SendNotice`; never on the panel stack.
///
/// Template: the backdrop image on the root, a text child "NoticeText".
class NoticePanel : public BasePanel {
public:
    /// Seconds per character of typing, and of the whole turn of one notice.
    static constexpr float kRevealSecondsPerChar = 0.15f;
    static constexpr float kTurnSecondsPerChar = 0.2f;
    /// A queue longer than this is emptied before the next notice joins it.
    static constexpr size_t kMaxQueued = 100;

    void Awake() override;
    void RegisterMessage() override {}
    /// Shows the panel on top; with a text, restarts the backdrop from transparent and queues the text.
    void OnEnter(const std::any& msg) override;
    /// Queues `message` unless an equal text is queued already, and starts showing the queue.
    void AddMessage(const std::string& message);

    /// The queue; the first entry is the one being shown.
    const std::vector<std::string>& Queue() const { return msgList; }
    bool IsNoticing() const { return _isNoticing; }

private:
    eng::Routine DisplayNotice();

    eng::Text* _noticeText = nullptr;
    eng::Image* _noticeImg = nullptr;
    bool _isNoticing = false;
    std::vector<std::string> msgList;
};
