/*
 * Runs the vehicle assembly screen as a chain of steps driven by messages. OnMessage routes a
 * chosen body to UpdateCarSample and a placement report to UpdateAssembleState, which switches the
 * tips, mounts the arm parts and slides the part list one page on. The bucket's report starts
 * CompleteAssemble, whose animation ends in HandOver, where the part names are saved and the next
 * panel is opened. Awake looks up the template's nodes once, and OnEnter resets the screen for
 * each opening. The mask object is shared state: while it is active, Update accepts no swipes.
 */
#include "game/assembly/AssemblePanel.h"

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/SwipeGesture.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/assembly/AssembleAnalytics.h"
#include "game/assembly/AssembleBodyTable.h"
#include "game/assembly/AssembleData.h"
#include "game/assembly/GridView.h"
#include "game/data/KnapsackManager.h"
#include "game/data/Model_CarDataProxy.h"
#include "game/framework/AudioManager.h"
#include "game/framework/MsgCenter.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/SysConst.h"
#include "game/util/TransformExtension.h"

DG_REGISTER_COMPONENT(AssemblePanel);

namespace {
constexpr eng::Vec2 kListStart{-57, -411};
constexpr int kFirstMinLimitX = -1900;
constexpr int kFirstMaxLimitX = -57;
// A slide moves the list 2250 to the left of the page's end; the next page is 2000 wide.
constexpr int kSlideStep = 2250;
// Both distances count from the old left limit. From -1900 the first slide ends at -4150, which
// becomes the new right limit, and the new left limit is -6150.
constexpr int kNextPageEnd = 4250;
// The bucket page ends short: its few parts fit one screen.
constexpr int kLeftSwipeFloor = -17100;

/// The part name of a picture name: the text before its first "(".
std::string PartName(std::string_view pictureName) {
    // Without a "(" find returns npos and substr keeps the whole name; "Wheel01_1(Clone)" becomes
    // "Wheel01_1".
    return std::string(pictureName.substr(0, pictureName.find('(')));
}

eng::Image* ImageOf(eng::Transform* node) {
    return node ? node->gameObject()->GetComponent<eng::Image>() : nullptr;
}
} // namespace

// Collects the nodes by name. A missing car, list or named object is logged and left null, so
// later code has to test these pointers before use.
void AssemblePanel::Awake() {
    BasePanel::Awake();
    eng::Transform* root = transform();
    for (size_t i = 0; i < _carTrs.size(); ++i) {
        std::string carName = "Car0" + std::to_string(i);
        _carTrs[i] = TransformExtension::FindRecursively(root, carName);
        if (!_carTrs[i])
            eng::Log::Error("AssemblePanel: the template has no sample vehicle \"" + carName + "\"");
    }
    _assembleAtlas = ResourceManager::LoadSpriteAtlas("AssembleParts");

    _partList = TransformExtension::FindRecursively(root, "PartList");
    _rectTransform = _partList ? _partList->gameObject()->rectTransform() : nullptr;
    if (!_rectTransform) eng::Log::Error("AssemblePanel: the template has no rectangle \"PartList\"");
    auto objectNamed = [root](const char* name) -> eng::GameObject* {
        eng::Transform* found = TransformExtension::FindRecursively(root, name);
        if (!found) eng::Log::Error(std::string("AssemblePanel: the template has no \"") + name + "\"");
        return found ? found->gameObject() : nullptr;
    };
    _maskObj = objectNamed("MaskImg");
    _loading = objectNamed("loading");
    if (eng::GameObject* mouseGrid = objectNamed("MouseGrid"))
        _mouseItem = mouseGrid->GetComponentInChildren<eng::Image>(true);
    _hopper = objectNamed("Hopper");
    if (_hopper) {
        _hopperWhellLeft = TransformExtension::FindRecursively(_hopper, "HopperWhellLeft");
        _hopperWhellRight = TransformExtension::FindRecursively(_hopper, "HopperWhellRight");
        _hopperLeftWhellImg = ImageOf(_hopperWhellLeft);
        _hopperRightWhellImg = ImageOf(_hopperWhellRight);
        _hopperBodyImg = ImageOf(TransformExtension::FindRecursively(_hopper, "HopperBody"));
        // Taken before any completion has driven the hopper away; OnEnter puts it back here.
        _hopperInitV3 = _hopper->transform()->localPosition();
    }
    if (_partList) _partList->gameObject()->GetComponentsInChildren<GridView>(_asGridViews, true);
}

