/*
 * Tests how JSON scenes and templates become objects: binding of fields, references and events,
 * error reports, inclusion cycles, asynchronous loading and activation. SceneLoadTest starts the
 * engine on a temporary assets folder; the tests write files there, load them through SceneManager
 * or Instantiate, and then inspect the World and the captured log. Probe offers bindable fields
 * and operations and notes what was bound when it awoke, while Hider alters the hierarchy during
 * creation.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/EngineTest.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {
enum class Mode { Once, Loop, PingPong };

struct Probe : Component {
    int Count = 0;
    float Speed = 1;
    std::string Label;
    Vec3 Offset;
    Color Tint;
    bool Flag = false;
    Mode Kind = Mode::Once;
    GameObject* Target = nullptr;
    Transform* Anchor = nullptr;
    std::vector<GameObject*> Items;
    SceneEvent OnFire;
    // What the creation step saw.
    bool targetSetAtAwake = false;
    int ups = 0;
    int lastArg = 0;

    // The strings are the keys used in the scene files. They also appear in error messages, as in
    // "Probe.Count", and a key that is not listed here is reported as an unknown field.
    void Reflect(Fields& f) {
        f.Field("Count", Count);
        f.Field("Speed", Speed);
        f.Field("Label", Label);
        f.Field("Offset", Offset);
        f.Field("Tint", Tint);
        f.Field("Flag", Flag);
        // The names must stay in the order of the enumerators: "PingPong" is third in both, so it
        // binds to Mode::PingPong.
        f.Enum("Kind", Kind, {"Once", "Loop", "PingPong"});
        f.Field("Target", Target);
        f.Field("Anchor", Anchor);
        f.Field("Items", Items);
        f.Field("OnFire", OnFire);
    }
    // Makes methods callable by name from an event in a scene file; a name that is not added here
    // is reported when the scene is loaded. SetArg receives the "arg" value of the event entry.
    static void Operations(OperationTable<Probe>& ops) {
        ops.Add("Up", &Probe::Up);
        ops.Add("SetArg", &Probe::SetArg);
    }
    void Up() { ups++; }
    void SetArg(int v) { lastArg = v; }
    // Remembers the state at this moment, since a look at Target after the load could not tell
    // whether it was bound before or after Awake.
    void Awake() override { targetSetAtAwake = Target != nullptr; }
};
DG_REGISTER_COMPONENT(Probe);

// Hides its first child when created, as panels do with parts they show later.
struct Hider : Component {
    // Needs the children to exist before the parent awakes, so it belongs only on objects that
    // have a child.
    void Awake() override { gameObject()->ChildAt(0)->SetActive(false); }
};
DG_REGISTER_COMPONENT(Hider);

// Starts from the plain gtest fixture because it calls Engine::Init itself, with its own assets
// and data folders.
class SceneLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's files.
        // Tests within one process share the path, which TearDown empties.
        root = fs::temp_directory_path() / ("dg-scenes-" + std::to_string(::getpid()));
        fs::create_directories(root / "Scenes");
        fs::create_directories(root / "Resources" / "ShareScene" / "UIPrefab");
        Resources::SetAssetsRoot(root);
        auto o = testsupport::HeadlessOptions();
        o.assetsDir = root.string();
        o.dataDir = (root / "data").string();
        Engine::Init(o);
        // Drops what start-up logged, so that the tests count only errors from their own loads.
        Log::ClearCaptured();
    }
    void TearDown() override {
        World::Reset();
        fs::remove_all(root);
    }
    // The temporary stream is closed at the end of the statement, so the file is complete before a
    // load reads it. It creates no folders; those must exist already.
    void Write(const fs::path& rel, const std::string& text) { std::ofstream(root / rel) << text; }
    fs::path root;
};
} // namespace

TEST_F(SceneLoadTest, FieldsReferencesAndEventsAreBoundBeforeCreation) {
    // Holder refers to Other and Other/Deep, which stand later in the file, and to itself, so
    // references can be resolved only once the objects exist. The last event entry names no
    // component and acts on the object itself.
    Write("Scenes/A.json", R"({"name": "A", "objects": [
      {"name": "Holder", "position": [1, 2, 0], "components": [{"type": "Probe", "Count": 3, "Speed": 2.5,
        "Label": "hi", "Offset": [1, 2, 3], "Tint": "#FF000080", "Flag": true, "Kind": "PingPong",
        "Target": "Other", "Anchor": "Other/Deep", "Items": ["Other", "Holder"],
        "OnFire": [{"target": "Other", "component": "Probe", "method": "Up"},
                   {"target": "Other", "component": "Probe", "method": "SetArg", "arg": 7},
                   {"target": "Other/Deep", "method": "SetActive", "arg": false}]}]},
      {"name": "Other", "components": [{"type": "Probe"}], "children": [{"name": "Deep"}]}
    ]})");
    ASSERT_TRUE(SceneManager::LoadSceneNow("A"));
    EXPECT_EQ(World::ActiveScene()->name(), "A");
    GameObject* holder = World::Find("Holder");
    ASSERT_NE(holder, nullptr);
    auto* p = holder->GetComponent<Probe>();
    EXPECT_EQ(p->Count, 3);
    EXPECT_FLOAT_EQ(p->Speed, 2.5f);
    EXPECT_EQ(p->Label, "hi");
    EXPECT_EQ(p->Offset, (Vec3{1, 2, 3}));
    // The alpha byte 80 is 128 of 255, about 0.502, hence the tolerance.
    EXPECT_NEAR(p->Tint.a, 0.5f, 0.01f);
    EXPECT_TRUE(p->Flag);
    EXPECT_EQ(p->Kind, Mode::PingPong);
    EXPECT_EQ(p->Target, World::Find("Other"));
    EXPECT_EQ(p->Anchor, World::Find("Other/Deep")->transform());
    ASSERT_EQ(p->Items.size(), 2u);
    EXPECT_EQ(p->Items[1], holder);
    EXPECT_TRUE(p->targetSetAtAwake);
    // Runs the three bound calls: Up, SetArg with 7, and SetActive with false on Deep.
    p->OnFire.Invoke();
    auto* other = World::Find("Other")->GetComponent<Probe>();
    EXPECT_EQ(other->ups, 1);
    EXPECT_EQ(other->lastArg, 7);
    // Deep has just been switched off, and Find passes over inactive objects; the lookup of
    // Other/Deep above had to come before the event.
    EXPECT_EQ(World::Find("Deep"), nullptr);
    // Checked last so that errors logged by the event calls would count as well.
    EXPECT_EQ(Log::Count(LogLevel::Error), 0) << Log::Captured();
}

TEST_F(SceneLoadTest, BadContentLogsFileObjectAndFieldAndTheRestLoads) {
    // Broken gathers six faults: an unknown type, a wrong value type, an unknown field, a missing
    // target and an unknown operation among them; Fine shows that loading goes on.
    Write("Scenes/Bad.json", R"({"objects": [
      {"name": "Broken", "components": [{"type": "NoSuchType"}, {"type": "Probe", "Count": "three",
        "Nope": 1, "Target": "Missing", "OnFire": [{"target": "Broken", "component": "Probe", "method": "Fly"}]}]},
      {"name": "Fine"}
    ]})");
    ASSERT_TRUE(SceneManager::LoadSceneNow("Bad"));
    EXPECT_NE(World::Find("Fine"), nullptr);
    const std::string& log = Log::Captured();
    EXPECT_NE(log.find("Bad.json: object \"Broken\""), std::string::npos);
    EXPECT_NE(log.find("unknown component type \"NoSuchType\""), std::string::npos);
    EXPECT_NE(log.find("Probe.Count\": expected a number"), std::string::npos);
    EXPECT_NE(log.find("Probe.Nope\": unknown field"), std::string::npos);
    EXPECT_NE(log.find("no object \"Missing\""), std::string::npos);
    EXPECT_NE(log.find("has no operation \"Fly\""), std::string::npos);
    // The Probe is still added after the unknown type, and the field with the bad value keeps its
    // default.
    EXPECT_EQ(World::Find("Broken")->GetComponent<Probe>()->Count, 0);

    Write("Scenes/NotJson.json", "{ nope");
    EXPECT_FALSE(SceneManager::LoadSceneNow("NotJson"));
    EXPECT_NE(World::Find("Fine"), nullptr); // a failed load leaves the current scene alone
    // A file that does not exist fails in the same way as one that cannot be parsed.
    EXPECT_FALSE(SceneManager::LoadSceneNow("Absent"));
}

TEST_F(SceneLoadTest, TemplatesInstantiateWithCloneNameAndNest) {
    // The path "Panel/Inner" starts at the template's own root name and must reach the child of
    // the copy, even though the copy gets another name.
    Write("Resources/ShareScene/UIPrefab/Panel.json",
          R"({"name": "Panel", "components": [{"type": "Probe", "Target": "Panel/Inner"}],
              "children": [{"name": "Inner"}]})");
    Write("Scenes/N.json", R"({"objects": [{"name": "Host", "template": "ShareScene/UIPrefab/Panel",
              "position": [5, 0, 0]}]})");
    GameObject* parent = GameObject::Create("Parent");
    GameObject* copy = Instantiate("ShareScene/UIPrefab/Panel", parent->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Panel(Clone)");
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->GetComponent<Probe>()->Target, copy->transform()->GetChild(0)->gameObject());
    ASSERT_TRUE(SceneManager::LoadSceneNow("N"));
    GameObject* host = World::Find("Host");
    ASSERT_NE(host, nullptr);
    // The name and position given in the scene take the place of the template's own, so the root
    // is called Host, without "(Clone)", and its child is found as Host/Inner.
    EXPECT_FLOAT_EQ(host->transform()->position().x, 5);
    EXPECT_NE(World::Find("Host/Inner"), nullptr);
    EXPECT_EQ(Instantiate("ShareScene/UIPrefab/Missing"), nullptr);
}

TEST_F(SceneLoadTest, ATemplateThatIncludesItselfIsRefusedWithItsChain) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> templates; // name -> content
        const char* chain;                                          // the one refused chain named in the log
        const char* built;                                          // an object that still exists
        const char* notBuilt;                                       // an object of the refused template
    };
    // Each refused template would otherwise be copied into itself over and over: two inclusions a level
    // make millions of objects before any depth limit stops them.
    const Case cases[] = {
        {"itself",
         {{"Loop", R"({"name": "Loop", "children": [{"name": "L1", "template": "UIPrefab/Loop"},
                                   {"name": "L2", "template": "UIPrefab/Loop"}]})"}},
         "UIPrefab/Loop -> UIPrefab/Loop",
         "Host",
         "Host/L1"},
        {"through another",
         {{"A", R"({"name": "A", "children": [{"name": "B1", "template": "UIPrefab/B"},
                                          {"name": "B2", "template": "UIPrefab/B"}]})"},
          {"B", R"({"name": "B", "children": [{"name": "A1", "template": "UIPrefab/A"},
                                          {"name": "A2", "template": "UIPrefab/A"}]})"}},
         "UIPrefab/A -> UIPrefab/B -> UIPrefab/A",
         "Host",
         "Host/B1"},
        {"further down",
         {{"Top", R"({"name": "Top", "children": [{"name": "Ok", "children": [
                                        {"name": "Deep", "template": "UIPrefab/Mid"}]}]})"},
          {"Mid", R"({"name": "Mid", "template": "UIPrefab/End"})"},
          {"End", R"({"name": "End", "children": [{"name": "Back", "template": "UIPrefab/Mid"}]})"}},
         "UIPrefab/Mid -> UIPrefab/End -> UIPrefab/Mid",
         "Host/Ok/Deep",
         "Host/Ok/Deep/Back"},
    };
    // SetUp creates only the UIPrefab folder below ShareScene, and Write cannot create this one.
    fs::create_directories(root / "Resources" / "UIPrefab");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Scenes/Loop.json is written anew under the same name for each case, so nothing read
        // earlier may be reused.
        Resources::ClearCache();
        for (const auto& [name, content] : c.templates)
            Write(fs::path("Resources/UIPrefab") / (std::string(name) + ".json"), content);
        // The scene includes the first template of the case, so the list must begin with the one
        // where the chain is entered.
        Write("Scenes/Loop.json", std::string(R"({"objects": [{"name": "Host", "template": "UIPrefab/)") +
                                      c.templates.front().first + R"("}, {"name": "Next"}]})");
        Log::ClearCaptured();
        ASSERT_TRUE(SceneManager::LoadSceneNow("Loop"));
        // One error is expected even where a template includes the next one twice, as L1 and L2
        // do.
        EXPECT_EQ(Log::Count(LogLevel::Error), 1) << Log::Captured();
        // The quote after Host is left open so that a longer path such as Host/Ok/Deep matches
        // too. The chain starts where the cycle is entered, so the third case does not mention
        // Top.
        EXPECT_TRUE(Log::Contains(std::string("Loop.json: object \"Host")) && Log::Contains(c.chain))
            << Log::Captured();
        // The object that asks for a refused template is still made, but without the template's
        // content: Host/Ok/Deep exists, while Back, which would come from End through Mid, does
        // not.
        EXPECT_NE(World::Find(c.built), nullptr);
        EXPECT_EQ(World::Find(c.notBuilt), nullptr);
        // Next follows Host in the file, so it shows that the refusal does not end the load.
        EXPECT_NE(World::Find("Next"), nullptr);
    }
}

TEST_F(SceneLoadTest, AsyncLoadHoldsActivationAndSingleModeReplacesTheScene) {
    Write("Scenes/One.json", R"({"objects": [{"name": "First"}]})");
    Write("Scenes/Two.json", R"({"objects": [{"name": "Second"}]})");
    ASSERT_TRUE(SceneManager::LoadSceneNow("One"));
    GameObject* keep = GameObject::Create("Kept");
    GameObject::DontDestroyOnLoad(keep);
    auto op = SceneManager::LoadSceneAsync("Two");
    // Has to be set before a frame runs, or the new scene could become active at once.
    op->allowSceneActivation = false;
    // The file is parsed on a worker thread; give it real time.
    for (int i = 0; i < 500 && op->progress() < 0.9f; ++i) {
        // At most 500 rounds with 2 ms of sleep each, so about one second of waiting before the
        // loop gives up.
        Engine::Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    SceneManager::WaitForWorkers();
    // Progress stops at 0.9 while activation is held back, even though the file has been parsed.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    // The file is ready by now, so if this frame does not finish the load, it is the flag that
    // holds it.
    Engine::Frame();
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(World::Find("First"), nullptr);
    op->allowSceneActivation = true;
    Engine::Frame();
    EXPECT_TRUE(op->isDone());
    // The load named no mode, so it replaced the scene; Kept survives because it was marked to
    // outlive loads.
    EXPECT_EQ(World::Find("First"), nullptr);
    EXPECT_NE(World::Find("Second"), nullptr);
    EXPECT_NE(World::Find("Kept"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Two");
    SceneManager::LoadScene("One", LoadSceneMode::Additive);
    // LoadScene takes effect during the next frame, so the objects are looked up only after it.
    Engine::Frame();
    EXPECT_NE(World::Find("First"), nullptr);
    EXPECT_NE(World::Find("Second"), nullptr);
}

TEST_F(SceneLoadTest, ACreationStepThatHidesAChildIsNotUndoneByTheBuild) {
    // Later is hidden by Hider during creation and Off by the file, so the two ways of being
    // inactive can be compared.
    Write("Resources/ShareScene/UIPrefab/Hiding.json",
          R"({"name": "Hiding", "components": [{"type": "Hider"}],
              "children": [{"name": "Later", "children": [{"name": "Deep"}]}, {"name": "Off", "active": false}]})");
    GameObject* parent = GameObject::Create("Parent");
    GameObject* copy = Instantiate("ShareScene/UIPrefab/Hiding", parent->transform());
    ASSERT_NE(copy, nullptr);
    // If the build set the active flags after Awake, it would switch this child on again.
    EXPECT_FALSE(copy->ChildAt(0)->activeSelf());
    EXPECT_TRUE(copy->ChildAt(0)->ChildAt(0)->activeSelf());
    EXPECT_FALSE(copy->ChildAt(1)->activeSelf());
    copy->ChildAt(0)->SetActive(true);
    // Deep was inactive only through its parent, so switching Later on is enough.
    EXPECT_TRUE(copy->ChildAt(0)->ChildAt(0)->activeInHierarchy());
}
