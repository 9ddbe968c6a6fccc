// Trigger areas and hazards: which objects count (tag "Player", or the layers of a mask), what each one
// fires or sends, and when.
#include "MechanismFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/level/BarCtr.h"
#include "game/level/InteractOnButton.h"
#include "game/level/InteractOnButton2D.h"
#include "game/level/InteractOnCollision.h"
#include "game/level/InteractOnCollision2D.h"
#include "game/level/InteractOnTrigger.h"
#include "game/level/InteractOnTrigger2D.h"
#include "game/level/LayerMaskExtensions.h"
#include "game/level/PoolSystem.h"
#include "game/level/SpriteClickEvent.h"
#include "game/level/StoneCtr.h"
#include "game/level/TriggerEvent.h"
#include "game/level/WaterCtr.h"

namespace {

// Layer numbers are bit positions in a mask: layer 8 is 1u << 8 = 256 and layer 12 is 1u << 12 =
// 4096.
constexpr int kPlayerLayer = 8;
constexpr int kEnemyLayer = 12;

class HazardTest : public MechanismFixture {
protected:
    /// A dynamic visitor away from every area; Enter() puts it at the area at (0, 0).
    eng::GameObject* Visitor(const std::string& tag = "Player", int layer = kPlayerLayer) {
        // The defaults satisfy both the tag checks and the player-layer masks, so a test overrides
        // just the one that should make a visitor not count.
        return Body("Visitor", kAway, {1, 1}, false, tag, layer);
    }
    // Moving alone reports nothing; the physics step after it finds the overlap. Enter and Leave
    // take exactly one step each, which tests that count steps rely on.
    static void Enter(eng::GameObject* v) {
        Place(v, {0, 0});
        Steps(1);
    }
    static void Leave(eng::GameObject* v) {
        Place(v, kAway);
        Steps(1);
    }
    // The widest area here is 4 units centred on the origin, so it reaches x = 2 and a visitor at
    // x = 20 is clear of it.
    static constexpr eng::Vec2 kAway{20, 0};
};

TEST(LayerMaskExtensionsTest, ContainsTestsTheBitOfTheObjectsLayer) {
    struct Case {
        uint32_t mask;
        int layer;
        bool contains;
    };
    // The rows cover both ends of the 32-bit mask. Layer 0 is bit 0, so mask 1 contains it and
    // mask 0 does not; layer 31 needs the unsigned 1u << 31, as the top bit does not fit a signed
    // int.
    const Case cases[] = {
        {0, 0, false},          {0, 31, false},     {1u << 31, 31, true}, {1u << 31, 30, false},
        {0xFFFFFFFFu, 5, true}, {1u << 8, 8, true}, {1u << 8, 9, false},  {1, 0, true},
    };
    eng::GameObject* go = eng::GameObject::Create("Probe");
    for (const Case& c : cases) {
        go->SetLayer(c.layer);
        EXPECT_EQ(LayerMaskExtensions::Contains(c.mask, go), c.contains) << c.mask << " layer " << c.layer;
    }
    // A null object is in no mask, even one with every bit set.
    EXPECT_FALSE(LayerMaskExtensions::Contains(0xFFFFFFFFu, nullptr));
}

TEST_F(HazardTest, AuthoredMasksAreBitsOrListsOfLayerNames) {
    // nlohmann turns a brace list into an object when each entry is a pair starting with a string.
    // The extra braces round each component keep "components" an array of objects, while
    // {"Player", 3} stays a plain array.
    nlohmann::json node = {
        {"name", "Areas"},
        {"children",
         {{{"name", "ByBits"}, {"components", {{{"type", "InteractOnTrigger2D"}, {"layers", 4096}}}}},
          {{"name", "ByNames"},
           {"components", {{{"type", "InteractOnTrigger2D"}, {"layers", {"Player", 3}}}}}},
          {{"name", "Default"}, {"components", {{{"type", "InteractOnCollision2D"}}}}}}}};
    eng::GameObject* root = eng::ObjectBuilder::Build(node, nullptr, "HazardTest.json");
    ASSERT_NE(root, nullptr);
    // A number is taken as the mask itself, so 4096 is bit 12 and not a layer number.
    EXPECT_EQ(root->ChildAt(0)->GetComponent<InteractOnTrigger2D>()->layers, 1u << 12);
    // In a list each entry is one layer, by name or by number: "Player" gives bit 8 and 3 gives
    // bit 3, together 256 + 8 = 264.
    EXPECT_EQ(root->ChildAt(1)->GetComponent<InteractOnTrigger2D>()->layers, (1u << 8) | (1u << 3));
    // Without a "layers" field the component keeps its default, which has every layer set.
    EXPECT_EQ(root->ChildAt(2)->GetComponent<InteractOnCollision2D>()->layers, 0xFFFFFFFFu);
}

TEST_F(HazardTest, TriggerEventFiresForPlayerCollidersOnly) {
    auto* trigger = Area("Trigger", {0, 0}, {3, 3})->AddComponent<TriggerEvent>();
    int enters = 0, exits = 0;
    trigger->EnterCallBack.AddListener([&enters] { ++enters; });
    trigger->ExitCallBack.AddListener([&exits] { ++exits; });
    eng::GameObject* stranger = Visitor("Untagged");
    Enter(stranger);
    Leave(stranger);
    EXPECT_EQ(enters + exits, 0);
    eng::GameObject* player = Visitor("Player", 0); // the layer does not matter here
    Enter(player);
    // Three more steps inside must not add to the enter count, as only the step in which the
    // overlap begins fires.
    Steps(3);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 0);
    Leave(player);
    EXPECT_EQ(exits, 1);
}

