#include "engine/store/SaveFile.h"

#include <algorithm>
#include <cstring>

#include <openssl/crypto.h>

#include "engine/store/SaveCrypto.h"

namespace eng {

namespace {

constexpr uint8_t FlagEncrypted = 1;
constexpr size_t PrefixSize = 6; // magic, version, flags
constexpr size_t PlainHeaderSize = PrefixSize + 4;
constexpr size_t CrcSize = 4;
constexpr size_t SealedHeaderSize = PrefixSize + SaveCrypto::SaltSize + SaveCrypto::NonceSize + 4;

constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

uint32_t Crc32(std::span<const uint8_t> bytes) {
    static constexpr std::array<uint32_t, 256> table = MakeCrcTable();
    uint32_t c = 0xFFFFFFFFu;
    for (uint8_t b : bytes)
        c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint32_t GetU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

std::vector<uint8_t> EncodePayload(const SaveValue& value) {
    std::vector<uint8_t> payload;
    payload.push_back(static_cast<uint8_t>(TypeOf(value)));
    if (const auto* i = std::get_if<int32_t>(&value)) {
        PutU32(payload, static_cast<uint32_t>(*i));
    } else if (const auto* b = std::get_if<bool>(&value)) {
        payload.push_back(*b ? 1 : 0);
    } else if (const auto* f = std::get_if<float>(&value)) {
        uint32_t bits = 0;
        std::memcpy(&bits, f, sizeof bits);
        PutU32(payload, bits);
    } else {
        const std::string& text = std::get<std::string>(value);
        payload.insert(payload.end(), text.begin(), text.end());
    }
    return payload;
}

SaveFileError DecodePayload(std::span<const uint8_t> payload, SaveValue& value) {
    if (payload.empty()) return SaveFileError::Malformed;
    const std::span<const uint8_t> body = payload.subspan(1);
    switch (static_cast<SaveValueType>(payload[0])) {
    case SaveValueType::Int32:
        if (body.size() != 4) return SaveFileError::Malformed;
        value = static_cast<int32_t>(GetU32(body.data()));
        return SaveFileError::None;
    case SaveValueType::Bool:
        if (body.size() != 1 || body[0] > 1) return SaveFileError::Malformed;
        value = body[0] == 1;
        return SaveFileError::None;
    case SaveValueType::Float: {
        if (body.size() != 4) return SaveFileError::Malformed;
        const uint32_t bits = GetU32(body.data());
        float f = 0;
        std::memcpy(&f, &bits, sizeof f);
        value = f;
        return SaveFileError::None;
    }
    case SaveValueType::Text:
        value = std::string(body.begin(), body.end());
        return SaveFileError::None;
    }
    return SaveFileError::Malformed;
}

} // namespace

std::optional<std::vector<uint8_t>> SaveFile::Encode(const SaveValue& value, bool encrypt,
                                                     std::string_view password) {
    std::vector<uint8_t> payload = EncodePayload(value);
    if (payload.size() > MaxPayload) return std::nullopt;

    std::vector<uint8_t> out(Magic.begin(), Magic.end());
    out.push_back(Version);
    out.push_back(encrypt ? FlagEncrypted : 0);
    if (!encrypt) {
        PutU32(out, static_cast<uint32_t>(payload.size()));
        out.insert(out.end(), payload.begin(), payload.end());
        PutU32(out, Crc32(out));
        return out;
    }

    const std::optional<SaveCrypto::Salt> salt = SaveCrypto::WriteSalt(password);
    SaveCrypto::Nonce nonce{};
    if (!salt || !SaveCrypto::RandomBytes(nonce)) return std::nullopt;
    const std::optional<SaveCrypto::Key> key = SaveCrypto::DeriveKey(password, *salt);
    if (!key) return std::nullopt;

    out.insert(out.end(), salt->begin(), salt->end());
    out.insert(out.end(), nonce.begin(), nonce.end());
    PutU32(out, static_cast<uint32_t>(payload.size()));
    std::vector<uint8_t> cipher;
    SaveCrypto::Tag tag{};
    const bool sealed = SaveCrypto::Seal(*key, nonce, out, payload, cipher, tag);
    OPENSSL_cleanse(payload.data(), payload.size());
    if (!sealed) return std::nullopt;
    out.insert(out.end(), cipher.begin(), cipher.end());
    out.insert(out.end(), tag.begin(), tag.end());
    return out;
}

SaveFileError SaveFile::Decode(std::span<const uint8_t> bytes, bool encrypt, std::string_view password,
                               SaveValue& value) {
    if (bytes.size() < PrefixSize) {
        // A cut-off magic still counts as a truncated save file rather than some other file.
        const size_t n = std::min(bytes.size(), Magic.size());
        return std::equal(bytes.begin(), bytes.begin() + n, Magic.begin()) ? SaveFileError::Truncated
                                                                           : SaveFileError::NotASaveFile;
    }
    if (!std::equal(Magic.begin(), Magic.end(), bytes.begin())) return SaveFileError::NotASaveFile;
    if (bytes[4] > Version) return SaveFileError::UnsupportedVersion;
    if (bytes[4] != Version) return SaveFileError::Malformed;
    const uint8_t flags = bytes[5];
    if ((flags & ~FlagEncrypted) != 0) return SaveFileError::Malformed;
    if (((flags & FlagEncrypted) != 0) != encrypt) return SaveFileError::EncryptionMismatch;

    if (!encrypt) {
        if (bytes.size() < PlainHeaderSize) return SaveFileError::Truncated;
        const uint32_t length = GetU32(bytes.data() + PrefixSize);
        if (length > MaxPayload) return SaveFileError::Malformed;
        const size_t total = PlainHeaderSize + size_t(length) + CrcSize;
        if (bytes.size() < total) return SaveFileError::Truncated;
        if (bytes.size() > total) return SaveFileError::Malformed;
        if (Crc32(bytes.first(total - CrcSize)) != GetU32(bytes.data() + total - CrcSize))
            return SaveFileError::ChecksumMismatch;
        return DecodePayload(bytes.subspan(PlainHeaderSize, length), value);
    }

    if (bytes.size() < SealedHeaderSize) return SaveFileError::Truncated;
    SaveCrypto::Salt salt{};
    SaveCrypto::Nonce nonce{};
    std::copy_n(bytes.begin() + PrefixSize, salt.size(), salt.begin());
    std::copy_n(bytes.begin() + PrefixSize + salt.size(), nonce.size(), nonce.begin());
    const uint32_t length = GetU32(bytes.data() + SealedHeaderSize - 4);
    if (length > MaxPayload) return SaveFileError::Malformed;
    const size_t total = SealedHeaderSize + size_t(length) + SaveCrypto::TagSize;
    if (bytes.size() < total) return SaveFileError::Truncated;
    if (bytes.size() > total) return SaveFileError::Malformed;
    SaveCrypto::Tag tag{};
    std::copy_n(bytes.begin() + SealedHeaderSize + length, tag.size(), tag.begin());

    const std::optional<SaveCrypto::Key> key = SaveCrypto::DeriveKey(password, salt);
    if (!key) return SaveFileError::CryptoFailure;
    std::vector<uint8_t> payload;
    if (!SaveCrypto::Open(*key, nonce, bytes.first(SealedHeaderSize), bytes.subspan(SealedHeaderSize, length),
                          tag, payload))
        return SaveFileError::AuthenticationFailed;
    SaveCrypto::AdoptWriteSalt(password, salt);
    const SaveFileError error = DecodePayload(payload, value);
    OPENSSL_cleanse(payload.data(), payload.size());
    return error;
}

std::string_view SaveFile::Describe(SaveFileError error) {
    switch (error) {
    case SaveFileError::None:
        return "no error";
    case SaveFileError::Truncated:
        return "is truncated";
    case SaveFileError::NotASaveFile:
        return "is not a save file";
    case SaveFileError::UnsupportedVersion:
        return "was written by a newer version of the save format";
    case SaveFileError::Malformed:
        return "is malformed";
    case SaveFileError::ChecksumMismatch:
        return "fails its checksum (altered)";
    case SaveFileError::AuthenticationFailed:
        return "fails authentication (altered, or saved with another password)";
    case SaveFileError::EncryptionMismatch:
        return "is not encrypted the way its key asks";
    case SaveFileError::CryptoFailure:
        return "could not be decrypted (crypto library failure)";
    }
    return "is unreadable";
}

} // namespace eng
