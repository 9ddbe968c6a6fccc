#pragma once
#include <optional>
#include <string>

#include "game/data/Model_CarDataModel.h"
#include "game/framework/Singleton.h"

/// Holds the vehicle of the last completed assembly for the level to build, and keeps it in the save store
/// so that a later run finds it ready to drive.
class Model_CarDataProxy : public Singleton<Model_CarDataProxy> {
public:
    /// Absent until the first vehicle is assembled (or a kept one is loaded); each completed assembly stores
    /// a new record.
    std::optional<Model_CarDataModel> CurrentCarDataModel;

    /// Saves `CurrentCarDataModel` under the tag "CurrentCar" (nothing when absent).
    void SaveCurrentCar() const;
    /// Takes the kept vehicle as `CurrentCarDataModel` when one is saved and every part of it is in the
    /// parts catalogue (loaded before) for its slot. A damaged or outdated record is logged with its tag
    /// and leaves no vehicle: the garage builds a new one.
    void LoadingCarInfo();

    /// The saved text of a vehicle: the six part names joined by ",".
    static std::string Encode(const Model_CarDataModel& car);
    /// The vehicle of a saved text, when it holds six names that the catalogue knows in their slots;
    /// otherwise absent, with `why` saying what is wrong.
    static std::optional<Model_CarDataModel> Decode(const std::string& text, std::string& why);
};