// Three areas lie on top of each other, so one entry of the car reaches them all. The car is a
// single body with two tagged colliders, and each collider counts as its own entry.
TEST_F(HazardTest, AVehicleOfSeveralPlayerCollidersFiresOncePerCollider) {
    auto* trigger = Area("Trigger", {0, 0}, {4, 4})->AddComponent<TriggerEvent>();
    auto* pool = Area("Pool", {0, 0}, {4, 4})->AddComponent<PoolSystem>();
    // Gives the pool the mask object it looks for by name, as in the pool tests below.
    eng::GameObject::Create("WaterMask", pool->transform())->SetActive(false);
    auto* water = Area("Water", {0, 0}, {4, 4})->AddComponent<WaterCtr>();
    (void)water;
    int enters = 0;
    trigger->EnterCallBack.AddListener([&enters] { ++enters; });
    eng::GameObject* car = eng::GameObject::Create("Car");
    car->SetTag("Player");
    car->transform()->SetPosition({kAway.x, kAway.y, 0});
    car->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
    // Parts 0.8 wide at -0.5 and 0.5 span -0.9 to -0.1 and 0.1 to 0.9. They do not overlap each
    // other, and both lie inside the 4-unit areas after the same step.
    for (float x : {-0.5f, 0.5f}) {
        eng::GameObject* part = eng::GameObject::Create("Part", car->transform());
        part->SetTag("Player");
        part->transform()->SetLocalPosition({x, 0, 0});
        part->AddComponent<eng::BoxCollider2D>()->SetSize({0.8f, 0.8f});
    }
    Frames(1);
    Enter(car);
    EXPECT_EQ(enters, 2);
    // Nothing merges the repeats: two colliders give two game-over messages and two sounds for one
    // crossing.
    EXPECT_EQ(WithKey(SysConst::MVC_BattlePanel_GameOver).size(), 2u);
    EXPECT_EQ(Plays(), (std::vector<std::string>{"Battle_CrossWater", "Battle_CrossWater"}));
}

TEST_F(HazardTest, PoolShowsItsMaskThenEndsTheRun) {
    eng::GameObject* poolObject = Area("Pool", {0, 0}, {3, 3});
    eng::GameObject* art = eng::GameObject::Create("Art", poolObject->transform());
    // Placed under "Art" and not directly under the pool, so the pool has to search all
    // descendants and not just its children.
    eng::GameObject* mask = eng::GameObject::Create("WaterMask", art->transform());
    mask->SetActive(false);
    bool maskShownAtSend = false;
    // Reads the mask's state while the message is being delivered. Checking only after Enter()
    // could not tell whether the mask was shown before or after the send.
    MsgCenter::AddMsgListener(SysConst::MVC_BattlePanel,
                              [&](const MessageData&) { maskShownAtSend = mask->activeSelf(); });
    poolObject->AddComponent<PoolSystem>();
    Enter(Visitor("Untagged"));
    EXPECT_FALSE(mask->activeSelf());
    EXPECT_TRUE(_sent.empty());
    Enter(Visitor());
    EXPECT_TRUE(mask->activeSelf());
    EXPECT_TRUE(maskShownAtSend);
    auto over = WithKey(SysConst::MVC_BattlePanel_GameOver);
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(over[0].channel, "MVC_BattlePanel");
}

