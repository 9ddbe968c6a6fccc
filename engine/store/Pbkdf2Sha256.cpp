// The low-level SHA-256 calls are deprecated in OpenSSL 3 in favour of EVP, whose per-call set-up is what
// this file exists to avoid; they remain part of the library.
#define OPENSSL_SUPPRESS_DEPRECATED
#include "engine/store/Pbkdf2Sha256.h"

#include <cstring>

#include <openssl/crypto.h>
#include <openssl/sha.h>

namespace eng {

namespace {

// The state's digest in big-endian bytes, into the first 32 bytes of `block`.
void DigestInto(const SHA256_CTX& state, unsigned char* block) {
    for (int i = 0; i < 8; ++i) {
        const uint32_t v = state.h[i];
        block[4 * i] = static_cast<unsigned char>(v >> 24);
        block[4 * i + 1] = static_cast<unsigned char>(v >> 16);
        block[4 * i + 2] = static_cast<unsigned char>(v >> 8);
        block[4 * i + 3] = static_cast<unsigned char>(v);
    }
}

} // namespace

bool Pbkdf2Sha256(std::string_view password, std::span<const uint8_t> salt, uint32_t iterations,
                  std::array<uint8_t, 32>& out) {
    if (iterations == 0) return false;
    unsigned char key[SHA256_CBLOCK] = {};
    if (password.size() > SHA256_CBLOCK)
        SHA256(reinterpret_cast<const unsigned char*>(password.data()), password.size(), key);
    else
        std::memcpy(key, password.data(), password.size());
    unsigned char pad[SHA256_CBLOCK];
    SHA256_CTX inner, outer, c;
    for (int i = 0; i < SHA256_CBLOCK; ++i)
        pad[i] = key[i] ^ 0x36;
    SHA256_Init(&inner);
    SHA256_Update(&inner, pad, sizeof pad);
    for (int i = 0; i < SHA256_CBLOCK; ++i)
        pad[i] = key[i] ^ 0x5c;
    SHA256_Init(&outer);
    SHA256_Update(&outer, pad, sizeof pad);

    // U1 = HMAC(password, salt || INT(1)).
    unsigned char u[SHA256_DIGEST_LENGTH];
    static const unsigned char blockIndex[4] = {0, 0, 0, 1};
    c = inner;
    SHA256_Update(&c, salt.data(), salt.size());
    SHA256_Update(&c, blockIndex, sizeof blockIndex);
    SHA256_Final(u, &c);
    c = outer;
    SHA256_Update(&c, u, sizeof u);
    SHA256_Final(u, &c);
    std::memcpy(out.data(), u, out.size());

    // Each later U is HMAC(password, previous U): a 32-byte message after a 64-byte key block, so both
    // hashes end with the same padded block (the digest, 0x80, zeros, the length: 768 bits).
    unsigned char block[SHA256_CBLOCK] = {};
    std::memcpy(block, u, sizeof u);
    block[32] = 0x80;
    block[62] = 0x03;
    for (uint32_t round = 1; round < iterations; ++round) {
        c = inner;
        SHA256_Transform(&c, block);
        DigestInto(c, block);
        c = outer;
        SHA256_Transform(&c, block);
        DigestInto(c, block);
        for (size_t i = 0; i < out.size(); ++i)
            out[i] ^= block[i];
    }
    OPENSSL_cleanse(key, sizeof key);
    OPENSSL_cleanse(pad, sizeof pad);
    OPENSSL_cleanse(u, sizeof u);
    OPENSSL_cleanse(block, sizeof block);
    OPENSSL_cleanse(&inner, sizeof inner);
    OPENSSL_cleanse(&outer, sizeof outer);
    OPENSSL_cleanse(&c, sizeof c);
    return true;
}

} // namespace eng
