#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/SaveValue.h"

namespace eng {

/// The key-value save store: one file per key, holding one typed value (int32, bool, float or text),
/// encrypted with AES-256-GCM when the key says "encrypt=true" (see `SaveKey` for the key's form, `SaveFile`
/// for the container). Meant for the main thread, one call at a time.
///
/// Saves are queued and written off the frame (`SaveWriter`): `Save` returns at once, and a later `Load` or
/// `Exists` of the key sees the new value at once (read-your-writes). Saves to one key coalesce: the last
/// value wins. Each write is atomic and durable (temporary file, fsync, rename, folder fsync), so after a
/// crash the file holds the old value or the new one, never a mix; a kill loses at most the saves of the
/// last frame. The queue is flushed when the game loses focus, goes to the background or quits, and at
/// process exit.
///
/// Damaged files: a key file that exists but cannot be read, is truncated, is not a save file, fails its
/// checksum or - for `Load` - its authentication (altered, saved with another password, or another key's
/// file copied over it), or holds another type than asked, is logged once (naming its path, never the key
/// text, which carries the password) and moved aside as "<name>.corrupt-<UTC time>" so its bytes are kept.
/// The caller then sees the value as absent and goes on with its default; the next `Save` writes a fresh
/// file. When the trouble is not the file's (a system error while reading, a folder, FIFO or link in its
/// place) it is logged and left where it is, and the value counts as absent for that call. Files of the
/// earlier format (not yet bound to their name) are read and rewritten in the current one.
///
/// `Exists` checks the file's form without decrypting it (cheap at start-up): a damaged form is moved aside
/// as above and answers false; a file whose content fails authentication answers true and is caught by
/// the `Load` that follows.
///
/// Nothing here throws; a key with no path, or with "encrypt=true" and no password, is logged and refused.
class SaveStore {
public:
    /// Queues the value to create or replace the key's file. False (logged) when the key is unusable or the
    /// value too large. A write that fails later (the folder cannot be written, the disk is full) is logged
    /// by the writer, and the previous file stays intact; `Flush` reports it.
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

    /// Removes the key's file (after writing what is queued). True when a file was removed; false when
    /// there was none or it could not be removed (logged).
    static bool DeleteKey(const std::string& key);

    /// Writes everything queued and returns when it is on disk. False when a write failed (logged) since
    /// the previous `Flush`.
    static bool Flush();

    /// Starts deriving the key's encryption key on the writer, so that the first load or save of the run
    /// does not wait for the derivation (tens of milliseconds by design): from the salt of the key's file
    /// when it has one, else for the run's new files. Call it at launch. Does nothing for a plain or
    /// unusable key.
    static void Prepare(const std::string& key);

private:
    static bool SaveValueTo(const std::string& key, const SaveValue& value);
    static std::optional<SaveValue> LoadValue(const std::string& key, std::optional<SaveValueType> wanted);
};

extern template std::optional<int32_t> SaveStore::Load<int32_t>(const std::string& key);
extern template std::optional<bool> SaveStore::Load<bool>(const std::string& key);
extern template std::optional<float> SaveStore::Load<float>(const std::string& key);
extern template std::optional<std::string> SaveStore::Load<std::string>(const std::string& key);

} // namespace eng
