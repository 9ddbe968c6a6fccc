#include <thread>

#include "SdkTestFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/sdk/SdkNotifications.h"

using namespace eng;

TEST_F(SdkTest, NotificationsFromAnyThreadRunOnTheMainThreadInAFrame) {
    const auto main = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            SdkNotifications::Post([&] { ranOn.push_back(std::this_thread::get_id()); });
    });
    worker.join();
    EXPECT_TRUE(ranOn.empty()); // nothing runs before a frame begins
    Engine::Frame();
    ASSERT_EQ(ranOn.size(), 3u);
    for (auto id : ranOn)
        EXPECT_EQ(id, main);
}

TEST_F(SdkTest, FailingHandlerIsLoggedAndTheRestStillRun) {
    std::vector<int> order;
    SdkNotifications::Post([&] { order.push_back(1); });
    SdkNotifications::Post([] { throw std::runtime_error("boom"); });
    SdkNotifications::Post([&] {
        order.push_back(2);
        SdkNotifications::Post([&] { order.push_back(3); }); // waits for the next frame
    });
    Engine::Frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_TRUE(Log::Contains("boom"));
    Engine::Frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// A notification that is not due yet stays in its place while the due ones run; waiting must not lose its
// handler (moving it onto itself empties a std::function on some standard libraries).
TEST_F(SdkTest, WaitingNotificationsKeepTheirHandlersUntilDue) {
    std::vector<int> order;
    SdkNotifications::PostAfter(0.2, [&] { order.push_back(1); });
    SdkNotifications::Post([&] { order.push_back(0); });
    SdkNotifications::PostAfter(0.4, [&] { order.push_back(2); });
    Engine::Frame();
    EXPECT_EQ(order, (std::vector<int>{0}));
    RunFor(0.6);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}
