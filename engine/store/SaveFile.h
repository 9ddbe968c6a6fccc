#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/store/SaveValue.h"

namespace eng {

/// Why the bytes of a save file could not be turned back into a value.
enum class SaveFileError {
    None,
    Truncated,            // shorter than its header or its recorded length
    NotASaveFile,         // the magic is missing
    UnsupportedVersion,   // written by a newer format
    Malformed,            // lengths, flags or the value's encoding do not add up
    ChecksumMismatch,     // a plain file whose bytes were altered
    AuthenticationFailed, // an encrypted file that was altered, or was saved with another password
    EncryptionMismatch,   // encrypted where the key asks for plain, or the other way round
    CryptoFailure,        // OpenSSL itself failed
};

/// The container of one saved value, version 1. All integers little-endian.
///
///   plain:     "DGSV" | version 1 | flags 0 | length u32 | payload | CRC-32 of everything before it
///   encrypted: "DGSV" | version 1 | flags 1 | salt 16 | nonce 12 | length u32 | AES-256-GCM(payload) | tag
///   16
///
/// The payload is the type byte (`SaveValueType`) followed by the value: int32 and float as 4 bytes, bool as
/// one byte 0 or 1, text as its UTF-8 bytes. Encrypted files authenticate their header as associated data,
/// so the type, the value and the header cannot be altered unnoticed, and the type is hidden too. Encryption
/// needs the key derived from the password with the file's salt (see `SaveCrypto`).
class SaveFile {
public:
    static constexpr std::array<uint8_t, 4> Magic = {'D', 'G', 'S', 'V'};
    static constexpr uint8_t Version = 1;
    /// Larger payloads are refused on write and treated as damage on read.
    static constexpr uint32_t MaxPayload = 16u << 20;

    /// The file bytes of `value`; encrypted with `password` when `encrypt` is set. Absent when the value is
    /// too large or the cryptography fails.
    static std::optional<std::vector<uint8_t>> Encode(const SaveValue& value, bool encrypt,
                                                      std::string_view password);

    /// The value held by `bytes`. `encrypt` is what the key asks for: a file in the other form is refused,
    /// so nobody can slip a plain value in where an encrypted one belongs.
    static SaveFileError Decode(std::span<const uint8_t> bytes, bool encrypt, std::string_view password,
                                SaveValue& value);

    /// A short English description of an error, for log lines.
    static std::string_view Describe(SaveFileError error);
};

} // namespace eng
