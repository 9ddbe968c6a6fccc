/*
 * Builds the item catalogue from a JSON text and serves the drag-and-drop between slots. Loading
 * fetches the atlas, parses each entry, resolves its picture and files the same shared item by
 * type and by id. Separately, slots register under their GridId, and SwapItem exchanges the hand
 * with a registered slot, then refreshes what that slot shows. The catalogue owns the items;
 * PickedItem and a slot's GridItem are plain pointers to them.
 */
#include "game/data/KnapsackManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/assembly/BaseGrid.h"
#include "game/data/AssemblePartItem.h"
#include "game/data/ConfigJson.h"
#include "game/framework/ResourceManager.h"

namespace {
constexpr std::string_view kPartsText = "AssemblePartsData";
constexpr const char* kPartsAtlas = "AssembleParts";

/// One entry of "AssemblePartsData"; members of the wrong kind keep their defaults (logged).
std::shared_ptr<AssemblePartItem> ParsePart(const nlohmann::json& entry, size_t index) {
    auto part = std::make_shared<AssemblePartItem>();
    const ConfigJson::Place at{kPartsText, index};
    // Member names must match in letter case here, while the names of enumeration values may be
    // written in any case.
    auto member = [&entry](std::string_view name) { return ConfigJson::Member(entry, name, false); };
    ConfigJson::Read(member("ID"), at, "ID", part->ID);
    ConfigJson::Read(member("Name"), at, "Name", part->Name);
    ConfigJson::Read(member("Capacity"), at, "Capacity", part->Capacity);
    ConfigJson::Read(member("Caption"), at, "Caption", part->Caption);
    ConfigJson::ReadEnum(member("Type"), at, "Type", part->Type,
                         {{"Consumable", ItemType::Consumable},
                          {"Material", ItemType::Material},
                          {"Equipment", ItemType::Equipment},
                          {"AssembleParts", ItemType::AssembleParts}});
    ConfigJson::ReadEnum(member("Quality"), at, "Quality", part->Quality,
                         {{"Common", ItemQuality::Common},
                          {"Rare", ItemQuality::Rare},
                          {"Epic", ItemQuality::Epic},
                          {"Legendary", ItemQuality::Legendary},
                          {"Artifact", ItemQuality::Artifact}});
    ConfigJson::Read(member("Rank"), at, "Rank", part->Rank);
    ConfigJson::Read(member("BuyPrice"), at, "BuyPrice", part->BuyPrice);
    ConfigJson::Read(member("SellPrice"), at, "SellPrice", part->SellPrice);
    ConfigJson::Read(member("Sprite"), at, "Sprite", part->Sprite);
    ConfigJson::ReadEnum(member("AssembleType"), at, "AssembleType", part->AssembleType,
                         {{"Body", AssemblePartType::Body},
                          {"Whell", AssemblePartType::Whell},
                          {"Arm", AssemblePartType::Arm},
                          {"SArm", AssemblePartType::SArm},
                          {"Bucket", AssemblePartType::Bucket}});
    return part;
}
} // namespace

void KnapsackManager::LoadingKnapsackDataInfo() {
    // A load that filed nothing leaves the dictionary empty, so the next call tries again.
    if (!ItemByTypeDic.empty()) return; // loaded once per run
    LoadingKnapsackDataInfo(ResourceManager::LoadTextAsset(std::string(kPartsText)));
}

void KnapsackManager::LoadingKnapsackDataInfo(const std::optional<std::string>& text) {
    // The atlas has to be there before the entries are read, since each part looks up its sprite
    // as it is created.
    _spriteAtlas = ResourceManager::LoadSpriteAtlas(kPartsAtlas);
    if (!_spriteAtlas) eng::Log::Error("parts catalogue: sprite atlas \"AssembleParts\" not found");

    nlohmann::json list;
    // Returning before the clear keeps an already loaded catalogue when the new text is unusable.
    if (ConfigJson::ParseList(kPartsText, text, list) != ConfigJson::ListState::Array) return;

    // This releases the catalogue's hold on the old items. Raw pointers taken earlier, PickedItem
    // and GridItem included, do not keep them alive.
    ClearKnapsackData();
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_object()) {
            eng::Log::Warning("configuration text \"AssemblePartsData\", entry " + std::to_string(i) +
                              " is not an object; skipped");
            continue;
        }
        // The index counts skipped entries too, so a warning's number matches the position in the
        // text, starting at 0.
        std::shared_ptr<AssemblePartItem> part = ParsePart(list[i], i);
        // Without an atlas or a matching sprite ItemSprite stays null, and the part is still
        // filed.
        if (_spriteAtlas) part->ItemSprite = _spriteAtlas->GetSprite(part->Sprite);
        if (!part->ItemSprite)
            eng::Log::Warning("parts catalogue: no sprite \"" + part->Sprite +
                              "\" in the atlas \"AssembleParts\""
                              " for the part \"" +
                              part->Name + "\"; it shows no picture");
        AddItemDataInfoByType(part);
        AddItemDataInfoByID(part);
    }
}

