// The assembly screen from its real template, opened through the panel stack in the test scene.
#include <cmath>
#include <string>
#include <vector>

#include "AssembleFixture.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/assembly/AssembleAnalytics.h"
#include "game/assembly/AssembleBodyTable.h"
#include "game/assembly/AssembleData.h"
#include "game/assembly/AssemblePanel.h"
#include "game/assembly/BaseGrid.h"
#include "game/assembly/GridView.h"
#include "game/data/Model_CarDataProxy.h"
#include "game/data/PlayerSave.h"
#include "game/data/SaveKeyScheme.h"
#include "game/framework/SysConst.h"
#include "game/ui/UIManger.h"
#include "game/util/TransformExtension.h"

namespace {

// Drives the assembly screen with simulated pointer drags and with messages to the panel, then
// checks the list's position, which objects show, the sounds, the reported events and the stored
// vehicle. Set-up loads the scene before it looks up the panel, and the helpers all search from
// that panel or from its current sample. Placing a part is a drag from the list to a slot, then
// enough frames for the list to slide to its next page. Pushing the panel again restarts the
// assembly, which the tests with several rounds use between rounds.
class AssemblePanelTest : public AssembleFixture {
protected:
    void SetUp() override {
        AssembleFixture::SetUp();
        AssembleAnalytics::SetSink([this](const std::string& name) { _events.push_back(name); });
        // The record is shared by the whole process, so it is emptied here; otherwise a vehicle
        // finished by an earlier test could pass for one made by this test.
        Model_CarDataProxy::Instance().CurrentCarDataModel.reset();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("TestAssemble"));
        Frames(2);
        eng::GameObject* panelObject = eng::World::Find("AssemblePanel");
        ASSERT_NE(panelObject, nullptr);
        _panel = panelObject->GetComponent<AssemblePanel>();
        ASSERT_NE(_panel, nullptr);
    }
    void TearDown() override {
        // The sink writes into this fixture's _events, so it is replaced before the fixture is
        // destroyed; an event reported later would otherwise reach a dead object.
        AssembleAnalytics::SetSink({});
        AssembleFixture::TearDown();
    }

