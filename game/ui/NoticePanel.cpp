/*
 * Plays queued notices one at a time. `OnEnter` shows the panel and hands the text to
 * `AddMessage`, which starts the `DisplayNotice` routine unless `_isNoticing` says one is running.
 * That routine works through `msgList` from the head until nothing is left, then hides the panel.
 * The head stays in the queue during its turn, so a repeat of the text on screen is dropped too.
 */
#include "game/ui/NoticePanel.h"

#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Transform.h"
#include "engine/tween/TextReveal.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

DG_REGISTER_COMPONENT(NoticePanel);

void NoticePanel::Awake() {
    BasePanel::Awake();
    if (eng::Transform* child = transform()->Find("NoticeText"))
        _noticeText = child->GetComponent<eng::Text>();
    _noticeImg = GetComponent<eng::Image>();
    if (!_noticeText) eng::Log::Error("NoticePanel: no text on the child \"NoticeText\"");
    if (!_noticeImg) eng::Log::Error("NoticePanel: no backdrop image on \"" + name() + "\"");
    msgList.clear();
}

void NoticePanel::OnEnter(const std::any& msg) {
    BasePanel::OnEnter(msg);
    // Only a `std::string` counts; an empty message or one of another type just shows the panel.
    const std::string* text = std::any_cast<std::string>(&msg);
    if (!text) return;
    if (_noticeText) _noticeText->SetText("");
    if (_noticeImg) _noticeImg->SetColor({1, 1, 1, 0});
    AddMessage(*text);
}

void NoticePanel::AddMessage(const std::string& message) {
    // Checked before adding, so the queue can reach 101 entries; the next call then empties it,
    // the text on screen included.
    if (msgList.size() > kMaxQueued) msgList.clear();
    bool queued = false;
    for (const std::string& m : msgList)
        if (m == message) queued = true;
    if (!queued) {
        msgList.push_back(message);
        transform()->SetAsLastSibling();
    }
    if (!_isNoticing) StartCoroutine(DisplayNotice());
}

eng::Routine NoticePanel::DisplayNotice() {
    while (!msgList.empty()) {
        _isNoticing = true;
        // A copy, because the queue can change during the wait below.
        const std::string text = msgList.front();
        const float length = static_cast<float>(eng::Utf8Length(text));
        if (_noticeText) {
            _noticeText->SetText("");
            eng::Text* label = _noticeText;
            // Reveal whole characters, never a part of a multi-byte one.
            eng::Tweens::Custom(
                label, [] { return eng::TweenValue{}; },
                [label, text, length](const eng::TweenValue& v) {
                    // Rounds down: at 0.55 of a 10-character text, 5 characters are visible.
                    size_t shown = static_cast<size_t>(v.v[0] * length);
                    label->SetText(text.substr(0, eng::Utf8PrefixBytes(text, shown)));
                },
                eng::TweenValue{{1, 0, 0, 0}}, length * kRevealSecondsPerChar)
                .SetUpdate(true);
        }
        if (_noticeImg) {
            eng::Image* backdrop = _noticeImg;
            eng::Tweens::Custom(
                backdrop,
                [backdrop] {
                    // Starts from the opacity already reached, so the backdrop does not blink
                    // between queued notices.
                    return eng::TweenValue{{backdrop->color().a, 0, 0, 0}};
                },
                [backdrop](const eng::TweenValue& v) {
                    eng::Color c = backdrop->color();
                    c.a = v.v[0];
                    backdrop->SetColor(c);
                },
                eng::TweenValue{{1, 0, 0, 0}}, length * kRevealSecondsPerChar)
                .SetUpdate(true);
        }
        // Ten characters type for 1.5 s and hold the turn for 2 s, which leaves 0.5 s to read the
        // full text.
        co_await eng::WaitForSecondsRealtime{length * kTurnSecondsPerChar};
        // An overfull queue may have been emptied meanwhile; then the head is a newer text, not yet shown.
        if (!msgList.empty() && msgList.front() == text) msgList.erase(msgList.begin());
    }
    _isNoticing = false;
    OnExit();
}
