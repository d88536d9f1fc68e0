/*
 * Checks the battle pass data read from JSON, where each step offers a free and a premium group of
 * gifts, and the marker that shows a step's number with its fill bar.
 */
#include "game/events/battle_pass.h"
#include "base/archive.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/ui/widgets/ui_image.h"
#include "support/stage_test.h"

namespace plumfall {
namespace {

TEST(BattlePass, AStepGivesTheGroupOfItsTrackAndReadsBackFromJson) {
  const std::optional<DB_BattlePass> pass = FromJson<DB_BattlePass>(
      R"({"db_Gift":[{"require":12,"freeGifts":{"name":"free","data":[{"dataTypeResource":{"type":"GOLD","id":0},"amount":5}]},)"
      R"("premiumGifts":{"name":"gold","data":[]}}],"timeActive":7})");
  ASSERT_TRUE(pass);
  const DB_GiftBattlePass& step = pass->Db_Gift().at(0);
  EXPECT_EQ(step.Require(), 12);
  EXPECT_EQ(step.GetGroupGift(EGiftBattlePass::Free).Name(), "free");
  EXPECT_EQ(step.GetGroupGift(EGiftBattlePass::Premium).Name(), "gold");
  // A track value outside the enum falls back to the free group, so a bad number cannot hand out
  // premium gifts.
  EXPECT_EQ(step.GetGroupGift(static_cast<EGiftBattlePass>(7)).Name(), "free");
  EXPECT_EQ(step.FreeGifts().Data().at(0).amount, 5);
  EXPECT_EQ(pass->TimeActive(), 7);
}

class BattlePassMarker : public StageTest {};

TEST_F(BattlePassMarker, ShowsTheStepFromOneAndKeepsTheBarInRange) {
  GameObject& root = GameObject::Create("marker");
  auto& marker = root.Add<BattlePassProgress>();
  // Init() writes to both widgets, so they are attached first.
  marker.txt = root.AddChild("txt").Add<Text>();
  marker.imgFill = root.AddChild("imgFill").Add<UIImage>();
  // Steps are counted from zero inside and from one on screen: step 0 reads "1".
  marker.Init(0, 0.5f);
  EXPECT_EQ(marker.txt->text, "1");
  EXPECT_FLOAT_EQ(marker.imgFill->fillAmount, 0.5f);
  // A progress of 3 is cut to 1, a full bar.
  marker.Init(4, 3);
  EXPECT_EQ(marker.txt->text, "5");
  EXPECT_FLOAT_EQ(marker.imgFill->fillAmount, 1);
}

}  // namespace
}  // namespace plumfall
