// Slot behaviour through the real event system: lifts, drops, returns, wheel pairs, rows.
#include <any>
#include <string>
#include <vector>

#include "AssembleFixture.h"
#include "engine/core/World.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/assembly/AssembleData.h"
#include "game/assembly/AssembleGridView.h"
#include "game/assembly/AssemblePartGrid.h"
#include "game/assembly/BodyGrid.h"
#include "game/assembly/CarAssembleInit.h"
#include "game/assembly/EquipmentGrid.h"
#include "game/assembly/MoveWithMouse.h"
#include "game/assembly/NearbyDrop.h"
#include "game/assembly/OtherPartGrid.h"
#include "game/assembly/WhellGrid.h"
#include "game/data/AssemblePartItem.h"
#include "game/data/EquipmentItem.h"
#include "game/framework/SysConst.h"

namespace {

// Drives the assembly slots with simulated pointer input and checks where each part ends up. A
// test builds its slots in code, fills a source with UpdateItemState, drags with the fixture's
// helpers at one frame per pointer step, then compares GridItem, the shown picture, the alpha and
// PickedItem. Messages to the assemble panel collect in _keys, _samples and _reports over the
// whole test, so a test with several drags either counts them together or clears the list first.
// Slots need the canvas that SetUp makes, and a vehicle slot needs its Type before the first drop.
class SlotTest : public AssembleFixture {
protected:
    // The base SetUp has to run first: it starts the engine and clears the message listeners, so a
    // canvas or listener made before it would not serve the test.
    void SetUp() override {
        AssembleFixture::SetUp();
        _canvas = eng::GameObject::Create("UICanvas", nullptr, true);
        _canvas->AddComponent<eng::Canvas>()->ApplyScaler();
        // The listener captures this test object. The fixture's TearDown clears the listeners, so
        // no later message reaches it after the test is gone.
        MsgCenter::AddMsgListener(SysConst::MVC_AssemblePanel, [this](const MessageData& m) {
            _keys.push_back(m.Key);
            // ValuesAs gives null when the message carries another type. Each message therefore
            // adds its key, while only a text reaches _samples and only an AssembleData reaches
            // _reports.
            if (const auto* text = m.ValuesAs<std::string>()) _samples.push_back(*text);
            if (const auto* report = m.ValuesAs<AssembleData>()) _reports.push_back(*report);
        });
    }

    /// A slot as the templates make it: its own picture, a child "Item" (picture, group, fitter) and, for
    /// wheels, a hidden "Item (1)". `pos` is relative to the parent's centre.
    template <class T>
    T* Slot(const std::string& name, eng::Vec2 pos, eng::Vec2 size = {200, 150},
            eng::GameObject* parent = nullptr) {
        eng::GameObject* go = eng::GameObject::Create(name, (parent ? parent : _canvas)->transform(), true);
        go->rectTransform()->SetSizeDelta(size);
        go->rectTransform()->SetAnchoredPosition(pos);
        go->AddComponent<eng::Image>();
        eng::GameObject* item = eng::GameObject::Create("Item", go->transform(), true);
        // Anchors on opposite corners with a zero size delta stretch the child over the whole
        // slot, whatever size was asked for.
        item->rectTransform()->SetAnchorMin({0, 0});
        item->rectTransform()->SetAnchorMax({1, 1});
        item->rectTransform()->SetSizeDelta({0, 0});
        item->AddComponent<eng::Image>();
        item->AddComponent<eng::CanvasGroup>();
        item->AddComponent<eng::AspectRatioFitter>();
        // The comparison is with the exact type: a class derived from WhellGrid would get no
        // second picture here.
        if constexpr (std::is_same_v<T, WhellGrid>) {
            eng::GameObject* twin = eng::GameObject::Create("Item (1)", go->transform(), true);
            twin->AddComponent<eng::Image>();
            twin->SetActive(false);
        }
        // The slot component goes on last, when its children exist. Under an active parent it sets
        // itself up within this call: tests read GridId and the alpha right afterwards without
        // running a frame.
        return go->AddComponent<T>();
    }
    AssemblePartGrid* VehicleSlot(const std::string& name, AssemblePartType type, eng::Vec2 pos,
                                  eng::GameObject* parent = nullptr) {
        AssemblePartGrid* slot = Slot<AssemblePartGrid>(name, pos, {200, 150}, parent);
        // Type decides which kind of part the slot accepts, so it is set before the slot is handed
        // to a test and any drag can reach it.
        slot->Type = type;
        return slot;
    }
    // The picture is checked apart from GridItem because the two are separate state: a slot could
    // hold the right part and still show the wrong sprite.
    static std::string Shown(BaseGrid* slot) { return slot->GridImage->spriteName(); }
    static float Alpha(BaseGrid* slot) { return slot->GridCanvasGroup->alpha(); }
    // Accepts null, so an empty slot can be compared as text and a failed check prints part names
    // instead of pointers.
    static std::string Name(const Item* item) { return item ? item->Name : "(none)"; }