    // Searches everything below the panel. A missing name is recorded as a failure and gives null,
    // which most callers dereference at once, so pass names that the template holds.
    eng::GameObject* Find(const std::string& name) const {
        eng::Transform* t = TransformExtension::FindRecursively(_panel->transform(), name);
        EXPECT_NE(t, nullptr) << name;
        return t ? t->gameObject() : nullptr;
    }
    /// The catalogue slot of the list that shows `part`.
    eng::GameObject* SlotShowing(const std::string& part) const {
        // The match is on the sprite name of the slot's picture, not on the item behind it, so
        // `part` has to be a sprite name. The first slot that matches wins.
        std::vector<BaseGrid*> slots;
        Find("PartList")->GetComponentsInChildren<BaseGrid>(slots, true);
        for (BaseGrid* slot : slots)
            if (slot->GridImage && slot->GridImage->spriteName() == part) return slot->gameObject();
        ADD_FAILURE() << "no slot shows " << part;
        return nullptr;
    }
    // Slot names such as BadyGrid repeat in the samples, so the search starts at the current
    // sample. The name must exist there, as the result is used without a check.
    eng::GameObject* CarSlot(const std::string& name) const {
        return TransformExtension::FindRecursively(_panel->CurrentCar(), name)->gameObject();
    }
    float ListX() const { return Find("PartList")->transform()->localPosition().x; }
    bool Active(const std::string& name) const { return Find(name)->activeInHierarchy(); }
    // Tells apart objects whose names repeat, such as the BodyTip that each sample has. Unlike
    // Active, a missing name simply gives false, so a check that something is hidden also passes
    // when it does not exist.
    bool ActiveIn(eng::Transform* root, const std::string& name) const {
        eng::Transform* t = TransformExtension::FindRecursively(root, name);
        return t && t->gameObject()->activeInHierarchy();
    }
    // Tests read the panel straight after this call without running a frame, so they count on the
    // handlers having run by the time it returns. The value's type goes with the key: a
    // std::string for the sample, an AssembleData for a placement, nothing for the loading sign.
    void Send(const std::string& key, std::any value) {
        _message.Key = key;
        _message.Values = std::move(value);
        MsgCenter::SendMessage(SysConst::MVC_AssemblePanel, _message);
    }
    /// Drags a part from the list onto a slot of the current sample and lets the slide finish.
    void Place(const std::string& part, const std::string& slot, double settle = 2.2) {
        Drag(SlotShowing(part), CarSlot(slot));
        Seconds(settle);
    }
    // The list's position is the end of a slide and gets half a unit of tolerance, while the
    // limits are compared exactly. A page opens at its right limit: the first wheel page starts at
    // -4150 and may move to -6150, which is 2000 further.
    void ExpectPage(float x, float min, float max) {
        EXPECT_NEAR(ListX(), x, 0.5f);
        EXPECT_EQ(_panel->MinLimitX(), min);
        EXPECT_EQ(_panel->MaxLimitX(), max);
    }
    void ExpectOpened() {
        const eng::Vec2 at = Find("PartList")->rectTransform()->anchoredPosition();
        EXPECT_EQ(at.x, -57);
        EXPECT_EQ(at.y, -411);
        EXPECT_EQ(_panel->MinLimitX(), -1900);
        EXPECT_EQ(_panel->MaxLimitX(), -57);
        EXPECT_TRUE(Active("Car00"));
        for (int i = 1; i < 10; ++i)
            EXPECT_FALSE(Active("Car0" + std::to_string(i)));
        EXPECT_FALSE(Active("MaskImg"));
        EXPECT_FALSE(Active("Hopper"));
        EXPECT_TRUE(Active("BodyTip"));
        EXPECT_FALSE(Active("WhellLeftTipAni"));
        EXPECT_FALSE(Active("ArmTip"));
        EXPECT_FALSE(Active("Steering"));
        // Every row full: each slot shows the catalogue part of its place, in catalogue order.
        const ItemTable* parts = KnapsackManager::Instance().GetItemDataInfoByType(ItemType::AssembleParts);
        // One counter runs on through all five rows, so a slot too many or too few in one row
        // shifts every later comparison. The last check then finds catalogue parts that were left
        // without a slot.
        size_t next = 0;
        std::vector<GridView*> rows;
        Find("PartList")->GetComponentsInChildren<GridView>(rows, true);
        ASSERT_EQ(rows.size(), 5u);
        for (GridView* row : rows)
            for (BaseGrid* slot : row->dragEvents)
                EXPECT_EQ(slot->GridImage->spriteName(), parts->at(next++)->Sprite);
        EXPECT_EQ(next, parts->size());
    }

    // Belongs to the loaded scene; the fixture only borrows it.
    AssemblePanel* _panel = nullptr;
    MessageData _message;
    std::vector<std::string> _events;
};

TEST_F(AssemblePanelTest, OpensAtTheBodyPageWithEveryRowFull) {
    ExpectOpened();
    EXPECT_TRUE(_panel->IsShown());
}

TEST_F(AssemblePanelTest, OpeningTwiceRestartsTheAssembly) {
    const float car00Y = Find("Car00")->transform()->localPosition().y;
    const float car05Y = Find("Car05")->transform()->localPosition().y;
    Place("Body05", "BadyGrid");
    // Makes sure there is something to undo: the list has left the body page before the screen is
    // opened again.
    ASSERT_NEAR(ListX(), -4150, 0.5f);
    UIManger::Instance()->Push(SysConst::ASSET_UI_ASSEMBLEPANEL);
    Frames(1);
    UIManger::Instance()->Push(SysConst::ASSET_UI_ASSEMBLEPANEL);
    Frames(1);
    ExpectOpened();
    EXPECT_EQ(_panel->CurrentCar()->gameObject()->name(), "Car00");
    EXPECT_EQ(TransformExtension::FindRecursively(Find("Car05"), "BadyGrid")
                  ->gameObject()
                  ->GetComponent<BaseGrid>()
                  ->GridItem,
              nullptr)
        << "a hidden sample is emptied";
    // No completion came before: each sample keeps its own height.
    EXPECT_EQ(Find("Car00")->transform()->localPosition().y, car00Y);
    // Car05 was the sample in use before the reopening, so picking it again would reveal a height
    // taken over from Car00.
    Send(SysConst::MVC_AssemblePanel_UpdateCarSample, std::string("Body05"));
    EXPECT_EQ(Find("Car05")->transform()->localPosition().y, car05Y);
}