void AssemblePanel::InitUIData() {
    UIInfo.IsMaskBack = false;
    UIInfo.Show = UIShowType::PopScreen;
    UIInfo.Mask = UIMaskType::NoEffect;
    UIInfo.Effect = UIEffectType::DisableOthers;
}

void AssemblePanel::RegisterMessage() {
    // The listener holds a handle instead of a raw pointer, so a message that arrives after the
    // panel is gone does nothing.
    eng::Handle<AssemblePanel> self(this);
    _handler = MessageHandler([self](const MessageData& data) {
        if (AssemblePanel* panel = self.Live()) panel->OnMessage(data);
    });
    MsgCenter::AddMsgListener(SysConst::MVC_AssemblePanel, _handler);
}

void AssemblePanel::OnDestroy() {
    // Removal passes the same stored _handler that was registered, which is why it is kept as a
    // member.
    if (_handler) MsgCenter::RemoveMsgListener(SysConst::MVC_AssemblePanel, _handler);
}

// Brings the screen back to the first step: first sample shown, hopper hidden, list at its start,
// only the body tip visible. State left by the previous assembly has to be undone here, because
// the panel object is reused.
void AssemblePanel::OnEnter(const std::any& msg) {
    BasePanel::OnEnter(msg);
    // The part list is UI: its swipes must count although they start over UI elements.
    eng::SwipeGesture::SetCountOverUi(true);
    AudioManager::Instance()->Play(SysConst::ASSET_AUDIO_BA_BGM_00);

    for (eng::Transform* car : _carTrs)
        SetShown(car, false);
    // Undo the settle of the last completion; a sample that never settled keeps its own height (an opening
    // without a completion before, as after driving the kept vehicle, must not move it).
    if (_currentCar && _currentCarSettled) {
        eng::Vec3 p = _currentCar->localPosition();
        _currentCar->SetLocalPosition({p.x, _currentCarIntY, p.z});
    }
    _currentCarSettled = false;
    SetShown(_carTrs[0], true);
    // Undoes the sideways move to x 600 made by the completion animation.
    transform()->SetLocalPosition({0, 0, 0});
    if (_hopper) {
        _hopper->transform()->SetLocalPosition(_hopperInitV3);
        _hopper->SetActive(false);
    }
    for (GridView* row : _asGridViews)
        row->InitItemState();

    _currentCar = _carTrs[0];
    _minLimitX = kFirstMinLimitX;
    _maxLimitX = kFirstMaxLimitX;
    if (_maskObj) _maskObj->SetActive(false);
    // Stopped before the list is put back, since a running move would carry it away again. The
    // sliding flag is cleared by hand because it is otherwise the slide's own completion that does
    // it.
    _listTween.Kill();
    _listSliding = false;
    if (_rectTransform) _rectTransform->SetAnchoredPosition(kListStart);

    // Has to come before the calls below: they act on the tips and the arm point of the sample
    // found here.
    FindCarParts(_currentCar);
    SetShown(_bodyTip, true);
    SetShown(_whellLeftTip, false);
    SetShown(_whellRightTip, false);
    SetShown(_armTip, false);
    SetShown(_steering, false);
    RemoveMountedArm();
}

void AssemblePanel::Update() {
    // Only the lowest sixth of the window takes swipes: with a height of 1920, a pointer y above
    // 320 is ignored.
    const int bottomSixth = eng::Platform::ScreenHeight() / 6;
    if (eng::Input::mousePosition().y > static_cast<float>(bottomSixth)) return;
    if (_maskObj && _maskObj->activeSelf()) return;
    // A drag is in progress. The floating picture shows the hand only from its own update on, which may
    // come later in the frame the drag begins, so the hand itself is asked too.
    if ((_mouseItem && _mouseItem->sprite()) || KnapsackManager::Instance().PickedItem) return;
    SwipeCheck();
}

void AssemblePanel::SwipeCheck() {
    const eng::SwipeInfo* swipe = eng::SwipeGesture::Current();
    if (!swipe) return;
    if (swipe->direction == eng::SwipeDirection::Right) {
        // A right swipe goes to the start of the current page and a left swipe to its end, for
        // instance -57 and -1900 on the first page.
        MoveList(static_cast<float>(_maxLimitX), 1.5f, false);
    } else if (swipe->direction == eng::SwipeDirection::Left) {
        // After the four slides of a full assembly the left limit is -18900, which is raised here
        // to -17100.
        if (_minLimitX < kLeftSwipeFloor) _minLimitX = kLeftSwipeFloor;
        MoveList(static_cast<float>(_minLimitX), 1.5f, false);
    }
}

