/*
 * Tests the save store against real files in a temporary folder. Save queues a value, Flush waits
 * for the writes and reports whether they succeeded, and Load and Exists answer from the queued or
 * written state. Tests therefore flush before they read or damage a file directly. Damaged files
 * must be moved to a ".corrupt-" name with their bytes kept, and a failed or interrupted write
 * must leave the former value. The captured log is checked throughout, both for the expected error
 * and for the absence of passwords. Cases that need lost privileges, limits or a sudden death run
 * in forked children.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "StoreTestFolder.h"
#include "engine/core/Log.h"
#include "engine/store/SaveCrypto.h"
#include "engine/store/SaveFile.h"
#include "engine/store/SaveKey.h"
#include "engine/store/SaveStore.h"

using eng::Log;
using eng::SaveStore;
using storetest::TempFolder;

namespace {

// An unusual text, so that finding it in a log or a file means that the password leaked.
constexpr const char* Password = "pw-Quokka-81";

class SaveStoreTest : public ::testing::Test {
protected:
    // Builds the full key for a file in the test folder. With encrypt false no options are added
    // and the password argument is ignored.
    std::string Key(const std::string& name, bool encrypt = true,
                    const std::string& password = Password) const {
        return _folder.File(name) + (encrypt ? "?encrypt=true&password=" + password : std::string());
    }
    std::vector<std::string> CorruptFiles() const {
        std::vector<std::string> found;
        for (const std::string& name : _folder.Names())
            if (name.find(".corrupt-") != std::string::npos) found.push_back(name);
        return found;
    }
    // The single moved-aside copy of `name`, checked to hold `bytes`.
    void ExpectMovedAside(const std::string& name, const std::vector<uint8_t>& bytes) const {
        // Exactly one is expected, so tests that damage several files must remove each copy before
        // the next round.
        const std::vector<std::string> corrupt = CorruptFiles();
        ASSERT_EQ(corrupt.size(), 1u);
        // rfind with position 0 can only match at the start, which makes this a prefix test.
        EXPECT_EQ(corrupt[0].rfind(name + ".corrupt-", 0), 0u) << corrupt[0];
        EXPECT_EQ(storetest::ReadBytes(_folder.File(corrupt[0])), bytes);
        EXPECT_FALSE(std::filesystem::exists(_folder.File(name)));
        // The log must name the file so that it can be found, but neither the password nor the
        // option that carries it.
        EXPECT_TRUE(Log::Contains(_folder.File(name))) << Log::Captured();
        EXPECT_FALSE(Log::Contains(Password)) << Log::Captured();
        EXPECT_FALSE(Log::Contains("password=")) << Log::Captured();
    }
    // Runs `body` in a child process and expects it to exit with 0 (gtest assertions do not cross fork).
    static void InChild(const std::function<int()>& body) {
        // The child gets a copy of the store, the log and the folder path. _exit ends it without
        // exit handlers or destructors, so the cleanup stays with the parent. The number returned
        // by body becomes the exit status and tells which check failed.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) ::_exit(body());
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // False when a signal ended the child, in which case there is no exit status to read.
        ASSERT_TRUE(WIFEXITED(status)) << "child died";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "child check " << WEXITSTATUS(status) << " failed";
    }

    TempFolder _folder;
};

} // namespace

TEST_F(SaveStoreTest, EveryTypeRoundTripsEncryptedAndPlain) {
    for (const bool encrypt : {true, false}) {
        // The prefix gives the two rounds different files, so the plain round cannot read what the
        // encrypted one wrote.
        const std::string tag = encrypt ? "enc-" : "plain-";
        ASSERT_TRUE(SaveStore::Save(Key(tag + "int", encrypt), int32_t{-42}));
        ASSERT_TRUE(SaveStore::Save(Key(tag + "bool", encrypt), true));
        ASSERT_TRUE(SaveStore::Save(Key(tag + "float", encrypt), 0.75f));
        // A string literal could also convert to bool; loading it as std::string below shows that
        // it was stored as text.
        ASSERT_TRUE(SaveStore::Save(Key(tag + "text", encrypt), "关卡 Level00"));
        ASSERT_TRUE(SaveStore::Save(Key(tag + "empty", encrypt), std::string()));
        EXPECT_EQ(SaveStore::Load<int32_t>(Key(tag + "int", encrypt)), -42);
        EXPECT_EQ(SaveStore::Load<bool>(Key(tag + "bool", encrypt)), true);
        EXPECT_EQ(SaveStore::Load<float>(Key(tag + "float", encrypt)), 0.75f);
        EXPECT_EQ(SaveStore::Load<std::string>(Key(tag + "text", encrypt)), "关卡 Level00");
        EXPECT_EQ(SaveStore::Load<std::string>(Key(tag + "empty", encrypt)), "");
    }
    EXPECT_EQ(Log::Count(eng::LogLevel::Error), 0) << Log::Captured();
}

TEST_F(SaveStoreTest, ExistsFollowsSavesAndDeletes) {
    EXPECT_FALSE(SaveStore::Exists(Key("Gold")));
    // An absent file gives an empty optional, and the error count at the end shows that this is
    // not logged as an error.
    EXPECT_FALSE(SaveStore::Load<int32_t>(Key("Gold")));
    ASSERT_TRUE(SaveStore::Save(Key("Gold"), int32_t{1}));
    ASSERT_TRUE(SaveStore::Save(Key("Gold"), int32_t{2}));
    EXPECT_TRUE(SaveStore::Exists(Key("Gold")));
    EXPECT_FALSE(SaveStore::Exists(Key("Ticket")));
    // The second save may still be waiting to be written, yet Load must already return its value.
    EXPECT_EQ(SaveStore::Load<int32_t>(Key("Gold")), 2);
    ASSERT_TRUE(SaveStore::Flush());
    EXPECT_EQ(_folder.Names(), std::vector<std::string>{"Gold"}); // no temporary file left behind
    EXPECT_TRUE(SaveStore::Exists(Key("Gold")));
    EXPECT_EQ(SaveStore::Load<int32_t>(Key("Gold")), 2);
    EXPECT_TRUE(SaveStore::DeleteKey(Key("Gold")));
    EXPECT_FALSE(SaveStore::Exists(Key("Gold")));
    // Deleting reports whether there was something to delete, so the second call returns false.
    EXPECT_FALSE(SaveStore::DeleteKey(Key("Gold")));
    EXPECT_EQ(Log::Count(eng::LogLevel::Error), 0) << Log::Captured();
}

TEST_F(SaveStoreTest, CreatesMissingParentFolders) {
    const std::string key = _folder.Path() + "/IOS/config/&tag=GoldPlayerInfo.txt?encrypt=true&password=x";
    ASSERT_TRUE(SaveStore::Save(key, int32_t{9}));
    ASSERT_TRUE(SaveStore::Flush());
    EXPECT_TRUE(std::filesystem::exists(_folder.Path() + "/IOS/config/&tag=GoldPlayerInfo.txt"));
    EXPECT_EQ(SaveStore::Load<int32_t>(key), 9);
}

TEST_F(SaveStoreTest, EncryptedFileShowsNoPlaintext) {
    const std::string secret = "VeryRecognisableText";
    const int32_t number = 987654321;
    ASSERT_TRUE(SaveStore::Save(Key("text"), secret));
    ASSERT_TRUE(SaveStore::Save(Key("number"), number));
    ASSERT_TRUE(SaveStore::Flush());
    const auto text = storetest::ReadBytes(_folder.File("text"));
    const auto digits = storetest::ReadBytes(_folder.File("number"));
    // The number is searched for twice: as its four raw bytes in memory order and as decimal
    // digits.
    const std::string numberBytes(reinterpret_cast<const char*>(&number), sizeof number);
    EXPECT_FALSE(storetest::Contains(text, secret));
    EXPECT_FALSE(storetest::Contains(text, "Recognisable"));
    EXPECT_FALSE(storetest::Contains(digits, numberBytes));
    EXPECT_FALSE(storetest::Contains(digits, std::to_string(number)));
    EXPECT_FALSE(storetest::Contains(text, Password));

    // The same values in the clear do show, so the checks above can see them.
    ASSERT_TRUE(SaveStore::Save(Key("plain", false), secret));
    ASSERT_TRUE(SaveStore::Flush());
    EXPECT_TRUE(storetest::Contains(storetest::ReadBytes(_folder.File("plain")), secret));
}

TEST_F(SaveStoreTest, FlippedByteIsMovedAsideAndReadsAsAbsent) {
    for (const bool encrypt : {true, false}) {
        SCOPED_TRACE(encrypt ? "encrypted" : "plain");
        const std::string name = encrypt ? "Volume" : "VolumePlain";
        ASSERT_TRUE(SaveStore::Save(Key(name, encrypt), 0.5f));
        ASSERT_TRUE(SaveStore::Flush());
        auto bytes = storetest::ReadBytes(_folder.File(name));
        bytes[bytes.size() / 2] ^= 0x20;
        storetest::WriteBytes(_folder.File(name), bytes);
        // Clears what the save logged, so that the count of one error below belongs to the load
        // alone.
        Log::ClearCaptured();

        EXPECT_FALSE(SaveStore::Load<float>(Key(name, encrypt)));
        ExpectMovedAside(name, bytes);
        EXPECT_EQ(Log::Count(eng::LogLevel::Error), 1) << Log::Captured();

        // The game goes on: the next save writes a fresh file next to the kept one.
        ASSERT_TRUE(SaveStore::Save(Key(name, encrypt), 0.25f));
        EXPECT_EQ(SaveStore::Load<float>(Key(name, encrypt)), 0.25f);
        // ExpectMovedAside accepts a single corrupt file, so this one has to go before the plain
        // round.
        std::filesystem::remove(_folder.File(CorruptFiles()[0]));
    }
}

TEST_F(SaveStoreTest, AnotherPasswordIsDetectedWithoutShowingEither) {
    ASSERT_TRUE(SaveStore::Save(Key("Tip", true, "first-Secret"), true));
    ASSERT_TRUE(SaveStore::Flush());
    const auto bytes = storetest::ReadBytes(_folder.File("Tip"));
    Log::ClearCaptured();
    // The check sees a well-formed file; the load finds out.
    EXPECT_TRUE(SaveStore::Exists(Key("Tip", true, "second-Secret")));
    // A wrong password cannot be told from damage, so the file is moved aside here too. Its bytes
    // stay intact and would still open with the first password.
    EXPECT_FALSE(SaveStore::Load<bool>(Key("Tip", true, "second-Secret")));
    EXPECT_TRUE(Log::Contains("another password")) << Log::Captured();
    EXPECT_FALSE(Log::Contains("first-Secret"));
    EXPECT_FALSE(Log::Contains("second-Secret"));
    ExpectMovedAside("Tip", bytes);
}

TEST_F(SaveStoreTest, AnotherTypeThanAskedIsMovedAside) {
    ASSERT_TRUE(SaveStore::Save(Key("Mute"), int32_t{1}));
    ASSERT_TRUE(SaveStore::Flush());
    const auto bytes = storetest::ReadBytes(_folder.File("Mute"));
    Log::ClearCaptured();
    // The stored integer 1 is not converted to true: the type has to match exactly.
    EXPECT_FALSE(SaveStore::Load<bool>(Key("Mute")));
    EXPECT_TRUE(Log::Contains("holds a int32 value where a bool was asked for")) << Log::Captured();
    ExpectMovedAside("Mute", bytes);
    EXPECT_FALSE(SaveStore::Exists(Key("Mute")));
}

TEST_F(SaveStoreTest, TruncatedOrForeignFilesAreMovedAside) {
    ASSERT_TRUE(SaveStore::Save(Key("Level"), "Level00"));
    ASSERT_TRUE(SaveStore::Flush());
    const auto whole = storetest::ReadBytes(_folder.File("Level"));
    // The lengths leave nothing, a part of the magic, the six bytes of magic, version and flags, a
    // cut further in, and all but the last byte.
    for (const size_t keep : {size_t{0}, size_t{3}, size_t{6}, size_t{30}, whole.size() - 1}) {
        SCOPED_TRACE(keep);
        const std::vector<uint8_t> cut(whole.begin(), whole.begin() + keep);
        storetest::WriteBytes(_folder.File("Level"), cut);
        Log::ClearCaptured();
        // Exists judges the form of the file and moves a broken one aside itself, without a Load.
        EXPECT_FALSE(SaveStore::Exists(Key("Level")));
        ExpectMovedAside("Level", cut);
        std::filesystem::remove(_folder.File(CorruptFiles()[0]));
    }
    // These two bytes do not match the start of the magic, so the message differs from that for a
    // cut file.
    storetest::WriteBytes(_folder.File("Level"), {'{', '}'});
    EXPECT_FALSE(SaveStore::Load<std::string>(Key("Level")));
    EXPECT_TRUE(Log::Contains("is not a save file")) << Log::Captured();
}

TEST_F(SaveStoreTest, AFileWithoutReadPermissionIsMovedAside) {
    ASSERT_TRUE(SaveStore::Save(Key("Loop"), true));
    ASSERT_TRUE(SaveStore::Flush());
    const auto bytes = storetest::ReadBytes(_folder.File("Loop"));
    // Mode 0 stops the read, while the open folder still lets an unprivileged child rename the
    // file.
    ASSERT_EQ(::chmod(_folder.File("Loop").c_str(), 0), 0);
    ASSERT_EQ(::chmod(_folder.Path().c_str(), 0777), 0);
    // Root reads anything, so the load runs as an unprivileged user when we are root.
    InChild([&] {
        Log::ClearCaptured();
        // The group has to be dropped first, because after setuid the process no longer has the
        // right to change it.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 10;
        // The child renames the file on disk, so the parent can examine the result once the child
        // has ended.
        if (SaveStore::Load<bool>(Key("Loop"))) return 11;
        if (!Log::Contains("cannot be read") || Log::Contains(Password)) return 12;
        return 0;
    });
    ::chmod(_folder.Path().c_str(), 0700);
    const std::vector<std::string> corrupt = CorruptFiles();
    ASSERT_EQ(corrupt.size(), 1u);
    ::chmod(_folder.File(corrupt[0]).c_str(), 0600);
    // The moved file keeps its mode 0, so it had to be made readable again before this comparison.
    EXPECT_EQ(storetest::ReadBytes(_folder.File(corrupt[0])), bytes);
    EXPECT_FALSE(std::filesystem::exists(_folder.File("Loop")));
}

TEST_F(SaveStoreTest, AFolderInPlaceOfTheFileIsLeftAlone) {
    std::filesystem::create_directory(_folder.File("Ticket"));
    EXPECT_FALSE(SaveStore::Load<int32_t>(Key("Ticket")));
    EXPECT_TRUE(SaveStore::Save(Key("Ticket"), int32_t{3})); // queued; the write fails
    // The failed write becomes visible only here. The folder must be neither replaced nor moved
    // aside.
    EXPECT_FALSE(SaveStore::Flush());
    EXPECT_TRUE(std::filesystem::is_directory(_folder.File("Ticket")));
    EXPECT_TRUE(CorruptFiles().empty());
}

TEST_F(SaveStoreTest, UnusableKeysAreRefusedWithoutShowingThePassword) {
    // The keys lack a path, a password for the requested encryption, and a file name after the
    // folder.
    for (const std::string& key :
         {std::string("?encrypt=true&password=hunter2"), _folder.File("x") + "?encrypt=true",
          _folder.Path() + "/?encrypt=true&password=hunter2"}) {
        EXPECT_FALSE(SaveStore::Save(key, int32_t{1}));
        EXPECT_FALSE(SaveStore::Load<int32_t>(key));
        EXPECT_FALSE(SaveStore::Exists(key));
        EXPECT_FALSE(SaveStore::DeleteKey(key));
    }
    // Three keys with four refused calls each make twelve, and every call has to leave at least
    // one error.
    EXPECT_GE(Log::Count(eng::LogLevel::Error), 12);
    EXPECT_FALSE(Log::Contains("hunter2"));
}

TEST_F(SaveStoreTest, ReadOnlyFolderFailsCleanlyKeepingTheOldValue) {
    ASSERT_TRUE(SaveStore::Save(Key("Gold"), int32_t{100}));
    ASSERT_TRUE(SaveStore::Flush());
    const auto before = storetest::ReadBytes(_folder.File("Gold"));
    // Without write permission on the folder no new file can be created or renamed in it, although
    // the old one stays readable.
    ASSERT_EQ(::chmod(_folder.Path().c_str(), 0555), 0);
    // Root ignores folder permissions, so the save runs as an unprivileged user when we are root.
    InChild([&] {
        Log::ClearCaptured();
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 10;
        // Save still returns true because it only queues the value; Flush is where the failure has
        // to appear.
        if (!SaveStore::Save(Key("Gold"), int32_t{200}) || SaveStore::Flush()) return 11;
        if (!Log::Contains("saving failed") || !Log::Contains(_folder.File("Gold"))) return 12;
        if (Log::Contains(Password)) return 13;
        return 0;
    });
    ::chmod(_folder.Path().c_str(), 0700);
    // The bytes are compared as well as the value, since even a rewrite of the same value would
    // change an encrypted file.
    EXPECT_EQ(storetest::ReadBytes(_folder.File("Gold")), before);
    EXPECT_EQ(SaveStore::Load<int32_t>(Key("Gold")), 100);
    EXPECT_EQ(_folder.Names(), std::vector<std::string>{"Gold"});
}

TEST_F(SaveStoreTest, FullDiskFailsCleanlyKeepingTheOldValue) {
    ASSERT_TRUE(SaveStore::Save(Key("Name"), "short"));
    ASSERT_TRUE(SaveStore::Flush());
    const auto before = storetest::ReadBytes(_folder.File("Name"));
    // A file size limit makes writes fail part-way, as a full disk does.
    InChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, writing past 64 bytes returns an error instead of ending the
        // child. The limit holds for the child only, so the parent can go on writing.
        const rlimit limit{64, 64};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
        // The 1000 characters cannot fit under the limit, whereas the short value saved before
        // did.
        if (!SaveStore::Save(Key("Name"), std::string(1000, 'x')) || SaveStore::Flush()) return 11;
        if (!Log::Contains("cannot write")) return 12;
        return 0;
    });
    EXPECT_EQ(storetest::ReadBytes(_folder.File("Name")), before);
    EXPECT_EQ(SaveStore::Load<std::string>(Key("Name")), "short");
    // The partly written temporary file must be gone too.
    EXPECT_EQ(_folder.Names(), std::vector<std::string>{"Name"});
}

namespace {

// A text whose length and content both follow from n, so a mixed or cut value cannot pass as whole.
std::string PatternText(int32_t n) {
    // For n = 100005 this gives 305 times "j" and then "#100005", as 100005 % 997 is 305 and
    // 100005 % 26 is 9. n must not be negative, because the length is cast to size_t.
    return std::string(static_cast<size_t>(n % 997), char('a' + n % 26)) + "#" + std::to_string(n);
}

bool IsPatternText(const std::string& text) {
    const size_t hash = text.rfind('#');
    if (hash == std::string::npos) return false;
    // Rebuilds the text from the number after the last "#" and compares all of it. Ten letters
    // before "#100005" would fail, since 305 belong there.
    return text == PatternText(std::stoi(text.substr(hash + 1)));
}

} // namespace

TEST_F(SaveStoreTest, KilledWriterLeavesOldOrNewValueNeverABrokenFile) {
    // Warm the key cache before forking so every child starts saving at once.
    ASSERT_TRUE(SaveStore::Save(Key("count"), int32_t{0}));
    ASSERT_TRUE(SaveStore::Save(Key("text"), PatternText(0)));
    ASSERT_TRUE(SaveStore::Save(Key("plain", false), PatternText(0)));
    ASSERT_TRUE(SaveStore::Flush());

    // Matches the count flushed above, which is what the first round reads if its child is killed
    // before writing anything.
    int32_t lastCount = 0;
    std::srand(12345);
    for (int round = 1; round <= 200; ++round) {
        // Each round counts from its own base, so a value shows which round wrote it. The last
        // base, 20,000,000, is far within int32_t.
        const int32_t base = round * 100000;
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            Log::SetEchoToStderr(false);
            // The loop has no end: the child leaves it only through the SIGKILL that the parent
            // sends after a random wait of less than 6 ms.
            for (int32_t n = base;; ++n) {
                SaveStore::Save(Key("count"), n);
                SaveStore::Save(Key("text"), PatternText(n));
                SaveStore::Save(Key("plain", false), PatternText(n));
            }
        }
        ::usleep(static_cast<useconds_t>(std::rand() % 6000));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);

        // The killed child has been waited for, so nothing is writing while the parent reads.
        const std::optional<int32_t> count = SaveStore::Load<int32_t>(Key("count"));
        ASSERT_TRUE(count) << "round " << round << "\n" << Log::Captured();
        // Either the child replaced nothing and the former count stands, or a value from this
        // round got through. In round 3 that means the count read in round 2, or at least 300000.
        EXPECT_TRUE(*count == lastCount || *count >= base) << "round " << round << " read " << *count;
        lastCount = *count;
        for (const auto& key : {Key("text"), Key("plain", false)}) {
            const std::optional<std::string> text = SaveStore::Load<std::string>(key);
            ASSERT_TRUE(text) << "round " << round << "\n" << Log::Captured();
            // Unlike the count, the text is only checked for being whole; it may come from this
            // round or a former one.
            EXPECT_TRUE(IsPatternText(*text)) << "round " << round;
        }
    }
    EXPECT_TRUE(CorruptFiles().empty());
    EXPECT_EQ(Log::Count(eng::LogLevel::Error), 0) << Log::Captured();

    // Temporary files of killed writers go away with the next successful save.
    for (const auto& key : {Key("count"), Key("text"), Key("plain", false)})
        ASSERT_TRUE(SaveStore::Save(key, int32_t{1}));
    // The writes have to be finished before the folder is listed, because they are what removes
    // the leftovers.
    ASSERT_TRUE(SaveStore::Flush());
    for (const std::string& name : _folder.Names())
        EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
}

TEST_F(SaveStoreTest, OddThingsInPlaceOfTheFileAreLeftAloneWithOneLine) {
    // A FIFO would block a plain open() for ever; a link must not lead the read elsewhere.
    ASSERT_EQ(::mkfifo(_folder.File("Volume").c_str(), 0600), 0);
    storetest::WriteBytes(_folder.File("victim"), {'v'});
    ASSERT_EQ(::symlink(_folder.File("victim").c_str(), _folder.File("Mute").c_str()), 0);
    for (const char* name : {"Volume", "Mute"}) {
        SCOPED_TRACE(name);
        // Cleared for each name so that the single error can be counted; Load is called only after
        // the count.
        Log::ClearCaptured();
        EXPECT_FALSE(SaveStore::Exists(Key(name)));
        EXPECT_EQ(Log::Count(eng::LogLevel::Error), 1) << Log::Captured();
        EXPECT_TRUE(Log::Contains(_folder.File(name) + " is ")) << Log::Captured();
        EXPECT_FALSE(SaveStore::Load<float>(Key(name)));
    }
    EXPECT_TRUE(CorruptFiles().empty());
    // The link pointed here, so a changed content would mean that the store had written through
    // it.
    EXPECT_EQ(storetest::ReadBytes(_folder.File("victim")), std::vector<uint8_t>{'v'});
}

TEST_F(SaveStoreTest, TemporaryFilesAreNewPrivateAndNeverFollowALink) {
    // A link planted where earlier versions put their temporary file ("<name>.tmp-<pid>").
    storetest::WriteBytes(_folder.File("victim"), {'v'});
    // The link has the name a temporary file would get if it were built from the process id alone;
    // opening that name for writing would overwrite the victim.
    const std::string planted = _folder.File("Gold.tmp-" + std::to_string(::getpid()));
    ASSERT_EQ(::symlink(_folder.File("victim").c_str(), planted.c_str()), 0);
    ASSERT_TRUE(SaveStore::Save(Key("Gold"), int32_t{5}));
    ASSERT_TRUE(SaveStore::Flush());
    EXPECT_EQ(storetest::ReadBytes(_folder.File("victim")), std::vector<uint8_t>{'v'});
    struct stat info {};
    // lstat looks at the entry itself, so a link left in place of the save file would be noticed.
    ASSERT_EQ(::lstat(_folder.File("Gold").c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    // Only the owner may read or write the file.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(SaveStore::Load<int32_t>(Key("Gold")), 5);
}

TEST_F(SaveStoreTest, SwappedFilesOfTwoKeysAreRefused) {
    for (const bool encrypt : {true, false}) {
        SCOPED_TRACE(encrypt ? "encrypted" : "plain");
        ASSERT_TRUE(SaveStore::Save(Key("Gold", encrypt), int32_t{111}));
        ASSERT_TRUE(SaveStore::Save(Key("Ticket", encrypt), int32_t{222}));
        ASSERT_TRUE(SaveStore::Flush());
        // Swaps the files through a third name, as a rename replaces an existing target. Both stay
        // undamaged and have the right password, so only the name bound into them gives the swap
        // away.
        std::filesystem::rename(_folder.File("Gold"), _folder.File("swap"));
        std::filesystem::rename(_folder.File("Ticket"), _folder.File("Gold"));
        std::filesystem::rename(_folder.File("swap"), _folder.File("Ticket"));
        Log::ClearCaptured();
        EXPECT_FALSE(SaveStore::Load<int32_t>(Key("Gold", encrypt)));
        EXPECT_FALSE(SaveStore::Load<int32_t>(Key("Ticket", encrypt)));
        EXPECT_EQ(Log::Count(eng::LogLevel::Error), 2) << Log::Captured();
        EXPECT_EQ(CorruptFiles().size(), 2u);
        // Removes both copies so that the plain round counts its own two.
        for (const std::string& name : CorruptFiles())
            std::filesystem::remove(_folder.File(name));
    }
}

namespace {

// A file as the first version of the format wrote it: sealed, its header the only associated data.
std::vector<uint8_t> EarlierFormatFile(int32_t value, const std::string& password) {
    // The salt is stored in the file and also used for the key below; a reader needs the same one
    // to derive that key again.
    const eng::SaveCrypto::Salt salt = *eng::SaveCrypto::WriteSalt(password);
    eng::SaveCrypto::Nonce nonce{};
    eng::SaveCrypto::RandomBytes(nonce);
    // The magic is followed by version 1 and flags 1, which marks the file as encrypted.
    std::vector<uint8_t> file = {'D', 'G', 'S', 'V', 1, 1};
    file.insert(file.end(), salt.begin(), salt.end());
    file.insert(file.end(), nonce.begin(), nonce.end());
    // A type byte of 1 for int32 and then the value, lowest byte first: 4321 is 0x10E1 and gives
    // E1 10 00 00.
    const std::vector<uint8_t> payload = {1, uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16),
                                          uint8_t(value >> 24)};
    // The payload length as four bytes, lowest first, so its five bytes are written as 05 00 00
    // 00.
    for (int i = 0; i < 4; ++i)
        file.push_back(uint8_t(payload.size() >> (8 * i)));
    std::vector<uint8_t> cipher;
    eng::SaveCrypto::Tag tag{};
    // At this point file holds exactly the header, which Seal takes as associated data. The cipher
    // text and the tag may only be appended afterwards, or the tag would cover other bytes than a
    // reader checks.
    EXPECT_TRUE(eng::SaveCrypto::Seal(*eng::SaveCrypto::DeriveKey(password, salt), nonce, file, payload,
                                      cipher, tag));
    file.insert(file.end(), cipher.begin(), cipher.end());
    file.insert(file.end(), tag.begin(), tag.end());
    return file;
}

} // namespace

TEST_F(SaveStoreTest, AFileOfTheEarlierFormatIsReadOnceAndRewritten) {
    storetest::WriteBytes(_folder.File("Gold"), EarlierFormatFile(4321, Password));
    EXPECT_TRUE(SaveStore::Exists(Key("Gold")));
    // Loading the old form returns its value and also queues a rewrite in the current format.
    EXPECT_EQ(SaveStore::Load<int32_t>(Key("Gold")), 4321);
    EXPECT_TRUE(Log::Contains("earlier format")) << Log::Captured();
    // Waits for that rewrite, so that the bytes read next are the new ones.
    ASSERT_TRUE(SaveStore::Flush());
    const auto rewritten = storetest::ReadBytes(_folder.File("Gold"));
    ASSERT_GT(rewritten.size(), 4u);
    EXPECT_EQ(rewritten[4], eng::SaveFile::Version);
    Log::ClearCaptured();
    // The second load finds the current format, so the message must not appear again.
    EXPECT_EQ(SaveStore::Load<int32_t>(Key("Gold")), 4321);
    EXPECT_FALSE(Log::Contains("earlier format")) << Log::Captured();
    EXPECT_TRUE(CorruptFiles().empty());
    EXPECT_EQ(Log::Count(eng::LogLevel::Error), 0) << Log::Captured();
}

TEST_F(SaveStoreTest, APasswordIsTakenWholeAndNeverLogged) {
    // Raw, and percent-encoded as the game composes it: the same password, the same file.
    const std::string raw = _folder.File("Gold") + "?encrypt=true&password=moqiu&fa90817263";
    const std::string encoded =
        _folder.File("Gold") + "?encrypt=true&password=" + eng::SaveKey::EncodePassword("moqiu&fa90817263");
    // Saved under the raw key and loaded under the encoded one, which works only if both give the
    // same path and password.
    ASSERT_TRUE(SaveStore::Save(raw, int32_t{77}));
    ASSERT_TRUE(SaveStore::Flush());
    EXPECT_EQ(SaveStore::Load<int32_t>(encoded), 77);
    // A password cut at the "&" must not open the file. This load comes last because a failed one
    // moves the file aside.
    EXPECT_FALSE(SaveStore::Load<int32_t>(_folder.File("Gold") + "?encrypt=true&password=moqiu"));
    // Looks for both halves of the password, so a message that shows only the part before or after
    // the "&" is caught as well.
    for (const char* part : {"fa90817263", "moqiu", "password="})
        EXPECT_FALSE(Log::Contains(part)) << part << "\n" << Log::Captured();
    EXPECT_FALSE(Log::Contains("unknown option")) << Log::Captured();
}

TEST_F(SaveStoreTest, AQuestionMarkInTheFolderStaysInThePath) {
    const std::string config = _folder.Path() + "/x/My?Games/IOS/config/";
    ASSERT_TRUE(SaveStore::Save(config + "&tag=GoldPlayerInfo.txt?encrypt=true&password=pw", int32_t{3}));
    ASSERT_TRUE(SaveStore::Save(config + "&tag=MutePlayerInfo.txt", true));
    ASSERT_TRUE(SaveStore::Flush());
    EXPECT_TRUE(std::filesystem::is_regular_file(config + "&tag=GoldPlayerInfo.txt"));
    EXPECT_TRUE(std::filesystem::is_regular_file(config + "&tag=MutePlayerInfo.txt"));
    // Byte 5 holds the flags, and 1 means encrypted: the options after the file name were still
    // recognised despite the "?" in the folder.
    EXPECT_EQ(storetest::ReadBytes(config + "&tag=GoldPlayerInfo.txt")[5], 1) << "encrypted";
    std::vector<std::string> outside;
    for (const auto& entry : std::filesystem::directory_iterator(_folder.Path() + "/x"))
        outside.push_back(entry.path().filename().string());
    // Cutting the path at the first "?" would have left an entry named "My" here.
    EXPECT_EQ(outside, std::vector<std::string>{"My?Games"});
    EXPECT_EQ(SaveStore::Load<int32_t>(config + "&tag=GoldPlayerInfo.txt?encrypt=true&password=pw"), 3);
    EXPECT_EQ(Log::Count(eng::LogLevel::Error), 0) << Log::Captured();
}