TEST_F(AssemblePanelTest, EachBodyPicksItsSampleAndHopperPictures) {
    const std::vector<std::string> bodies = {"Body00", "Body01", "Body02", "Body03", "Body04",
                                             "Body05", "Body06", "Body07", "Body08", "Body09"};
    for (size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(bodies[i]);
        // The name carries the suffix of an instantiated copy and must still select its sample:
        // "Body03(Clone)" shows Car03 and hides the other nine. Other tests send the bare name, so
        // both forms have to work.
        Send(SysConst::MVC_AssemblePanel_UpdateCarSample, bodies[i] + "(Clone)");
        const std::string car = "Car0" + std::to_string(i);
        EXPECT_EQ(_panel->CurrentCar()->gameObject()->name(), car);
        for (int other = 0; other < 10; ++other)
            EXPECT_EQ(Active("Car0" + std::to_string(other)), other == static_cast<int>(i));
        // Dropping the four letters of "Body" leaves the number that the pictures share: "Body03"
        // gives "03", hence "HopperBody03" and "Wheel03_1".
        const std::string n = bodies[i].substr(4);
        EXPECT_EQ(Find("HopperBody")->GetComponent<eng::Image>()->spriteName(), "HopperBody" + n);
        EXPECT_EQ(Find("HopperWhellLeft")->GetComponent<eng::Image>()->spriteName(), "Wheel" + n + "_1");
        EXPECT_EQ(Find("HopperWhellRight")->GetComponent<eng::Image>()->spriteName(), "Wheel" + n + "_1");
        EXPECT_TRUE(ActiveIn(_panel->CurrentCar(), "BodyTip"));
        EXPECT_FALSE(ActiveIn(_panel->CurrentCar(), "Steering"));
    }
}

// Each body's own finish: where its sample settles and how far the hopper drives with it.
TEST_F(AssemblePanelTest, EachBodySettlesAndDrivesOffByItsOwnMeasures) {
    struct Finish {
        const char* body;
        // The local height at which the sample comes to rest, not the distance it falls.
        float fall;
        float hopperX;
    };
    for (const Finish& f :
         {Finish{"Body00", 228, -650}, Finish{"Body01", 180, -750}, Finish{"Body02", 190, -800},
          Finish{"Body03", 118, -750}, Finish{"Body04", 219, -750}, Finish{"Body05", 115, -750},
          Finish{"Body06", 245, -700}, Finish{"Body07", 124, -650}, Finish{"Body08", 124, -650},
          Finish{"Body09", 226, -650}}) {
        SCOPED_TRACE(f.body);
        UIManger::Instance()->Push(SysConst::ASSET_UI_ASSEMBLEPANEL);
        Frames(1);
        // The placement reports of the five steps, as the slots send them.
        Send(SysConst::MVC_AssemblePanel_UpdateCarSample, std::string(f.body));
        // Six reports make five steps, because the two wheels count as one. They are sent with no
        // frame in between and without any drag, so this checks the panel's finish apart from the
        // slots and the page slides.
        for (const auto& [slot, part] : {std::pair{"BadyGrid", f.body},
                                         {"LeftWhellGrid", "Wheel00"},
                                         {"RightWhellGrid", "Wheel00"},
                                         {"ArmGrid", "Arm00"},
                                         {"SArmGrid", "SArm00"},
                                         {"BucketGrid", "Bucket00"}})
            Send(SysConst::MVC_AssetmblePanel_UpdateAssembleState, AssembleData(slot, part));
        Seconds(3.2);
        EXPECT_NEAR(_panel->CurrentCar()->localPosition().y, f.fall, 0.5f);
        Seconds(6.2);
        EXPECT_NEAR(Find("Hopper")->transform()->localPosition().x, f.hopperX, 0.5f);
    }
}

TEST_F(AssemblePanelTest, AnUnlistedBodyHidesTheSampleAndAnUnlistedSlotKeepsTheMask) {
    Send(SysConst::MVC_AssemblePanel_UpdateCarSample, std::string("Truck99"));
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(Active("Car0" + std::to_string(i)));
    Send(SysConst::MVC_AssetmblePanel_UpdateAssembleState, AssembleData("RoofGrid", "Body01"));
    // Three seconds is longer than the 2.2 in which an ordinary placement slides the page and
    // hides the mask, so a mask still showing now is not just waiting for a slide to end.
    Seconds(3);
    EXPECT_TRUE(Active("MaskImg"));
    EXPECT_NEAR(ListX(), -57, 0.5f) << "nothing slides";
}