// Moves the list to x. With slide set the move also turns the page: it replaces any move in
// progress, and its completion sets the new limits and lowers the mask.
void AssemblePanel::MoveList(float x, float seconds, bool slide) {
    if (!_partList) return;
    // The gesture is reported every frame of the swipe: restarting the same move each frame would only
    // slow it down, so a move already under way to the same place goes on. A swipe never cuts a slide
    // short, whose end sets the next page's bounds.
    if (!slide && _listTween.IsPlaying() && (_listSliding || _listTarget == x)) return;
    _listTween.Kill();
    _listTarget = x;
    _listSliding = slide;
    eng::Tween tween = eng::Tweens::LocalMoveX(_partList, x, seconds).SetEase(eng::Ease::Linear);
    if (slide) {
        // Copied now, so the new limits derive from the same value as the slide's target even if
        // _minLimitX changes in the meantime.
        const int oldMin = _minLimitX;
        eng::Handle<AssemblePanel> self(this);
        tween.OnComplete([self, oldMin] {
            AssemblePanel* panel = self.Live();
            if (!panel) return;
            // Equal to the slide's target, so a right swipe on the new page returns to where the
            // slide stopped.
            panel->_maxLimitX = oldMin - kSlideStep;
            panel->_minLimitX = oldMin - kNextPageEnd;
            panel->_listSliding = false;
            // Ends the swipe lock that UpdateAssembleState set before starting the slide.
            if (panel->_maskObj) panel->_maskObj->SetActive(false);
        });
    }
    _listTween = tween;
}

void AssemblePanel::SlideToNextPage() {
    AudioManager::Instance()->PlayOneShot(SysConst::ASSET_AUDIO_BA_SILDER);
    // The target lies beyond the current page's left limit, in the next page's range.
    MoveList(static_cast<float>(_minLimitX - kSlideStep), 2.0f, true);
}

// Picks the action by key. A payload of the wrong type comes back as null from ValuesAs and is
// logged and dropped, leaving the assembly as it was.
void AssemblePanel::OnMessage(const MessageData& data) {
    if (data.Key == SysConst::MVC_AssemblePanel_UpdateCarSample) {
        const auto* name = data.ValuesAs<std::string>();
        if (!name) {
            eng::Log::Warning("AssemblePanel: \"" + data.Key + "\" without a picture name; ignored");
            return;
        }
        UpdateCarSample(*name);
    } else if (data.Key == SysConst::MVC_AssetmblePanel_UpdateAssembleState) {
        const auto* report = data.ValuesAs<AssembleData>();
        if (!report) {
            eng::Log::Warning("AssemblePanel: \"" + data.Key + "\" without a placement report; ignored");
            return;
        }
        UpdateAssembleState(report->GridName, report->spriteName);
    } else if (data.Key == SysConst::MVC_AssemblePanel_Show_Loading) {
        eng::Log::Info("showLoading");
        if (_loading) _loading->SetActive(true);
    } else if (data.Key == SysConst::MVC_AssemblePanel_Hide_Loading) {
        eng::Log::Info("hideLoading");
        if (_loading) _loading->SetActive(false);
    }
}

// Swaps the displayed sample for the one that belongs to the chosen body and starts its assembly
// from the body step again.
void AssemblePanel::UpdateCarSample(const std::string& spriteName) {
    SetShown(_currentCar, false);
    if (const AssembleBodyEntry* body = AssembleBodyTable::Find(PartName(spriteName))) {
        eng::Transform* car = nullptr;
        for (eng::Transform* sample : _carTrs)
            if (sample && sample->gameObject()->name() == body->SampleVehicle) car = sample;
        SetShown(car, true);
        _currentCar = car;
        // Kept until CompleteAssemble, which uses both as targets of its animation.
        _endPointOfFall = body->EndPointOfFall;
        _hopperMovePosX = body->HopperMovePosX;
        const eng::Sprite* hopperBody =
            _assembleAtlas ? _assembleAtlas->GetSprite(std::string(body->HopperBody)) : nullptr;
        const eng::Sprite* hopperWhell =
            _assembleAtlas ? _assembleAtlas->GetSprite(std::string(body->HopperWhell)) : nullptr;
        if (_hopperBodyImg) _hopperBodyImg->SetSprite(hopperBody);
        if (_hopperLeftWhellImg) _hopperLeftWhellImg->SetSprite(hopperWhell);
        if (_hopperRightWhellImg) _hopperRightWhellImg->SetSprite(hopperWhell);
    }
    // The tips and the arm point belong to one sample, so they are looked up again after
    // _currentCar changes and before they are switched below.
    FindCarParts(_currentCar);
    SetShown(_steering, false);
    RemoveMountedArm();
    SetShown(_bodyTip, true);
    SetShown(_whellLeftTip, false);
    SetShown(_whellRightTip, false);
    SetShown(_armTip, false);
}

