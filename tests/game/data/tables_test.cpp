/*
 * Checks that the packaged definition tables keep the order and links that code indexing into them
 * relies on, and tries small tables built from JSON for the cases the packaged data does not show.
 * The first test walks fruits, boosters, avatars and countries; the others cover lookup by id and
 * type, the place of the seasonal chapter, purchase counts and the length of a sale.
 */
#include "game/data/building_tables.h"
#include "game/data/config_assets.h"
#include "game/data/data_package.h"
#include "game/data/item_objects.h"
#include "game/data/name.h"
#include "game/data/record_fields.h"
#include "support/game_data_test.h"

namespace plumfall {
namespace {

using TablesTest = GameDataTest;

TEST_F(TablesTest, ThePackagedDefinitionsHoldWhatTheirReadersIndex) {
  const size_t themes = PackagedTable<BackgroundSO>(BackgroundSO::kPath).backGroundDatas.size();
  const auto& fruits = ItemObjectContainerSO::Fruits();
  for (int size = 0; size < kDevozTypeCount; ++size) {
    const auto type = static_cast<DevozType>(size);
    const DevozItemObjectSO* fruit = fruits.GetDevoz(type);
    // The enum value doubles as the position in the container, so reordering the fruits would
    // break GetDevoz. The next check compares pointers: both containers must hand out the same
    // object, not an equal copy.
    ASSERT_EQ(fruit, fruits.container.at(static_cast<size_t>(size)).get());
    EXPECT_EQ(fruit, ItemObjectContainerSO::Items().GetItemObject(ItemIdOf(type), ItemType::Devoz));
    // One skin for each background theme, so that a theme's index also picks a skin.
    EXPECT_EQ(fruit->devozSkins.size(), themes);
    for (const DevozSkinData& skin : fruit->devozSkins) EXPECT_TRUE(skin.devozSkin) << fruit->itemName;
    EXPECT_EQ(fruit->gradients.at(0).At(0), fruit->color);
  }
  for (const EBoosterType type : kBoosterTypes) {
    const auto* booster =
        ItemObjectContainerSO::Boosters().GetItemObject<ItemBoosterObjectSO>(static_cast<int>(type), ItemType::Booster);
    ASSERT_TRUE(booster && booster->icon);
    EXPECT_EQ(booster->boosterType, type);
  }
  // Avatar ids must run 0, 1, 2 and so on in container order, which makes an id usable as an
  // index.
  int nextId = 0;
  for (const auto& avatar : ItemObjectContainerSO::Avatars().container) EXPECT_EQ(avatar->itemID, nextId++);
  for (const auto* items : {&ItemObjectContainerSO::Items(), &ItemObjectContainerSO::Avatars()}) {
    for (const auto& item : items->container) EXPECT_TRUE(item->icon) << item->itemID;
  }
  EXPECT_TRUE(std::ranges::is_sorted(Name::Tables().countries));
}

TEST_F(TablesTest, ALookupStopsAtTheFirstMatchEvenOfAnotherKind) {
  const auto items = FromJson<ItemObjectContainerSO>(R"({"container":[
      {"kind":"object","itemID":1,"itemType":"Booster","itemName":"first"},
      {"kind":"booster","itemID":1,"itemType":"Booster"}]})");
  EXPECT_EQ(items.value().GetItemObject(1, ItemType::Booster)->itemName, "first");
  // The search ends at the first row with this id and type, which is a plain object. Asking for a
  // booster then gives null instead of going on to the second row.
  EXPECT_FALSE(items->GetItemObject<ItemBoosterObjectSO>(1, ItemType::Booster));
  EXPECT_FALSE(items->GetItemObject(1, ItemType::Avatar));
}

TEST_F(TablesTest, TheSeasonalChapterGoesWhereThePreferenceSays) {
  auto table = FromJson<BuildingQuestSO>(R"({"data":[{"id":0},{"id":1}],"halloween":{"id":9}})").value();
  EXPECT_FALSE(table.GetChapterQuest(9));
  table.Initialize(1);
  EXPECT_EQ(table.GetChapterQuest(9), &table.Data().at(1));
  // The table now holds 0, 9, 1. A position past the end means the end, and the chapter leaves its
  // earlier place: the result is 0, 1, 9. Had it stayed, index 2 would hold chapter 1.
  table.Initialize(50);
  EXPECT_EQ(table.Data().at(2).id, 9);
}

TEST(PackRecordsTest, PurchasesAreCountedByProduct) {
  auto record = FromJson<DataPackage>(R"({"time_active":1772625600000,"data_sku":null})").value();
  // With true the amount is added, so "a" reaches 2; with false it replaces the count, so "b" goes
  // from 1 to 5, not 6. The total is 7.
  record.SetPurchase("a", 1, true);
  record.SetPurchase("a", 1, true);
  record.SetPurchase("b", 1, true);
  record.SetPurchase("b", 5, false);
  EXPECT_EQ(record.GetTotalPurchase(), 7);
  EXPECT_EQ(record.GetTotalPurchase("c"), 0);
  EXPECT_EQ(ToJson(record), R"({"time_active":1772625600000,"start_time_sale":0,)"
                            R"("data_sku":[{"sku":"a","total_purchase":2},{"sku":"b","total_purchase":5}]})");
  EXPECT_EQ(DataPackage::FileName(PackType::WeekendPack), "data_package_43.pa");
}

TEST(PackRecordsTest, ASaleCanLastMonths) {
  DB_PackConfig config;
  // Ninety days are 7,776,000,000 ms, more than 32 bits hold, so the conversion has to widen
  // before it multiplies.
  config.saleTime = 90 * 86'400;
  EXPECT_EQ(config.SaleTimeMs(), 90 * kMsPerDay);
}

}  // namespace
}  // namespace plumfall
