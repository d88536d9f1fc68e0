/*
 * Drives pack offers through the running game: a test launches into the menu, moves the wall clock
 * or edits config and stored counters, starts a pass, then closes the popups one by one to learn
 * which packs came. DismissOffers both reads the offers and clears them away, so a pass is judged
 * before the next one starts. The last two tests need no game, since they give fixed milliseconds
 * to a text function and a record.
 */
#include "engine/ui/button.h"
#include "game/data/config_manager.h"
#include "game/data/find_by.h"
#include "game/data/game_status.h"
#include "game/shop/packs/mini_packs.h"
#include "game/shop/scheduler/pack_components.h"
#include "game/shop/scheduler/pack_records.h"
#include "game/shop/scheduler/show_popup_controller.h"
#include "kit/ads/ads_helper.h"
#include "kit/store/inapp_helper.h"
#include "shop_fixture.h"

namespace plumfall {
namespace {

using enum PackType;
using Packs = std::vector<PackType>;

// Gives a reference into the loaded config, so a test's edits reach the scheduler directly. The
// type must have a row, because the search result is dereferenced at once.
DB_PackConfig& ConfigOf(PackType type) {
  return *FindBy(ConfigManager::Require().db_packConfig.data, &DB_PackConfig::type, type);
}

TEST_F(ShopTest, EveryPackHasItsProductsTextsAndAPopupThatCloses) {
  // On the Saturday, when the weekend's pack is on offer too.
  WallClock().ShiftWallClock(3 * kDay);
  LaunchInMenu();
  for (const DB_Pack& row : Offers().GetAllPackData()) {
    SCOPED_TRACE(EnumToText(row.type));
    const DB_Pack* pack = Offers().GetPromoData(row.type);
    ASSERT_TRUE(pack);
    for (const std::string& key : pack->des()) EXPECT_NE(PackText(key), key);
    EXPECT_NE(PackText(pack->name()), pack->name());
    for (const GroupPackData& group : pack->groupData()) {
      EXPECT_GT(InappHelper::Instance()->getPriceDecimal(group.sku), 0);
      EXPECT_TRUE(group.saleSku.empty() || InappHelper::Instance()->listCurr.WithId(group.saleSku));
    }
    Offers().ActivePack(row.type);
    BasePack* popup = Offers().ShowPopup(*pack, LogBuyPack::main);
    ASSERT_TRUE(popup);
    // Emitting the click directly skips the wait for a tappable button, so the popup has to count
    // as closed as soon as the handler returns.
    popup->btnClose->onClick.Emit();
    EXPECT_TRUE(popup->IsClosed());
  }
}

TEST_F(ShopTest, ANewDayBringsTheTicketSaleAtItsSalePrice) {
  LaunchInMenu(8);
  RestartInMenu();
  WallClock().ShiftWallClock(kDay);
  Restart();
  Await("PackGeneral");
  Await("UIMainMenuScreen");
  UIManager::Require().HideAllPopup();
  Wait(1);
  EXPECT_EQ(TextOf("PackGeneral/txtOldPrice"), "$3.99");
  TapWhenReady("PackGeneral/buyButton");
  Await("TestStore/price");
  // The store has to ask for the sale price; the label check above covers just the old price shown
  // beside the offer.
  EXPECT_EQ(TextOf("TestStore/price"), "$1.99");
}

TEST_F(ShopTest, PacksThatCloseAtOnceDoNotHoldUpTheQueueOrPauseTheGame) {
  LaunchInMenu();
  Offers().RemovePack(RemoveAdsFull);
  Offers().ActivePack(RemoveAdsFull24h);
  // With ads already removed for good, the two ad removal packs in the queue close as soon as they
  // are shown.
  AdsHelper::setRemoveAds(ad_removal::kForGood);
  for (const PackType type : {RemoveAdsFull, BombPack, RemoveAdsFull24h, ShakePack, BombPack}) {
    Offers().AddPromoWait(type);
  }
  int completions = 0;
  *AbsIAPManager::OnCloseAllPopup = [&] { ++completions; };
  Offers().ShowPromo(LogBuyPack::main, true);
  // A second call while BombPack is open must neither replace it nor add a second completion.
  Offers().ShowPromo(LogBuyPack::main, true);
  EXPECT_NE(GameStatus::GameState(), EGameState::PAUSE);
  ASSERT_EQ(Offers().CurrentPopup()->type, BombPack);
  TapWhenReady("PackBooster/btnClose");
  Wait(0.1f);
  EXPECT_EQ(completions, 0);
  // BombPack was queued twice but shows once, so ShakePack is all that remains after it.
  EXPECT_EQ(DismissOffers(), Packs{ShakePack});
  EXPECT_EQ(completions, 1);
}

TEST_F(ShopTest, TheEndOfLevelPassFollowsLevelsLimitsAndWindows) {
  LaunchInMenu();
  for (const PackType type : {BombPack, ShakePack}) {
    ConfigOf(type).showAnyWhere = 1;
    ConfigOf(type).levelLoop = 5;
  }
  ConfigOf(ShakePack).showInSection = 1;
  const auto pass = [&](int level, int limit) {
    Offers().ShowPack(level, ELevelDiff::Easy, LogBuyPack::win, 0, limit);
    return DismissOffers();
  };
  EXPECT_EQ(pass(4, 0), Packs{});
  EXPECT_EQ(pass(5, 1), Packs{ShakePack});
  // ShakePack has used its one showing of the session, which leaves BombPack. The limit of 0 does
  // not hold it back.
  EXPECT_EQ(pass(5, 0), Packs{BombPack});

  ConfigOf(BombPack).timeActive = 3600;
  // Shifting by 3600 seconds uses up the whole timeActive, so the window has just run out.
  WallClock().ShiftWallClock(kHour);
  EXPECT_FALSE(Offers().IsActive(BombPack));
  EXPECT_EQ(pass(5, 0), Packs{}) << "this pass only opens a new window";
  EXPECT_EQ(pass(5, 0), Packs{BombPack});
}

TEST_F(ShopTest, TheOfferPassTakesTurnsAndAlwaysReachesItsEnd) {
  LaunchInMenu();
  std::vector<std::pair<int, PackType>> offers;
  int done = 0;
  for (int pass = 0; pass < 19; ++pass) {
    ShowPopupController::ShowAvailablePopup([&] { ++done; }, 1, 1);
    for (const PackType type : DismissOffers()) offers.emplace_back(pass, type);
  }
  EXPECT_EQ(done, 19);
  // The first number is the pass, counted from 0. RemoveAdsFull returns after nine passes (0, 9,
  // 18) and the other 15 passes show nothing, yet each still has to call its callback.
  EXPECT_EQ(offers, (decltype(offers){{0, RemoveAdsFull}, {9, RemoveAdsFull}, {17, StarterPack}, {18, RemoveAdsFull}}));
}

// The half minute between two passes on the way back to the menu is running time, which goes on while the window is
// away.
TEST_F(ShopTest, TheMenuReturnPassComesAtMostEveryHalfMinuteOpenOrAway) {
  LaunchInMenu();
  const std::pair<const char*, std::function<void()>> moments[] = {
      {"open", [&] { Wait(31); }},
      {"restored", [&] { MinimizeFor(31); }},
  };
  int done = 0;
  const auto passes = [&] {
    const int turns = Prefs().GetInt("count_show_pack_RemoveAdsFull");
    ShowPopupController::OnBackToMenu([&] { ++done; });
    DismissOffers();
    // Many passes show no popup, so the stored turn counter tells whether one ran.
    return Prefs().GetInt("count_show_pack_RemoveAdsFull") != turns;
  };
  EXPECT_TRUE(passes());
  for (const auto& [moment, pass] : moments) {
    SCOPED_TRACE(moment);
    EXPECT_FALSE(passes());
    pass();
    EXPECT_TRUE(passes());
  }
  // One call before the loop and two in each of its two rounds: a pass refused for coming too
  // early still calls back.
  EXPECT_EQ(done, 5);
}

TEST_F(ShopTest, CountersStopAtTheirTurnAndBoosterPacksRotate) {
  LaunchInMenu();
  Prefs().SetInt("count_show_pack_SpecialPack", 16);
  ComIAP_ControlPack::CountShowPack(2);
  EXPECT_TRUE(ComIAP_ControlPack::CheckShowPack());

  const auto& control = *Offers().GetComponentIAP<ComIAP_ControlPack>();
  EXPECT_TRUE(control.IsActivePackBooster(ClearDevozPack));
  EXPECT_FALSE(control.IsActivePackBooster(BombPack));
  WallClock().ShiftWallClock(kHour / 2);
  // Nothing but the clock has changed since the checks above, so half an hour alone moves the turn
  // on.
  EXPECT_TRUE(control.IsActivePackBooster(BombPack));
}

TEST_F(ShopTest, TheSafetyBundleAnswersOnceWithItsSeconds) {
  LaunchInMenu();
  auto* bundle = Offers().ShowPopup<PackMiniSafetyBundle>(*Offers().GetPromoData(SafetyBundle), LogBuyPack::revice);
  std::vector<int> answers;
  bundle->SetCallback([&](int seconds) { answers.push_back(seconds); });
  Choose("PackMiniSafetyBundle/buyButton");
  CollectGifts();
  bundle->Hide();
  // Hiding the popup after the purchase must not answer again; a second answer would make the list
  // longer than one.
  EXPECT_EQ(answers, std::vector{bundle->timeBonus});
}

TEST(PackCountdown, ShowsTheTwoLargestUnits) {
  // 90,061 seconds are 1 day, 1 hour, 1 minute and 1 second; the minute and second are dropped.
  EXPECT_EQ(PackCountdownText(90'061'000), "01d:01h");
  EXPECT_EQ(PackCountdownText(3'661'000), "01h:01m");
  EXPECT_EQ(PackCountdownText(61'000), "01:01");
}

TEST(LevelPack, IsOpenThroughItsLastMillisecondUnlessBought) {
  DataPackLevel record;
  record.AddPackWait(LevelPack1, 2);
  // A pack that is waiting has no window yet, so it is not active.
  EXPECT_FALSE(record.data.front().IsActive(0));
  record.SetCurrentPack(LevelPack1, 1000, 2);
  // The window starts at 1000 and lasts 2 hours: 1000 + 2 * 3,600,000 = 7,201,000, with that last
  // millisecond included.
  EXPECT_TRUE(record.data.front().IsActive(7'201'000));
  EXPECT_FALSE(record.data.front().IsActive(7'201'001));
  record.AddPurchase(LevelPack1);
  EXPECT_FALSE(record.data.front().IsActive(1000));
}

}  // namespace
}  // namespace plumfall