// Advances the assembly by the slot that was filled: body, both wheels in either order, arm, small
// arm, bucket. The mask goes up first so that no swipe interferes; a finished slide lowers it,
// while after the bucket it stays up until the next OnEnter.
void AssemblePanel::UpdateAssembleState(const std::string& gridName, const std::string& spriteName) {
    if (_maskObj) _maskObj->SetActive(true);
    if (gridName == "BadyGrid") {
        SetShown(_bodyTip, false);
        SetShown(_whellLeftTip, true);
        SetShown(_whellRightTip, true);
        SetShown(_steering, true);
        SlideToNextPage();
    } else if (gridName == "LeftWhellGrid" || gridName == "RightWhellGrid") {
        const bool left = gridName == "LeftWhellGrid";
        eng::Transform* placed = left ? _whellLeftTip : _whellRightTip;
        eng::Transform* other = left ? _whellRightTip : _whellLeftTip;
        SetShown(placed, false);
        // One wheel does not finish the page, so swiping is allowed again unless the check below
        // finds the pair complete.
        if (_maskObj) _maskObj->SetActive(false);
        // A wheel's tip doubles as the record that the wheel is missing. Left placed first: the
        // right tip is still active and nothing slides. Right placed next: the left tip is hidden,
        // so the page turns.
        if (!other || !other->gameObject()->activeSelf()) { // the other wheel is on already
            if (_maskObj) _maskObj->SetActive(true);
            SlideToNextPage();
            SetShown(_armTip, true);
        }
    } else if (gridName == "ArmGrid") {
        SetShown(_armTip, false);
        eng::Transform* arm = MountPart(spriteName, _armPoint);
        // These two nodes are part of the arm copy just loaded, so FindCarParts cannot supply
        // them; the next step needs both.
        _sArmPoint = TransformExtension::FindRecursively(arm, "SArmPoint");
        _sArmTip = TransformExtension::FindRecursively(arm, "SArmTip");
        SlideToNextPage();
    } else if (gridName == "SArmGrid") {
        SetShown(_sArmTip, false);
        // The point lives inside the mounted arm, which RemoveMountedArm may have destroyed, so it
        // is read through its handle.
        eng::Transform* sArm = MountPart(spriteName, _sArmPoint.Live());
        _bucketPoint = TransformExtension::FindRecursively(sArm, "BucketPoint");
        _bucketTip = TransformExtension::FindRecursively(sArm, "BucketTip");
        SlideToNextPage();
    } else if (gridName == "BucketGrid") {
        CompleteAssemble(spriteName);
    }
}

// Loads the UI asset named after the part under the mount and returns its transform, or null when
// there is no mount or the load gives nothing.
eng::Transform* AssemblePanel::MountPart(const std::string& spriteName, eng::Transform* mount) {
    const std::string part = PartName(spriteName);
    if (!mount) {
        eng::Log::Error("AssemblePanel: no mount for the part \"" + part + "\"; it is not shown");
        return nullptr;
    }
    eng::GameObject* copy = ResourceManager::LoadUIAsset(part, mount);
    return copy ? copy->transform() : nullptr;
}

// Mounts the bucket, then plays the finish. The steps run one after another: 2 s settling, 1 s
// pause, 2 s panel move and 4 s hopper drive, so HandOver comes after 9 s, or after 5 s without a
// hopper.
void AssemblePanel::CompleteAssemble(const std::string& bucketName) {
    AssembleAnalytics::LogEvent("组装完成");
    MountPart(bucketName, _bucketPoint.Live());
    SetShown(_bucketTip, false);
    AudioManager::Instance()->PlayOneShot(SysConst::ASSET_AUDIO_BA_COMPLETEASSEMBLE);
    if (!_currentCar) return;
    // The height has to be saved before the tween changes it; OnEnter restores it only when the
    // settled flag is set.
    _currentCarIntY = _currentCar->localPosition().y;
    _currentCarSettled = true;

    eng::Handle<AssemblePanel> self(this);
    eng::Sequence sequence = eng::Sequence::Create().SetLink(gameObject());
    sequence.Append(eng::Tweens::LocalMoveY(_currentCar, _endPointOfFall, 2).SetEase(eng::Ease::InOutBack));
    sequence.AppendInterval(1);
    sequence.AppendCallback([self] {
        if (AssemblePanel* panel = self.Live(); panel && panel->_hopper) panel->_hopper->SetActive(true);
    });
    sequence.Append(eng::Tweens::LocalMoveX(transform(), 600, 2).SetEase(eng::Ease::Linear));
    if (_hopper) {
        sequence.Append(
            eng::Tweens::LocalMoveX(_hopper->transform(), static_cast<float>(_hopperMovePosX), 4));
        // The wheels turn alongside the drive: four turns of 0.9 s take 3.6 s of its 4 s.
        for (eng::Transform* wheel : {_hopperWhellLeft, _hopperWhellRight})
            if (wheel)
                sequence.Join(eng::Tweens::LocalRotate(wheel, {0, 0, -360}, 0.9f, eng::RotateMode::FullWay)
                                  .SetEase(eng::Ease::Linear)
                                  .SetLoops(4, eng::LoopType::Restart));
    }
    sequence.AppendCallback([self] {
        if (AssemblePanel* panel = self.Live()) panel->HandOver();
    });
}

