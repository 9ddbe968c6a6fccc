/*
 * Keeps the energy account of a run and decides how the run ends. OnEnter resets the state and
 * sets _isStart, which gates Update. Messages arriving in OnMessage change the energy or set flags
 * but do not end the run themselves; Update reads the result, takes the timed loss and calls Win
 * or Lose, which clear _isStart, record the outcome and open the settlement panel. The bar is
 * redrawn at the end of Update unless the frame returned early.
 */
#include "game/screens/BattlePanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/data/Model_LevelDataProxy.h"
#include "game/framework/AudioManager.h"
#include "game/framework/FileLog.h"
#include "game/framework/MsgCenter.h"
#include "game/framework/SysConst.h"
#include "game/screens/StarRule.h"
#include "game/util/TransformExtension.h"

DG_REGISTER_COMPONENT(BattlePanel);

namespace {
const std::string kEnergyProgressImg = "EnergyProgressImg";
const std::string kEnergyFullImg = "EnergyFullImg";
constexpr float kEnergyStart = 50;
constexpr float kEnergyMax = 100;
constexpr float kGetEnergyVolume = 0.5f;
} // namespace

void BattlePanel::Awake() {
    BasePanel::Awake();
    if (eng::Transform* bar = TransformExtension::FindRecursively(transform(), kEnergyProgressImg))
        _energyProgressImg = bar->gameObject()->GetComponent<eng::Image>();
    // Not fatal: the fill and marker helpers check their pointers. Without the bar, BarFill gives
    // 0, so the marker never shows either.
    if (!_energyProgressImg)
        eng::Log::Error("BattlePanel: no image \"" + kEnergyProgressImg +
                        "\" in the panel; the bar stays still");
    if (eng::Transform* full = TransformExtension::FindRecursively(transform(), kEnergyFullImg))
        _energyFullImg = full->gameObject();
    else
        eng::Log::Error("BattlePanel: no \"" + kEnergyFullImg + "\" in the panel");
    RegisterBtnEvent("BackBtn", [this](eng::GameObject*) { ShowUI(SysConst::ASSET_UI_QUITPANEL); });
}

void BattlePanel::InitUIData() {
    UIInfo.IsMaskBack = false;
    UIInfo.Show = UIShowType::PopScreen;
    UIInfo.Mask = UIMaskType::NoEffect;
    UIInfo.Effect = UIEffectType::DisableOthers;
}

void BattlePanel::RegisterMessage() {
    // Kept in a member because OnDestroy needs the same handler to remove it; the lambda holds
    // this and must not outlive the panel on the bus.
    _handler = MessageHandler([this](const MessageData& data) { OnMessage(data); });
    MsgCenter::AddMsgListener(SysConst::MVC_BattlePanel, _handler);
}

void BattlePanel::OnDestroy() {
    if (_handler) MsgCenter::RemoveMsgListener(SysConst::MVC_BattlePanel, _handler);
}

void BattlePanel::OnEnter(const std::any& msg) {
    BasePanel::OnEnter(msg);
    AudioManager::Instance()->Play(SysConst::ASSET_AUDIO_BA_BGM_01);
    // Matches 50 / 100, so the bar does not jump when Update first draws it.
    SetBarFill(0.5f);
    SetFullMarker(false);
    _timer = 0;
    // Flags left from the last run would otherwise end the new one on its first frame.
    _isEnd = false;
    _isGameOver = false;
    _boxes = {};
    _energyCount = kEnergyStart;
    _isStart = true;
    ++_runs;
    eng::Log::Info("BattlePanel: run " + std::to_string(_runs) + " starts at " +
                   std::to_string(eng::Time::realtimeSinceStartup()) + " s");
}

void BattlePanel::OnExit() {
    BasePanel::OnExit();
    _isStart = false;
}

