#pragma once
#include <any>

#include "game/framework/BoxDelivery.h"
#include "game/framework/MessageData.h"
#include "game/framework/MessageHandler.h"
#include "game/ui/BasePanel.h"

namespace eng {
class GameObject;
class Image;
} // namespace eng

/// The driving HUD over a level. It owns the run's energy: 50 of 100 at the start, 0.6 lost at each tick
/// (a little more than a second apart, on game time), +value for every "MVC_BattlePanel_UpdateEnergy",
/// clamped to 0..100. It ends the run once: in defeat when a pool reports game over or the energy reaches
/// 0 (checked in that order, both before a completion in the same frame), in victory when the finish point
/// reports completion; it then opens "SettlementPanel" with true or false. Before that it records the run
/// in the level store: a victory with its stars (`StarRule`: the finish, every box loaded as the finish
/// reported with "MVC_BattlePanel_UpdateBoxes", the energy left), a defeat as such. Its back button opens
/// the quit dialog. Pop-up over the level, lets touches through, closes every other panel when opened.
///
/// Template "BattlePanel": the bar "EnergyProgressImg" (a filled image), the marker "EnergyFullImg" and
/// "BackBtn"; the gem target "EnergyTipImg" that the vehicle looks up under "UICanvas".
class BattlePanel : public BasePanel {
public:
    /// Base creation step, then finds the bar and the marker and binds "BackBtn" to the quit dialog.
    void Awake() override;
    void InitUIData() override;
    /// One handler on "MVC_BattlePanel".
    void RegisterMessage() override;
    /// Takes its handler off the message bus, which outlives it.
    void OnDestroy() override;
    /// A fresh run: music "Battle_Bgm01", bar half full, marker hidden, energy 50, flags cleared. `msg` is
    /// not read.
    void OnEnter(const std::any& msg) override;
    /// Hides the panel and stops the run's frame step.
    void OnExit() override;

    float energyCount() const { return _energyCount; }
    float energyLose() const { return _energyLose; }
    float timer() const { return _timer; }
    bool isStart() const { return _isStart; }
    bool isDriver() const { return _isDriver; }
    bool isEnd() const { return _isEnd; }
    bool isGameOver() const { return _isGameOver; }
    /// The boxes the finish reported for this run (none until it does).
    const BoxDelivery& boxes() const { return _boxes; }
    /// The bar's fill amount (0 when the bar is missing).
    float BarFill() const;
    /// Whether the full marker is shown.
    bool FullMarkerShown() const;

protected:
    /// The run's frame step (game time), while the run is live.
    void Update() override;

private:
    void OnMessage(const MessageData& data);
    void Lose();
    void Win();
    void SetBarFill(float fill);
    void SetFullMarker(bool shown);

    eng::Image* _energyProgressImg = nullptr;
    eng::GameObject* _energyFullImg = nullptr;
    float _energyCount = 50;
    float _energyLose = 0.6f;
    float _timer = 0;
    bool _isStart = false;
    bool _isDriver = false;
    bool _isEnd = false;
    bool _isGameOver = false;
    BoxDelivery _boxes;
    int _runs = 0; // runs started since the program started, for the log
    MessageData _messageData;
    MessageHandler _handler;
};