// Reads the chosen parts back from the pictures in the sample's slots, stores them as the current
// vehicle and leaves the screen.
void AssemblePanel::HandOver() {
    std::array<std::string, 6> parts;
    // The order matters: parts[i] comes from slots[i], and the model's constructor receives the
    // parts in this same sequence.
    const std::array<const char*, 6> slots{"BadyGrid", "LeftWhellGrid", "RightWhellGrid",
                                           "ArmGrid",  "SArmGrid",      "BucketGrid"};
    for (size_t i = 0; i < slots.size(); ++i) {
        eng::Transform* slot = TransformExtension::FindRecursively(_currentCar, slots[i]);
        eng::Transform* item = slot ? slot->Find("Item") : nullptr;
        eng::Image* image = ImageOf(item);
        if (!image)
            eng::Log::Error(std::string("AssemblePanel: the sample has no picture \"") + slots[i] +
                            "/Item\"");
        // A slot without a picture yields an empty name, and the vehicle is still saved.
        parts[i] = image ? PartName(image->spriteName()) : std::string();
    }
    Model_CarDataProxy::Instance().CurrentCarDataModel =
        Model_CarDataModel(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
    // Saving follows the assignment above, so that it is the new vehicle that gets written.
    Model_CarDataProxy::Instance().SaveCurrentCar();
    eng::Log::Info("assembled vehicle: " + parts[0] + " " + parts[1] + " " + parts[2] + " " + parts[3] + " " +
                   parts[4] + " " + parts[5]);
    ShowUITransition(SysConst::ASSET_UI_LEVELPANEL);
}

// Must be called whenever _currentCar changes, or the tips would still point into the previous
// sample.
void AssemblePanel::FindCarParts(eng::Transform* car) {
    _bodyTip = TransformExtension::FindRecursively(car, "BodyTip");
    _whellLeftTip = TransformExtension::FindRecursively(car, "WhellLeftTipAni");
    _whellRightTip = TransformExtension::FindRecursively(car, "WhellRightTipAni");
    _armTip = TransformExtension::FindRecursively(car, "ArmTip");
    _armPoint = TransformExtension::FindRecursively(car, "ArmPoint");
    _steering = TransformExtension::FindRecursively(car, "Steering");
}

void AssemblePanel::RemoveMountedArm() {
    if (!_armPoint) return;
    // The first active descendant, depth-first: the arm an earlier assembly mounted.
    std::vector<eng::Transform*> pending(_armPoint->children().rbegin(), _armPoint->children().rend());
    while (!pending.empty()) {
        // Children are pushed in reverse, so the first child is popped first and its own children
        // come before its siblings.
        eng::Transform* node = pending.back();
        pending.pop_back();
        eng::GameObject* go = node->gameObject();
        if (go->Destroyed()) continue; // removed already, with everything below it
        // Nothing counts as active under a hidden sample, so the sample has to be shown before
        // this method is called.
        if (go->activeInHierarchy()) {
            // One removal is enough: the small arm and the bucket are mounted below the arm and go
            // with it.
            eng::Object::Destroy(go);
            return;
        }
        pending.insert(pending.end(), node->children().rbegin(), node->children().rend());
    }
}

void AssemblePanel::SetShown(eng::Transform* node, bool shown) {
    // A null node is skipped, which lets callers pass nodes the template lacks.
    if (node) node->gameObject()->SetActive(shown);
}

void AssemblePanel::SetShown(const eng::Handle<eng::Transform>& node, bool shown) {
    // A node destroyed along with its arm gives null here and is skipped in the same way.
    SetShown(node.Live(), shown);
}