    eng::GameObject* _canvas = nullptr;
    std::vector<std::string> _keys, _samples;
    std::vector<AssembleData> _reports;
};

// Destroys one slot of each kind and asks the manager to remove its id. A false answer means that
// the slot had already taken itself out.
TEST_F(SlotTest, ASlotThatGoesTakesItsRegistrationWithIt) {
    BodyGrid* other = Slot<BodyGrid>("Other", {300, 0});
    // A slot of its own kind, and a part slot (which has its own leaving step).
    for (BaseGrid* slot : {static_cast<BaseGrid*>(Slot<BodyGrid>("BodySlot", {0, 0})),
                           static_cast<BaseGrid*>(Slot<AssemblePartGrid>("PartSlot", {0, 200}))}) {
        // Id and name are copied first, because the slot must not be read once its object is
        // destroyed.
        const int32_t id = slot->GridId;
        const std::string name = slot->name();
        eng::World::DestroyNow(slot->gameObject());
        EXPECT_FALSE(KnapsackManager::Instance().RemoveKnapsackItem(id))
            << name << ": nothing is left under its id";
    }
    // The slot that was left alive is still found under its own id, so the removals touched no
    // other entry.
    EXPECT_EQ(KnapsackManager::Instance().GetKnapsackItem(other->GridId), other);
}

// Follows one slot through empty, filled and cleared. Clearing resets the part, the picture and
// the alpha but leaves ItemID, so ItemID cannot tell whether a slot is empty; GridItem can.
TEST_F(SlotTest, ASlotStartsEmptyAndTransparentAndRegistersItself) {
    BodyGrid* slot = Slot<BodyGrid>("BodySlot", {0, 0});
    EXPECT_NE(slot->GridId, 0);
    EXPECT_EQ(slot->GridItem, nullptr);
    EXPECT_EQ(Alpha(slot), 0);
    EXPECT_EQ(KnapsackManager::Instance().GetKnapsackItem(slot->GridId), slot);
    EXPECT_NE(Slot<BodyGrid>("Other", {300, 0})->GridId, slot->GridId);

    slot->UpdateItemState(Part("Body03"));
    EXPECT_EQ(Shown(slot), "Body03");
    EXPECT_EQ(Alpha(slot), 1);
    EXPECT_EQ(slot->ItemID, Part("Body03")->ID);
    slot->ClearGridInfo();
    EXPECT_EQ(slot->GridItem, nullptr);
    EXPECT_EQ(Shown(slot), "");
    EXPECT_EQ(Alpha(slot), 0);
    EXPECT_EQ(slot->ItemID, Part("Body03")->ID) << "the last shown id is kept";
}

// The canvas centre is (960, 540) on screen, so the drag runs from (960 - 500, 540 - 350) = (460,
// 190) to (960, 690). The drop moves the part, closes the vehicle slot to the pointer and sends
// the report.
TEST_F(SlotTest, ABodyDroppedOnTheBodySlotMovesThereAndShutsTheSlot) {
    BodyGrid* source = Slot<BodyGrid>("BodySlot", {-500, -350});
    source->UpdateItemState(Part("Body03"));
    AssemblePartGrid* bady = VehicleSlot("BadyGrid", AssemblePartType::Body, {0, 150});

    Drag(source->gameObject(), bady->gameObject());

    EXPECT_EQ(Name(bady->GridItem), "Body03");
    EXPECT_EQ(Alpha(bady), 1);
    EXPECT_EQ(source->GridItem, nullptr) << "the part moved from the row to the vehicle";
    EXPECT_EQ(Alpha(source), 0);
    EXPECT_EQ(KnapsackManager::Instance().PickedItem, nullptr);
    // Shut to the pointer: nothing of it takes hits any more, and its own background is gone.
    auto* own = bady->GetComponent<eng::Image>();
    EXPECT_FALSE(own->raycastTarget());
    EXPECT_EQ(own->color().a, 0);
    EXPECT_FALSE(bady->GridImage->raycastTarget());
    EXPECT_FALSE(bady->GridCanvasGroup->blocksRaycasts());
    EXPECT_FALSE(bady->GridCanvasGroup->interactable());
    // The closed slot lies under this point, so a ray that finds nothing shows that neither its
    // background nor its picture takes the hit.
    EXPECT_FALSE(eng::EventSystem::Raycast(Centre(bady->gameObject())).isValid());

    // The sample switch comes first, at the start of the drag; the placement report at the drop.
    ASSERT_EQ(_keys.size(), 2u);
    EXPECT_EQ(_keys[0], SysConst::MVC_AssemblePanel_UpdateCarSample);
    EXPECT_EQ(_samples, std::vector<std::string>{"Body03"});
    EXPECT_EQ(_keys[1], SysConst::MVC_AssetmblePanel_UpdateAssembleState);
    ASSERT_EQ(_reports.size(), 1u);
    EXPECT_EQ(_reports[0].GridName, "BadyGrid");
    // Only the first six characters are compared, which is the length of "Body03"; what may follow
    // them in the sprite name is left open.
    EXPECT_EQ(_reports[0].spriteName.substr(0, 6), "Body03");
}

// Two releases that must leave the part at home: one far from any slot, one on the slot it came
// from.
TEST_F(SlotTest, ReleasingOverNothingOrTheSourceReturnsThePart) {
    BodyGrid* source = Slot<BodyGrid>("BodySlot", {-500, -350});
    source->UpdateItemState(Part("Body05"));

    Drag(Centre(source->gameObject()), {1700, 900}); // empty space
    EXPECT_EQ(Name(source->GridItem), "Body05");
    EXPECT_EQ(Alpha(source), 1);
    // Checked before the second drag, because _samples keeps growing through the test and another
    // lift could add to it.
    EXPECT_EQ(_samples, std::vector<std::string>{"Body05"}) << "the sample switched all the same";

    // The slot is 200 wide, so 20 pixels right of its centre is still over the slot itself, while
    // the steps on the way pass the drag threshold.
    Drag(Centre(source->gameObject()), Centre(source->gameObject()) + eng::Vec2{20, 0});
    EXPECT_EQ(Name(source->GridItem), "Body05");
    EXPECT_EQ(KnapsackManager::Instance().PickedItem, nullptr);
}

// Feeds the steps by hand instead of using Drag, so that the state can be checked while the
// pointer is still down as well as after the release.
TEST_F(SlotTest, ABodySlotWithoutPictureNeitherSwitchesNorLifts) {
    BodyGrid* empty = Slot<BodyGrid>("BodySlot", {-500, -350});
    Feed(Centre(empty->gameObject()), true);
    Feed(Centre(empty->gameObject()) + eng::Vec2{30, 30}, true);
    EXPECT_TRUE(_keys.empty());
    EXPECT_EQ(KnapsackManager::Instance().PickedItem, nullptr);
    Feed(Centre(empty->gameObject()) + eng::Vec2{30, 30}, false);
    EXPECT_TRUE(_keys.empty());
}

// Places the same wheel twice from one row slot. The second drag works only because the first
// leaves the wheel in the row, unlike a body, which moves out of its slot.
TEST_F(SlotTest, OneWheelGoesOnBothWheelSlotsAndStaysInItsRow) {
    WhellGrid* wheels = Slot<WhellGrid>("WhellSlot", {-500, -350});
    wheels->UpdateItemState(Part("Wheel02"));
    // Found by the child's name given in Slot. It starts hidden, so being active here shows that
    // UpdateItemState switched it on.
    eng::GameObject* twin = wheels->transform()->Find("Item (1)")->gameObject();
    EXPECT_TRUE(twin->activeSelf());
    EXPECT_EQ(twin->GetComponent<eng::Image>()->spriteName(), "Wheel02");
    AssemblePartGrid* left = VehicleSlot("LeftWhellGrid", AssemblePartType::Whell, {-300, 150});
    AssemblePartGrid* right = VehicleSlot("RightWhellGrid", AssemblePartType::Whell, {300, 150});

    // The first drag is fed step by step to look at the slot while the wheel is in hand; the
    // second uses the helper.
    Feed(Centre(wheels->gameObject()), true);
    Feed(Centre(wheels->gameObject()) + eng::Vec2{20, 20}, true);
    EXPECT_EQ(Name(KnapsackManager::Instance().PickedItem), "Wheel02");
    EXPECT_EQ(Shown(wheels), "Wheel02") << "the slot keeps showing its wheel during the drag";
    EXPECT_EQ(Alpha(wheels), 1);
    Feed(Centre(left->gameObject()), true);
    Feed(Centre(left->gameObject()), false);
    Drag(wheels->gameObject(), right->gameObject());

    EXPECT_EQ(Name(left->GridItem), "Wheel02");
    EXPECT_EQ(Name(right->GridItem), "Wheel02");
    EXPECT_EQ(Name(wheels->GridItem), "Wheel02");
    EXPECT_EQ(Shown(wheels), "Wheel02");
    EXPECT_EQ(KnapsackManager::Instance().PickedItem, nullptr);
    // Both drags are counted together, one report for each placement, in the order of the drops.
    ASSERT_EQ(_reports.size(), 2u);
    EXPECT_EQ(_reports[0].GridName, "LeftWhellGrid");
    EXPECT_EQ(_reports[1].GridName, "RightWhellGrid");
}

// Offers each kind of part to a vehicle slot of another kind. A refusal has to leave the target
// empty and open, put the part back in its source and send no report.
TEST_F(SlotTest, PartsOfTheWrongKindAreIgnoredAndGoBack) {
    struct Case {
        const char* part;
        AssemblePartType slotType;
    };
    for (const Case& c : {Case{"Wheel01", AssemblePartType::Body}, Case{"Body02", AssemblePartType::Whell},
                          Case{"Arm01", AssemblePartType::SArm}, Case{"Bucket00", AssemblePartType::Arm},
                          Case{"SArm02", AssemblePartType::Bucket}}) {
        SCOPED_TRACE(c.part);
        BaseGrid* source = nullptr;
        const std::string part = c.part;
        // The source is the kind of slot that carries such a part: wheels need the second picture,
        // bodies use BodyGrid, and arms and buckets share OtherPartGrid.
        if (part.starts_with("Wheel"))
            source = Slot<WhellGrid>("Source", {-500, -350});
        else if (part.starts_with("Body"))
            source = Slot<BodyGrid>("Source", {-500, -350});
        else
            source = Slot<OtherPartGrid>("Source", {-500, -350});
        source->UpdateItemState(Part(part));
        AssemblePartGrid* target = VehicleSlot("Target", c.slotType, {0, 150});
        // Earlier cases share this list, so it is emptied for the check below to speak for this
        // case alone.
        _reports.clear();

        Drag(source->gameObject(), target->gameObject());

        EXPECT_EQ(target->GridItem, nullptr);
        EXPECT_TRUE(target->GetComponent<eng::Image>()->raycastTarget()) << "still open to drops";
        EXPECT_EQ(Name(source->GridItem), part);
        EXPECT_EQ(Shown(source), part);
        EXPECT_EQ(KnapsackManager::Instance().PickedItem, nullptr);
        EXPECT_TRUE(_reports.empty());
        // Destroy takes effect in the course of a frame. Running one before the next case keeps
        // its slots, built at the same places, from sharing them with these.
        eng::Object::Destroy(source->gameObject());
        eng::Object::Destroy(target->gameObject());
        Frames(1);
    }
}

// A drop between two filled row slots swaps them: Body01 goes to B and Body07 comes back to A, so
// neither part is lost.
TEST_F(SlotTest, DroppingOnAnotherCatalogueSlotExchangesTheTwo) {
    BodyGrid* a = Slot<BodyGrid>("A", {-500, -350});
    BodyGrid* b = Slot<BodyGrid>("B", {0, -350});
    a->UpdateItemState(Part("Body01"));
    b->UpdateItemState(Part("Body07"));
    Drag(a->gameObject(), b->gameObject());
    EXPECT_EQ(Name(b->GridItem), "Body01");
    EXPECT_EQ(Name(a->GridItem), "Body07");
    EXPECT_EQ(Shown(a), "Body07");
    EXPECT_EQ(Alpha(a), 1);
    EXPECT_EQ(Alpha(b), 1);
}

// Contrasts with the exchange between two body slots: here the wheel slot keeps its wheel and the
// body returns to its row.
TEST_F(SlotTest, AWheelSlotHoldingAPartTakesNoDrop) {
    WhellGrid* wheels = Slot<WhellGrid>("WhellSlot", {0, -350});
    wheels->UpdateItemState(Part("Wheel04"));
    BodyGrid* body = Slot<BodyGrid>("BodySlot", {-500, -350});
    body->UpdateItemState(Part("Body00"));
    Drag(body->gameObject(), wheels->gameObject());
    EXPECT_EQ(Name(wheels->GridItem), "Wheel04");
    EXPECT_EQ(Name(body->GridItem), "Body00");
}

// Hiding the sample empties its slots, and showing it again must leave them open to drops with the
// outline colour they had before a part covered it.
TEST_F(SlotTest, AHiddenSampleEmptiesAndReopensItsSlotsWithTheirOutlines) {
    eng::GameObject* car = eng::GameObject::Create("Car00", _canvas->transform(), true);
    AssemblePartGrid* bady = VehicleSlot("BadyGrid", AssemblePartType::Body, {0, 150}, car);
    const eng::Color outline{0.12f, 0.16f, 0.26f, 0.35f};
    // Set before CarAssembleInit is added and before any drop, so this is the colour the slot owns
    // from the start. Its alpha is not zero, which lets the checks tell a covered outline from a
    // visible one.
    bady->GetComponent<eng::Image>()->SetColor(outline);
    car->AddComponent<CarAssembleInit>();
    BodyGrid* source = Slot<BodyGrid>("BodySlot", {-500, -350});

    // Twice: the outline must come back after every build on the same sample, not only the first.
    for (const char* body : {"Body03", "Body06"}) {
        source->UpdateItemState(Part(body));
        Drag(source->gameObject(), bady->gameObject());
        // In the second pass this also proves that the slot had really reopened, since a closed
        // slot would not have taken Body06.
        ASSERT_EQ(Name(bady->GridItem), body);
        EXPECT_EQ(bady->GetComponent<eng::Image>()->color().a, 0) << "the part covers the outline";

        // The slot is checked while the sample is still hidden, so the emptying is tied to hiding
        // and not to showing it again.
        car->SetActive(false);
        EXPECT_EQ(bady->GridItem, nullptr);
        EXPECT_EQ(Alpha(bady), 0);
        car->SetActive(true);
        EXPECT_TRUE(bady->GetComponent<eng::Image>()->raycastTarget());
        EXPECT_TRUE(bady->GridCanvasGroup->blocksRaycasts());
        EXPECT_EQ(bady->GetComponent<eng::Image>()->color(), outline) << "the outline shows again";
    }
    // Hiding an empty sample leaves its outline as it is.
    car->SetActive(false);
    car->SetActive(true);
    EXPECT_EQ(bady->GetComponent<eng::Image>()->color(), outline);
}

// Distance counts from the slot's nearest edge, not its centre. With a half width of 100, an
// offset of 243 is 143 pixels away and lands, while 247 is 147 away and misses. Off a corner both
// axes count: 100 and 100 give about 141, 105 and 105 about 148.
TEST_F(SlotTest, APartLetGoNearItsSlotLandsThere) {
    // 1080 pixels high: 48 density-independent pixels are 144 screen pixels.
    ASSERT_FLOAT_EQ(NearbyDrop::ReachPixels(), 144.0f);
    const struct {
        const char* what;
        eng::Vec2 offset; // from the slot's centre; the slot is 200 x 150
        float turn;       // the slot's rotation, degrees
        bool lands;
    } cases[] = {
        {"inside", {60, 40}, 0, true},
        {"just past the right edge", {101, 0}, 0, true},
        {"a reach beyond the right edge", {100 + 143, 0}, 0, true},
        {"past the reach, right", {100 + 147, 0}, 0, false},
        {"below, within reach", {0, -75 - 140}, 0, true},
        {"past the reach, below", {0, -75 - 150}, 0, false},
        {"diagonally off a corner, within reach", {100 + 100, 75 + 100}, 0, true}, // 141 px away
        {"diagonally off a corner, past the reach", {100 + 105, 75 + 105}, 0, false},
        {"beyond the long side of a turned slot", {0, 100 + 140}, 90, true},
        {"past the reach of a turned slot", {0, 100 + 150}, 90, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AssemblePartGrid* bady = VehicleSlot("BadyGrid", AssemblePartType::Body, {0, 150});
        // Turned by 90 degrees the slot reaches 100 pixels up instead of 75. A release 240 above
        // the centre is then 140 away and lands; measured against the unturned shape it would be
        // 165 away and miss.
        bady->transform()->SetLocalEulerAngles({0, 0, c.turn});
        BodyGrid* source = Slot<BodyGrid>("BodySlot", {-700, -400});
        source->UpdateItemState(Part("Body03"));
        Drag(Centre(source->gameObject()), Centre(bady->gameObject()) + c.offset);
        // Target and source are checked as a pair: the part must be in exactly one of them,
        // whether it landed or went back.
        EXPECT_EQ(Name(bady->GridItem), c.lands ? "Body03" : "(none)");
        EXPECT_EQ(Name(source->GridItem), c.lands ? "(none)" : "Body03");
        EXPECT_EQ(KnapsackManager::Instance().PickedItem, nullptr);
        eng::Object::Destroy(bady->gameObject());
        eng::Object::Destroy(source->gameObject());
        Frames(1);
    }
}

// Checks the choice among several slots in reach: the nearest comes first, but filled, hidden and
// wrong-kind slots do not count.
TEST_F(SlotTest, ANearbyDropTakesTheNearestOpenSlotOfTheRightKindOnly) {
    WhellGrid* wheels = Slot<WhellGrid>("WhellSlot", {0, -400}, {130, 130});
    wheels->UpdateItemState(Part("Wheel02"));
    AssemblePartGrid* left = VehicleSlot("LeftWhellGrid", AssemblePartType::Whell, {-150, 100});
    AssemblePartGrid* right = VehicleSlot("RightWhellGrid", AssemblePartType::Whell, {150, 100});
    AssemblePartGrid* bady = VehicleSlot("BadyGrid", AssemblePartType::Body, {0, 300});

    // Between the two wheel slots' edges (100 px apart), nearer the right one.
    Drag(Centre(wheels->gameObject()), Centre(right->gameObject()) + eng::Vec2{-130, -80});
    EXPECT_EQ(Name(right->GridItem), "Wheel02");
    EXPECT_EQ(left->GridItem, nullptr);
    // The filled right slot is shut: the same release point now goes to the left one.
    Drag(Centre(wheels->gameObject()), Centre(right->gameObject()) + eng::Vec2{-130, -80});
    EXPECT_EQ(Name(left->GridItem), "Wheel02");
    EXPECT_EQ(Name(wheels->GridItem), "Wheel02") << "a wheel stays in its row";

    // A body let go right by the wheels is not forced onto them, and only its own slot can catch it.
    BodyGrid* body = Slot<BodyGrid>("BodySlot", {-700, -400});
    body->UpdateItemState(Part("Body01"));
    left->gameObject()->SetActive(false);
    // The release is 235 below the body slot's centre, which is 160 from its lower edge and so out
    // of reach. The right wheel slot is only 50 pixels away but does not take the body.
    Drag(Centre(body->gameObject()), Centre(bady->gameObject()) + eng::Vec2{0, -75 - 160});
    EXPECT_EQ(Name(body->GridItem), "Body01") << "too far from the body slot";
    EXPECT_EQ(bady->GridItem, nullptr);
    // A hidden slot catches nothing.
    EXPECT_EQ(NearbyDrop::FindSlot(Part("Wheel02"), Centre(left->gameObject())), nullptr);
}

// Holds a part still in mid-drag to check the picture that follows the pointer, then releases over
// empty space and expects it to be blank again.
TEST_F(SlotTest, TheFloatingPictureShowsThePartInHandAndIsNeverHit) {
    eng::GameObject* mouse = eng::GameObject::Create("MouseGrid", _canvas->transform(), true);
    auto* picture = mouse->AddComponent<eng::Image>();
    auto* group = mouse->AddComponent<eng::CanvasGroup>();
    mouse->AddComponent<MoveWithMouse>();
    EXPECT_EQ(group->alpha(), 0);
    BodyGrid* source = Slot<BodyGrid>("BodySlot", {-500, -350});
    source->UpdateItemState(Part("Body08"));

    const eng::Vec2 from = Centre(source->gameObject());
    Feed(from, true);
    Feed(from + eng::Vec2{20, 20}, true);
    Feed({1200, 700}, true);
    EXPECT_EQ(picture->spriteName(), "Body08");
    EXPECT_EQ(group->alpha(), 1);
    // The canvas has one unit per screen pixel, so the picture's width can be compared directly
    // with the sprite's.
    EXPECT_EQ(mouse->rectTransform()->size().x, Part("Body08")->ItemSprite->rect.width) << "native size";
    const eng::Vec2 at = Centre(mouse);
    EXPECT_NEAR(at.x, 1200, 1);
    EXPECT_NEAR(at.y, 700, 1);
    // The picture lies right under the pointer here. If it took hits, it would stand between the
    // pointer and the slot meant to receive the drop.
    EXPECT_FALSE(eng::EventSystem::Raycast({1200, 700}).isValid());
    Feed({1200, 700}, false);
    // One more frame before looking, so the check does not depend on whether the picture updates
    // before or after the release within a single frame.
    Frames(1);
    EXPECT_EQ(picture->sprite(), nullptr);
    EXPECT_EQ(group->alpha(), 0);
}

// Offers a car part, equipment of another kind and finally the matching ring. Only the ring may
// leave the source.
TEST_F(SlotTest, AnEquipmentSlotTakesOnlyEquipmentOfItsKind) {
    EquipmentItem ring;
    ring.Name = "Ring";
    ring.EquipType = EquipmentType::Ring;
    // Copied from the ring, name included, so the two differ only in EquipType and a refusal must
    // rest on that.
    EquipmentItem boots = ring;
    boots.EquipType = EquipmentType::Boots;
    EquipmentGrid* slot = Slot<EquipmentGrid>("RingSlot", {0, 150});
    slot->Type = EquipmentType::Ring;
    BaseGrid* source = Slot<BaseGrid>("Bag", {-500, -350});

    // The vector's type is spelled out because the pointers have different types, which a bare
    // braced list could not combine. The matching item comes last, so the slot is still empty for
    // each offer.
    for (Item* offered : std::vector<Item*>{Part("Arm00"), &boots, &ring}) {
        source->UpdateItemState(offered);
        Drag(source->gameObject(), slot->gameObject());
    }
    EXPECT_EQ(slot->GridItem, &ring);
    EXPECT_EQ(source->GridItem, nullptr);
}

// A row fills as many slots as the smallest of three limits allows: Number, the slots it has and
// the parts left from StartIndex on. StartIndex 10 with Number 4 shows Wheel00 to Wheel03, while
// Number 3 over five slots leaves the last two empty.
TEST_F(SlotTest, ARowFillsItsSlotsFromTheCatalogue) {
    struct Case {
        int number, startIndex, slots;
        std::vector<std::string> shown; // per slot; "" = left as it was (empty)
    };
    const std::vector<Case> cases = {
        {4, 10, 4, {"Wheel00", "Wheel01", "Wheel02", "Wheel03"}},
        {4, 23, 4, {"Bucket01", "Bucket02", "", ""}}, // twelve after position 13: the end of the type
        {10, 0, 3, {"Body00", "Body01", "Body02"}},   // more items than slots
        {3, 16, 5, {"Arm00", "Arm01", "Arm02", "", ""}},
        {0, 0, 2, {"", ""}},
        {-1, 0, 2, {"", ""}},
        {2, 40, 2, {"", ""}}, // past the catalogue
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Number " + std::to_string(c.number) + ", StartIndex " + std::to_string(c.startIndex));
        eng::GameObject* row = eng::GameObject::Create("Row", _canvas->transform(), true);
        std::vector<BaseGrid*> slots;
        for (int i = 0; i < c.slots; ++i)
            slots.push_back(Slot<OtherPartGrid>("Slot", {-800.0f + 250.0f * static_cast<float>(i), -350},
                                                {200, 150}, row));
        // Added after the slots, so the row already has its children when the view looks for them.
        auto* view = row->AddComponent<AssembleGridView>();
        view->Number = c.number;
        view->StartIndex = c.startIndex;
        // Called by hand because Number and StartIndex are set after the view has joined an active
        // row; this fills the slots with the values of the case without waiting for a frame.
        view->InitItemState();
        for (int i = 0; i < c.slots; ++i)
            EXPECT_EQ(Shown(slots[static_cast<size_t>(i)]), c.shown[static_cast<size_t>(i)]) << "slot " << i;
        eng::Object::Destroy(row);
        Frames(1);
    }
}

// The other way to fill a row: no call to InitItemState, just activation and one frame. SArm01
// lands in the third slot, so a hidden slot is passed over without using up a part.
TEST_F(SlotTest, ARowSkipsHiddenSlotsAndFillsWhenItFirstBecomesActive) {
    eng::GameObject* row = eng::GameObject::Create("Row", _canvas->transform(), true);
    // The row is switched off before anything is added, so the view cannot fill it until Number
    // and StartIndex are set.
    row->SetActive(false);
    BaseGrid* first = Slot<OtherPartGrid>("First", {-400, -350}, {200, 150}, row);
    BaseGrid* hidden = Slot<OtherPartGrid>("Hidden", {-150, -350}, {200, 150}, row);
    BaseGrid* third = Slot<OtherPartGrid>("Third", {100, -350}, {200, 150}, row);
    auto* view = row->AddComponent<AssembleGridView>();
    view->Number = 3;
    view->StartIndex = 19;
    row->SetActive(true);
    // Hidden after the row is activated but before the frame runs, so the slot is already out of
    // sight when the filling is checked.
    hidden->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_EQ(Shown(first), "SArm00");
    EXPECT_EQ(Shown(third), "SArm01");
    EXPECT_EQ(hidden->GridItem, nullptr);
    // Two entries although Number is 3: the count matches the visible slots, not the number asked
    // for.
    EXPECT_EQ(view->dragEvents.size(), 2u);
}

} // namespace
