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

/// The container of one saved value, version 2. All integers little-endian.
///
///   plain:     "DGSV" | version 2 | flags 0 | length u32 | payload | CRC-32 of everything before it, then
///              of the file name
///   encrypted: "DGSV" | version 2 | flags 1 | salt 16 | nonce 12 | length u32 | AES-256-GCM(payload) | tag
///   16
///
/// The payload is the type byte (`SaveValueType`) followed by the value: int32 and float as 4 bytes, bool as
/// one byte 0 or 1, text as its UTF-8 bytes. Encrypted files authenticate their header followed by the file
/// name as associated data, so the type, the value and the header cannot be altered unnoticed, the type is
/// hidden too, and a file copied over another key's file (of the same password) is refused. The name is the
/// file's own name without its folder, so a moved data folder keeps its saves. Encryption needs the key
/// derived from the password with the file's salt (see `SaveCrypto`).
///
/// Version 1 files are the same without the name; they are still read (`Decode` reports the version, and
/// the store rewrites them in the current form).
class SaveFile {
public:
    static constexpr std::array<uint8_t, 4> Magic = {'D', 'G', 'S', 'V'};
    static constexpr uint8_t Version = 2;
    /// Larger payloads are refused on write and treated as damage on read.
    static constexpr uint32_t MaxPayload = 16u << 20;

    /// The file bytes of `value` bound to the file name `name`; encrypted with `password` when `encrypt`
    /// is set. Absent when the value is too large or the cryptography fails.
    static std::optional<std::vector<uint8_t>> Encode(const SaveValue& value, bool encrypt,
                                                      std::string_view password, std::string_view name);

    /// The value held by `bytes`, a file named `name`. `encrypt` is what the key asks for: a file in the
    /// other form is refused, so nobody can slip a plain value in where an encrypted one belongs.
    /// `version`, when given, receives the file's format version once its form is recognised.
    static SaveFileError Decode(std::span<const uint8_t> bytes, bool encrypt, std::string_view password,
                                std::string_view name, SaveValue& value, uint8_t* version = nullptr);

    /// Checks the form of `bytes` without decrypting: magic, version, flags and lengths, and for plain
    /// files the checksum. An encrypted file that passes may still fail authentication in `Decode`.
    static SaveFileError Check(std::span<const uint8_t> bytes, bool encrypt, std::string_view name);

    /// A short English description of an error, for log lines.
    static std::string_view Describe(SaveFileError error);
};

} // namespace eng
