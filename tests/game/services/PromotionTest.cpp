/*
 * Tests the promotion block against a local HTTPS server, in two parts. The configuration request
 * switches the block and the ad manager's showRecommend together; the grid fetches a list, creates
 * its items and shows those whose icon and link are usable. Server, certificate file and icon are
 * made once for the suite, so request counts add up across tests and a test routes the list or
 * configuration it needs. Replies come from a worker in real time, so Settle alternates short
 * sleeps with frames until the routines have ended.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <thread>

#include "ServicesFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/OpenUrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/services/AdManager.h"
#include "game/services/GetNetApp.h"
#include "game/services/NetApp.h"
#include "game/services/NetSpreadManager.h"
#include "game/services/RemoteAdConfig.h"
#include "support/TestHttpsServer.h"

using namespace eng;

namespace {

// An 8x8 PNG made at test time.
std::string PngBytes() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 80, 20, 255));
    // The process id keeps test programs that run at the same time from using the same file.
    const auto file =
        std::filesystem::temp_directory_path() / ("dg-icon-" + std::to_string(getpid()) + ".png");
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
    // The picture is saved to disk and read back as raw bytes, because the server needs the
    // encoded PNG and not the pixels.
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    return bytes;
}

// An empty component whose only use is to own a coroutine; destroying its object ends the routine.
struct Host : Component {};

// Shares one server among its tests and offers helpers to route replies, build the grid and wait
// for it. Tests that need another platform or screen call Open again.
class PromotionTest : public ServicesTest {
protected:
    static void SetUpTestSuite() {
        server = new TestHttpsServer();
        caDir = std::filesystem::temp_directory_path() / ("dg-promo-ca-" + std::to_string(getpid()));
        std::filesystem::create_directories(caDir);
        // The server creates the certificate, so it must exist first. Open later names this file
        // as an extra trusted authority; without it the client would refuse the server.
        caFile = server->Certificate().WriteCertFile((caDir / "ca.pem").string());
        png = PngBytes();
        server->Route("/icon.png", TestReply::Ok(png, "image/png"));
        // The content type claims a picture but the body is HTML, so the bytes themselves have to
        // be checked.
        server->Route("/not-a-picture.png", TestReply::Ok("<html>hello</html>", "image/png"));
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
        std::filesystem::remove_all(caDir);
    }
    void SetUp() override { Open("linux"); }
    void Open(const std::string& platform, Screen screen = Screen{}) {
        Start(platform, screen);
        // These settings follow Start each time, so a test that opens again for another screen
        // still reaches the test server.
        Settings::Set("promotionServer", server->Url(""));
        Settings::Set("net.extraCaFile", caFile);
        // Plain HTTP is refused unless a test switches it on after this.
        Settings::Set("net.allowHttp", false);
        ClearOpenedUrls();
    }
    // Runs frames, giving the web worker its turn, until no routine is left.
    static void Settle() {
        // A first frame lets freshly activated objects start their routines. Without it the count
        // could still be zero and the loop would end at once.
        Engine::Frame();
        // The limit of 3000 rounds of at least 2 ms gives a slow reply about six seconds or more,
        // yet keeps a stuck request from hanging the suite.
        for (int i = 0; i < 3000 && RoutineScheduler::Count() > 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Engine::Frame();
        }
        // One more frame for whatever the last routine left to be updated.
        Engine::Frame();
    }
    static std::string Icon() { return server->Url("/icon.png"); }
    static nlohmann::json Entry(const std::string& url, const std::string& icon) {
        return {{"url", url}, {"icon", icon}};
    }
    static void ServeList(const nlohmann::json& reply) {
        // This is the address asked on Linux, query included. On iOS the list is asked for by
        // store id under /recom/s2/, so iOS tests add their own route.
        server->Route("/recom/s3?id=com.diggergarage.game", TestReply::Ok(reply.dump(), "application/json"));
    }
    static nlohmann::json FullList(int n) {
        nlohmann::json data = nlohmann::json::array();
        // Entries are numbered from 0, so an item's link tells which entry it came from. They
        // share one icon address, but the icon is still requested once per item.
        for (int i = 0; i < n; ++i)
            data.push_back(Entry("https://example.com/game" + std::to_string(i), Icon()));
        return {{"code", 200}, {"data", data}};
    }

    // The test grid inside a room of the given height; shows the promotion block and lets it build.
    struct Grid {
        GameObject* room = nullptr;
        GameObject* recommend = nullptr;
        NetSpreadManager* spread = nullptr;
        GetNetApp* loader = nullptr;
        // Resolves the handles into plain pointers, which are good only until the world is reset.
        // Items keep the order of the list entries, so index 0 belongs to the first entry.
        std::vector<NetApp*> Items() const {
            std::vector<NetApp*> items;
            for (auto& h : loader->apps)
                items.push_back(h.Live());
            return items;
        }
    };
    static Grid MakeGrid(float roomHeight = 1080) {
        Grid g;
        g.room = Instantiate("ShareScene/UIPrefab/TestPromotionGrid");
        EXPECT_NE(g.room, nullptr);
        // The room is the grid's grandparent and its height decides the cell size, so it must be
        // set before the block is shown and built.
        g.room->rectTransform()->SetSizeDelta({1920, roomHeight});
        g.recommend = g.room->ChildAt(0);
        GameObject* gridObject = g.recommend->ChildAt(0);
        g.spread = gridObject->GetComponent<NetSpreadManager>();
        g.loader = gridObject->GetComponent<GetNetApp>();
        // Showing the block starts the list request; Settle then waits for the list and the icons.
        g.recommend->SetActive(true);
        Settle();
        return g;
    }
    // An item's visibility is that of its first child; the item's own object is not what is
    // checked.
    static bool Shown(const NetApp* app) { return app->gameObject()->ChildAt(0)->activeSelf(); }
    // Counts the listeners, not the presses. A usable item has one, a hidden item none.
    static size_t Clicks(const NetApp* app) { return app->GetComponent<Button>()->onClick.Count(); }

    // Runs the configuration request once against `reply` (absent: no route, the server answers 404).
    void RunConfig(GameObject* recommend) {
        GameObject* owner = GameObject::Create("StartPanel");
        Host* host = owner->AddComponent<Host>();
        // GetAdNum only describes the work; a component has to run it, here the empty Host.
        host->StartCoroutine(RemoteAdConfig::GetAdNum(recommend));
        Settle();
    }
    static void ServeConfig(const std::string& body) {
        // Loops call this repeatedly for the same path, so the latest body has to replace the
        // earlier one.
        server->Route(RemoteAdConfig::kPath, TestReply::Ok(body, "application/json"));
    }
    static std::string Config(int code, const std::string& version, int adNumber) {
        return nlohmann::json{{"code", code}, {"data", {{"version", version}, {"adNumber", adNumber}}}}
            .dump();
    }

    // Static because the suite hooks create and delete them once, outside any single test object.
    static inline TestHttpsServer* server = nullptr;
    static inline std::filesystem::path caDir;
    static inline std::string caFile;
    static inline std::string png;
};

} // namespace

TEST_F(PromotionTest, ConfigurationRepliesSwitchPromotion) {
    struct Case {
        const char* what;
        std::string body;
        bool on;
    } cases[] = {
        {"same version, adNumber 0", Config(200, "1.0.0", 0), false},
        {"other version, adNumber 0", Config(200, "0.9.0", 0), true},
        {"same version, adNumber 3", Config(200, "1.0.0", 3), true},
        {"code 500 with complete data", Config(500, "0.9.0", 3), false},
    };
    // With code 200, promotion goes on if the version differs from the application's 1.0.0 or
    // adNumber is not 0: "0.9.0" with 0 is on, "1.0.0" with 3 is on, "1.0.0" with 0 is off. A
    // well-formed reply with code 500 switches it off, whatever its data says.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both starting states are tried, so a result that merely equals the old value cannot pass
        // for a switch.
        for (bool before : {false, true}) {
            ServeConfig(c.body);
            GameObject* recommend = GameObject::Create("recommend");
            recommend->SetActive(before);
            // Instance creates a manager if the world has none, so the test needs no setup for it.
            AdManager::Instance()->showRecommend = before;
            Log::ClearCaptured();
            RunConfig(recommend);
            EXPECT_EQ(recommend->activeSelf(), c.on);
            EXPECT_EQ(AdManager::Instance()->showRecommend, c.on);
            EXPECT_TRUE(Log::Contains("application version: 1.0.0"));
            EXPECT_TRUE(Log::Contains("version=" +
                                      nlohmann::json::parse(c.body)["data"]["version"].get<std::string>()));
            EXPECT_TRUE(Log::Contains("adNumber="));
        }
    }
}

TEST_F(PromotionTest, UnusableConfigurationRepliesChangeNothing) {
    // Well-formed and with values that would switch promotion on; only its size, just over the
    // text limit, makes it unusable.
    const std::string tooLarge = "{\"code\":200,\"pad\":\"" +
                                 std::string(WebRequest::kMaxTextBytes + 10, 'x') +
                                 "\",\"data\":{\"version\":\"0.9\",\"adNumber\":1}}";
    // Types are not converted: "200" as text, 200.5, "1" and 0.5 are all refused. If the text code
    // were accepted, version 0.9 would differ from 1.0.0 and turn promotion on.
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "<html>maintenance</html>"},
        {"an array", "[200]"},
        {"no code", R"({"data":{"version":"0.9","adNumber":1}})"},
        {"code a text", R"({"code":"200","data":{"version":"0.9","adNumber":1}})"},
        {"code a fraction", R"({"code":200.5,"data":{"version":"0.9","adNumber":1}})"},
        {"no data", R"({"code":200})"},
        {"data a list", R"({"code":200,"data":[]})"},
        {"no version", R"({"code":200,"data":{"adNumber":1}})"},
        {"version a number", R"({"code":200,"data":{"version":9,"adNumber":1}})"},
        {"no adNumber", R"({"code":200,"data":{"version":"0.9"}})"},
        {"adNumber a text", R"({"code":200,"data":{"version":"0.9","adNumber":"1"}})"},
        {"adNumber a fraction", R"({"code":200,"data":{"version":"0.9","adNumber":0.5}})"},
        {"oversized", tooLarge},
    };
    for (auto& [what, body] : cases) {
        SCOPED_TRACE(what);
        for (bool before : {false, true}) {
            ServeConfig(body);
            GameObject* recommend = GameObject::Create("recommend");
            recommend->SetActive(before);
            AdManager::Instance()->showRecommend = !before; // the two may differ; both must stay
            Log::ClearCaptured();
            RunConfig(recommend);
            EXPECT_EQ(recommend->activeSelf(), before);
            EXPECT_EQ(AdManager::Instance()->showRecommend, !before);
            // A bad reply gives one warning, not one for each missing field. The log is cleared
            // before each run to make this count exact.
            EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
        }
    }
}

TEST_F(PromotionTest, ConfigurationFromAnUntrustedOrMissingServerChangesNothing) {
    TestHttpsServer stranger; // its own certificate, which nobody trusts
    // The reply itself would switch promotion on, so staying off shows that it was never used.
    stranger.Route(RemoteAdConfig::kPath, TestReply::Ok(Config(200, "0.9.0", 1)));
    Settings::Set("promotionServer", stranger.Url(""));
    GameObject* recommend = GameObject::Create("recommend");
    recommend->SetActive(false);
    RunConfig(recommend);
    EXPECT_FALSE(recommend->activeSelf());
    EXPECT_FALSE(AdManager::Instance()->showRecommend);
    EXPECT_EQ(stranger.Requests(), 0); // refused at the handshake

    // The trusted server again, but with a path in front that has no route, so the request ends in
    // a 404.
    Settings::Set("promotionServer", server->Url("/nothing-here"));
    RunConfig(recommend);
    EXPECT_FALSE(recommend->activeSelf());
    EXPECT_FALSE(AdManager::Instance()->showRecommend);
}

TEST_F(PromotionTest, TheGameGoesOnWhileTheServerIsSilent) {
    SilentListener silent;
    Settings::Set("promotionServer", "https://127.0.0.1:" + std::to_string(silent.Port()));
    GameObject* recommend = GameObject::Create("recommend");
    GameObject* owner = GameObject::Create("StartPanel");
    owner->AddComponent<Host>()->StartCoroutine(RemoteAdConfig::GetAdNum(recommend));
    // Settle would not fit here, since it waits for routines to end and this one is still waiting
    // for its reply.
    RunFor(1); // frames keep coming; nothing waits for the reply
    EXPECT_TRUE(recommend->activeSelf());
    Object::Destroy(owner); // leaving the start screen ends the request's routine
    // The count is taken after a frame, so that the destruction has taken effect.
    Engine::Frame();
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(PromotionTest, GridHoldsFiveItemsOnTabletShapedScreensAndFourOtherwise) {
    // The ratios are 1.33, 1.78 and 2.17; only the first is tablet-shaped and gets the fifth item.
    const std::pair<Screen, size_t> cases[] = {{{2048, 1536}, 5}, {{1920, 1080}, 4}, {{2340, 1080}, 4}};
    for (auto& [screen, items] : cases) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        Open("linux", screen);
        // Five entries are served in each case, so a grid of four comes from the screen shape and
        // not from a short list.
        ServeList(FullList(5));
        Grid g = MakeGrid();
        // After the reset at the end of each case, the newly built grid must take over as the main
        // one.
        EXPECT_EQ(NetSpreadManager::Main(), g.spread);
        EXPECT_EQ(g.loader->apps.size(), items);
        EXPECT_EQ(g.spread->gameObject()->ChildCount(), items);
        EXPECT_EQ(g.spread->grid->startAxis(), GridLayoutGroup::Axis::Vertical);
        EXPECT_EQ(g.spread->grid->startCorner(), GridLayoutGroup::Corner::LowerRight);
        EXPECT_EQ(g.spread->grid->childAlignment(), TextAnchor::MiddleLeft);
        // A very tall screen moves the grid 50 units to the right.
        const float x = g.spread->gameObject()->rectTransform()->anchoredPosition().x;
        EXPECT_FLOAT_EQ(x, screen.width == 2340 ? 50.0f : 0.0f);
        World::Reset();
    }
}

TEST_F(PromotionTest, CellsScaleToThreeQuartersOfTheGrandparent) {
    struct Case {
        // The natural height is 936, that is 4 x (184 + 50), and the grid may use three quarters
        // of the room. A room of 1000 gives 750, so cell and gap shrink by 750/936. A room of 1248
        // gives exactly 936, which still counts as the scaled case and yields 184 and 50. A room
        // of 1400 gives 1050, more than needed, and the authored 160 and 30 remain.
        float roomHeight, cell, gap;
    } cases[] = {
        {1000, 184 * 750.0f / 936, 50 * 750.0f / 936}, // 147.44 and 40.06
        {1248, 184, 50},                               // exactly the natural size
        {1400, 160, 30},                               // roomy: the authored size stays
    };
    ServeList(FullList(4));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roomHeight);
        Grid g = MakeGrid(c.roomHeight);
        EXPECT_NEAR(g.spread->grid->cellSize().x, c.cell, 0.01f);
        EXPECT_NEAR(g.spread->grid->cellSize().y, c.cell, 0.01f);
        EXPECT_NEAR(g.spread->grid->spacing().x, c.gap, 0.01f);
        EXPECT_NEAR(g.spread->grid->spacing().y, c.gap, 0.01f);
        World::Reset();
    }
    // Ties the formula used in the table to its rounded results.
    EXPECT_NEAR(184 * 750.0f / 936, 147.44f, 0.01f);
    EXPECT_NEAR(50 * 750.0f / 936, 40.06f, 0.01f);
}

TEST_F(PromotionTest, IconsArriveAndTappingOneOpensItsLinkAndSendsTheEventOnce) {
    // A ratio of about 2.17 is not tablet-shaped, so four items are expected.
    Open("ios", {2436, 1125});
    // The store id becomes the last part of the list address routed below.
    Settings::Set("storeIds.ios", "123456789");
    nlohmann::json list = FullList(4);
    server->Route("/recom/s2/123456789", TestReply::Ok(list.dump(), "application/json"));
    Log::ClearCaptured();
    Grid g = MakeGrid();
    ASSERT_EQ(g.Items().size(), 4u);
    for (NetApp* app : g.Items()) {
        ASSERT_NE(app, nullptr);
        EXPECT_TRUE(Shown(app));
        ASSERT_NE(app->texture(), nullptr);
        EXPECT_EQ(app->texture()->width(), 8);
        EXPECT_EQ(app->texture()->height(), 8);
        // One listener per item; a second would open the link and send the event twice for one
        // tap.
        EXPECT_EQ(Clicks(app), 1u);
    }
    EXPECT_TRUE(Log::Contains("urllll=https://example.com/game3"));
    // The loader keeps the whole reply, not just its data array.
    EXPECT_EQ(g.loader->date, list);
    // The third item has index 2, so its press must open game2 and nothing else.
    g.Items()[2]->GetComponent<Button>()->Press();
    EXPECT_EQ(OpenedUrls(), std::vector<std::string>{"https://example.com/game2"});
    EXPECT_EQ(Events(), std::vector<std::string>{"点开始页互推荐"});
}

TEST_F(PromotionTest, WideIosScreensGetTheExtraItems) {
    Open("ios", {2048, 1536});
    ServeList(FullList(9));
    server->Route("/recom/s2/0000000000", TestReply::Ok(FullList(9).dump(), "application/json"));
    Grid g = MakeGrid();
    // A tablet-shaped screen starts with five items, the base for the sum below.
    ASSERT_EQ(g.loader->apps.size(), 5u);
    g.spread->GetNetSPreadApp(3, TextAnchor::MiddleLeft, GridLayoutGroup::Axis::Vertical,
                              GridLayoutGroup::Corner::LowerRight, 2);
    // The further call adds to the existing items instead of rebuilding them: 5 + 2 + 2 = 9
    // children, and the served list has nine entries.
    EXPECT_EQ(g.spread->gameObject()->ChildCount(), 5u + 2 + 2);
}

TEST_F(PromotionTest, AShortListLeavesTheLastItemsHidden) {
    nlohmann::json list = FullList(2);
    ServeList(list);
    Log::ClearCaptured();
    Grid g = MakeGrid();
    const auto items = g.Items();
    // The number of items follows the screen, not the list: two entries still give four items, and
    // the last two stay hidden.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_TRUE(Shown(items[0]));
    EXPECT_TRUE(Shown(items[1]));
    EXPECT_FALSE(Shown(items[2]));
    EXPECT_FALSE(Shown(items[3]));
    EXPECT_EQ(Clicks(items[3]), 0u);
    // A single warning covers the short list, although two items are without an entry.
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
}

TEST_F(PromotionTest, UnreadableListsLeaveEveryItemHidden) {
    // Apart from its size this reply would be a valid, empty list.
    const std::string tooLarge =
        "{\"data\":[],\"pad\":\"" + std::string(WebRequest::kMaxTextBytes + 10, 'x') + "\"}";
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "oops"},
        {"no data", R"({"code":200})"},
        {"data an object", R"({"data":{"url":"https://example.com"}})"},
        {"oversized", tooLarge},
    };
    for (auto& [what, body] : cases) {
        SCOPED_TRACE(what);
        server->Route("/recom/s3?id=com.diggergarage.game", TestReply::Ok(body, "application/json"));
        Log::ClearCaptured();
        Grid g = MakeGrid();
        // The items exist even though no list could be read; they stay hidden and without a
        // listener, so nothing can be tapped.
        for (NetApp* app : g.Items()) {
            EXPECT_FALSE(Shown(app));
            EXPECT_EQ(Clicks(app), 0u);
        }
        EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
        World::Reset();
    }
}

TEST_F(PromotionTest, ABadEntryLeavesOnlyItsItemHidden) {
    // Icon and link must both be usable. The two rows with a javascript or file link have a good
    // icon, so the link alone hides the item. The ftp and plain http icons are refused for their
    // scheme, since Open leaves net.allowHttp off.
    const std::pair<const char*, nlohmann::json> cases[] = {
        {"icon not a picture", Entry("https://example.com/a", server->Url("/not-a-picture.png"))},
        {"icon missing on the server", Entry("https://example.com/a", server->Url("/gone.png"))},
        {"icon over ftp", Entry("https://example.com/a", "ftp://127.0.0.1/icon.png")},
        {"icon over plain http", Entry("https://example.com/a", "http://127.0.0.1/icon.png")},
        {"icon with a space", Entry("https://example.com/a", Icon() + " x")},
        {"link of another scheme", Entry("javascript:alert(1)", Icon())},
        {"link to a file", Entry("file:///etc/passwd", Icon())},
        {"no url", nlohmann::json{{"icon", Icon()}}},
        {"icon a number", nlohmann::json{{"url", "https://example.com/a"}, {"icon", 7}}},
        {"entry a text", "https://example.com/a"},
    };
    for (auto& [what, bad] : cases) {
        SCOPED_TRACE(what);
        nlohmann::json list = FullList(4);
        // Only the first entry is replaced. The other three stay good and must be shown, which
        // proves that one failure does not stop the rest.
        list["data"][0] = bad;
        ServeList(list);
        Log::ClearCaptured();
        Grid g = MakeGrid();
        const auto items = g.Items();
        ASSERT_EQ(items.size(), 4u);
        EXPECT_FALSE(Shown(items[0]));
        EXPECT_EQ(Clicks(items[0]), 0u);
        for (size_t i = 1; i < items.size(); ++i)
            EXPECT_TRUE(Shown(items[i]));
        EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
        World::Reset();
    }
}

TEST_F(PromotionTest, PlainHttpIconsOnlyWhenAllowed) {
    // Passing false makes this server speak plain HTTP.
    TestHttpsServer plain(false);
    plain.Route("/icon.png", TestReply::Ok(png, "image/png"));
    // Overrides the value set by Open and must come before the grid is built, because building
    // requests the icons.
    Settings::Set("net.allowHttp", true);
    nlohmann::json list = FullList(4);
    // Just one icon moves to the plain server; the list itself still comes over HTTPS.
    list["data"][1]["icon"] = plain.Url("/icon.png");
    ServeList(list);
    Grid g = MakeGrid();
    EXPECT_TRUE(Shown(g.Items()[1]));
}

TEST_F(PromotionTest, AListFromAnUntrustedServerLeavesTheGridHidden) {
    TestHttpsServer stranger;
    stranger.Route("/recom/s3?id=com.diggergarage.game", TestReply::Ok(FullList(4).dump()));
    // Changed before MakeGrid, since showing the block sends the list request straight away.
    Settings::Set("promotionServer", stranger.Url(""));
    Grid g = MakeGrid();
    for (NetApp* app : g.Items())
        EXPECT_FALSE(Shown(app));
    EXPECT_EQ(stranger.Requests(), 0);
    // The loader's reply stays null when the connection is refused, unlike after a list it could
    // read.
    EXPECT_TRUE(g.loader->date.is_null());
}

TEST_F(PromotionTest, TheGridIsBuiltOnceAndOnlyWhenShown) {
    ServeList(FullList(4));
    // Built by hand because MakeGrid shows the block at once, while this test first needs it
    // hidden.
    GameObject* room = Instantiate("ShareScene/UIPrefab/TestPromotionGrid");
    GameObject* recommend = room->ChildAt(0);
    RunFor(0.2);
    // The server counts requests over the whole suite, so only differences from this value mean
    // anything.
    const int before = server->Requests();
    RunFor(0.2);
    EXPECT_EQ(server->Requests(), before); // hidden: no request
    recommend->SetActive(true);
    Settle();
    const int built = server->Requests();
    EXPECT_EQ(built, before + 1 + 4); // the list and four icons
    // Hiding and showing again must neither fetch nor create anything: the request count stays the
    // same and the grid keeps four children, not eight.
    recommend->SetActive(false);
    recommend->SetActive(true);
    Settle();
    EXPECT_EQ(server->Requests(), built);
    EXPECT_EQ(recommend->ChildAt(0)->ChildCount(), 4u);
}