// A placed part shows in its slot in its own shape, exactly under the mounted display template: a
// squeezed copy (the slot's picture left at its first, square shape) used to poke out under the arm.
TEST_F(AssemblePanelTest, PlacedPartsFillTheirSlotsInTheirOwnShape) {
    Place("Body00", "BadyGrid");
    Place("Wheel00", "LeftWhellGrid", 0.3);
    Place("Wheel00", "RightWhellGrid");
    Place("Arm00", "ArmGrid");
    Place("SArm00", "SArmGrid");
    // Each part snaps into its slot with a sound.
    int snaps = 0;
    for (const eng::AudioPlayRecord& p : eng::Audio::Recording()->plays())
        snaps += p.clip == SysConst::ASSET_AUDIO_BA_DRAGEND;
    // One snap for each of the five placements above, the first wheel included, although that one
    // does not turn the page.
    EXPECT_EQ(snaps, 5);
    for (const char* slot : {"BadyGrid", "LeftWhellGrid", "ArmGrid", "SArmGrid"}) {
        SCOPED_TRACE(slot);
        eng::GameObject* grid = CarSlot(slot);
        const eng::Vec2 slotSize = grid->rectTransform()->size();
        const eng::Vec2 shown = grid->transform()->Find("Item")->gameObject()->rectTransform()->size();
        EXPECT_NEAR(shown.x, slotSize.x, 0.5f);
        EXPECT_NEAR(shown.y, slotSize.y, 0.5f);
    }
}

TEST_F(AssemblePanelTest, PagesFollowThePlacementsInEitherWheelOrder) {
    // From the wheel page on, each page starts 4250 units after the one before: -4150, -8400,
    // -12650, -16900. The body page is the exception, starting at -57.
    Place("Body05", "BadyGrid");
    ExpectPage(-4150, -6150, -4150);
    EXPECT_FALSE(ActiveIn(_panel->CurrentCar(), "BodyTip"));
    EXPECT_TRUE(ActiveIn(_panel->CurrentCar(), "WhellLeftTipAni"));
    EXPECT_TRUE(ActiveIn(_panel->CurrentCar(), "Steering"));
    EXPECT_FALSE(Active("MaskImg"));

    // The right wheel goes first here, while the other tests that drag both wheels begin with the
    // left. Whichever comes second turns the page.
    Place("Wheel03", "RightWhellGrid");
    EXPECT_FALSE(ActiveIn(_panel->CurrentCar(), "WhellRightTipAni"));
    EXPECT_FALSE(Active("MaskImg")) << "one wheel on: the mask hides again";
    ExpectPage(-4150, -6150, -4150);
    EXPECT_FALSE(ActiveIn(_panel->CurrentCar(), "ArmTip"));

    Place("Wheel03", "LeftWhellGrid");
    ExpectPage(-8400, -10400, -8400);
    EXPECT_TRUE(ActiveIn(_panel->CurrentCar(), "ArmTip"));

    Place("Arm01", "ArmGrid");
    ExpectPage(-12650, -14650, -12650);
    eng::Transform* armPoint = TransformExtension::FindRecursively(_panel->CurrentCar(), "ArmPoint");
    // Exactly one child means that the arm was mounted once. The later hints and the SArm are then
    // looked up below this point, inside the mounted arm.
    ASSERT_EQ(armPoint->childCount(), 1);
    EXPECT_EQ(armPoint->GetChild(0)->gameObject()->name(), "Arm01");
    EXPECT_TRUE(ActiveIn(armPoint, "SArmTip"));
    EXPECT_FALSE(ActiveIn(_panel->CurrentCar(), "ArmTip"));

    Place("SArm02", "SArmGrid");
    ExpectPage(-16900, -18900, -16900);
    EXPECT_FALSE(ActiveIn(armPoint, "SArmTip"));
    EXPECT_TRUE(ActiveIn(armPoint, "SArm02"));
    EXPECT_TRUE(ActiveIn(armPoint, "BucketTip"));

    // On the bucket page a left swipe stops short of the page's end.
    Swipe(1500, 8, -400);
    Seconds(1.7);
    EXPECT_NEAR(ListX(), -17100, 0.5f);
    // The page opened with a limit of -18900, but after the swipe the limit reads -17100: the list
    // moves 200 units from -16900 instead of 2000.
    EXPECT_EQ(_panel->MinLimitX(), -17100);
    Swipe(500, 8, 400);
    Seconds(1.7);
    EXPECT_NEAR(ListX(), -16900, 0.5f);
}

