/*
 * Runs web requests against servers on this machine and checks what they end as. A worker waits on
 * the network, and the outcome reaches the caller only while Engine::Frame runs, so tests either
 * poll through Await or let a Fetcher routine be resumed. The suite shares one HTTPS server and
 * the CA file that makes its certificate acceptable. Failures are read from the same WebResponse
 * as successes, through its result, status and error text. Some tests change the network settings,
 * so these are set again before each test.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/net/WebClient.h"
#include "engine/net/WebRequest.h"
#include "support/EngineTest.h"
#include "support/TestHttpsServer.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// A component that fetches one link from a routine and keeps what came back.
struct Fetcher : Component {
    // The routine fills these fields and the test polls them between frames, with the flag set
    // only after the reply is stored.
    WebResponse got;
    bool resumed = false;
    uint64_t resumedFrame = 0;
    // The link is taken by value so that the coroutine keeps its own copy. Callers pass
    // temporaries, and a reference to one would dangle once the routine is suspended.
    Routine Fetch(std::string url) {
        auto req = WebRequest::Get(url);
        // Suspends the routine until the request is done; the lines below then run as part of a
        // later frame.
        co_await req;
        got = req.Response();
        resumed = true;
        resumedFrame = Time::frameCount();
    }
};

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class WebRequestTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = fs::temp_directory_path() / ("dg-net-test-" + std::to_string(getpid()));
        fs::create_directories(dir);
        // Starting a server and making its certificate happens once for the whole suite. Its
        // routes stay from test to test, so each test uses paths of its own.
        server = new TestHttpsServer();
        caFile = server->Certificate().WriteCertFile((dir / "ca.pem").string());
    }
    static void TearDownTestSuite() {
        delete server;
        // The null pointer marks the server as gone, and only then is the directory with its
        // certificate file removed.
        server = nullptr;
        fs::remove_all(dir);
    }
    void SetUp() override {
        auto o = testsupport::HeadlessOptions();
        o.dataDir = (dir / "data").string();
        Engine::Init(o);
        // These follow Engine::Init and are set for every test, because a changed CA file,
        // time-out or http permission would otherwise carry over to the next one.
        Settings::Set("net.extraCaFile", caFile);
        Settings::Set("net.allowHttp", false);
        Settings::Set("net.timeout", 15);
    }
    void TearDown() override { Engine::Shutdown(); }

    // Runs frames (with short real pauses, so the worker gets its turn) until the request is done.
    static WebResponse Await(const WebRequest& req) {
        // The limit of 2000 rounds, at least 10 s of pauses, keeps a stuck request from hanging
        // the suite: the response then still says InProgress and the caller's checks fail.
        for (int i = 0; i < 2000 && !req.IsDone(); ++i) {
            Engine::Frame();
            if (!req.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return req.Response();
    }

    static inline fs::path dir;
    static inline TestHttpsServer* server = nullptr;
    static inline std::string caFile;
};

TEST_F(WebRequestTest, TextReplyArrivesOnlyInAFrame) {
    server->Route("/hello", TestReply::Ok("你好, digger"));
    auto req = WebRequest::Get(server->Url("/hello"));
    // However long the worker takes, the result is handed over only when a frame begins.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // The pause gives the worker time to finish, but no frame has run since the request was made,
    // so it must still count as unfinished.
    EXPECT_FALSE(req.IsDone());
    EXPECT_EQ(req.Response().result, WebResult::InProgress);
    const WebResponse r = Await(req);
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "你好, digger");
    EXPECT_TRUE(r.error.empty());
}

TEST_F(WebRequestTest, JsonReplyParses) {
    server->Route(
        "/ads/conf?game=tiangouqiaolian",
        TestReply::Ok(R"({"code":200,"data":{"version":"1.0.3","adNumber":0}})", "application/json"));
    const WebResponse r = Await(WebRequest::Get(server->Url("/ads/conf?game=tiangouqiaolian")));
    ASSERT_TRUE(r.Ok()) << r.error;
    // The client hands over the body as plain text whatever its content type; parsing is left to
    // the caller.
    auto j = nlohmann::json::parse(r.body);
    EXPECT_EQ(j["code"], 200);
    EXPECT_EQ(j["data"]["version"], "1.0.3");
}

TEST_F(WebRequestTest, RoutineAwaitsTheRequest) {
    server->Route("/routine", TestReply::Ok("from a routine"));
    auto* f = GameObject::Create("F")->AddComponent<Fetcher>();
    f->StartCoroutine(f->Fetch(server->Url("/routine")));
    // The test never touches the request itself: running frames is all it takes to bring the
    // routine back.
    for (int i = 0; i < 2000 && !f->resumed; ++i) {
        Engine::Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(f->resumed);
    EXPECT_TRUE(f->got.Ok()) << f->got.error;
    EXPECT_EQ(f->got.body, "from a routine");
}

TEST_F(WebRequestTest, PictureIsDecoded) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    auto* px = static_cast<uint8_t*>(s->pixels);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            // Rows are found through the pitch, since SDL may pad them beyond the 3 x 4 = 12 bytes
            // of their pixels.
            uint8_t* p = px + y * s->pitch + x * 4;
            // Red depends on x and green on y, so a picture with swapped axes or shifted rows
            // would show the wrong values at the pixel checked below.
            p[0] = static_cast<uint8_t>(x * 100);
            p[1] = static_cast<uint8_t>(y * 200);
            p[2] = 7;
            p[3] = 255;
        }
    const fs::path png = dir / "icon.png";
    ASSERT_EQ(IMG_SavePNG(s, png.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    server->Route("/icon.png", TestReply::Ok(ReadFile(png), "image/png"));

    const WebResponse r = Await(WebRequest::GetPicture(server->Url("/icon.png")));
    ASSERT_TRUE(r.Ok()) << r.error;
    ASSERT_NE(r.picture, nullptr);
    EXPECT_EQ(r.picture->Width(), 3);
    EXPECT_EQ(r.picture->Height(), 2);
    ASSERT_NE(r.picture->Surface(), nullptr);
    // One full row down and two pixels of 4 bytes across, where the colour is 2 x 100 and 1 x 200.
    const uint8_t* p = r.picture->Pixels() + 1 * r.picture->Pitch() + 2 * 4; // pixel (2, 1)
    EXPECT_EQ(p[0], 200);
    EXPECT_EQ(p[1], 200);
    EXPECT_EQ(p[2], 7);
    EXPECT_EQ(p[3], 255);
}

// Every way a request can fail ends as a result, never a crash.
TEST_F(WebRequestTest, FailuresAreResults) {
    TestHttpsServer untrusted; // its certificate is not in the CA file
    TestHttpsServer wrongName(true, "localhost");
    const std::string wrongNameCa = (dir / "wrong-name-ca.pem").string();
    // This certificate is put in a CA file so that its issuer is accepted and only the host name
    // is left to fail.
    wrongName.Certificate().WriteCertFile(wrongNameCa);
    untrusted.Route("/x", TestReply::Ok("should never be read"));
    wrongName.Route("/x", TestReply::Ok("should never be read"));

    // One byte over the limit, the smallest reply that must be rejected.
    server->Route("/big", TestReply::Ok(std::string(WebRequest::kMaxTextBytes + 1, 'a')));
    TestReply unsized = TestReply::Ok(std::string(WebRequest::kMaxTextBytes + 1, 'b'));
    // With no length announced, the client cannot refuse from the header and has to count the
    // bytes as they arrive.
    unsized.withLength = false;
    server->Route("/big-unsized", unsized);
    server->Route("/not-a-picture", TestReply::Ok("\x89PNG garbage", "image/png"));
    // 122 bytes that would take 2 GB to draw, and a PNG start declaring 60000x60000 pixels.
    server->Route("/huge.svg",
                  TestReply::Ok(R"(<svg xmlns="http://www.w3.org/2000/svg" width="16000" height="16000">)"
                                R"(<rect width="16000" height="16000"/></svg>)",
                                "image/svg+xml"));
    server->Route("/huge.png",
                  TestReply::Ok(std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\xea\x60\0\0\xea\x60"
                                            "\x01\0\0\0\0",
                                            29),
                                "image/png"));
    // /loop0 leads through four redirects to /loop4, one more than the three that the redirect
    // test below expects to be followed.
    for (int i = 0; i < 4; ++i)
        server->Route("/loop" + std::to_string(i), TestReply::Redirect("/loop" + std::to_string(i + 1)));
    server->Route("/to-http", TestReply::Redirect("http://127.0.0.1:1/x"));

    // A status of 0 means no HTTP reply arrived, either because the link was refused beforehand or
    // because the TLS handshake failed. An empty caFile selects the suite's own.
    struct Case {
        const char* name;
        std::string url;
        bool picture;
        WebResult result;
        long status;
        const char* errorPart;
        std::string caFile = "";
        bool bodyKept = false; // an error reply or undecodable bytes are kept for the caller to look at
    };
    // Refused is for links turned down before anything is sent, ConnectionError for trouble on the
    // way, ProtocolError for an error status, and DataError for a reply that arrived with status
    // 200 but cannot be used.
    const Case cases[] = {
        {"404", server->Url("/missing"), false, WebResult::ProtocolError, 404, "404", "", true},
        {"oversized with length", server->Url("/big"), false, WebResult::DataError, 200, "larger than"},
        {"oversized without length", server->Url("/big-unsized"), false, WebResult::DataError, 200,
         "larger than"},
        {"not a picture", server->Url("/not-a-picture"), true, WebResult::DataError, 200, "not a picture", "",
         true},
        {"SVG picture", server->Url("/huge.svg"), true, WebResult::DataError, 200, "only PNG and JPEG", "",
         true},
        {"picture beyond the pixel budget", server->Url("/huge.png"), true, WebResult::DataError, 200,
         "60000x60000 pixels is larger than", "", true},
        {"too many redirects", server->Url("/loop0"), false, WebResult::ConnectionError, 302, "redirect"},
        {"redirect to http", server->Url("/to-http"), false, WebResult::ConnectionError, 302, "http"},
        {"untrusted certificate", untrusted.Url("/x"), false, WebResult::ConnectionError, 0, "certificate"},
        {"certificate for another host", wrongName.Url("/x"), false, WebResult::ConnectionError, 0,
         "certificate", wrongNameCa},
        {"plain http", "http://127.0.0.1:1/x", false, WebResult::Refused, 0, "http"},
        {"other scheme", "ftp://127.0.0.1/x", false, WebResult::Refused, 0, "https"},
        {"no scheme", "127.0.0.1/x", false, WebResult::Refused, 0, "https"},
        {"space in link", server->Url("/a b"), false, WebResult::Refused, 0, "spaces"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in every round, since the case with its own CA file would otherwise affect those
        // after it.
        Settings::Set("net.extraCaFile", c.caFile.empty() ? caFile : c.caFile);
        const WebResponse r = Await(c.picture ? WebRequest::GetPicture(c.url) : WebRequest::Get(c.url));
        EXPECT_EQ(r.result, c.result) << r.error;
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
        EXPECT_EQ(r.picture, nullptr);
        // Works both ways: an error page or undecodable bytes must be there, while an oversized
        // reply must not leave a partial body behind.
        EXPECT_EQ(r.body.empty(), !c.bodyKept);
        if (c.picture) { // one line naming the address and why
            EXPECT_TRUE(Log::Contains("web request failed: " + c.url + ": " + r.error)) << Log::Captured();
        }
    }
    // The connection failed on the certificate, so no request, and nothing it might carry, ever
    // reached these two servers.
    EXPECT_EQ(untrusted.Requests(), 0);
    EXPECT_EQ(wrongName.Requests(), 0);
}

TEST_F(WebRequestTest, RedirectsAreFollowedUpToTheCap) {
    server->Route("/final", TestReply::Ok("arrived"));
    // Builds /hop1 to /hop2 to /hop3 to /final, which is exactly three redirects.
    for (int i = 1; i <= 3; ++i)
        server->Route("/hop" + std::to_string(i),
                      TestReply::Redirect(i == 3 ? "/final" : "/hop" + std::to_string(i + 1)));
    const WebResponse r = Await(WebRequest::Get(server->Url("/hop1")));
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.body, "arrived");
}

TEST_F(WebRequestTest, HttpOnlyWhenAllowed) {
    // The false makes this server speak http without TLS.
    TestHttpsServer plain(false);
    plain.Route("/p", TestReply::Ok("plain"));
    EXPECT_EQ(Await(WebRequest::Get(plain.Url("/p"))).result, WebResult::Refused);
    // The refusal comes before any connection is used, so the server has seen nothing.
    EXPECT_EQ(plain.Requests(), 0);
    // The setting takes effect for the next request, with no restart of the engine or the client.
    Settings::Set("net.allowHttp", true);
    const WebResponse r = Await(WebRequest::Get(plain.Url("/p")));
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.body, "plain");
}

TEST_F(WebRequestTest, SilentServerTimesOutWhileFramesGoOn) {
    SilentListener silent;
    // In seconds, and short so that the test need not sit out the usual 15.
    Settings::Set("net.timeout", 0.4);
    auto* f = GameObject::Create("F")->AddComponent<Fetcher>();
    f->StartCoroutine(f->Fetch("https://127.0.0.1:" + std::to_string(silent.Port()) + "/never"));
    const uint64_t startFrame = Time::frameCount();
    for (int i = 0; i < 2000 && !f->resumed; ++i) {
        Engine::Frame(); // returns at once each time: the wait is on the worker
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(f->resumed);
    // At least two frames passed before the routine came back, so the wait on the network did not
    // hold up the frame loop.
    EXPECT_GT(f->resumedFrame, startFrame + 1);
    EXPECT_EQ(f->got.result, WebResult::ConnectionError);
    EXPECT_NE(f->got.error.find("timed out"), std::string::npos) << f->got.error;
}

// A port on this machine that refuses connections: bound (so nothing else takes it) but never listening.
class ClosedPort {
public:
    // The port in the address stays 0, which asks the system for any free one; getsockname then
    // tells which it chose. Without a call to listen, a connection attempt is refused at once
    // instead of timing out.
    ClosedPort() {
        _fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &len);
        _port = ntohs(addr.sin_port);
    }
    // Gives the port back, so the object has to live as long as requests are being made to it.
    ~ClosedPort() { close(_fd); }
    // Host and port in the form that both the link and the expected log line use.
    std::string Server() const { return "127.0.0.1:" + std::to_string(_port); }

private:
    int _fd = -1;
    int _port = 0;
};

TEST_F(WebRequestTest, AnUnreachableServerIsOneInfoLineHoweverManyRequestsGoToIt) {
    const ClosedPort first, second;
    // Drops what starting the engine may have logged, because the checks below count lines.
    Log::ClearCaptured();
    // Different paths, one with a query, on one server: the log line has to go by host and port,
    // not by the full link.
    for (const std::string path : {"/a", "/b?x=1", "/c"}) {
        const WebResponse r = Await(WebRequest::Get("https://" + first.Server() + path));
        EXPECT_EQ(r.result, WebResult::ConnectionError) << r.error;
        EXPECT_TRUE(r.unreachable) << r.error;
    }
    EXPECT_TRUE(Await(WebRequest::Get("https://" + second.Server() + "/a")).unreachable);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 0) << Log::Captured();
    // Four requests failed, three to the first server and one to the second, which makes one line
    // for each server.
    EXPECT_EQ(Log::Count(LogLevel::Info), 2) << Log::Captured();
    EXPECT_TRUE(Log::Contains("web: cannot reach " + first.Server() + " (")) << Log::Captured();
    EXPECT_TRUE(Log::Contains("web: cannot reach " + second.Server() + " (")) << Log::Captured();
    // A server that answers, with an error, is no network trouble: a warning, each time.
    server->Route("/gone", TestReply::Status(404, "gone"));
    EXPECT_FALSE(Await(WebRequest::Get(server->Url("/gone"))).unreachable);
    // The count runs on from the zero checked above, so this single warning comes from the 404
    // reply.
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1) << Log::Captured();
}

TEST_F(WebRequestTest, ShutdownEndsRunningRequestsCleanly) {
    SilentListener silent;
    auto req = WebRequest::Get("https://127.0.0.1:" + std::to_string(silent.Port()) + "/never");
    // The request is still open after this frame, because the listener never answers it.
    Engine::Frame();
    WebClient::Instance().Shutdown(); // joins at once, not after the 15 s time-out
    // The interrupted request must still end with a result; otherwise a routine waiting for it
    // would never be resumed.
    EXPECT_EQ(Await(req).result, WebResult::ConnectionError);
    EXPECT_NE(req.Response().error.find("shut down"), std::string::npos);
    // A new request after a shutdown starts a new worker.
    server->Route("/again", TestReply::Ok("again"));
    EXPECT_TRUE(Await(WebRequest::Get(server->Url("/again"))).Ok());
}

} // namespace
