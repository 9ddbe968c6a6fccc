/*
 * Exercises the save file format in memory, without touching the disk. Encode turns a value into
 * bytes, sealed with a password or in the clear, and Decode must return the same value and type or
 * name the error. Both take the file's name, which is bound into the bytes, so content moved to
 * another name is refused. Check judges only what can be seen without a password.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/store/SaveFile.h"

using eng::SaveFile;
using eng::SaveFileError;
using eng::SaveValue;

namespace {

constexpr const char* Name = "&tag=GoldPlayerInfo.txt";

// Fixes the password and name that most tests encode with, so that only the bytes and the expected
// form vary.
SaveFileError DecodeInto(const std::vector<uint8_t>& bytes, bool encrypt, SaveValue& value) {
    return SaveFile::Decode(bytes, encrypt, "pw", Name, value);
}

} // namespace

TEST(SaveFile, EncodesEveryTypeBothWays) {
    const SaveValue values[] = {int32_t{0},
                                int32_t{-1},
                                INT32_MIN,
                                INT32_MAX,
                                true,
                                false,
                                0.5f,
                                -0.0f,
                                std::string(),
                                std::string("关卡进度"),
                                std::string("a\0b", 3)};
    for (const bool encrypt : {false, true}) {
        for (const SaveValue& original : values) {
            const auto bytes = SaveFile::Encode(original, encrypt, "pw", Name);
            ASSERT_TRUE(bytes);
            SaveValue decoded;
            ASSERT_EQ(DecodeInto(*bytes, encrypt, decoded), SaveFileError::None);
            // The index is the type held by the variant: a bool that came back as the integer 1
            // would fail here.
            EXPECT_EQ(decoded.index(), original.index());
            // -0.0f compares equal to 0.0f, so a lost sign would slip through the comparison
            // below; signbit tells them apart.
            if (const float* f = std::get_if<float>(&original)) {
                EXPECT_EQ(std::signbit(std::get<float>(decoded)), std::signbit(*f));
            }
            EXPECT_TRUE(decoded == original);
        }
    }
}

TEST(SaveFile, StartsWithMagicAndVersion) {
    const auto bytes = SaveFile::Encode(int32_t{7}, true, "pw", Name);
    ASSERT_TRUE(bytes);
    // Bytes 0 to 3 are the magic, byte 4 the version and byte 5 the flags, so even a small value
    // needs more than six bytes.
    ASSERT_GT(bytes->size(), 6u);
    EXPECT_EQ((*bytes)[0], 'D');
    EXPECT_EQ((*bytes)[3], 'V');
    EXPECT_EQ((*bytes)[4], SaveFile::Version);
}

TEST(SaveFile, EachWriteUsesAFreshNonce) {
    const auto a = SaveFile::Encode(int32_t{7}, true, "pw", Name);
    const auto b = SaveFile::Encode(int32_t{7}, true, "pw", Name);
    ASSERT_TRUE(a && b);
    // Value, password and name are equal, so only what is drawn afresh for each write can make the
    // bytes differ.
    EXPECT_NE(*a, *b);
}

TEST(SaveFile, RefusesDamage) {
    const auto plain = *SaveFile::Encode(std::string("hello"), false, "", Name);
    const auto sealed = *SaveFile::Encode(std::string("hello"), true, "pw", Name);
    auto newer = sealed;
    // Only the version byte changes. The result must be UnsupportedVersion and not an
    // authentication error, so the version has to be judged before the seal.
    newer[4] = SaveFile::Version + 1;
    auto badFlags = plain;
    badFlags[5] = 0x80;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool encrypt;
        SaveFileError error;
    };
    // A short file counts as truncated while its bytes still match the magic, as with "DG"; one
    // that starts with "{" is not a save file at all. A missing last byte is Truncated, but a
    // surplus one is Malformed.
    const Case cases[] = {
        {"empty", {}, true, SaveFileError::Truncated},
        {"cut magic", {'D', 'G'}, true, SaveFileError::Truncated},
        {"other file", {'{', '"', 'a', '"', ':', '1', '}'}, false, SaveFileError::NotASaveFile},
        {"newer version", newer, true, SaveFileError::UnsupportedVersion},
        {"unknown flags", badFlags, false, SaveFileError::Malformed},
        {"plain under encrypted key", plain, true, SaveFileError::EncryptionMismatch},
        {"encrypted under plain key", sealed, false, SaveFileError::EncryptionMismatch},
        {"plain cut", {plain.begin(), plain.end() - 1}, false, SaveFileError::Truncated},
        {"sealed cut", {sealed.begin(), sealed.end() - 1}, true, SaveFileError::Truncated},
        {"trailing byte",
         [&] {
             auto b = sealed;
             b.push_back(0);
             return b;
         }(),
         true, SaveFileError::Malformed},
    };
    for (const Case& c : cases) {
        SaveValue value;
        EXPECT_EQ(DecodeInto(c.bytes, c.encrypt, value), c.error) << c.what;
    }
}

TEST(SaveFile, EveryFlippedBitIsCaught) {
    for (const bool encrypt : {false, true}) {
        const auto bytes = *SaveFile::Encode(int32_t{123456}, encrypt, "pw", Name);
        for (size_t i = 0; i < bytes.size(); ++i) {
            auto damaged = bytes;
            // Flips the lowest bit of one byte per pass, moving through header, content and the
            // closing check. Which error results depends on the position, so the test only demands
            // that there is one.
            damaged[i] ^= 0x01;
            SaveValue value;
            EXPECT_NE(DecodeInto(damaged, encrypt, value), SaveFileError::None) << "byte " << i;
        }
    }
}

TEST(SaveFile, AnotherPasswordFailsAuthentication) {
    const auto bytes = *SaveFile::Encode(int32_t{5}, true, "first", Name);
    SaveValue value;
    // A wrong password shows up as a failed authentication and never as a wrong value.
    EXPECT_EQ(SaveFile::Decode(bytes, true, "second", Name, value), SaveFileError::AuthenticationFailed);
}

TEST(SaveFile, AFileReadUnderAnotherNameIsRefused) {
    for (const bool encrypt : {true, false}) {
        const auto bytes = *SaveFile::Encode(int32_t{5}, encrypt, "pw", "&tag=GoldPlayerInfo.txt");
        SaveValue value;
        // Sealed files notice the foreign name through authentication, plain ones through their
        // checksum.
        EXPECT_EQ(SaveFile::Decode(bytes, encrypt, "pw", "&tag=TicketPlayerInfo.txt", value),
                  encrypt ? SaveFileError::AuthenticationFailed : SaveFileError::ChecksumMismatch);
        // The form alone does not show it without decrypting: only plain files fail the check.
        EXPECT_EQ(SaveFile::Check(bytes, encrypt, "&tag=TicketPlayerInfo.txt"),
                  encrypt ? SaveFileError::None : SaveFileError::ChecksumMismatch);
    }
}

TEST(SaveFile, CheckSeesTheFormWithoutTheKey) {
    const auto bytes = *SaveFile::Encode(int32_t{5}, true, "pw", Name);
    EXPECT_EQ(SaveFile::Check(bytes, true, Name), SaveFileError::None);
    EXPECT_EQ(SaveFile::Check({bytes.begin(), bytes.end() - 1}, true, Name), SaveFileError::Truncated);
    // The caller says which form it expects; a sealed file asked for as plain is a mismatch,
    // although the file itself is intact.
    EXPECT_EQ(SaveFile::Check(bytes, false, Name), SaveFileError::EncryptionMismatch);
}
