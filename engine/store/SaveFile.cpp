/*
 * Turns one saved value into a block of bytes and back, in a plain form closed by a CRC-32 or an
 * encrypted form closed by an AES-GCM tag. Writing encodes the payload, builds the header and
 * appends body and trailer. Reading goes the other way: `ParseFile` checks sizes and flags and
 * fills a `Parsed`, and `DecodePayload` interprets the payload only after the checksum or tag has
 * matched. Both directions mix in the file name through `BoundName`, so writer and reader must
 * pass the same name.
 */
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
// Both headers end with the four-byte payload length. The plain one is 6 + 4 = 10 bytes, this one
// 6 + 16 + 12 + 4 = 38.
constexpr size_t SealedHeaderSize = PrefixSize + SaveCrypto::SaltSize + SaveCrypto::NonceSize + 4;

// Each entry is the CRC remainder of one byte, worked out bit by bit, so `Crc32` needs one lookup
// per byte. For i = 128, seven shifts bring c down to 1 and the eighth step leaves 0xEDB88320.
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

// CRC-32 of `bytes` followed by `more`.
uint32_t Crc32(std::span<const uint8_t> bytes, std::span<const uint8_t> more = {}) {
    static constexpr std::array<uint32_t, 256> table = MakeCrcTable();
    uint32_t c = 0xFFFFFFFFu;
    for (uint8_t b : bytes)
        c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    for (uint8_t b : more)
        c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Writes the lowest byte first on any machine: 0x01020304 becomes 04 03 02 01.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint32_t GetU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

std::vector<uint8_t> EncodePayload(const SaveValue& value) {
    std::vector<uint8_t> payload;
    // The type byte counts as part of the payload, so an int32 takes 5 bytes, a bool 2 and an
    // empty text 1.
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
        // Text takes the rest of the payload, so an empty body is a valid empty string. The bytes
        // are copied, so `value` outlives the buffer.
        value = std::string(body.begin(), body.end());
        return SaveFileError::None;
    }
    return SaveFileError::Malformed;
}

// The parts of a file's bytes, checked for form but not yet for content.
struct Parsed {
    uint8_t Version = 0;
    size_t HeaderSize = 0;
    std::span<const uint8_t> Body; // the payload (plain) or its cipher text (sealed)
    SaveCrypto::Salt Salt{};
    SaveCrypto::Nonce Nonce{};
    SaveCrypto::Tag Tag{};
    uint32_t Crc = 0;
};

// What the checksum or the authentication covers besides the header: the file's name from version 2 on,
// so that a file copied over another key's file is refused.
std::span<const uint8_t> BoundName(uint8_t version, std::string_view name) {
    // Version 1 files were checksummed or sealed without the name, so they must be verified
    // without it too.
    if (version < 2) return {};
    return {reinterpret_cast<const uint8_t*>(name.data()), name.size()};
}

SaveFileError ParseFile(std::span<const uint8_t> bytes, bool encrypt, Parsed& parsed) {
    if (bytes.size() < PrefixSize) {
        // A cut-off magic still counts as a truncated save file rather than some other file.
        const size_t n = std::min(bytes.size(), SaveFile::Magic.size());
        // Empty input compares zero bytes, which counts as equal, so it is reported as truncated.
        // "DG" is truncated as well, while "PK" is not a save file.
        return std::equal(bytes.begin(), bytes.begin() + n, SaveFile::Magic.begin())
                   ? SaveFileError::Truncated
                   : SaveFileError::NotASaveFile;
    }
    if (!std::equal(SaveFile::Magic.begin(), SaveFile::Magic.end(), bytes.begin()))
        return SaveFileError::NotASaveFile;
    parsed.Version = bytes[4];
    // The version is judged before the flags, since a newer format may give the flags or the
    // lengths another meaning.
    if (parsed.Version > SaveFile::Version) return SaveFileError::UnsupportedVersion;
    if (parsed.Version < 1) return SaveFileError::Malformed;
    const uint8_t flags = bytes[5];
    if ((flags & ~FlagEncrypted) != 0) return SaveFileError::Malformed;
    if (((flags & FlagEncrypted) != 0) != encrypt) return SaveFileError::EncryptionMismatch;

    parsed.HeaderSize = encrypt ? SealedHeaderSize : PlainHeaderSize;
    if (bytes.size() < parsed.HeaderSize) return SaveFileError::Truncated;
    const uint32_t length = GetU32(bytes.data() + parsed.HeaderSize - 4);
    // Bounds the length before it enters the sum below, so that sum cannot overflow even where
    // size_t has 32 bits.
    if (length > SaveFile::MaxPayload) return SaveFileError::Malformed;
    const size_t trailer = encrypt ? SaveCrypto::TagSize : CrcSize;
    // An int32 makes a plain file of 10 + 5 + 4 = 19 bytes and an encrypted one of 38 + 5 + 16 =
    // 59. The size must match exactly: fewer bytes mean truncation, extra ones damage.
    const size_t total = parsed.HeaderSize + size_t(length) + trailer;
    if (bytes.size() < total) return SaveFileError::Truncated;
    if (bytes.size() > total) return SaveFileError::Malformed;
    parsed.Body = bytes.subspan(parsed.HeaderSize, length);
    if (encrypt) {
        std::copy_n(bytes.begin() + PrefixSize, parsed.Salt.size(), parsed.Salt.begin());
        std::copy_n(bytes.begin() + PrefixSize + parsed.Salt.size(), parsed.Nonce.size(),
                    parsed.Nonce.begin());
        std::copy_n(bytes.begin() + parsed.HeaderSize + length, parsed.Tag.size(), parsed.Tag.begin());
    } else {
        parsed.Crc = GetU32(bytes.data() + total - CrcSize);
    }
    return SaveFileError::None;
}

