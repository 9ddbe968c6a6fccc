/*
 * Builds the level table from the configuration and the saved names, then records the results of
 * runs in it. Loading fills the table first and lays the kept stars over it last, because the star
 * tags come from the names in the table. A won run passes through RecordVictory, which updates the
 * last run, the level's record, the progress and the save store. Levels are found by the number in
 * their name, not by their position in the table.
 */
#include "game/data/Model_LevelDataProxy.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/data/ConfigJson.h"
#include "game/data/PlayerSave.h"
#include "game/data/SaveKeyScheme.h"
#include "game/framework/ResourceManager.h"
#include "game/util/CommonUtils.h"

namespace {
constexpr std::string_view kLevelDataText = "LevelData";

/// The records of the "LevelData" array. Member names match regardless of letter case. Entries that are
/// not objects, or whose name carries no level number, cannot be keyed and are left out with a warning.
std::vector<Model_LevelDataModel> ParseLevels(const nlohmann::json& list) {
    std::vector<Model_LevelDataModel> levels;
    // The index serves the messages only; a skipped entry still counts, so a warning gives the
    // position in the text and not in the result.
    for (size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        if (!entry.is_object()) {
            eng::Log::Warning("configuration text \"LevelData\", entry " + std::to_string(i) +
                              " is not an object; skipped");
            continue;
        }
        const ConfigJson::Place place{kLevelDataText, i};
        Model_LevelDataModel level;
        ConfigJson::Read(ConfigJson::Member(entry, "Name", true), place, "Name", level.Name);
        ConfigJson::Read(ConfigJson::Member(entry, "IsVictory", true), place, "IsVictory", level.IsVictory);
        ConfigJson::Read(ConfigJson::Member(entry, "StarCount", true), place, "StarCount", level.StarCount);
        // Checked here so that later steps can rely on a number in every listed name, both for the
        // save tag and for the comparison with a saved name.
        if (!CommonUtils::FilterStringToIntNum(level.Name)) {
            eng::Log::Warning("configuration text \"LevelData\", entry " + std::to_string(i) + ": name \"" +
                              level.Name + "\" carries no level number (or one beyond 32 bits); skipped");
            continue;
        }
        levels.push_back(std::move(level));
    }
    return levels;
}
} // namespace

void Model_LevelDataProxy::LoadingLevelInfo() {
    LoadingLevelInfo(ResourceManager::LoadTextAsset(std::string(kLevelDataText)));
}

void Model_LevelDataProxy::LoadingLevelInfo(const std::optional<std::string>& text) {
    nlohmann::json list;
    if (ConfigJson::ParseList(kLevelDataText, text, list) != ConfigJson::ListState::Array) return;
    std::vector<Model_LevelDataModel> listed = ParseLevels(list);

    // Cleared only once the text has proved to be an array. Without this, AddLevelData would find
    // the old records on a second load and drop the new ones as duplicates. Pointers handed out by
    // GetLevelData end here.
    ClearLevelData();
    if (listed.empty()) {
        eng::Log::Warning("configuration text \"LevelData\" lists no usable level; the level table is empty");
        return;
    }

    // The first listed level stands for all of them, since SaveLevelInfo writes the names in one
    // pass. With "Level00" first, the tag "00" decides. Only in this branch do `IsVictory` and
    // `StarCount` from the configuration reach the table.
    if (!PlayerSave::Exists(SaveKeyScheme::LevelTag(listed.front().Name))) {
        for (Model_LevelDataModel& level : listed)
            AddLevelData(std::move(level));
        LoadStars();
        return;
    }
    // Saved names replace the configured ones; the results come back from the kept stars alone.
    for (const Model_LevelDataModel& level : listed) {
        Model_LevelDataModel restored;
        std::optional<std::string> saved = PlayerSave::Load<std::string>(SaveKeyScheme::LevelTag(level.Name));
        // The two sides are optionals: a saved name without a number is empty, differs from the
        // configured number, and is therefore refused as well.
        if (saved &&
            CommonUtils::FilterStringToIntNum(*saved) != CommonUtils::FilterStringToIntNum(level.Name)) {
            // A name of another number would file the level under that number, a level the game lacks.
            eng::Log::Warning("level data: the name \"" + *saved + "\" saved under the tag \"" +
                              SaveKeyScheme::LevelTag(level.Name) + "\" is not that level; using \"" +
                              level.Name + "\" from the configuration");
            restored.Name = level.Name;
        } else if (saved) {
            restored.Name = std::move(*saved);
        } else {
            // The names are always saved together; a lone missing one keeps the configured name.
            eng::Log::Warning("level data: no saved name under the tag \"" +
                              SaveKeyScheme::LevelTag(level.Name) + "\"; using \"" + level.Name +
                              "\" from the configuration");
            restored.Name = level.Name;
        }
        AddLevelData(std::move(restored));
    }
    LoadStars();
}

