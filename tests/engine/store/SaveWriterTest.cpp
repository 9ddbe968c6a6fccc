// The save writer: saves leave the frame, coalesce, are seen at once by loads, and are on disk when the
// game loses focus, goes to the background, quits, or two frames have passed.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "StoreTestFolder.h"
#include "engine/core/Engine.h"
#include "engine/store/SaveCrypto.h"
#include "engine/store/SaveFile.h"
#include "engine/store/SaveQueue.h"
#include "engine/store/SaveStore.h"
#include "support/EngineTest.h"

using eng::SaveStore;

namespace {

class SaveWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto o = testsupport::HeadlessOptions();
        o.dataDir = _folder.File("data");
        eng::Engine::Init(o);
    }
    void TearDown() override {
        if (!_shutDown) eng::Engine::Shutdown();
    }

    std::string Key(const std::string& name) const {
        return _folder.File(name) + "?encrypt=true&password=pw-writer";
    }
    // The value in the key's file on disk now, whatever is queued.
    std::optional<int32_t> OnDisk(const std::string& name) const {
        const auto bytes = storetest::ReadBytes(_folder.File(name));
        eng::SaveValue value;
        if (eng::SaveFile::Decode(bytes, true, "pw-writer", name, value) != eng::SaveFileError::None)
            return std::nullopt;
        return std::get<int32_t>(value);
    }
    // Keeps the writer busy for a while, so that only a wait for it can see the next save on disk.
    static void StallWriter() {
        eng::SaveQueue::PutJob([] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); }, false);
    }
    // Holds the writer until Open (or the end of the test): what is queued behind it is surely not on disk
    // however slowly the test runs. Open it before anything that waits for the writer; a wait that should
    // not be there shows as a failed check once the hold gives up, after half a minute, not as a hang.
    class WriterHold {
    public:
        WriterHold() {
            eng::SaveQueue::PutJob(
                [gate = _gate] {
                    std::unique_lock<std::mutex> lock(gate->mutex);
                    gate->changed.wait_for(lock, std::chrono::seconds(30), [&] { return gate->open; });
                },
                false);
        }
        ~WriterHold() { Open(); }
        void Open() {
            std::lock_guard<std::mutex> lock(_gate->mutex);
            _gate->open = true;
            _gate->changed.notify_all();
        }

    private:
        struct Gate {
            std::mutex mutex;
            std::condition_variable changed;
            bool open = false;
        };
        std::shared_ptr<Gate> _gate = std::make_shared<Gate>();
    };

    storetest::TempFolder _folder;
    bool _shutDown = false;
};

} // namespace

TEST_F(SaveWriterTest, LoadsSeeQueuedSavesAndTheLastValueWins) {
    ASSERT_TRUE(SaveStore::Save(Key("Gold"), int32_t{0}));
    ASSERT_TRUE(SaveStore::Flush());
    WriterHold hold;
    for (int32_t n = 1; n <= 500; ++n) {
        ASSERT_TRUE(SaveStore::Save(Key("Gold"), n));
        ASSERT_EQ(SaveStore::Load<int32_t>(Key("Gold")), n); // read-your-writes, before any write
    }
    ASSERT_TRUE(SaveStore::Save(Key("Ticket"), int32_t{9}));
    EXPECT_TRUE(SaveStore::Exists(Key("Ticket")));
    EXPECT_EQ(OnDisk("Gold"), 0); // still queued behind the held writer
    EXPECT_FALSE(OnDisk("Ticket"));
    hold.Open();
    ASSERT_TRUE(SaveStore::Flush());
    EXPECT_EQ(OnDisk("Gold"), 500);
    EXPECT_EQ(OnDisk("Ticket"), 9);
    EXPECT_EQ(_folder.Names().size(), 3u) << "Gold, Ticket and the data folder; no temporary file";
}

TEST_F(SaveWriterTest, FocusLossAndBackgroundFlush) {
    ASSERT_TRUE(SaveStore::Save(Key("Volume"), int32_t{0}));
    ASSERT_TRUE(SaveStore::Flush());
    StallWriter();
    ASSERT_TRUE(SaveStore::Save(Key("Volume"), int32_t{1}));
    eng::Engine::SetFocus(false);
    EXPECT_EQ(OnDisk("Volume"), 1);
    eng::Engine::SetFocus(true);

    StallWriter();
    ASSERT_TRUE(SaveStore::Save(Key("Volume"), int32_t{2}));
    eng::Engine::SetBackground(true);
    EXPECT_EQ(OnDisk("Volume"), 2);
    eng::Engine::SetBackground(false);
}

TEST_F(SaveWriterTest, QuitFlushes) {
    StallWriter();
    ASSERT_TRUE(SaveStore::Save(Key("Loop"), int32_t{7}));
    eng::Engine::Shutdown();
    _shutDown = true;
    EXPECT_EQ(OnDisk("Loop"), 7);
}

TEST_F(SaveWriterTest, ASaveIsOnDiskOnceTheNextFrameHasEnded) {
    eng::Engine::Frame();
    WriterHold hold;
    ASSERT_TRUE(SaveStore::Save(Key("Tip"), int32_t{3})); // set during this frame
    eng::Engine::Frame();
    EXPECT_FALSE(OnDisk("Tip")); // the frame that set it does not wait
    hold.Open();
    eng::Engine::Frame();
    EXPECT_EQ(OnDisk("Tip"), 3);
}

TEST_F(SaveWriterTest, ExistsDoesNotDecryptAndPrepareAdoptsTheFileSalt) {
    ASSERT_TRUE(SaveStore::Save(Key("Gold"), int32_t{1}));
    ASSERT_TRUE(SaveStore::Flush());
    const auto first = storetest::ReadBytes(_folder.File("Gold"));
    eng::SaveCrypto::ClearCache();

    EXPECT_TRUE(SaveStore::Exists(Key("Gold")));
    EXPECT_FALSE(eng::SaveCrypto::HasWriteKey("pw-writer")) << "the check derived a key";

    SaveStore::Prepare(Key("Gold"));
    ASSERT_TRUE(SaveStore::Save(Key("Ticket"), int32_t{2})); // written after the derivation
    ASSERT_TRUE(SaveStore::Flush());
    EXPECT_TRUE(eng::SaveCrypto::HasWriteKey("pw-writer"));
    const auto second = storetest::ReadBytes(_folder.File("Ticket"));
    ASSERT_GT(second.size(), 22u);
    EXPECT_TRUE(std::equal(first.begin() + 6, first.begin() + 22, second.begin() + 6)) << "one salt";
    EXPECT_EQ(SaveStore::Load<int32_t>(Key("Gold")), 1);
}