bool CrcMatches(std::span<const uint8_t> bytes, const Parsed& parsed, std::string_view name) {
    const size_t covered = parsed.HeaderSize + parsed.Body.size();
    return Crc32(bytes.first(covered), BoundName(parsed.Version, name)) == parsed.Crc;
}

} // namespace

std::optional<std::vector<uint8_t>> SaveFile::Encode(const SaveValue& value, bool encrypt,
                                                     std::string_view password, std::string_view name) {
    std::vector<uint8_t> payload = EncodePayload(value);
    // The type byte counts towards the limit, so the longest text is 16777215 bytes. The check
    // also keeps the size within the four-byte length field.
    if (payload.size() > MaxPayload) return std::nullopt;

    std::vector<uint8_t> out(Magic.begin(), Magic.end());
    out.push_back(Version);
    out.push_back(encrypt ? FlagEncrypted : 0);
    if (!encrypt) {
        PutU32(out, static_cast<uint32_t>(payload.size()));
        out.insert(out.end(), payload.begin(), payload.end());
        // The CRC is computed before `PutU32` appends to `out`, so it covers header and payload
        // but not itself.
        PutU32(out, Crc32(out, BoundName(Version, name)));
        return out;
    }

    // The run's shared write salt lets `DeriveKey` answer from its cache after the first save with
    // this password. The nonce must be new for each file, because reusing one under the same key
    // breaks AES-GCM.
    const std::optional<SaveCrypto::Salt> salt = SaveCrypto::WriteSalt(password);
    SaveCrypto::Nonce nonce{};
    if (!salt || !SaveCrypto::RandomBytes(nonce)) return std::nullopt;
    const std::optional<SaveCrypto::Key> key = SaveCrypto::DeriveKey(password, *salt);
    if (!key) return std::nullopt;

    out.insert(out.end(), salt->begin(), salt->end());
    out.insert(out.end(), nonce.begin(), nonce.end());
    PutU32(out, static_cast<uint32_t>(payload.size()));
    std::vector<uint8_t> aad = out;
    const std::span<const uint8_t> bound = BoundName(Version, name);
    aad.insert(aad.end(), bound.begin(), bound.end());
    std::vector<uint8_t> cipher;
    SaveCrypto::Tag tag{};
    const bool sealed = SaveCrypto::Seal(*key, nonce, aad, payload, cipher, tag);
    // Wipes the clear payload before its memory is freed, whether or not sealing worked. A plain
    // memset here could be optimised away.
    OPENSSL_cleanse(payload.data(), payload.size());
    if (!sealed) return std::nullopt;
    out.insert(out.end(), cipher.begin(), cipher.end());
    out.insert(out.end(), tag.begin(), tag.end());
    return out;
}

SaveFileError SaveFile::Check(std::span<const uint8_t> bytes, bool encrypt, std::string_view name) {
    Parsed parsed;
    if (const SaveFileError error = ParseFile(bytes, encrypt, parsed); error != SaveFileError::None)
        return error;
    if (!encrypt && !CrcMatches(bytes, parsed, name)) return SaveFileError::ChecksumMismatch;
    return SaveFileError::None;
}

SaveFileError SaveFile::Decode(std::span<const uint8_t> bytes, bool encrypt, std::string_view password,
                               std::string_view name, SaveValue& value, uint8_t* version) {
    Parsed parsed;
    if (const SaveFileError error = ParseFile(bytes, encrypt, parsed); error != SaveFileError::None)
        return error;
    // Set before the content is verified, so the caller can receive a version together with an
    // error from the steps below.
    if (version) *version = parsed.Version;
    if (!encrypt) {
        if (!CrcMatches(bytes, parsed, name)) return SaveFileError::ChecksumMismatch;
        return DecodePayload(parsed.Body, value);
    }

    // Uses the salt stored in the file, not the run's write salt, so files written under another
    // salt still open. Each new salt costs one slow derivation.
    const std::optional<SaveCrypto::Key> key = SaveCrypto::DeriveKey(password, parsed.Salt);
    if (!key) return SaveFileError::CryptoFailure;
    // Rebuilds the associated data from the header as read, so a changed version, flag, salt,
    // nonce or length makes `Open` fail.
    std::vector<uint8_t> aad(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(parsed.HeaderSize));
    const std::span<const uint8_t> bound = BoundName(parsed.Version, name);
    aad.insert(aad.end(), bound.begin(), bound.end());
    std::vector<uint8_t> payload;
    if (!SaveCrypto::Open(*key, parsed.Nonce, aad, parsed.Body, parsed.Tag, payload))
        return SaveFileError::AuthenticationFailed;
    // Must stay after `Open`: only then is the salt known to come from a file sealed with this
    // password.
    SaveCrypto::AdoptWriteSalt(password, parsed.Salt);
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
    // Reached only for a number outside the enum, since each named error returns above.
    return "is unreadable";
}

} // namespace eng
