#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace eng {

/// The cryptography of the save files (OpenSSL 3): PBKDF2-HMAC-SHA256 key derivation with a per-run cache,
/// AES-256-GCM sealing, and random bytes. Thread-safe; passwords and keys never reach the log.
///
/// Why a cache: a derivation costs tens of milliseconds on purpose, while the game saves and loads many
/// small values. Keys are cached per (password, salt) for the run. New files get the run's write salt for
/// their password: the salt of the first file of that password that authenticated in this run, or else a
/// fresh random salt. So after one derivation every later save and load of the run is cheap, and files
/// converge on one salt per installation. Every seal still gets a fresh random nonce.
class SaveCrypto {
public:
    static constexpr size_t KeySize = 32;
    static constexpr size_t SaltSize = 16;
    static constexpr size_t NonceSize = 12;
    static constexpr size_t TagSize = 16;
    /// PBKDF2 rounds of file format version 1. Changing it needs a new format version.
    static constexpr uint32_t Iterations = 210000;

    using Key = std::array<uint8_t, KeySize>;
    using Salt = std::array<uint8_t, SaltSize>;
    using Nonce = std::array<uint8_t, NonceSize>;
    using Tag = std::array<uint8_t, TagSize>;

    /// Sets up the crypto library and the cache now. Whoever writes saves from an exit handler calls this
    /// before registering it, so that both are torn down after that handler has run.
    static void Initialise();

    /// Fills `out` with cryptographically strong random bytes; false when the generator fails.
    static bool RandomBytes(std::span<uint8_t> out);

    /// The key for (password, salt): derived on first use in this run, then taken from the cache.
    /// Absent only when OpenSSL fails.
    static std::optional<Key> DeriveKey(std::string_view password, const Salt& salt);

    /// The salt to write new files of this password with in this run (see the class comment).
    /// Absent only when the random generator fails.
    static std::optional<Salt> WriteSalt(std::string_view password);

    /// Makes `salt` the write salt of `password` unless the run already has one. Call only with the salt of
    /// a file that authenticated, so a planted file cannot choose the salt of future files.
    static void AdoptWriteSalt(std::string_view password, const Salt& salt);

    /// AES-256-GCM: encrypts `plain` into `cipher` (same length) and writes the tag; `aad` is authenticated
    /// but not encrypted. False when OpenSSL fails.
    static bool Seal(const Key& key, const Nonce& nonce, std::span<const uint8_t> aad,
                     std::span<const uint8_t> plain, std::vector<uint8_t>& cipher, Tag& tag);

    /// Decrypts and checks `cipher` against `tag` and `aad`. False when anything was altered or the key is
    /// another one; `plain` is then cleared.
    static bool Open(const Key& key, const Nonce& nonce, std::span<const uint8_t> aad,
                     std::span<const uint8_t> cipher, const Tag& tag, std::vector<uint8_t>& plain);

    /// True when new files of this password can be sealed without a derivation: the run has a write salt
    /// for it and its key is cached.
    static bool HasWriteKey(std::string_view password);

    /// Wipes and forgets every cached key and write salt; the next use derives again.
    static void ClearCache();
};

} // namespace eng