TEST_F(AssemblePanelTest, SwipesMoveWithinThePageOnlyWhenNothingElseIsGoingOn) {
    struct Case {
        const char* what;
        float y;     // screen pixels from the bottom
        bool onSlot; // the swipe begins on a body slot: a drag instead
        bool masked;
        float expectedX; // after a left swipe on the body page
    };
    // Each round reopens the screen, so it starts at -57. The one case that moves the list stands
    // last, because the right swipe after the loop needs to start from its -1900. The bottom sixth
    // of the 1080-pixel screen ends at 180, so 300 lies above it and 8 inside.
    for (const Case& c :
         {Case{"above the bottom sixth", 300, false, false, -57}, Case{"while dragging", 0, true, false, -57},
          Case{"while masked", 8, false, true, -57}, Case{"in the bottom sixth", 8, false, false, -1900}}) {
        SCOPED_TRACE(c.what);
        UIManger::Instance()->Push(SysConst::ASSET_UI_ASSEMBLEPANEL);
        Frames(1);
        // Set after the reopening, which hides the mask again.
        Find("MaskImg")->SetActive(c.masked);
        if (c.onSlot) {
            const eng::Vec2 slot = Centre(SlotShowing("Body02"));
            // The slot must lie within the swipe zone; otherwise its height, and not the drag,
            // could be what keeps the list still.
            ASSERT_LE(slot.y, kScreenH / 6);
            Swipe(slot.x, slot.y, -400);
        } else {
            Swipe(1500, c.y, -400);
        }
        Seconds(1.7);
        EXPECT_NEAR(ListX(), c.expectedX, 0.5f);
    }
    Swipe(500, 8, 400);
    Seconds(1.7);
    EXPECT_NEAR(ListX(), -57, 0.5f) << "a right swipe goes back to the page's start";
}

