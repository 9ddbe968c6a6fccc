/*
 * Builds item catalogues from the text "AssemblePartsData" and looks the items up again by type,
 * name and id. A test first puts its JSON or the game's own text in place, then calls
 * LoadingKnapsackDataInfo on its own KnapsackManager, and then reads the result through
 * GetItemDataInfoByType and GetItemDataInfoByID. The sprite atlas has to be linked into the
 * temporary asset folder before that load, because the load also resolves each part's picture. The
 * captured log tells which entries were reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataStoreFixture.h"
#include "engine/core/Log.h"
#include "game/data/AssemblePartItem.h"
#include "game/data/KnapsackManager.h"
#include "game/data/Model_CarDataProxy.h"

namespace {

class KnapsackManagerTest : public DataStoreFixture {
protected:
    void SetUp() override {
        DataStoreFixture::SetUp();
        // The pictures come from the game's own atlas; only the texts are the test's.
        std::filesystem::path atlas = _tmp / "assets/Resources/ShareScene/SpriteAtlas";
        // Just the parent folder is made here, since the link itself becomes the "SpriteAtlas"
        // entry and creating it fails if something already has that name.
        std::filesystem::create_directories(atlas.parent_path());
        std::filesystem::create_directory_symlink(_gameAssets / "Resources/ShareScene/SpriteAtlas", atlas);
    }
    // A null table gives an empty list, so a type without items shows up as a failed comparison
    // and not as a crash. The names keep the table's own order, which the comparisons therefore
    // check as well.
    static std::vector<std::string> NamesOf(const ItemTable* table) {
        std::vector<std::string> names;
        if (table)
            for (const auto& [name, item] : *table)
                names.push_back(name);
        return names;
    }
    // Gives null both for a null item and for an item of another class, so one check by the caller
    // covers both.
    static const AssemblePartItem* Part(const Item* item) {
        return dynamic_cast<const AssemblePartItem*>(item);
    }

    // A catalogue of its own per test: the game's one loads once per run.
    KnapsackManager _knapsack;
};

} // namespace

TEST_F(KnapsackManagerTest, TheGameCatalogueHoldsEveryPartWithItsPicture) {
    UseGameText("AssemblePartsData");
    _knapsack.LoadingKnapsackDataInfo();

    const ItemTable* parts = _knapsack.GetItemDataInfoByType(ItemType::AssembleParts);
    ASSERT_NE(parts, nullptr);
    // The five lists below add up to this number: 10 bodies, 6 wheels and 3 each of arms, SArms
    // and buckets.
    ASSERT_EQ(parts->size(), 25u);
    EXPECT_EQ(_knapsack.ItemByTypeDic.size(), 1u) << "every part is of the type AssembleParts";

    std::vector<std::string> bodies, wheels, arms, sArms, buckets;
    for (const auto& [name, item] : *parts) {
        const AssemblePartItem* part = Part(item.get());
        ASSERT_NE(part, nullptr) << name;
        EXPECT_EQ(part->Sprite, name);
        EXPECT_NE(part->ItemSprite, nullptr) << name;
        // Compares addresses: the type's table and the id lookup must hand out the same object. If
        // two parts shared an id, the later one would get the earlier one's object here and fail.
        EXPECT_EQ(_knapsack.GetItemDataInfoByID(part->ID), part) << "ids are distinct: " << name;
        // There is no default branch, so a part of some other kind would land in no list. The
        // pushes follow the table's order, which is why the lists can be compared without sorting.
        switch (part->AssembleType) {
        case AssemblePartType::Body:
            bodies.push_back(name);
            break;
        case AssemblePartType::Whell:
            wheels.push_back(name);
            break;
        case AssemblePartType::Arm:
            arms.push_back(name);
            break;
        case AssemblePartType::SArm:
            sArms.push_back(name);
            break;
        case AssemblePartType::Bucket:
            buckets.push_back(name);
            break;
        }
    }
    EXPECT_EQ(bodies, (std::vector<std::string>{"Body00", "Body01", "Body02", "Body03", "Body04", "Body05",
                                                "Body06", "Body07", "Body08", "Body09"}));
    EXPECT_EQ(wheels,
              (std::vector<std::string>{"Wheel00", "Wheel01", "Wheel02", "Wheel03", "Wheel04", "Wheel05"}));
    EXPECT_EQ(arms, (std::vector<std::string>{"Arm00", "Arm01", "Arm02"}));
    EXPECT_EQ(sArms, (std::vector<std::string>{"SArm00", "SArm01", "SArm02"}));
    EXPECT_EQ(buckets, (std::vector<std::string>{"Bucket00", "Bucket01", "Bucket02"}));
    // A type without items has no table at all, so the lookup gives null and not an empty table.
    EXPECT_EQ(_knapsack.GetItemDataInfoByType(ItemType::Equipment), nullptr);
    EXPECT_EQ(eng::Log::Count(eng::LogLevel::Warning), 0) << eng::Log::Captured();
}

TEST_F(KnapsackManagerTest, ASecondLoadInTheSameRunChangesNothing) {
    WriteText("AssemblePartsData", R"([{"ID": 1, "Name": "Body03", "Type": 3, "Sprite": "Body03"}])");
    _knapsack.LoadingKnapsackDataInfo();
    Item* first = _knapsack.GetItemDataInfoByID(1);
    ASSERT_NE(first, nullptr);

    // The new text shares nothing with the first one, so a load that added or replaced entries
    // would show up as id 2 or as a second name.
    WriteText("AssemblePartsData", R"([{"ID": 2, "Name": "Body04", "Type": 3, "Sprite": "Body04"}])");
    _knapsack.LoadingKnapsackDataInfo();
    // Equal addresses show that the item was not rebuilt, so pointers handed out before the second
    // load still hold.
    EXPECT_EQ(_knapsack.GetItemDataInfoByID(1), first);
    EXPECT_EQ(_knapsack.GetItemDataInfoByID(2), nullptr);
    EXPECT_EQ(NamesOf(_knapsack.GetItemDataInfoByType(ItemType::AssembleParts)),
              std::vector<std::string>{"Body03"});
}

TEST_F(KnapsackManagerTest, TheFirstOfARepeatedNameOrIdWins) {
    // Names and ids are claimed separately. The second entry loses the name Arm00 but gets id 2;
    // the third loses id 1 but gets the name Arm02. Rank tells them apart: rank 2 can be reached
    // by id alone, rank 3 by name alone.
    WriteText("AssemblePartsData", R"([
        {"ID": 1, "Name": "Arm00", "Type": "AssembleParts", "Sprite": "Arm00", "Rank": 1},
        {"ID": 2, "Name": "Arm00", "Type": "AssembleParts", "Sprite": "Arm01", "Rank": 2},
        {"ID": 1, "Name": "Arm02", "Type": "AssembleParts", "Sprite": "Arm02", "Rank": 3}])");
    _knapsack.LoadingKnapsackDataInfo();

    const ItemTable* parts = _knapsack.GetItemDataInfoByType(ItemType::AssembleParts);
    EXPECT_EQ(NamesOf(parts), (std::vector<std::string>{"Arm00", "Arm02"}))
        << "a repeated id still stands in its type's table under a new name";
    EXPECT_EQ(parts->Find("Arm00")->Rank, 1);
    EXPECT_EQ(_knapsack.GetItemDataInfoByID(1)->Rank, 1);
    EXPECT_EQ(_knapsack.GetItemDataInfoByID(2)->Rank, 2) << "the dropped name keeps its id entry";
}

TEST_F(KnapsackManagerTest, EnumerationsReadByNumberOrByName) {
    // As numbers, Type 3 is AssembleParts and 0 is Consumable, Quality 4 is Artifact and
    // AssembleType 1 is Whell. Names work too, and "assembleparts" shows that letter case does not
    // matter. A value that fits nothing costs the entry just that member, so C still loads.
    WriteText("AssemblePartsData", R"([
        {"ID": 1, "Name": "A", "Type": 3, "Quality": 4, "AssembleType": 1},
        {"ID": 2, "Name": "B", "Type": "AssembleParts", "Quality": "Epic", "AssembleType": "SArm"},
        {"ID": 3, "Name": "C", "Type": "assembleparts", "Quality": 9, "AssembleType": "Wheel"},
        {"ID": 4, "Name": "D", "Type": 0}])");
    _knapsack.LoadingKnapsackDataInfo();

    auto* a = Part(_knapsack.GetItemDataInfoByID(1));
    auto* b = Part(_knapsack.GetItemDataInfoByID(2));
    auto* c = Part(_knapsack.GetItemDataInfoByID(3));
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->Quality, ItemQuality::Artifact);
    EXPECT_EQ(a->AssembleType, AssemblePartType::Whell);
    EXPECT_EQ(b->Quality, ItemQuality::Epic);
    EXPECT_EQ(b->AssembleType, AssemblePartType::SArm);
    EXPECT_EQ(c->Type, ItemType::AssembleParts);
    EXPECT_EQ(c->Quality, ItemQuality::Common) << "an unknown number keeps the default";
    EXPECT_EQ(c->AssembleType, AssemblePartType::Body)
        << "only the interface's own spelling \"Whell\" counts";
    EXPECT_TRUE(eng::Log::Contains("member \"AssembleType\" is not a known value"));
    EXPECT_EQ(NamesOf(_knapsack.GetItemDataInfoByType(ItemType::Consumable)), std::vector<std::string>{"D"});
}

TEST_F(KnapsackManagerTest, ASpriteTheAtlasLacksLeavesThePictureAbsent) {
    // The atlas has Body09 but not Body10. The second item still enters the catalogue with its id,
    // so code that draws an item has to expect a null ItemSprite.
    WriteText("AssemblePartsData", R"([{"ID": 1, "Name": "Body09", "Type": 3, "Sprite": "Body09"},
                                      {"ID": 2, "Name": "Body10", "Type": 3, "Sprite": "Body10"}])");
    _knapsack.LoadingKnapsackDataInfo();
    EXPECT_NE(_knapsack.GetItemDataInfoByID(1)->ItemSprite, nullptr);
    EXPECT_EQ(_knapsack.GetItemDataInfoByID(2)->ItemSprite, nullptr);
    EXPECT_TRUE(eng::Log::Contains("no sprite \"Body10\""));
}

TEST_F(KnapsackManagerTest, ATextThatGivesNoListLeavesTheCatalogueEmpty) {
    // Three different ways to give no list: a JSON null, an object in place of an array, and a
    // text that breaks off. Each round takes a new manager so that no result carries over.
    for (const char* text : {"null", "{\"ID\": 1}", "[{"}) {
        KnapsackManager knapsack;
        WriteText("AssemblePartsData", text);
        knapsack.LoadingKnapsackDataInfo();
        EXPECT_TRUE(knapsack.ItemByTypeDic.empty()) << text;
        EXPECT_EQ(knapsack.GetItemDataInfoByType(ItemType::AssembleParts), nullptr) << text;
    }
    // A later load in the same run may still fill it.
    KnapsackManager knapsack;
    // A load that yields nothing does not count as the one load of the run, unlike a load that
    // filled the catalogue.
    WriteText("AssemblePartsData", "null");
    knapsack.LoadingKnapsackDataInfo();
    UseGameText("AssemblePartsData");
    knapsack.LoadingKnapsackDataInfo();
    EXPECT_EQ(knapsack.GetItemDataInfoByType(ItemType::AssembleParts)->size(), 25u);
}