void BattlePanel::OnMessage(const MessageData& data) {
    if (data.Key == SysConst::MVC_BattlePanel_UpdateEnergy) {
        // An absent value is ignored without a log; a value of the wrong type is logged below and
        // changes nothing.
        if (!data.Values.has_value()) return;
        const float* value = data.ValuesAs<float>();
        if (!value) {
            eng::Log::Error("BattlePanel: \"" + data.Key + "\" must carry a float; the energy is unchanged");
            return;
        }
        AudioManager::Instance()->PlayOneShot(SysConst::ASSET_AUDIO_BA_GETENERGY, kGetEnergyVolume);
        _energyCount += *value;
        // Holds the energy in 0..100: 90 plus a gem of 20 gives 100, not 110. Reaching 0 here does
        // not end the run; Update sees it and calls Lose.
        if (_energyCount >= kEnergyMax)
            _energyCount = kEnergyMax;
        else if (_energyCount <= 0)
            _energyCount = 0;
    } else if (data.Key == SysConst::MVC_BattlePanel_UpdateDriverState) {
        if (!data.Values.has_value()) return;
        if (const bool* driving = data.ValuesAs<bool>())
            _isDriver = *driving;
        else
            FileLog::Write(FileLogLevel::High, "UpdateDriverFailed");
    } else if (data.Key == SysConst::MVC_BattlePanel_CompleteGame) {
        // Only noted here, so that a game over or empty energy seen in the same Update still takes
        // precedence, whichever message came first.
        _isEnd = true;
    } else if (data.Key == SysConst::MVC_BattlePanel_GameOver) {
        _isGameOver = true;
    } else if (data.Key == SysConst::MVC_BattlePanel_UpdateBoxes) {
        if (const BoxDelivery* boxes = data.ValuesAs<BoxDelivery>())
            _boxes = *boxes;
        else
            eng::Log::Error("BattlePanel: \"" + data.Key + "\" must carry the boxes; the count is unchanged");
    }
}

void BattlePanel::Update() {
    if (!_isStart) return;
    _timer += eng::Time::deltaTime();
    // Checked ahead of the tick, so no energy is lost in this frame and the bar keeps its last
    // fill.
    if (_isGameOver) {
        Lose();
        return;
    }
    if (_timer >= 1) {
        _energyCount -= _energyLose;
        _timer = 0; // the part of the frame beyond the second is dropped
        // The marker tells that the bar was full before this tick.
        SetFullMarker(BarFill() == 1.0f);
    }
    // With nothing collected, 50 lasts 83 ticks of 0.6 and leaves 0.2; the 84th takes it below 0.
    // Unlike the game-over branch, this one goes on to draw the empty bar.
    if (_energyCount <= 0) {
        _energyCount = 0;
        Lose();
    } else if (_isEnd) {
        Win();
        return; // the bar keeps its last fill
    }
    SetBarFill(_energyCount / kEnergyMax);
}

void BattlePanel::Win() {
    // Cleared so that Update cannot settle the same run a second time.
    _isStart = false;
    const RunOutcome run{true, _boxes.total, _boxes.delivered, _energyCount};
    const int32_t stars = StarRule::Stars(run);
    Model_LevelDataProxy& levels = Model_LevelDataProxy::Instance();
    const bool best = levels.RecordVictory(levels.CurrentLevelIndex, stars);
    eng::Log::Info("level " + std::to_string(levels.CurrentLevelIndex + 1) +
                   " won: " + std::to_string(stars) + " stars (boxes " + std::to_string(_boxes.delivered) +
                   " of " + std::to_string(_boxes.total) + ", energy " +
                   std::to_string(static_cast<int>(_energyCount)) + ")" + (best ? ", a new best" : ""));
    ShowUI(SysConst::ASSET_UI_SETTLEMENTPANEL, true);
}

// Besides recording the result and opening the panel as Win does, a defeat also sends a game-over
// message on the MVC_CarOperator channel.
void BattlePanel::Lose() {
    _isStart = false;
    Model_LevelDataProxy::Instance().RecordDefeat(Model_LevelDataProxy::Instance().CurrentLevelIndex);
    ShowUI(SysConst::ASSET_UI_SETTLEMENTPANEL, false);
    _messageData.Key = SysConst::MVC_CarOperator_GameOver;
    MsgCenter::SendMessage(SysConst::MVC_CarOperator, _messageData);
}

float BattlePanel::BarFill() const {
    return _energyProgressImg ? _energyProgressImg->fillAmount() : 0.0f;
}

bool BattlePanel::FullMarkerShown() const {
    return _energyFullImg && _energyFullImg->activeSelf();
}

void BattlePanel::SetBarFill(float fill) {
    if (_energyProgressImg) _energyProgressImg->SetFillAmount(fill);
}

void BattlePanel::SetFullMarker(bool shown) {
    if (_energyFullImg) _energyFullImg->SetActive(shown);
}