TEST_F(AssemblePanelTest, CompletionSettlesDrivesTheHopperAndStoresTheVehicle) {
    // A vehicle of an earlier assembly is kept until this one is handed over; two different wheels.
    const Model_CarDataModel earlier("Body07", "Wheel01", "Wheel01", "Arm02", "SArm00", "Bucket01");
    Model_CarDataProxy::Instance().CurrentCarDataModel = earlier;
    Place("Body02", "BadyGrid");
    Place("Wheel03", "LeftWhellGrid", 0.2);
    Place("Wheel04", "RightWhellGrid");
    Place("Arm00", "ArmGrid");
    Place("SArm01", "SArmGrid");
    eng::Transform* car = _panel->CurrentCar();
    const float startY = car->localPosition().y;
    // A bare drag instead of Place, so no time passes after the drop and the checks below see the
    // moment of completion, before the sample settles and before the new vehicle replaces the
    // earlier one.
    Drag(SlotShowing("Bucket02"), CarSlot("BucketGrid"));
    EXPECT_EQ(_events, std::vector<std::string>{"组装完成"});
    // The screen's music; for each part the slide its report starts (after each step but the last),
    // then the snap; the fanfare before the bucket's snap.
    std::vector<std::string> sounds;
    for (const eng::AudioPlayRecord& p : eng::Audio::Recording()->plays())
        sounds.push_back((p.oneShot ? "once " : p.loop ? "loop " : "") + p.clip);
    // The first wheel brings a snap and no slide, which is why two Battle_DragEnd stand in a row.
    // The four slides belong to the body, the second wheel, the arm and the SArm.
    EXPECT_EQ(sounds, (std::vector<std::string>{
                          "loop Battle_Bgm00", "once Battle_Silder", "once Battle_DragEnd",
                          "once Battle_DragEnd", "once Battle_Silder", "once Battle_DragEnd",
                          "once Battle_Silder", "once Battle_DragEnd", "once Battle_Silder",
                          "once Battle_DragEnd", "once Battle_CompleteAssemble", "once Battle_DragEnd"}));
    EXPECT_TRUE(Active("MaskImg"));
    EXPECT_TRUE(ActiveIn(car, "Bucket02"));
    EXPECT_FALSE(ActiveIn(car, "BucketTip"));
    EXPECT_EQ(Model_CarDataProxy::Instance().CurrentCarDataModel->Body, earlier.Body);

    Seconds(3.2); // settled, paused; the hopper shows
    EXPECT_NEAR(car->localPosition().y, 190, 0.5f);
    EXPECT_TRUE(Active("Hopper"));
    Seconds(6.2); // the screen slid away, the hopper drove in: handed over
    EXPECT_NEAR(_panel->transform()->localPosition().x, 600, 0.5f);
    EXPECT_NEAR(Find("Hopper")->transform()->localPosition().x, -800, 0.5f);
    EXPECT_TRUE(Active("MaskImg")) << "nothing can be dragged until the screen opens again";
    const auto& record = Model_CarDataProxy::Instance().CurrentCarDataModel;
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->Body, "Body02");
    // The wheels differ, so a record that swapped left and right would fail here and in the saved
    // text below.
    EXPECT_EQ(record->WhellLeft, "Wheel03");
    EXPECT_EQ(record->WhellRight, "Wheel04");
    EXPECT_EQ(record->Arm, "Arm00");
    EXPECT_EQ(record->SArm, "SArm01");
    EXPECT_EQ(record->Bucket, "Bucket02");
    EXPECT_EQ(PlayerSave::Load<std::string>(SaveKeyScheme::TagCurrentCar),
              "Body02,Wheel03,Wheel04,Arm00,SArm01,Bucket02")
        << "kept for the next run";

    // Opening again undoes the settle, brings the hopper back and removes the mounted arm.
    UIManger::Instance()->Push(SysConst::ASSET_UI_ASSEMBLEPANEL);
    Frames(1);
    ExpectOpened();
    EXPECT_EQ(_panel->transform()->localPosition().x, 0);
    EXPECT_NEAR(car->localPosition().y, startY, 0.5f);
    // Reopening hides this sample, and nothing below a hidden parent counts as active. It has to
    // show again before the check on the arm can mean anything.
    Send(SysConst::MVC_AssemblePanel_UpdateCarSample, std::string("Body02"));
    Frames(1);
    EXPECT_FALSE(ActiveIn(car, "Arm00")) << "the arm of the last assembly is gone";
}

// Reopened after an assembly on the sample it opens with, the screen shows that sample as it first was:
// its outlines back, the arm of the last assembly gone, at its own height again.
TEST_F(AssemblePanelTest, EachVisitStartsFromTheCleanSample) {
    const std::vector<std::string> slots = {"BadyGrid", "LeftWhellGrid", "RightWhellGrid",
                                            "ArmGrid",  "SArmGrid",      "BucketGrid"};
    // Looks the slot up at each call, so it reads whichever sample is current at that time.
    auto outline = [&](const std::string& slot) {
        return CarSlot(slot)->GetComponent<eng::Image>()->color();
    };
    std::vector<eng::Color> authored;
    for (const std::string& slot : slots) {
        authored.push_back(outline(slot));
        // An outline that was invisible from the start could not show whether its colour had been
        // brought back.
        ASSERT_GT(authored.back().a, 0) << slot;
    }
    eng::Transform* car = _panel->CurrentCar();
    const float startY = car->localPosition().y;
    ASSERT_GT(std::abs(startY - 228), 1) << "the settled height must differ from the first";
    // The second visit starts from a screen that was already reset once, so it also catches
    // leftovers that build up from one reopening to the next. Body00 belongs to the sample the
    // screen opens with, so `car` stays the right one throughout.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        Place("Body00", "BadyGrid");
        Place("Wheel02", "LeftWhellGrid", 0.2);
        Place("Wheel02", "RightWhellGrid");
        Place("Arm01", "ArmGrid");
        Place("SArm02", "SArmGrid");
        Place("Bucket01", "BucketGrid", 9.5 + 6); // handed over, and the level selection has opened
        ASSERT_TRUE(Model_CarDataProxy::Instance().CurrentCarDataModel.has_value());
        EXPECT_NEAR(car->localPosition().y, 228, 0.5f) << "settled";
        UIManger::Instance()->Push(SysConst::ASSET_UI_ASSEMBLEPANEL);
        Frames(1);
        ASSERT_EQ(_panel->CurrentCar(), car);
        for (size_t i = 0; i < slots.size(); ++i)
            EXPECT_EQ(outline(slots[i]), authored[i]) << slots[i];
        std::vector<eng::Transform*> mounted;
        // A destroyed arm may still be listed among the children, so only those neither destroyed
        // nor switched off count as mounted.
        for (eng::Transform* t : TransformExtension::FindRecursively(car, "ArmPoint")->children())
            if (!t->gameObject()->Destroyed() && t->gameObject()->activeSelf()) mounted.push_back(t);
        EXPECT_TRUE(mounted.empty()) << "the arm of the last assembly is still mounted";
        EXPECT_NEAR(car->localPosition().y, startY, 0.5f);
    }
}