// A missing mask costs a log line when the pool starts, but must not keep the entry from ending
// the run.
TEST_F(HazardTest, APoolWithoutItsMaskStillEndsTheRun) {
    Area("Pool", {0, 0}, {3, 3})->AddComponent<PoolSystem>();
    Frames(1);
    EXPECT_TRUE(eng::Log::Contains("no descendant \"WaterMask\""));
    Enter(Visitor());
    EXPECT_EQ(WithKey(SysConst::MVC_BattlePanel_GameOver).size(), 1u);
}

TEST_F(HazardTest, BarCancelsCollectionOnEntryAndOnEveryStepInside) {
    Area("Bar", {0, 0}, {3, 3})->AddComponent<BarCtr>();
    eng::GameObject* stranger = Visitor("Untagged");
    Enter(stranger);
    Steps(3);
    Leave(stranger);
    EXPECT_TRUE(_sent.empty());
    eng::GameObject* player = Visitor();
    Enter(player); // entry
    Steps(4);      // four stays
    Leave(player);
    Steps(3);
    auto stops = WithKey(SysConst::MVC_CarOperator_StopCollectState);
    // One entry and four stays make 5. The step in which the player leaves and the three after it
    // add none.
    EXPECT_EQ(stops.size(), 5u);
    // The total matches the count for the stop key, so the bar sent nothing else.
    EXPECT_EQ(_sent.size(), 5u);
    for (const Sent& s : stops) {
        EXPECT_EQ(s.channel, "MVC_CarOperator");
        EXPECT_FALSE(s.value.has_value());
    }
}

struct LayerCase {
    // Becomes part of the generated test's name, so it may hold only letters, digits and
    // underscores and must differ between cases.
    const char* name;
    uint32_t mask;
    int layer;
    bool counts;
};

class InteractLayerTest : public HazardTest, public ::testing::WithParamInterface<LayerCase> {};

// Runs the same mask and layer through a trigger area and then a solid wall, so both components
// must agree on which objects count. Each count is exactly 1 or 0, so a repeated event fails too.
TEST_P(InteractLayerTest, TriggerAndCollisionCountOnlyObjectsOnTheirLayers) {
    const LayerCase& c = GetParam();
    auto* area = Area("Area", {0, 0}, {3, 3})->AddComponent<InteractOnTrigger2D>();
    area->layers = c.mask;
    int enters = 0, exits = 0;
    area->OnEnter.AddListener([&enters] { ++enters; });
    area->OnExit.AddListener([&exits] { ++exits; });
    eng::GameObject* v = Visitor("Untagged", c.layer); // tags do not matter here
    Enter(v);
    Leave(v);
    EXPECT_EQ(enters, c.counts ? 1 : 0);
    EXPECT_EQ(exits, c.counts ? 1 : 0);

    eng::GameObject* wall = Body("Wall", {0, 10}, {3, 1}, true);
    auto* hit = wall->AddComponent<InteractOnCollision2D>();
    hit->layers = c.mask;
    int collisions = 0;
    hit->OnCollision.AddListener([&collisions] { ++collisions; });
    eng::GameObject* ball = Visitor("Untagged", c.layer);
    // The wall's underside is at 9.5 and the ball's top at 8.5. At 10 units per second the gap of
    // 1 closes in a tenth of a second.
    Place(ball, {0, 8});
    ball->GetComponent<eng::Rigidbody2D>()->SetVelocity({0, 10});
    Steps(20);
    EXPECT_EQ(collisions, c.counts ? 1 : 0);
}

