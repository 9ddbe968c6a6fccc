#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/SaveValue.h"

namespace eng {

/// The key-value save store: one file per key, holding one typed value (int32, bool, float or text),
/// encrypted with AES-256-GCM when the key says "encrypt=true" (see `SaveKey` for the key's form, `SaveFile`
/// for the container). Synchronous; meant for the main thread, one call at a time (the crypto cache is
/// thread-safe, the files assume one writer per key).
///
/// Saves are atomic and durable: after a crash the file holds the old value or the new one, never a mix.
///
/// Damaged files: a key file that exists but cannot be read, is truncated, is not a save file, fails its
/// checksum or authentication (altered, or saved with another password), or - for `Load` - holds another type
/// than asked, is logged once (naming its path, never the key text, which carries the password) and moved
/// aside as "<name>.corrupt-<UTC time>" so its bytes are kept. The caller then sees the value as absent and
/// goes on with its default; the next `Save` writes a fresh file. When the trouble is not the file's (a
/// system error while reading, a folder in its place) it is logged and left where it is, and the value counts
/// as absent for that call.
///
/// `Exists` reads and authenticates the file (any type): it answers true only for a file `Load` could read,
/// so the usual "if Exists then Load" never meets a damaged file. A damaged file found by `Exists` is moved
/// aside the same way and `Exists` answers false.
///
/// Nothing here throws; a key with no path, or with "encrypt=true" and no password, is logged and refused.
class SaveStore {
public:
    /// Creates or replaces the key's file with this value. False (logged) when the folder cannot be written,
    /// is full, or the key is unusable; the previous file then stays intact.
    static bool Save(const std::string& key, int32_t value);
    static bool Save(const std::string& key, bool value);
    static bool Save(const std::string& key, float value);
    static bool Save(const std::string& key, std::string_view value);
    /// Keeps string literals from converting to bool.
    static bool Save(const std::string& key, const char* value) { return Save(key, std::string_view(value)); }

    /// The value saved under the key, or absent when there is none or its file is damaged (see above).
    /// T is one of int32_t, bool, float, std::string.
    template <class T> static std::optional<T> Load(const std::string& key);

    /// True when the key's file holds a readable value of any type (see above).
    static bool Exists(const std::string& key);

    /// Removes the key's file. True when a file was removed; false when there was none or it could not be
    /// removed (logged).
    static bool DeleteKey(const std::string& key);

private:
    static bool SaveValueTo(const std::string& key, const SaveValue& value);
    static std::optional<SaveValue> LoadValue(const std::string& key, std::optional<SaveValueType> wanted);
};

extern template std::optional<int32_t> SaveStore::Load<int32_t>(const std::string& key);
extern template std::optional<bool> SaveStore::Load<bool>(const std::string& key);
extern template std::optional<float> SaveStore::Load<float>(const std::string& key);
extern template std::optional<std::string> SaveStore::Load<std::string>(const std::string& key);

} // namespace eng
