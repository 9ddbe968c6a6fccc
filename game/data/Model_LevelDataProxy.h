#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/Model_LevelDataModel.h"
#include "game/framework/Singleton.h"

/// The level table, read at start-up from the configuration text "LevelData" or, once level names have
/// been saved, rebuilt from the saved names; with the level progress, the difficulty and the current level.
/// Each level's best stars are kept in the save store and restored with the table: a level with stars is
/// a won level.
class Model_LevelDataProxy : public Singleton<Model_LevelDataProxy> {
public:
    /// Level number and record, in the order the records were added.
    using LevelTable = std::vector<std::pair<int32_t, Model_LevelDataModel>>;

    /// The most stars a level keeps.
    static constexpr int32_t kMaxStars = 3;

    /// Index of the current level (set when a level starts); 0 at creation; not saved.
    int32_t CurrentLevelIndex = 0;

    /// Fills the table from "LevelData" and the saved level names. A text that is null, missing, broken or
    /// not an array leaves the table as it was.
    void LoadingLevelInfo();
    /// The same from a text already read (nullopt: the text was not found).
    void LoadingLevelInfo(const std::optional<std::string>& text);
    /// Saves every record's `Name` (text) under the digits of that name; nothing when the table is empty.
    void SaveLevelInfo();
    /// Records a result for the level numbered `levelIndex` (if present), then saves the names and raises
    /// the progress to the highest won level number (saved under "关卡进度"); the progress never falls.
    void SetLevelStateData(int32_t levelIndex, bool state);
    /// A won run of the level numbered `levelIndex` with `stars` (kept within 1-3): marks the level won as
    /// `SetLevelStateData` does and keeps the stars when they beat the level's best, saved under
    /// `SaveKeyScheme::StarsTag`. True when they did. A number outside the table keeps nothing.
    bool RecordVictory(int32_t levelIndex, int32_t stars);
    /// A lost run: remembered as the last run, nothing else changes.
    void RecordDefeat(int32_t levelIndex);
    /// The run recorded last: its level, its stars (0 for a defeat) and whether they beat the level's best.
    struct RunRecord {
        int32_t level = -1;
        int32_t stars = 0;
        bool newBest = false;
    };
    const RunRecord& LastRun() const { return _lastRun; }

    /// "00", "01", "02" set the difficulty to 1, 2, 3; any other text (exact comparison) changes nothing.
    void SetLevelHard(std::string_view hard);
    /// The record numbered `levelIndex`, or nullptr. Valid until the table is next loaded.
    Model_LevelDataModel* GetLevelData(int32_t levelIndex);
    /// The difficulty: 0 until set, then 1, 2 or 3.
    int32_t CurrentHardIndex() const { return _hardIndex; }
    /// The highest won level number times 25.
    int32_t Progress() const { return _progress * 25; }
    /// Part of every store's interface; the level store has nothing to announce.
    void InitDataState() {}
    /// The whole table in insertion order.
    const LevelTable& Levels() const { return _levelDataDic; }

private:
    /// Adds `record` under the number in its name unless that number is present (the first one wins).
    void AddLevelData(Model_LevelDataModel record);
    void ClearLevelData();
    /// The kept best stars of every level in the table; a level with stars counts as won.
    void LoadStars();
    void SetLevelProgress();
    void SaveLevelProgress();

    // A handful of levels: a vector keeps the insertion order and a linear search is cheapest.
    LevelTable _levelDataDic;
    int32_t _hardIndex = 0;
    int32_t _progress = 0;
    RunRecord _lastRun;
};