// The cases test the edges of the mask: empty, the top bit alone, and 0x7FFFFFFF, which has every
// bit but the top one. The lambda names each test after its case, so a failure shows which one it
// was.
INSTANTIATE_TEST_SUITE_P(
    Masks, InteractLayerTest,
    ::testing::Values(LayerCase{"PlayerInPlayerMask", 1u << kPlayerLayer, kPlayerLayer, true},
                      LayerCase{"EnemyNotInPlayerMask", 1u << kPlayerLayer, kEnemyLayer, false},
                      LayerCase{"ZeroMatchesNothing", 0, 0, false},
                      LayerCase{"Layer31WithBit31", 1u << 31, 31, true},
                      LayerCase{"Layer31WithoutIt", 0x7FFFFFFFu, 31, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Disabling has different effects: the trigger and button areas check for it and ignore the
// visitor, while the collision component still reacts. A change that treats them alike breaks one
// half of this test.
TEST_F(HazardTest, DisabledTriggerAreasIgnoreEntriesButDisabledCollisionStillFires) {
    auto* area = Area("Area", {0, 0}, {3, 3})->AddComponent<InteractOnTrigger2D>();
    area->layers = 1u << kPlayerLayer;
    auto* button = Area("Button", {0, 0}, {3, 3})->AddComponent<InteractOnButton2D>();
    button->layers = 1u << kPlayerLayer;
    // All four events share one counter, so a single check for zero covers them.
    int fired = 0;
    area->OnEnter.AddListener([&fired] { ++fired; });
    area->OnExit.AddListener([&fired] { ++fired; });
    button->OnEnter.AddListener([&fired] { ++fired; });
    button->OnButtonPress.AddListener([&fired] { ++fired; });
    area->SetEnabled(false);
    button->SetEnabled(false);
    eng::GameObject* v = Visitor();
    Enter(v);
    // The visitor is inside at this point, so a false flag shows that the entry itself was ignored
    // and not merely its events.
    EXPECT_FALSE(button->canExecuteButtons());
    Leave(v);
    EXPECT_EQ(fired, 0);

    eng::GameObject* wall = Body("Wall", {0, 10}, {3, 1}, true);
    // Its mask is left at the default of all layers, so the visitor counts and only the disabling
    // is under test.
    auto* hit = wall->AddComponent<InteractOnCollision2D>();
    int collisions = 0;
    hit->OnCollision.AddListener([&collisions] { ++collisions; });
    hit->SetEnabled(false);
    Place(v, {0, 8});
    v->GetComponent<eng::Rigidbody2D>()->SetVelocity({0, 10});
    Steps(20);
    EXPECT_EQ(collisions, 1);
}

// No input is fed at all: being inside is enough for a press in every frame. Both areas see the
// same visitor, and they differ only in whether listeners are attached.
TEST_F(HazardTest, ButtonAreaFiresEveryFrameWhileInsideOnlyWithABinding) {
    auto* unbound = Area("Unbound", {0, 0}, {3, 3})->AddComponent<InteractOnButton2D>();
    auto* bound = Area("Bound", {0, 0}, {3, 3})->AddComponent<InteractOnButton2D>();
    unbound->layers = bound->layers = 1u << kPlayerLayer;
    std::vector<std::string> calls;
    bound->OnEnter.AddListener([&calls] { calls.push_back("enter"); });
    bound->OnExit.AddListener([&calls] { calls.push_back("exit"); });
    bound->OnButtonPress.AddListener([&calls] { calls.push_back("press"); });
    eng::GameObject* v = Visitor();
    Frames(1);
    EXPECT_TRUE(calls.empty());
    Enter(v);
    // The flag follows the visitor and not the listeners, so it is set for the area without any as
    // well.
    EXPECT_TRUE(unbound->canExecuteButtons());
    ASSERT_EQ(calls.size(), 2u); // the entry, then the press of that frame
    EXPECT_EQ(calls[0], "enter");
    calls.clear();
    Frames(5);
    EXPECT_EQ(calls, std::vector<std::string>(5, "press"));
    calls.clear();
    Leave(v);
    // The exit is handled before the frame's press would fire, so the frame in which the visitor
    // leaves adds no last press.
    EXPECT_EQ(calls, (std::vector<std::string>{"exit"}));
    EXPECT_FALSE(unbound->canExecuteButtons());
    Frames(3);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(HazardTest, StonePlaysWhileThePlayerIsOnItAndStopsHalfASecondAfterLeaving) {
    eng::GameObject* stoneObject = Area("Stone", {0, 0}, {3, 3});
    // The source has to be on the object before StoneCtr is added, because StoneCtr looks for it
    // right then; the next test finds the error logged without running a frame.
    auto* source = stoneObject->AddComponent<eng::AudioSource>();
    source->SetClip(eng::AudioClip::Create("StoneRoll", 10));
    stoneObject->AddComponent<StoneCtr>();
    eng::GameObject* v = Visitor();
    Enter(v);
    EXPECT_TRUE(source->isPlaying());
    Leave(v);
    // The two waits of 0.3 s bracket the delay: still playing at 0.3 s, stopped by 0.6 s.
    Seconds(0.3);
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.3);
    EXPECT_FALSE(source->isPlaying());
    // Left and back within 0.5 s: it plays again, and the earlier exit's stop still stops it.
    Enter(v);
    Leave(v);
    Seconds(0.2);
    Enter(v);
    // One play for each of the three entries; coming back while the sound is still on starts it
    // again.
    EXPECT_EQ(eng::Audio::Recording()->plays().size(), 3u);
    // 0.2 s and 0.35 s put this just past half a second after the second exit. Its stop is not
    // cancelled by the new entry, so the sound ends although the player is on the stone.
    Seconds(0.35);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(HazardTest, AStoneWithoutASourceLogsAndStaysSilent) {
    Area("Stone", {0, 0}, {3, 3})->AddComponent<StoneCtr>();
    EXPECT_TRUE(eng::Log::Contains("no AudioSource"));
    eng::GameObject* v = Visitor();
    Enter(v);
    Leave(v);
    // Waits past the half-second delay, so the delayed stop also gets its chance to run without a
    // source.
    Seconds(0.6);
    EXPECT_TRUE(Plays().empty());
}

class SpriteClickTest : public HazardTest {
protected:
    void SetUp() override {
        HazardTest::SetUp();
        eng::Platform::SetScreenSize(1280, 720);
        eng::GameObject* camera = eng::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform()->SetPosition({0, 0, -10});
        // Half the view height is 3.6 units, so 720 pixels show 7.2 units, or 100 pixels per unit.
        // The screen centre (640, 360) is the world origin, in the middle of the sign.
        camera->AddComponent<eng::Camera>()->SetOrthographicSize(3.6f);
        eng::GameObject* sign = Area("Sign_Garage", {0, 0}, {2, 2});
        _click = sign->AddComponent<SpriteClickEvent>();
        _canvas = eng::GameObject::Create("UICanvas", nullptr, true);
        _canvas->AddComponent<eng::Canvas>()->ApplyScaler();
    }
    /// A UI button picture over the screen's centre.
    void CoverCentre() {
        eng::GameObject* cover = eng::GameObject::Create("Cover", _canvas->transform(), true);
        cover->rectTransform()->SetSizeDelta({300, 300});
        cover->AddComponent<eng::Image>();
    }
    // Down and up are fed in separate frames, so a frame runs with the pointer held and the press
    // is seen.
    static void TapCentre() {
        eng::Input::FeedPointer(0, 640, 360, true);
        Frames(1);
        eng::Input::FeedPointer(0, 640, 360, false);
        Frames(1);
    }
    SpriteClickEvent* _click = nullptr;
    eng::GameObject* _canvas = nullptr;
};

// That a press opens the assembly screen is checked in the running game (the garage-sign scenario); here
// the press without a panel stack to open it with.
TEST_F(SpriteClickTest, APressWithoutAPanelStackIsOneErrorLine) {
    eng::Input::FeedPointer(0, 640, 360, true);
    Frames(1);
    // Asked while the pointer is still down. The canvas exists but has nothing on it, so the
    // pointer is over no UI element and the press gets through to the sign.
    EXPECT_FALSE(_click->IsPointerOverUIObject());
    EXPECT_TRUE(eng::Log::Contains("no panel stack to open the assembly screen"));
    EXPECT_EQ(eng::Log::Count(eng::LogLevel::Error), 1) << eng::Log::Captured();
}

TEST_F(SpriteClickTest, APressThroughAUIElementNeverReachesTheSprite) {
    CoverCentre();
    TapCentre();
    EXPECT_FALSE(eng::Log::Contains("no panel stack"));
    // The tap above has been released, so this holds the pointer down anew over the cover to ask
    // about a pointer that is pressed.
    eng::Input::FeedPointer(0, 640, 360, true);
    Frames(1);
    EXPECT_TRUE(_click->IsPointerOverUIObject());
}

} // namespace

namespace {

// Repeats the layer checks with 3D colliders, whose components do not behave the same as the 2D
// ones when disabled or entered.
class Volume3DTest : public HazardTest {
protected:
    /// A 3D trigger volume at the origin.
    static eng::GameObject* Volume(const std::string& name) {
        eng::GameObject* go = eng::GameObject::Create(name);
        auto* box = go->AddComponent<eng::BoxCollider>();
        box->SetSize({2, 2, 2});
        // Makes the box report overlaps instead of blocking. The collision test builds its own
        // wall without this.
        box->SetIsTrigger(true);
        return go;
    }
    /// A moving volume on `layer`, away from the origin.
    static eng::GameObject* Mover(int layer) {
        eng::GameObject* go = eng::GameObject::Create("Mover");
        go->SetLayer(layer);
        go->transform()->SetPosition({20, 0, 0});
        go->AddComponent<eng::Rigidbody>();
        go->AddComponent<eng::BoxCollider>()->SetSize({1, 1, 1});
        return go;
    }
    // The 3D counterpart of Place and a step: the new position takes effect for overlaps in the
    // physics step that follows.
    static void Move(eng::GameObject* go, eng::Vec3 at) {
        go->transform()->SetPosition(at);
        Steps(1);
    }
};

TEST_F(Volume3DTest, TriggerVolumeCountsItsLayersEvenWhenDisabled) {
    auto* area = Volume("Area")->AddComponent<InteractOnTrigger>();
    area->layers = 1u << kPlayerLayer;
    int enters = 0, exits = 0;
    area->OnEnter.AddListener([&enters] { ++enters; });
    area->OnExit.AddListener([&exits] { ++exits; });
    // Unlike the 2D trigger area, this one goes on counting while disabled. The other layer is
    // tried first, so the later counts of 1 come from the player alone.
    area->SetEnabled(false);
    eng::GameObject* other = Mover(kEnemyLayer);
    Move(other, {0, 0, 0});
    Move(other, {20, 0, 0});
    EXPECT_EQ(enters + exits, 0);
    eng::GameObject* player = Mover(kPlayerLayer);
    Move(player, {0, 0, 0});
    Move(player, {20, 0, 0});
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
}

TEST_F(Volume3DTest, ButtonVolumeFiresOnANamedButtonPressWhileInsideOnly) {
    // The component asks for a button by name, so the name has to be mapped to a key before
    // feeding "e" can press it.
    eng::Input::MapButton("Interact", "e");
    auto* button = Volume("Button")->AddComponent<InteractOnButton>();
    button->layers = 1u << kPlayerLayer;
    button->buttonName = "Interact";
    int enters = 0, presses = 0;
    button->OnEnter.AddListener([&enters] { ++enters; });
    button->OnButtonPress.AddListener([&presses] { ++presses; });
    // Releases the key and runs a frame before returning, so the next call is a new press and not
    // one long hold.
    auto press = [] {
        eng::Input::FeedKey("e", true);
        Frames(1);
        eng::Input::FeedKey("e", false);
        Frames(1);
    };
    // The same press is tried outside, inside and after leaving; only those made inside count.
    press();
    EXPECT_EQ(presses, 0);
    eng::GameObject* player = Mover(kPlayerLayer);
    Move(player, {0, 0, 0});
    EXPECT_TRUE(button->canExecuteButtons());
    EXPECT_EQ(enters, 0); // entering only sets the flag
    Frames(3);
    EXPECT_EQ(presses, 0); // a held area alone does nothing
    press();
    press();
    EXPECT_EQ(presses, 2);
    Move(player, {20, 0, 0});
    EXPECT_FALSE(button->canExecuteButtons());
    press();
    EXPECT_EQ(presses, 2);
}

TEST_F(Volume3DTest, CollisionVolumeFiresWhenASolidVolumeOnItsLayersBeginsToTouch) {
    eng::GameObject* wall = eng::GameObject::Create("Wall");
    wall->AddComponent<eng::BoxCollider>()->SetSize({2, 2, 2});
    auto* hit = wall->AddComponent<InteractOnCollision>();
    hit->layers = 1u << kPlayerLayer;
    int collisions = 0;
    hit->OnCollision.AddListener([&collisions] { ++collisions; });
    eng::GameObject* other = Mover(kEnemyLayer);
    Move(other, {0, 0, 0});
    EXPECT_EQ(collisions, 0);
    eng::GameObject* player = Mover(kPlayerLayer);
    // A centre at 0.5 puts the 1-unit box between 0 and 1, overlapping the wall, which spans -1 to
    // 1.
    Move(player, {0.5f, 0, 0});
    // The player has been in contact for several steps by now, and the count must still be 1: only
    // the start of the touch fires.
    Steps(3);
    EXPECT_EQ(collisions, 1);
}

} // namespace