TEST_F(AssemblePanelTest, APartLetGoUnderTheHintHandsPalmLands) {
    // The palm: halfway from the hand's centre to its wrist, the end away from the pointing finger.
    auto palm = [](eng::GameObject* hand) {
        eng::Vec3 c[4];
        hand->rectTransform()->GetWorldCorners(c);
        const eng::Vec2 centre{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
        // Corners 0 and 3 span the wrist's edge. With corner 0 at (0, 0), corner 2 at (100, 200)
        // and corner 3 at (100, 0), the centre is (50, 100), the wrist (50, 0) and the palm (50,
        // 50). World corners keep this right for a turned hand too.
        const eng::Vec2 wrist{(c[0].x + c[3].x) / 2, (c[0].y + c[3].y) / 2};
        return centre + (wrist - centre) * 0.5f;
    };
    // A hint of the current sample by a path of names ("SArmTip/Hand": the hand inside the arm's hint).
    auto hand = [&](const std::string& path) -> eng::GameObject* {
        eng::Transform* t = _panel->CurrentCar();
        for (size_t from = 0; t;) {
            const size_t to = path.find('/', from);
            // For "SArmTip/Hand" the first round takes the 7 letters before the slash and the
            // second starts at 8. With no slash left, `to` is npos and the length is so large that
            // substr takes the rest.
            t = TransformExtension::FindRecursively(t, path.substr(from, to - from));
            if (to == std::string::npos) break;
            from = to + 1;
        }
        EXPECT_TRUE(t && t->gameObject()->activeInHierarchy()) << path << " is not showing";
        return t ? t->gameObject() : nullptr;
    };
    const struct {
        const char* part;
        const char* hint;
        const char* slot;
    } steps[] = {{"Body00", "BodyTip", "BadyGrid"},
                 {"Wheel03", "WhellLeftTipAni", "LeftWhellGrid"},
                 {"Wheel03", "WhellRightTipAni", "RightWhellGrid"},
                 {"Arm02", "ArmTip", "ArmGrid"},
                 {"SArm00", "SArmTip/Hand", "SArmGrid"},
                 {"Bucket00", "BucketTip/Hand", "BucketGrid"}};
    // The order of the steps matters: the hint for a part shows only once the step before it is
    // done, and a hint that is not showing fails the test.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.slot);
        eng::GameObject* tip = hand(step.hint);
        ASSERT_NE(tip, nullptr);
        // Centre places the canvases itself but palm does not, and the two arguments of Drag may
        // be evaluated in either order. Placing them first keeps the palm's corners in screen
        // pixels.
        for (eng::Canvas* canvas : eng::Canvas::RootCanvases())
            canvas->ApplyScaler();
        Drag(Centre(SlotShowing(step.part)), palm(tip));
        EXPECT_NE(CarSlot(step.slot)->GetComponent<BaseGrid>()->GridItem, nullptr);
        // Gives the page time to slide, so that the next part is within reach and the next hint is
        // showing.
        Seconds(2.2);
    }
    EXPECT_EQ(_events, std::vector<std::string>{"组装完成"}) << "the vehicle is complete";
}

TEST_F(AssemblePanelTest, TheLoadingSignFollowsItsMessages) {
    Send(SysConst::MVC_AssemblePanel_Show_Loading, {});
    EXPECT_TRUE(Active("loading"));
    // The captured log was cleared during set-up, so the line cannot come from an earlier test.
    EXPECT_TRUE(eng::Log::Contains("showLoading"));
    Send(SysConst::MVC_AssemblePanel_Hide_Loading, {});
    EXPECT_FALSE(Active("loading"));
    EXPECT_TRUE(eng::Log::Contains("hideLoading"));
}

} // namespace
