/*
 * Runs a timed cover over a screen change: the cover fades to opaque, the picture is switched on
 * beneath it, and the cover fades back out. The progress bar has two possible drivers, integer
 * messages from the bus or a tween appended to the same sequence when the panel is entered with a
 * message. Filling the bar closes nothing here; the end message does that through OnClickBack.
 */
#include "game/screens/LoadingPanel.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/framework/MsgCenter.h"
#include "game/framework/SysConst.h"
#include "game/util/TransformExtension.h"

DG_REGISTER_COMPONENT(LoadingPanel);

namespace {
// Fades only the alpha, carried in the first of the tween's four values. The start is read from
// the image, so a cover left at 0.4 goes on from 0.4. The colour is read afresh at each step,
// which keeps its red, green and blue.
eng::Tween FadeAlpha(eng::Image* image, float to, float duration) {
    return eng::Tweens::Custom(
        image,
        [image] {
            return eng::TweenValue{{image->color().a, 0, 0, 0}};
        },
        [image](const eng::TweenValue& v) {
            eng::Color c = image->color();
            c.a = v.v[0];
            image->SetColor(c);
        },
        eng::TweenValue{{to, 0, 0, 0}}, duration);
}
} // namespace

void LoadingPanel::Awake() {
    BasePanel::Awake();
    _loadingImage = TransformExtension::FindBehaviour<eng::Image>(transform(), "LoadingImg");
    _blackViewImg = TransformExtension::FindBehaviour<eng::Image>(transform(), "BlackView");
    if (eng::Transform* bg = TransformExtension::FindRecursively(transform(), "BackGround"))
        _backGround = bg->gameObject();
    if (!_loadingImage || !_blackViewImg || !_backGround)
        eng::Log::Error("LoadingPanel: the template lacks \"LoadingImg\", \"BlackView\" or \"BackGround\"");
}

void LoadingPanel::InitUIData() {
    UIInfo.IsMaskBack = false;
    UIInfo.Show = UIShowType::FullScreen;
    UIInfo.Mask = UIMaskType::Complete;
    UIInfo.Effect = UIEffectType::PauseUpperLevel;
}

void LoadingPanel::RegisterMessage() {
    _handler = MessageHandler([this](const MessageData& data) { OnMessage(data); });
    // The handler captures this panel and is kept in a field so that OnDestroy can remove the same
    // one.
    MsgCenter::AddMsgListener(SysConst::MVC_LoadingPanel, _handler);
}

void LoadingPanel::OnDestroy() {
    if (_handler) MsgCenter::RemoveMsgListener(SysConst::MVC_LoadingPanel, _handler);
}

void LoadingPanel::OnMessage(const MessageData& data) {
    if (data.Key == SysConst::MVC_LoadingPanel_UpdateProgress) {
        if (const int32_t* value = data.ValuesAs<int32_t>())
            DisplayProgress(static_cast<float>(*value));
        else
            eng::Log::Warning("LoadingPanel: a progress message without a 32-bit integer");
    } else if (data.Key == SysConst::MVC_LoadingPanel_EndProgress) {
        OnClickBack(gameObject());
    }
}

void LoadingPanel::DisplayProgress(float value) {
    // Messages count in percent and the fill is a fraction: 45 gives 0.45. Nothing is clamped
    // here.
    if (_loadingImage) _loadingImage->SetFillAmount(value / 100.0f);
}

void LoadingPanel::OnExit() {
    BasePanel::OnExit();
    if (_backGround) _backGround->SetActive(false);
}

void LoadingPanel::OnEnter(const std::any& msg) {
    BasePanel::OnEnter(msg);
    if (!_loadingImage || !_blackViewImg || !_backGround) return;
    // The picture stays off until the cover is opaque, so its appearance is never seen.
    _backGround->SetActive(false);
    _blackViewImg->gameObject()->SetActive(true);
    _loadingImage->SetFillAmount(0);
    // A new entry replaces a fade still running from the last one, so two never fight over the cover.
    _blackViewSeq.Kill();
    eng::GameObject* background = _backGround;
    _blackViewSeq = eng::Sequence::Create()
                        .SetUpdate(true)
                        .SetLink(this)
                        .Append(FadeAlpha(_blackViewImg, 1, kFadeSeconds))
                        .AppendCallback([background] { background->SetActive(true); })
                        .Append(FadeAlpha(_blackViewImg, 0, kFadeSeconds));
    // Only the presence of a message counts; its content is not read.
    if (msg.has_value()) {
        eng::Image* bar = _loadingImage;
        _blackViewSeq.Append(eng::Tweens::Float([bar] { return bar->fillAmount() * 100.0f; },
                                                [bar](float v) { bar->SetFillAmount(v / 100.0f); }, 100,
                                                kSelfFillSeconds)
                                 .SetLink(this));
    }
}
