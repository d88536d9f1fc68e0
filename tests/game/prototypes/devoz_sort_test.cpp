/*
 * Builds the fruit sorting prototype over the launched menu and checks a branch of four fruits,
 * the picking of its top fruit, a fruit's hops, and the table of fruit records. Each test starts
 * from the mode that SetUp creates and finds the branch by searching for it. Taps on the branch
 * count only once that mode is the game manager's current one.
 */
#include <cstdlib>

#include "base/format.h"
#include "engine/animation/figure.h"
#include "game/data/record_fields.h"
#include "game/flow/game_manager.h"
#include "game/prototypes/devoz_sort/branch.h"
#include "game/prototypes/devoz_sort/devoz_container_so.h"
#include "game/prototypes/devoz_sort/devoz_sort.h"
#include "game/prototypes/devoz_sort/devoz_sort_mode.h"
#include "game/prototypes/devoz_sort/devoz_sort_templates.h"
#include "support/menu_test.h"
#include "support/no_ads.h"

namespace plumfall::devoz_sort {
namespace {

class DevozSortTest : public MenuTest {
 protected:
  void SetUp() override {
    afterStart = WithholdTestAds;
    LaunchInMenu();
    mode_ = Instantiate<DevozSortMode>(BuildDevozSortMode, nullptr, "DevozSortMode");
    Wait(0.5f);
  }

  // The result is not checked for null, so this works only after SetUp has built the mode.
  [[nodiscard]] static Branch& FirstBranch() { return *FindComponent<Branch>(); }

  Handle<DevozSortMode> mode_;
};

TEST_F(DevozSortTest, ABranchStandsOrangeGreenBlueYellowWithTheYellowOnTop) {
  // The picture is taken only if the variable is set; the checks below run either way.
  if (const char* folder = std::getenv("PLUMFALL_SHOT_DIR")) Shot(Format("{}/devoz_sort.png", folder));
  const Branch& branch = FirstBranch();
  std::vector<std::string> skins;
  // Slots run from the bottom up, so the last target holds the fruit that Top returns.
  for (size_t slot = 0; slot < branch.targets.size(); ++slot) {
    const DevozSort& fruit = branch.targets[slot]->Child(0).Require<DevozSort>();
    EXPECT_EQ(fruit.Object().Position(), branch.targets[slot]->Position());
    skins.push_back(fruit._animation->Skin());
  }
  EXPECT_EQ(skins, (std::vector<std::string>{"Orange", "Green", "Blue", "Yellow"}));
  EXPECT_EQ(branch.Top()->id, 0);
  EXPECT_EQ(branch.Top()->Object().Parent(), branch.targets.back().Get());
}

TEST_F(DevozSortTest, ATapPicksTheTopFruitOnlyWhileASortModeIsBeingPlayed) {
  Branch& branch = FirstBranch();
  const std::string branchName = branch.Object().Path();
  Tap(branchName);
  EXPECT_FALSE(mode_->IsPeeking());
  EXPECT_FALSE(branch.choseEffect->ActiveSelf());

  // SetUp only creates the mode. Until it is set here as the current mode, a tap on the branch
  // picks nothing, as the first tap shows.
  GameManager::Require().currentMode = *mode_;
  Tap(branchName);
  EXPECT_TRUE(mode_->IsPeeking());
  EXPECT_EQ(mode_->selectedImposter.Get(), branch.Top());
  EXPECT_EQ(mode_->currentBox.Get(), &branch);
  EXPECT_TRUE(branch.choseEffect->ActiveSelf());
  EXPECT_FALSE(branch.canPeeking());

  mode_->ResetPeeking();
  EXPECT_FALSE(mode_->IsPeeking());
  EXPECT_FALSE(mode_->selectedImposter || mode_->currentBox);
  EXPECT_TRUE(mode_->isWinning()) << "a new mode has no columns";
  // Puts back the empty mode, so that the game manager does not keep pointing at the one made for
  // this test.
  GameManager::Require().currentMode = nullptr;
}

TEST_F(DevozSortTest, AFruitHopsThroughItsFirstStopToItsTargetsAndBack) {
  DevozSort& fruit = *FirstBranch().Top();
  const Vec2 home = fruit.Object().Position();
  fruit.SetToptarget(home + Vec2{0, 300});
  // The fruit goes up 300 to its first stop, then 200 to the left, then down to its old height.
  // The checks come 0.1, 0.3 and 0.7 seconds after the start: rising, falling, and at rest on the
  // target.
  fruit.MoveToTarget(0.2f, home + Vec2{-200, 300}, home + Vec2{-200, 0}, 0.3f);
  Wait(0.1f);
  EXPECT_GT(fruit.Object().Position().y, home.y);
  Wait(0.2f);
  EXPECT_EQ(fruit._animation->CurrentClip(), "Fall");
  Wait(0.4f);
  EXPECT_LT(Distance(fruit.Object().Position(), home + Vec2{-200, 0}), 0.5f);
  EXPECT_EQ(fruit._animation->CurrentClip(), "Idle");

  fruit.BackIntoPosition(0, 0.2f);
  Wait(0.3f);
  EXPECT_LT(Distance(fruit.Object().Position(), home), 0.5f);
  // Unlike MoveToTarget, the way back does not end in the "Idle" clip.
  EXPECT_EQ(fruit._animation->CurrentClip(), "Fall");
}

TEST_F(DevozSortTest, TheFruitTableGivesTheFirstRecordOfATypeOrAnEmptyOne) {
  const auto& table = PackagedTable<DevozContainerSO>(DevozContainerSO::kPath);
  const DevozInfo lemon = table.GetDevoz(DevozType::Size3);
  EXPECT_EQ(lemon.assetPath, "Devoz/Size3");
  EXPECT_TRUE(lemon.GetObject());

  // The table has no record of Size11. The empty record still says Size1, so a caller must tell a
  // miss by the empty path or the null object, not by the type.
  const DevozInfo missing = table.GetDevoz(DevozType::Size11);
  EXPECT_TRUE(missing.assetPath.empty());
  EXPECT_EQ(missing.devozType, DevozType::Size1);
  EXPECT_EQ(missing.color, Color::FromHex(0, 0));
  EXPECT_EQ(missing.scale, 0);
  EXPECT_FALSE(missing.GetObject());
}

}  // namespace
}  // namespace plumfall::devoz_sort