// The first use of a type creates its table. Names need to be unique only within one type, so a
// Body and an Arm, both of type AssembleParts, may not share one.
void KnapsackManager::AddItemDataInfoByType(const std::shared_ptr<Item>& item) {
    if (!ItemByTypeDic[item->Type].Add(item->Name, item))
        eng::Log::Warning("parts catalogue: a second item named \"" + item->Name +
                          "\" of the same type; the first is kept");
}

// Duplicates are judged separately from those by type: a part with a repeated name but a new id is
// missing from the type table and still found by id.
void KnapsackManager::AddItemDataInfoByID(const std::shared_ptr<Item>& item) {
    if (!_itemByIDDic.try_emplace(item->ID, item).second)
        eng::Log::Warning("parts catalogue: a second item with the id " + std::to_string(item->ID) + " (\"" +
                          item->Name + "\"); the first is kept");
}

void KnapsackManager::ClearKnapsackData() {
    ItemByTypeDic.clear();
    _itemByIDDic.clear();
}

const ItemTable* KnapsackManager::GetItemDataInfoByType(ItemType type) const {
    auto it = ItemByTypeDic.find(type);
    // An empty table is reported like an unknown type, so a non-null result holds at least one
    // item.
    return it == ItemByTypeDic.end() || it->second.empty() ? nullptr : &it->second;
}

Item* KnapsackManager::GetItemDataInfoByID(int32_t id) const {
    auto it = _itemByIDDic.find(id);
    return it == _itemByIDDic.end() ? nullptr : it->second.get();
}

void KnapsackManager::AddKnapsackItem(BaseGrid* slot) {
    if (!slot) return;
    auto [it, added] = _gridDic.try_emplace(slot->GridId, slot);
    // A live slot keeps its id against newcomers. If slot 5 was destroyed with its screen, its
    // entry remains with a dead handle, and the next slot with id 5 takes it over.
    if (!added && !it->second.Get()) it->second = slot; // the id's former slot is gone
}

BaseGrid* KnapsackManager::GetKnapsackItem(int32_t id) const {
    auto it = _gridDic.find(id);
    return it == _gridDic.end() ? nullptr : it->second.Get();
}

Item* KnapsackManager::GetGridItem(int32_t id) const {
    BaseGrid* slot = GetKnapsackItem(id);
    return slot ? slot->GridItem : nullptr;
}

// Reports whether an entry existed, even one whose slot is already gone.
bool KnapsackManager::RemoveKnapsackItem(int32_t id) {
    return _gridDic.erase(id) > 0;
}

void KnapsackManager::ClearKnapsackItem() {
    _gridDic.clear();
}

// One exchange serves both lifting and dropping. With an empty hand and a slot holding A, the hand
// gets A and the slot is emptied; with A in hand and B in the slot, the two trade places.
void KnapsackManager::SwapItem(int32_t id) {
    BaseGrid* slot = GetKnapsackItem(id);
    if (!slot) {
        eng::Log::Warning("parts catalogue: no slot registered under the id " + std::to_string(id) +
                          "; the item in hand stays");
        return;
    }
    // The exchange comes first because ShowItem draws whatever the slot holds at that moment.
    std::swap(PickedItem, slot->GridItem);
    ShowItem(*slot);
}

// Works for slots lacking a canvas group or an image, which are skipped.
void KnapsackManager::ShowItem(BaseGrid& slot) {
    const bool holds = slot.GridItem != nullptr;
    if (slot.GridCanvasGroup) slot.GridCanvasGroup->SetAlpha(holds ? 1.0f : 0.0f);
    if (slot.GridImage) slot.GridImage->SetSprite(holds ? slot.GridItem->ItemSprite : nullptr);
    // Set for emptied slots as well, so after a lift it names the slot the drag came from.
    LastID = slot.GridId;
}
