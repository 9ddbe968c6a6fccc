#include "engine/store/SaveStore.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/PersistentSync.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/SaveCrypto.h"
#include "engine/store/SaveFile.h"
#include "engine/store/SaveKey.h"
#include "engine/store/SaveQueue.h"
#include "engine/store/SaveWriter.h"

namespace eng {

namespace {

// The envelope adds at most a few dozen bytes to the largest payload.
constexpr size_t MaxFileSize = SaveFile::MaxPayload + 1024;

// Parses the key and logs why it is unusable. Only the key's path, never the key text, reaches the log.
std::optional<SaveKey> UsableKey(const std::string& text, std::string_view operation) {
    SaveKey key = SaveKey::Parse(text);
    for (const std::string& option : key.UnknownOptions)
        Log::Warning("SaveStore: ignoring unknown option \"" + option + "\" of the save key for " + key.Path);
    if (std::string problem = key.Problem(); !problem.empty()) {
        Log::Error("SaveStore: cannot " + std::string(operation) + ": " + problem);
        return std::nullopt;
    }
    return key;
}

void MoveAsideDamaged(const std::string& path, std::string_view reason) {
    std::string movedTo;
    std::string error;
    if (AtomicFile::MoveAside(path, movedTo, error))
        Log::Error("SaveStore: save file " + path + " " + std::string(reason) + "; moved aside as " +
                   movedTo + ", the value counts as absent");
    else
        Log::Error("SaveStore: save file " + path + " " + std::string(reason) +
                   "; the value counts as absent, and it could not be moved aside (" + error + ")");
}

} // namespace

bool SaveStore::Save(const std::string& key, int32_t value) {
    return SaveValueTo(key, value);
}
bool SaveStore::Save(const std::string& key, bool value) {
    return SaveValueTo(key, value);
}
bool SaveStore::Save(const std::string& key, float value) {
    return SaveValueTo(key, value);
}
bool SaveStore::Save(const std::string& key, std::string_view value) {
    return SaveValueTo(key, SaveValue(std::string(value)));
}

bool SaveStore::SaveValueTo(const std::string& text, const SaveValue& value) {
    std::optional<SaveKey> key = UsableKey(text, "save");
    if (!key) return false;
    if (const std::string* str = std::get_if<std::string>(&value);
        str && str->size() >= SaveFile::MaxPayload) {
        Log::Error("SaveStore: the text value for " + key->Path +
                   " is too large to save; nothing was written");
        return false;
    }
    SaveQueue::Put(*key, value);
    SaveWriter::Wake();
    return true;
}

namespace {

// The bytes of the key's file; false when there is none or it cannot be read (logged, and moved aside when
// the file is at fault).
bool ReadBytes(const SaveKey& key, std::vector<uint8_t>& bytes) {
    std::string error;
    switch (AtomicFile::Read(key.Path, MaxFileSize, bytes, error)) {
    case AtomicFile::ReadStatus::Missing:
        return false;
    case AtomicFile::ReadStatus::Unreadable:
        MoveAsideDamaged(key.Path, "cannot be read (" + error + ")");
        return false;
    case AtomicFile::ReadStatus::Failed:
        // Not the file's fault (or not a file): leave it for a later attempt.
        Log::Error("SaveStore: " + error + "; the value counts as absent");
        return false;
    case AtomicFile::ReadStatus::Ok:
        return true;
    }
    return false;
}

// The value a file holds, or absent (logged, and moved aside when the file is at fault).
std::optional<SaveValue> ReadFile(const SaveKey& key) {
    std::vector<uint8_t> bytes;
    if (!ReadBytes(key, bytes)) return std::nullopt;
    SaveValue value;
    uint8_t version = 0;
    const SaveFileError decoded =
        SaveFile::Decode(bytes, key.Encrypt, key.Password, key.FileName(), value, &version);
    if (decoded == SaveFileError::CryptoFailure) {
        // Not the file's fault: leave it where it is for the next run.
        Log::Error("SaveStore: save file " + key.Path + " " + std::string(SaveFile::Describe(decoded)));
        return std::nullopt;
    }
    if (decoded != SaveFileError::None) {
        MoveAsideDamaged(key.Path, SaveFile::Describe(decoded));
        return std::nullopt;
    }
    if (version < SaveFile::Version) {
        Log::Info("SaveStore: save file " + key.Path +
                  " has the earlier format; it is rewritten bound to its name");
        SaveQueue::Put(key, value);
        SaveWriter::Wake();
    }
    return value;
}

} // namespace

std::optional<SaveValue> SaveStore::LoadValue(const std::string& text, std::optional<SaveValueType> wanted) {
    const std::optional<SaveKey> key = UsableKey(text, wanted ? "load" : "check");
    if (!key) return std::nullopt;

    SaveValue value;
    switch (SaveQueue::Pending(*key, value)) {
    case SaveQueue::Found::OtherKey:
        Log::Error("SaveStore: the value waiting to be saved for " + key->Path +
                   " was saved with another password or encryption; the value counts as absent");
        return std::nullopt;
    case SaveQueue::Found::Value:
        if (wanted && TypeOf(value) != *wanted) {
            Log::Error("SaveStore: the value waiting to be saved for " + key->Path + " is a " +
                       std::string(TypeName(TypeOf(value))) + " value where a " +
                       std::string(TypeName(*wanted)) + " was asked for; the value counts as absent");
            return std::nullopt;
        }
        return value;
    case SaveQueue::Found::Nothing:
        break;
    }

    std::optional<SaveValue> read = ReadFile(*key);
    if (read && wanted && TypeOf(*read) != *wanted) {
        MoveAsideDamaged(key->Path, "holds a " + std::string(TypeName(TypeOf(*read))) + " value where a " +
                                        std::string(TypeName(*wanted)) + " was asked for");
        return std::nullopt;
    }
    return read;
}

template <class T> std::optional<T> SaveStore::Load(const std::string& key) {
    std::optional<SaveValue> value = LoadValue(key, SaveValueTypeOf<T>());
    if (!value) return std::nullopt;
    return std::get<T>(std::move(*value));
}

template std::optional<int32_t> SaveStore::Load<int32_t>(const std::string& key);
template std::optional<bool> SaveStore::Load<bool>(const std::string& key);
template std::optional<float> SaveStore::Load<float>(const std::string& key);
template std::optional<std::string> SaveStore::Load<std::string>(const std::string& key);

bool SaveStore::Exists(const std::string& text) {
    const std::optional<SaveKey> key = UsableKey(text, "check");
    if (!key) return false;
    SaveValue pending;
    switch (SaveQueue::Pending(*key, pending)) {
    case SaveQueue::Found::Value:
        return true;
    case SaveQueue::Found::OtherKey:
        return false;
    case SaveQueue::Found::Nothing:
        break;
    }

    // The form only: decrypting would need the derived key, which is still being made at launch.
    std::vector<uint8_t> bytes;
    if (!ReadBytes(*key, bytes)) return false;
    if (const SaveFileError error = SaveFile::Check(bytes, key->Encrypt, key->FileName());
        error != SaveFileError::None) {
        MoveAsideDamaged(key->Path, SaveFile::Describe(error));
        return false;
    }
    return true;
}

bool SaveStore::DeleteKey(const std::string& text) {
    const std::optional<SaveKey> key = UsableKey(text, "delete");
    if (!key) return false;
    SaveWriter::Flush();
    std::string error;
    if (AtomicFile::Remove(key->Path, error)) {
        PersistentSync::Flush(); // a browser stores the removal into IndexedDB
        return true;
    }
    if (!error.empty()) Log::Error("SaveStore: deleting failed: " + error);
    return false;
}

bool SaveStore::Flush() {
    SaveWriter::Flush();
    return SaveQueue::TakeNoFailures();
}

void SaveStore::Prepare(const std::string& text) {
    SaveKey key = SaveKey::Parse(text);
    if (!key.Problem().empty() || !key.Encrypt) return;
    SaveQueue::PutJob(
        [key = std::move(key)] {
            // Derives with the salt of the key's file when it authenticates (new files then share it), else
            // for the run's fresh salt. Damage is left for the game's own load to report.
            std::vector<uint8_t> bytes;
            std::string error;
            SaveValue value;
            if (AtomicFile::Read(key.Path, MaxFileSize, bytes, error) == AtomicFile::ReadStatus::Ok &&
                SaveFile::Decode(bytes, true, key.Password, key.FileName(), value) == SaveFileError::None)
                return;
            if (const std::optional<SaveCrypto::Salt> salt = SaveCrypto::WriteSalt(key.Password))
                SaveCrypto::DeriveKey(key.Password, *salt);
        },
        true);
    SaveWriter::Wake();
}

} // namespace eng
