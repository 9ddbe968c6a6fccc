#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Object.h"
#include "game/data/Item.h"
#include "game/data/ItemTable.h"
#include "game/data/ItemType.h"
#include "game/framework/Singleton.h"

namespace eng {
class SpriteAtlas;
}
class BaseGrid;

/// The item catalogue (in this game: the vehicle parts, read once from "AssemblePartsData" with their
/// pictures from the atlas "AssembleParts"), the registry of the draggable slots, and the item in hand
/// during a drag. `SwapItem` is the one primitive of all drag-and-drop.
class KnapsackManager : public Singleton<KnapsackManager> {
public:
    /// The catalogue by type, each type's items by `Name` in the order they were added.
    std::map<ItemType, ItemTable> ItemByTypeDic;
    /// The item in hand during a drag; null otherwise. Catalogue items live for the run.
    Item* PickedItem = nullptr;
    /// Id of the slot whose display was updated last; 0 at creation.
    int32_t LastID = 0;

    /// Loads the catalogue once per run: the atlas "AssembleParts", then the parts of "AssemblePartsData" in
    /// list order, each with its picture. Nothing when a type is already loaded. A text that is null,
    /// missing, broken or not an array leaves the catalogue empty (the atlas is loaded all the same).
    void LoadingKnapsackDataInfo();
    /// Loads the catalogue from a text already read (nullopt: the text was not found); a text that is a
    /// list replaces a loaded catalogue. Otherwise as above.
    void LoadingKnapsackDataInfo(const std::optional<std::string>& text);
    /// The items of `type`, or nullptr when the type has none. Valid for the run.
    const ItemTable* GetItemDataInfoByType(ItemType type) const;
    /// The item with that id, or nullptr. Valid for the run.
    Item* GetItemDataInfoByID(int32_t id) const;

    /// Registers `slot` under its `GridId` unless that id is registered.
    void AddKnapsackItem(BaseGrid* slot);
    /// The slot registered under `id`, or nullptr (also once that slot is gone).
    BaseGrid* GetKnapsackItem(int32_t id) const;
    /// The item of the slot registered under `id`, or nullptr (unknown id or empty slot).
    Item* GetGridItem(int32_t id) const;
    /// True when `id` was registered and is now removed.
    bool RemoveKnapsackItem(int32_t id);
    /// Empties the slot registry.
    void ClearKnapsackItem();
    /// Exchanges `PickedItem` with the item of the slot registered under `id`, then shows that slot: opaque
    /// with the item's picture when it holds one, else transparent and without picture; `LastID = id`. An
    /// unregistered id changes nothing (logged).
    void SwapItem(int32_t id);

private:
    void ShowItem(BaseGrid& slot);
    void AddItemDataInfoByType(const std::shared_ptr<Item>& item);
    void AddItemDataInfoByID(const std::shared_ptr<Item>& item);
    void ClearKnapsackData();

    std::unordered_map<int32_t, std::shared_ptr<Item>> _itemByIDDic;
    // Weak: a slot destroyed with its screen reads as unregistered.
    std::unordered_map<int32_t, eng::Handle<BaseGrid>> _gridDic;
    std::shared_ptr<eng::SpriteAtlas> _spriteAtlas; // keeps the items' pictures alive
};
