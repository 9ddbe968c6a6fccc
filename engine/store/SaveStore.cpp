#include "engine/store/SaveStore.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/SaveFile.h"
#include "engine/store/SaveKey.h"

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
    const std::optional<SaveKey> key = UsableKey(text, "save");
    if (!key) return false;
    const std::optional<std::vector<uint8_t>> bytes = SaveFile::Encode(value, key->Encrypt, key->Password);
    if (!bytes) {
        Log::Error("SaveStore: cannot encode the " + std::string(TypeName(TypeOf(value))) + " value for " +
                   key->Path + " (too large, or the crypto library failed); nothing was written");
        return false;
    }
    std::string error;
    if (!AtomicFile::Write(key->Path, *bytes, error)) {
        Log::Error("SaveStore: saving failed: " + error);
        return false;
    }
    return true;
}

std::optional<SaveValue> SaveStore::LoadValue(const std::string& text, std::optional<SaveValueType> wanted) {
    const std::optional<SaveKey> key = UsableKey(text, wanted ? "load" : "check");
    if (!key) return std::nullopt;

    std::vector<uint8_t> bytes;
    std::string error;
    switch (AtomicFile::Read(key->Path, MaxFileSize, bytes, error)) {
    case AtomicFile::ReadStatus::Missing:
        return std::nullopt;
    case AtomicFile::ReadStatus::Unreadable:
        MoveAsideDamaged(key->Path, "cannot be read (" + error + ")");
        return std::nullopt;
    case AtomicFile::ReadStatus::Failed:
        // Not the file's fault (or not a file): leave it for a later attempt.
        Log::Error("SaveStore: " + error + "; the value counts as absent");
        return std::nullopt;
    case AtomicFile::ReadStatus::Ok:
        break;
    }

    SaveValue value;
    const SaveFileError decoded = SaveFile::Decode(bytes, key->Encrypt, key->Password, value);
    if (decoded == SaveFileError::CryptoFailure) {
        // Not the file's fault: leave it where it is for the next run.
        Log::Error("SaveStore: save file " + key->Path + " " + std::string(SaveFile::Describe(decoded)));
        return std::nullopt;
    }
    if (decoded != SaveFileError::None) {
        MoveAsideDamaged(key->Path, SaveFile::Describe(decoded));
        return std::nullopt;
    }
    if (wanted && TypeOf(value) != *wanted) {
        MoveAsideDamaged(key->Path, "holds a " + std::string(TypeName(TypeOf(value))) + " value where a " +
                                        std::string(TypeName(*wanted)) + " was asked for");
        return std::nullopt;
    }
    return value;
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

bool SaveStore::Exists(const std::string& key) {
    return LoadValue(key, std::nullopt).has_value();
}

bool SaveStore::DeleteKey(const std::string& text) {
    const std::optional<SaveKey> key = UsableKey(text, "delete");
    if (!key) return false;
    std::string error;
    if (AtomicFile::Remove(key->Path, error)) return true;
    if (!error.empty()) Log::Error("SaveStore: deleting failed: " + error);
    return false;
}

} // namespace eng
