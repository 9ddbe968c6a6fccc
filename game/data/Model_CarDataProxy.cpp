/*
 * Turns the assembled vehicle into one line of text for the save store and back again. On loading,
 * the text is split, each name is checked against the parts catalogue, and the current vehicle is
 * replaced only when all six names pass. Encode and Decode rely on the same separator and part
 * order, so a change to one has to be made in the other.
 */
#include "game/data/Model_CarDataProxy.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/AssemblePartItem.h"
#include "game/data/KnapsackManager.h"
#include "game/data/PlayerSave.h"
#include "game/data/SaveKeyScheme.h"

namespace {
constexpr char kSeparator = ',';

/// Whether the catalogue holds a part with this sprite name for this slot.
bool Fits(const std::string& sprite, AssemblePartType slot) {
    const ItemTable* parts = KnapsackManager::Instance().GetItemDataInfoByType(ItemType::AssembleParts);
    if (!parts) return false;
    for (const auto& [name, item] : *parts) {
        // The cast gives null for an item of another class, which is then passed over. The match
        // is on slot and sprite; the table's own key is not compared.
        const auto* part = dynamic_cast<const AssemblePartItem*>(item.get());
        if (part && part->AssembleType == slot && part->Sprite == sprite) return true;
    }
    return false;
}
} // namespace

std::string Model_CarDataProxy::Encode(const Model_CarDataModel& car) {
    std::string text = car.Body;
    // An empty name still keeps its place: a body "a" with five empty parts becomes "a,,,,,".
    for (const std::string* part : {&car.WhellLeft, &car.WhellRight, &car.Arm, &car.SArm, &car.Bucket}) {
        text += kSeparator;
        text += *part;
    }
    return text;
}

std::optional<Model_CarDataModel> Model_CarDataProxy::Decode(const std::string& text, std::string& why) {
    // Starting with one empty name makes the count one more than the separators: empty text gives
    // 1 name, and "a,b," gives 3, the last one empty.
    std::vector<std::string> names(1);
    for (char c : text) {
        if (c == kSeparator)
            names.emplace_back();
        else
            names.back() += c;
    }
    if (names.size() != 6) {
        why = "it holds " + std::to_string(names.size()) + " part names, not 6";
        return std::nullopt;
    }
    static constexpr std::array<AssemblePartType, 6> kSlots{
        AssemblePartType::Body, AssemblePartType::Whell, AssemblePartType::Whell,
        AssemblePartType::Arm,  AssemblePartType::SArm,  AssemblePartType::Bucket};
    // All names are checked before the first is moved out below, and the first misfit ends the
    // check, so `why` names one part at most.
    for (size_t i = 0; i < names.size(); ++i) {
        if (!Fits(names[i], kSlots[i])) {
            why = "the part \"" + names[i] + "\" is not in the parts catalogue for its slot";
            return std::nullopt;
        }
    }
    return Model_CarDataModel(std::move(names[0]), std::move(names[1]), std::move(names[2]),
                              std::move(names[3]), std::move(names[4]), std::move(names[5]));
}

void Model_CarDataProxy::SaveCurrentCar() const {
    if (CurrentCarDataModel) PlayerSave::Save(SaveKeyScheme::TagCurrentCar, Encode(*CurrentCarDataModel));
}

void Model_CarDataProxy::LoadingCarInfo() {
    if (!PlayerSave::Exists(SaveKeyScheme::TagCurrentCar)) return;
    // A damaged file or another type is logged by the store.
    std::optional<std::string> text = PlayerSave::Load<std::string>(SaveKeyScheme::TagCurrentCar);
    if (!text) return;
    std::string why;
    // Decoding into a local keeps `CurrentCarDataModel` untouched when the text is refused.
    std::optional<Model_CarDataModel> car = Decode(*text, why);
    if (!car) {
        eng::Log::Warning("vehicle data: the vehicle saved under the tag \"" +
                          std::string(SaveKeyScheme::TagCurrentCar) + "\" cannot be driven: " + why +
                          "; the garage builds a new one");
        return;
    }
    CurrentCarDataModel = std::move(car);
}
