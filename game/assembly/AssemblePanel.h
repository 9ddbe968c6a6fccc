#pragma once
#include <any>
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/framework/MessageHandler.h"
#include "game/ui/BasePanel.h"

namespace eng {
class GameObject;
class Image;
class RectTransform;
class SpriteAtlas;
class Transform;
} // namespace eng
class GridView;
class MessageData;

/// The assembly screen: the player builds the vehicle in five steps (body, both wheels, arm, small arm,
/// bucket) by dragging parts from the part list at the bottom onto the slots of a sample vehicle. Each
/// placement advances the hints and slides the part list to the next page; the bucket's placement
/// settles the sample, slides the screen away, drives the hopper in, stores the vehicle record and opens
/// the level selection through the loading transition.
class AssemblePanel : public BasePanel {
public:
    /// Creation step: the ten samples, the atlas, the part list, mask, loading sign, floating picture,
    /// hopper and rows.
    void Awake() override;
    /// `PopScreen`, `NoEffect`, `DisableOthers`, no mask click.
    void InitUIData() override;
    /// Restarts the assembly: body page, every row full, "Car00" shown, hopper back and hidden.
    void OnEnter(const std::any& msg) override;
    /// The handler of "MVC_AssemblePanel".
    void RegisterMessage() override;
    /// Takes its handler off the message bus, which outlives it.
    void OnDestroy() override;
    /// Runs the swipe check while the pointer is in the bottom sixth of the screen, nothing is dragged
    /// and the mask is hidden.
    void Update() override;

    /// The current page's bounds of the part list's local x (tests and tools).
    float MinLimitX() const { return static_cast<float>(_minLimitX); }
    float MaxLimitX() const { return static_cast<float>(_maxLimitX); }
    /// The sample vehicle in use, or null.
    eng::Transform* CurrentCar() const { return _currentCar; }

private:
    void OnMessage(const MessageData& data);
    void UpdateCarSample(const std::string& spriteName);
    void UpdateAssembleState(const std::string& gridName, const std::string& spriteName);
    void CompleteAssemble(const std::string& bucketName);
    void HandOver();
    void FindCarParts(eng::Transform* car);
    void RemoveMountedArm();
    void SwipeCheck();
    void SlideToNextPage();
    void MoveList(float x, float seconds, bool slide);
    static void SetShown(eng::Transform* node, bool shown);
    static void SetShown(const eng::Handle<eng::Transform>& node, bool shown);
    /// A copy of the display template `spriteName` (cut at "(") under `mount`; null when it cannot be made.
    eng::Transform* MountPart(const std::string& spriteName, eng::Transform* mount);

    std::array<eng::Transform*, 10> _carTrs{};
    eng::Transform* _currentCar = nullptr;
    eng::Transform* _bodyTip = nullptr;
    eng::Transform* _whellLeftTip = nullptr;
    eng::Transform* _whellRightTip = nullptr;
    eng::Transform* _armTip = nullptr;
    // The mounted parts' points and hints live in copies that a later opening destroys.
    eng::Handle<eng::Transform> _sArmTip, _bucketTip, _sArmPoint, _bucketPoint;
    eng::RectTransform* _rectTransform = nullptr;
    int _minLimitX = -1900;
    int _maxLimitX = -57;
    eng::GameObject* _maskObj = nullptr;
    eng::GameObject* _loading = nullptr;
    eng::GameObject* _hopper = nullptr;
    eng::Vec3 _hopperInitV3;
    eng::Transform* _hopperWhellLeft = nullptr;
    eng::Transform* _hopperWhellRight = nullptr;
    eng::Transform* _partList = nullptr;
    eng::Image* _hopperBodyImg = nullptr;
    eng::Image* _hopperLeftWhellImg = nullptr;
    eng::Image* _hopperRightWhellImg = nullptr;
    std::vector<GridView*> _asGridViews;
    float _endPointOfFall = 228;
    float _currentCarIntY = 0;
    bool _currentCarSettled = false; // the last completion moved `_currentCar` down from `_currentCarIntY`
    int _hopperMovePosX = -650;
    std::shared_ptr<eng::SpriteAtlas> _assembleAtlas;
    eng::Transform* _armPoint = nullptr;
    eng::Transform* _steering = nullptr;
    eng::Image* _mouseItem = nullptr;

    MessageHandler _handler;
    eng::TweenHandle _listTween; // the part list's current slide or swipe
    float _listTarget = 0;
    bool _listSliding = false;
};
