/*
 * Digests a text with OpenSSL's MD5 and renders the 16 bytes as hexadecimal or Base64, the code
 * length choosing the form. The three renderers share one digest step and return "" when it fails,
 * so an empty result can mean either an empty input or a failed digest.
 */
#include "game/util/MD5Encrypt.h"

#include <openssl/evp.h>

#include <array>

#include "engine/core/Log.h"

namespace {
using Digest = std::array<unsigned char, 16>;

// False (with a log line) only when OpenSSL cannot digest at all.
bool Md5(std::string_view text, Digest& digest) {
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
        length != digest.size()) {
        eng::Log::Error("MD5Encrypt: the MD5 digest is not available");
        return false;
    }
    return true;
}

std::string Hex(const unsigned char* bytes, size_t count) {
    static const char* const kDigits = "0123456789ABCDEF";
    std::string text;
    text.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        // The high half comes first, so the byte 0xA7 becomes "A7".
        text.push_back(kDigits[bytes[i] >> 4]);
        text.push_back(kDigits[bytes[i] & 0x0F]);
    }
    return text;
}
} // namespace

std::string MD5Encrypt::md5(std::string_view text, int codeLength) {
    if (text.empty()) return "";
    switch (codeLength) {
    case 16:
        return MD5Encrypt16(text);
    case 32:
        return MD5Encrypt32(text);
    default:
        return MD5Encrypt64(text);
    }
}

std::string MD5Encrypt::MD5Encrypt16(std::string_view text) {
    Digest digest{};
    // Skipping 4 bytes and taking 8 yields characters 8..23 of the 32-digit form.
    return Md5(text, digest) ? Hex(digest.data() + 4, 8) : "";
}

std::string MD5Encrypt::MD5Encrypt32(std::string_view text) {
    Digest digest{};
    return Md5(text, digest) ? Hex(digest.data(), digest.size()) : "";
}

std::string MD5Encrypt::MD5Encrypt64(std::string_view text) {
    Digest digest{};
    if (!Md5(text, digest)) return "";
    unsigned char encoded[25] = {}; // 4 * ceil(16 / 3) characters and the terminating zero
    // Sixteen bytes make six groups of three, the last one padded, hence 24 characters; the
    // returned length leaves out the terminating zero.
    const int length = EVP_EncodeBlock(encoded, digest.data(), static_cast<int>(digest.size()));
    return std::string(reinterpret_cast<const char*>(encoded), static_cast<size_t>(length));
}