void Model_LevelDataProxy::LoadStars() {
    for (auto& [number, level] : _levelDataDic) {
        const std::string tag = SaveKeyScheme::StarsTag(level.Name);
        if (!PlayerSave::Exists(tag)) continue;
        // A damaged file or another type is logged by the store and leaves the level as it was.
        std::optional<int32_t> stars = PlayerSave::Load<int32_t>(tag);
        if (!stars) continue;
        if (*stars < 0 || *stars > kMaxStars) {
            eng::Log::Warning("level data: the stars saved under the tag \"" + tag + "\" are " +
                              std::to_string(*stars) + ", not 0 to " + std::to_string(kMaxStars) +
                              "; the level starts with none");
            continue;
        }
        // A kept 0 is valid and marks the level as not won, even if the configuration said
        // otherwise; a kept 2 gives two stars and a won level.
        level.StarCount = *stars;
        level.IsVictory = *stars > 0;
    }
}

bool Model_LevelDataProxy::RecordVictory(int32_t levelIndex, int32_t stars) {
    // A win counts for at least one star, because LoadStars reads 0 as not won. A call with 0
    // becomes 1, and one with 5 becomes 3.
    stars = std::clamp(stars, int32_t{1}, kMaxStars);
    // The pointer stays good across SetLevelStateData below, which changes records but neither
    // adds nor removes entries.
    Model_LevelDataModel* level = GetLevelData(levelIndex);
    // The old best is read before anything is written, as both the last run and the return value
    // compare against it. With a best of 2, a run of 3 is a new best, while another run of 2 is
    // not.
    const int32_t before = level ? level->StarCount : 0;
    _lastRun = {levelIndex, stars, stars > before};
    // Runs before the early return, so a win without a new best still saves the names and updates
    // the progress.
    SetLevelStateData(levelIndex, true);
    if (!level || stars <= before) return false;
    level->StarCount = stars;
    PlayerSave::Save(SaveKeyScheme::StarsTag(level->Name), stars);
    return true;
}

void Model_LevelDataProxy::RecordDefeat(int32_t levelIndex) {
    // A lost run marks nothing: a level won before stays won with its stars.
    _lastRun = {levelIndex, 0, false};
}

void Model_LevelDataProxy::AddLevelData(Model_LevelDataModel record) {
    // The number is taken before the record is moved into the table, which would leave its name
    // unspecified.
    const std::optional<int32_t> number = CommonUtils::FilterStringToIntNum(record.Name);
    if (!number) {
        eng::Log::Warning("level data: the level name \"" + record.Name +
                          "\" carries no level number; dropped");
        return;
    }
    if (GetLevelData(*number)) return; // the first name of a number wins
    _levelDataDic.emplace_back(*number, std::move(record));
}

void Model_LevelDataProxy::ClearLevelData() {
    _levelDataDic.clear();
}

// The result points into the table, so writing through it changes the stored record. Numbers may
// have gaps: in a table of levels 1, 2 and 5, asking for 5 finds the third entry and asking for 3
// gives nullptr.
Model_LevelDataModel* Model_LevelDataProxy::GetLevelData(int32_t levelIndex) {
    auto it = std::find_if(_levelDataDic.begin(), _levelDataDic.end(),
                           [levelIndex](const auto& entry) { return entry.first == levelIndex; });
    return it == _levelDataDic.end() ? nullptr : &it->second;
}

// Once these names exist, the next LoadingLevelInfo takes its saved-names branch.
void Model_LevelDataProxy::SaveLevelInfo() {
    for (const auto& [number, level] : _levelDataDic)
        PlayerSave::Save(SaveKeyScheme::LevelTag(level.Name), level.Name);
}

// The state is set before the progress is worked out, since SetLevelProgress reads `IsVictory`
// from the table. A number outside the table sets nothing, but the names are still saved and the
// progress still checked.
void Model_LevelDataProxy::SetLevelStateData(int32_t levelIndex, bool state) {
    if (Model_LevelDataModel* level = GetLevelData(levelIndex)) level->IsVictory = state;
    SaveLevelInfo();
    SetLevelProgress();
}

// Goes through the whole table, so levels restored as won from their stars count too. Each rise is
// saved at once: from 0, with levels 1 and 2 won in that order, it saves 1 and then 2. A won level
// 0 does not raise it.
void Model_LevelDataProxy::SetLevelProgress() {
    for (const auto& [number, level] : _levelDataDic) {
        if (level.IsVictory && _progress < number) {
            _progress = number;
            SaveLevelProgress();
        }
    }
}

// Stores the plain level number; the factor 25 is applied only when Progress is read.
void Model_LevelDataProxy::SaveLevelProgress() {
    PlayerSave::Save(SaveKeyScheme::TagLevelProgress, _progress);
}

// The stored value is one above the number in the text, which leaves 0 to mean that no difficulty
// was chosen.
void Model_LevelDataProxy::SetLevelHard(std::string_view hard) {
    if (hard == "00")
        _hardIndex = 1;
    else if (hard == "01")
        _hardIndex = 2;
    else if (hard == "02")
        _hardIndex = 3;
}
