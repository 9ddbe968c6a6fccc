#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/SaveStore.h"

/// The game's saved values, addressed by tag. Each call composes the save key anew from the configuration
/// folder (`PathConst::LocalConfigPath`, created when missing), the tag and the build settings' password, so
/// a value lives in "&tag=<tag>PlayerInfo.txt" of that folder.
class PlayerSave {
public:
    /// The full save key of `tag`. Carries the password: never log it.
    static std::string Key(std::string_view tag);
    /// The same in the given configuration folder (ending with its separator), which is not created.
    static std::string KeyIn(std::string_view configFolder, std::string_view tag);

    /// Whether a readable value is saved under `tag`.
    static bool Exists(std::string_view tag) { return eng::SaveStore::Exists(Key(tag)); }

    /// Saves one value under `tag` (int32_t, bool, float or text); false, logged by the store, on failure.
    template <class T> static bool Save(std::string_view tag, const T& value) {
        return eng::SaveStore::Save(Key(tag), value);
    }

    /// The value saved under `tag`, or absent (none, damaged, or of another type; the store logs faults).
    template <class T> static std::optional<T> Load(std::string_view tag) {
        return eng::SaveStore::Load<T>(Key(tag));
    }
};
