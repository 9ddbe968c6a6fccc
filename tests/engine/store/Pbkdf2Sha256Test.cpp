/*
 * Checks the engine's PBKDF2-HMAC-SHA256 against a published vector and then against OpenSSL over
 * inputs that reach the different paths of HMAC and SHA-256. Both sides get the same password,
 * salt and round count and must give the same 32 bytes.
 */
#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <string>
#include <vector>

#include "engine/store/Pbkdf2Sha256.h"

namespace {

std::array<uint8_t, 32> OpenSsl(const std::string& password, const std::vector<uint8_t>& salt, int rounds) {
    std::array<uint8_t, 32> out{};
    // OpenSSL returns 1 on success; checking it here keeps a failed reference call from passing as
    // a mismatch in the engine.
    EXPECT_EQ(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                                static_cast<int>(salt.size()), rounds, EVP_sha256(), 32, out.data()),
              1);
    return out;
}

} // namespace

TEST(Pbkdf2Sha256, GivesTheStandardsBytes) {
    // The published test vector for PBKDF2-HMAC-SHA256 ("passwd", "salt", one round), its first block.
    const std::array<uint8_t, 32> expected = {
        0x55, 0xac, 0x04, 0x6e, 0x56, 0xe3, 0x08, 0x9f, 0xec, 0x16, 0x91, 0xc2, 0x25, 0x44, 0xb6, 0x05,
        0xf9, 0x41, 0x85, 0x21, 0x6d, 0xde, 0x04, 0x65, 0xe6, 0x8b, 0x9d, 0x57, 0xc2, 0x0d, 0xac, 0xbc};
    const std::vector<uint8_t> salt = {'s', 'a', 'l', 't'};
    std::array<uint8_t, 32> out{};
    ASSERT_TRUE(eng::Pbkdf2Sha256("passwd", salt, 1, out));
    EXPECT_EQ(out, expected);
}

TEST(Pbkdf2Sha256, MatchesOpenSslForPasswordsSaltsAndRounds) {
    struct Case {
        std::string password;
        size_t saltSize;
        int rounds;
    };
    // SHA-256 works in 64-byte blocks, hence the passwords of 64 and 65 bytes. The 61-byte salt
    // plus the 4-byte block index makes 65 bytes, one more than a block.
    const Case cases[] = {
        {"", 16, 1},
        {"moqiufa90817263", 16, 2},
        {"moqiufa90817263", 16, 1000},
        {std::string(64, 'k'), 16, 3},    // a key of exactly one block
        {std::string(65, 'k'), 16, 3},    // longer than a block: hashed first
        {std::string(200, '\xff'), 0, 5}, // no salt
        {"pw", 61, 7},                    // salt and block index over a block boundary
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> salt(c.saltSize);
        // Gives a repeatable salt with differing neighbours: 11, 48, 85 and so on, wrapping at
        // 256, so that i = 7 gives 270 - 256 = 14.
        for (size_t i = 0; i < salt.size(); ++i)
            salt[i] = static_cast<uint8_t>(i * 37 + 11);
        std::array<uint8_t, 32> out{};
        ASSERT_TRUE(eng::Pbkdf2Sha256(c.password, salt, static_cast<uint32_t>(c.rounds), out));
        EXPECT_EQ(out, OpenSsl(c.password, salt, c.rounds))
            << "password of " << c.password.size() << " bytes, salt of " << c.saltSize << ", " << c.rounds
            << " rounds";
    }
    std::array<uint8_t, 32> out{};
    // Zero rounds must be refused by the return value.
    EXPECT_FALSE(eng::Pbkdf2Sha256("pw", {}, 0, out));
}
