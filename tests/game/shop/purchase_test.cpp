#include "core/time/mg_time.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "game/shop/scheduler/pack_components.h"
#include "kit/ads/ads_helper.h"
#include "platform/preferences.h"
#include "shop_fixture.h"
#include "support/full_disk.h"

namespace plumfall {
namespace {

constexpr char kFirstGoldPack[] = "goldPackHolder/buyButton";

TEST_F(ShopTest, OnlyAPaidPurchaseGivesGold) {
  LaunchInMenu();
  const int gold = Wallet::Coin();
  Tap("goldButton");
  Choose(kFirstGoldPack, "storeCancel");
  Choose(kFirstGoldPack, "storeDecline");
  EXPECT_EQ(Wallet::Coin(), gold);
  EXPECT_EQ(Offers().GetNumOfPurchase(PackType::GoldPack1), 0);

  Choose(kFirstGoldPack);
  CollectGifts();
  EXPECT_EQ(Wallet::Coin(), gold + 500);
  EXPECT_EQ(StoreStandIn::Get().PendingCount(), 0);
}

TEST_F(ShopTest, StoppingAtAnyFrameOfAPurchaseGrantsItExactlyOnce) {
  LaunchInMenu();
  const int gold = Wallet::Coin();
  for (int frames = 0; frames < 7; ++frames) {
    // Every other time the game also dies between storing the goods and telling the store.
    StoreStandIn::Get().losesConfirmations = frames % 2 == 1;
    StoreStandIn::Get().answerSeconds = 0.05f;
    OpenMiniShop(ShopGoods::Gold);
    TapWhenReady("UIMinishopPopup/buyButton");
    TapWhenReady("storeBuy");
    for (int frame = 0; frame < frames; ++frame) RunFrame();
    RestartInMenu();

    ASSERT_EQ(StoreStandIn::Get().PaidCount(), frames + 1);
    EXPECT_EQ(Wallet::Coin(), gold + 500 * (frames + 1));
    EXPECT_EQ(Offers().GetNumOfPurchase(PackType::GoldPack1), frames + 1);
    EXPECT_EQ(StoreStandIn::Get().PendingCount(), 0);
  }
}

TEST_F(ShopTest, TheStoreIsToldOfAPurchaseOnlyOnceItsGoodsAreOnTheDisk) {
  LaunchInMenu();
  const int gold = Wallet::Coin();
  OpenMiniShop(ShopGoods::Gold);
  TapWhenReady("UIMinishopPopup/buyButton");
  TapWhenReady("storeBuy");
  {
    // A phone's store keeps its account off the phone: told of goods that never reached the disk, it loses them.
    const FullDisk fullDisk;
    Wait(0.5f);
    EXPECT_EQ(StoreStandIn::Get().PendingCount(), 1);
  }
  RestartInMenu();
  EXPECT_EQ(Wallet::Coin(), gold + 500);
  EXPECT_EQ(StoreStandIn::Get().PendingCount(), 0);

  // The game dies as it tells the store: the store's account is as it is now, the data folder as it was then.
  const int purchases = Offers().GetNumOfPurchase(PackType::GoldPack1);
  const TempFolder atConfirm;
  StoreStandIn::Get().onConfirm = [&] { CopyData(atConfirm); };
  OpenMiniShop(ShopGoods::Gold);
  Choose("UIMinishopPopup/buyButton");
  ASSERT_EQ(StoreStandIn::Get().PendingCount(), 0);
  std::filesystem::copy_file(folder.PathOf(StoreStandIn::kAccountFile), atConfirm.PathOf(StoreStandIn::kAccountFile),
                             std::filesystem::copy_options::overwrite_existing);
  Quit();
  RestoreData(atConfirm);
  Launch();
  AwaitQuietMenu();
  EXPECT_EQ(Wallet::Coin(), gold + 1000);
  EXPECT_EQ(Offers().GetNumOfPurchase(PackType::GoldPack1), purchases + 1);
}

// The pack's goods and its count are stored together: wherever the game stops round a purchase, once the store has
// delivered it again the pack has paid once and counted once.
TEST_F(ShopTest, APurchaseIsCountedOnceWhereverTheGameStops) {
  LaunchInMenu();
  int paid = 0;
  int gold = 0;
  int counted = 0;
  const int killsWhileWriting = StopRoundEachWay(
      [&] {
        // A kill after the last write leaves the game running with the gifts of that purchase on show.
        AwaitQuietMenu();
        paid = StoreStandIn::Get().PaidCount();
        gold = Wallet::Coin();
        counted = Offers().GetNumOfPurchase(PackType::GoldPack1);
        OpenMiniShop(ShopGoods::Gold);
        TapWhenReady("UIMinishopPopup/buyButton");
        return [&] {
          TapWhenReady("storeBuy");
          Wait(0.5f);
        };
      },
      [&] {
        ASSERT_EQ(StoreStandIn::Get().PendingCount(), 0);
        const int bought = StoreStandIn::Get().PaidCount() - paid;
        EXPECT_EQ(Wallet::Coin(), gold + 500 * bought);
        EXPECT_EQ(Offers().GetNumOfPurchase(PackType::GoldPack1), counted + bought);
      });
  EXPECT_GE(killsWhileWriting, 4) << "round the payment and the count";
}

TEST_F(ShopTest, APackWhosePopupRanOutDuringThePurchaseStillArrives) {
  LaunchInMenu();
  const int tickets = Wallet::Ticket();
  Offers().ActivePack(PackType::RemoveAdsFull24h);
  Offers().ShowPopupPromo(PackType::RemoveAdsFull24h, LogBuyPack::main, false);
  TapWhenReady("PackNoAds24h/buyButton");
  WallClock().ShiftWallClock(8 * kDay);
  AwaitGone("PackNoAds24h");
  TapWhenReady("storeBuy");
  CollectGifts();
  EXPECT_EQ(Wallet::Ticket(), tickets + 1);
  EXPECT_TRUE(AdsHelper::isRemoveAds());
  EXPECT_EQ(Offers().GetNumOfPurchase(PackType::RemoveAdsFull24h), 1);
}

TEST_F(ShopTest, RemovingAdsTakesEveryOfferOfItAway) {
  LaunchInMenu();
  const float height = UIManager::Require().canvas->Object().Size().y;
  Tap("BtnRemoveAdsFull");
  Choose("PackNoAdsFull/buyButton");
  Wait(0.5f);
  EXPECT_GT(UIManager::Require().canvas->Object().Size().y, height) << "the banner gives its strip back";
  EXPECT_TRUE(AdsHelper::isRemoveAds());
  EXPECT_FALSE(IsVisible("PackNoAdsFull"));
  EXPECT_FALSE(IsVisible("BtnRemoveAdsFull"));
  Tap("shopTab");
  Await("subscription");
  EXPECT_FALSE(IsVisible("removeAdsCell"));
}

// Each way to take the ads away, with the name of what was bought.
class AdsAwayTest : public ShopTest, public testing::WithParamInterface<std::pair<PackType, std::string>> {};

TEST_P(AdsAwayTest, APurchaseThatTakesTheAdsAwaySaysSoOnceItsGiftsAreCollected) {
  const auto& [type, name] = GetParam();
  LaunchInMenu();
  Offers().ActivePack(type);
  Offers().ShowPopupPromo(type, LogBuyPack::main, false);
  Choose("holdPopupPack/buyButton");
  const bool hasGifts = !Offers().GetPromoData(type)->groupData().front().gifts.empty();
  if (hasGifts) {
    EXPECT_FALSE(IsVisible("UINotifyPanel/notice")) << "the gifts are shown first";
    CollectGifts();
  }
  EXPECT_TRUE(AdsHelper::isRemoveAds());
  EXPECT_EQ(TextOf("UINotifyPanel/notice"), name + " is on. Thank you!");
}

INSTANTIATE_TEST_SUITE_P(Packs, AdsAwayTest,
                         testing::Values(std::pair{PackType::RemoveAdsFull, std::string("No ads")},
                                         std::pair{PackType::RemoveAdsFull24h, std::string("Ad-free Day")},
                                         std::pair{PackType::SubPack, std::string("VIP Club")}),
                         [](const auto& pack) { return std::to_string(static_cast<int>(pack.param.first)); });

TEST_F(ShopTest, TheStarterPackIsSoldOnceAndLeadsToTheSpecialPack) {
  LaunchInMenu();
  EXPECT_FALSE(IsVisible("specialPackButton"));
  Tap("starterPackButton");
  Choose("PackGeneral/buyButton");
  CollectGifts();
  EXPECT_FALSE(IsVisible("PackGeneral"));
  EXPECT_FALSE(IsVisible("starterPackButton"));
  EXPECT_EQ(TextOf("specialPackButton"), "02d:23h");
  RestartInMenu();
  EXPECT_FALSE(Offers().IsActive(PackType::StarterPack));
}

TEST_F(ShopTest, OnlyGoldFromTheMiniShopResetsTheSpecialCounter) {
  LaunchInMenu();
  for (const ShopGoods goods : {ShopGoods::Tickets, ShopGoods::Gold}) {
    Prefs().SetInt("count_show_pack_SpecialPack", 5);
    OpenMiniShop(goods);
    Choose("UIMinishopPopup/buyButton");
    CollectGifts();
    TapWhenReady("UIMinishopPopup/btnClose");
    EXPECT_EQ(Prefs().GetInt("count_show_pack_SpecialPack"), goods == ShopGoods::Gold ? 0 : 5);
    EXPECT_TRUE(Offers().IsActive(PackType::SpecialPack));
  }
}

// Midnight passes with the shop open: the row starts the new day again at once, and the new day pays its own two,
// whether it begins between two claims or during a claim's ad, whose claim counts against the day that pays it.
TEST_F(ShopTest, TwoFreeTicketsADay) {
  LaunchInMenu();
  const int tickets = Wallet::Ticket();
  Prefs().SetInt("free_ticket_count", 2);
  Prefs().SetString("free_ticket_time_check", "not a number");
  Tap("ticketShopButton");
  const auto claim = [&](const char* count, bool isMidnightInTheAd = false) {
    // The ad rules keep rewarded ads a few seconds apart.
    Wait(10);
    EXPECT_EQ(TextOf("freeDailyTicketObj/detail"), count);
    TapWhenReady("claimTicketButton");
    Await("TestAd");
    Wait(2);
    if (isMidnightInTheAd) WallClock().ShiftWallClock(kDay);
    Wait(1.5f);
    TapWhenReady("closeAdButton");
    // The new day waits for the ad and the reward that it paid, rather than open under them.
    Await("PopupReceiveGift");
    EXPECT_FALSE(IsVisible("DailyRewardPopup"));
    CollectGifts();
  };
  const auto passMidnight = [&](bool isInTheAd) {
    if (!isInTheAd) WallClock().ShiftWallClock(kDay);
    Await("DailyRewardPopup");
    UIManager::Require().HideAllPopup();
    DismissOffers();
  };
  claim("Free 0/2");
  passMidnight(false);
  claim("Free 0/2");
  claim("Free 1/2", true);
  passMidnight(true);
  EXPECT_EQ(TextOf("freeDailyTicketObj/detail"), "Free 1/2");
  claim("Free 1/2");
  EXPECT_EQ(Wallet::Ticket(), tickets + 4);
  EXPECT_FALSE(IsVisible("freeDailyTicketObj"));
  RestartInMenu();
  Tap("ticketShopButton");
  EXPECT_FALSE(IsVisible("freeDailyTicketObj"));
}

TEST_F(ShopTest, AWeekendStaysBoughtAcrossLaunchesUntilTheNextOne) {
  WallClock().ShiftWallClock(3 * kDay);
  LaunchInMenu();
  EXPECT_EQ(TextOf("BtnWeekendPack"), "01D 11H");
  Tap("BtnWeekendPack");
  Choose("PackWeekend/buyButton");
  CollectGifts();
  EXPECT_FALSE(IsVisible("PackWeekend"));
  for (const auto& [wait, isOffered] : {std::pair{kHour, false}, {3 * kDay, false}, {4 * kDay, true}}) {
    WallClock().ShiftWallClock(wait);
    RestartInMenu();
    EXPECT_EQ(IsVisible("BtnWeekendPack"), isOffered) << wait;
  }
}

// Where the hours find the player: on the menu, with the window minimised on it, or with the game closed.
enum class HoursPass { OnTheMenu, WhileMinimised, AcrossARestart };

struct HoursPassCase {
  const char* name;
  HoursPass moment;

  friend void PrintTo(const HoursPassCase& c, std::ostream* os) { *os << c.name; }
};

// The menu's offer buttons come back when time brings their offer back, as a start then finds them.
class ButtonsComeBack : public ShopTest, public testing::WithParamInterface<HoursPassCase> {
 protected:
  void Pass(double seconds) {
    switch (GetParam().moment) {
      case HoursPass::OnTheMenu:
        WallClock().ShiftWallClock(seconds);
        Wait(1);
        break;
      case HoursPass::WhileMinimised:
        MinimizeFor(seconds);
        break;
      case HoursPass::AcrossARestart:
        WallClock().ShiftWallClock(seconds);
        Restart();
        break;
    }
    // The new day's reward and offers come first.
    AwaitQuietMenu();
  }

  // The clock set back by `seconds`, and then a minute passes as above.
  void SetBack(double seconds) {
    WallClock().ShiftWallClock(-seconds);
    Pass(60);
  }

  static int64_t SpecialEnd() {
    const int64_t length = Offers().GetPromoData(PackType::SpecialPack)->timeActive() * 1000;
    return Offers().GetTimeActive(PackType::SpecialPack) + length;
  }
};

TEST_P(ButtonsComeBack, WithAWeekendThatBegins) {
  LaunchInMenu();
  EXPECT_FALSE(IsVisible("BtnWeekendPack")) << "on a Wednesday";
  // Saturday 01:00 UTC, from the clock's Wednesday noon.
  Pass(2.5 * kDay + kHour);
  EXPECT_TRUE(IsVisible("BtnWeekendPack"));
}

TEST_P(ButtonsComeBack, WithTheEndOfAnAdFreeDay) {
  LaunchInMenu();
  Offers().ActivePack(PackType::RemoveAdsFull24h);
  Offers().ShowPopupPromo(PackType::RemoveAdsFull24h, LogBuyPack::main, false);
  Choose("holdPopupPack/buyButton");
  CollectGifts();
  ASSERT_TRUE(AdsHelper::isRemoveAds());
  EXPECT_FALSE(IsVisible("BtnRemoveAdsFull"));
  Pass(ComIAP_RemoveAds24h::kHours * kHour + kHour);
  // The removal ends within seconds of play after it has run out.
  Wait(6);
  EXPECT_FALSE(AdsHelper::isRemoveAds());
  EXPECT_TRUE(IsVisible("BtnRemoveAdsFull"));
}

// A day that begins with a pack's level reached since the launch begins the pack's window, and brings its button.
TEST_P(ButtonsComeBack, WithAWindowThatADayBegins) {
  LaunchInMenu(14);
  EXPECT_FALSE(IsVisible("specialPackButton"));
  DataManager::SetLevel(15);
  Pass(kDay);
  EXPECT_TRUE(Offers().IsActive(PackType::SpecialPack));
  EXPECT_TRUE(IsVisible("specialPackButton"));
}

// A window that began before the clock went back stays on offer with its button, and ends no later than it did.
TEST_P(ButtonsComeBack, WithAWindowThatBeganBeforeTheClockWentBack) {
  LaunchInMenu(15);
  ASSERT_TRUE(IsVisible("specialPackButton"));
  const int64_t end = SpecialEnd();

  SetBack(kHour);
  EXPECT_TRUE(IsVisible("specialPackButton"));
  EXPECT_EQ(TextOf("specialPackButton"), "02d:23h") << "no more than its window";
  EXPECT_LE(SpecialEnd(), end);

  // The clock put right again.
  Pass(kHour);
  EXPECT_TRUE(IsVisible("specialPackButton"));
  EXPECT_TRUE(Offers().IsActive(PackType::SpecialPack));
}

INSTANTIATE_TEST_SUITE_P(Moments, ButtonsComeBack,
                         testing::Values(HoursPassCase{"OnTheMenu", HoursPass::OnTheMenu},
                                         HoursPassCase{"WhileMinimised", HoursPass::WhileMinimised},
                                         HoursPassCase{"AcrossARestart", HoursPass::AcrossARestart}),
                         [](const testing::TestParamInfo<HoursPassCase>& info) {
                           return std::string(info.param.name);
                         });

// An offer whose window began before the clock went back stays open, and one waiting in the queue behind it, as the
// day's offer under the launch's daily reward, is still shown when its turn comes.
TEST_F(ShopTest, OffersOpenOrWaitingOutlastAClockSetBack) {
  LaunchInMenu();
  Offers().ActivePack(PackType::SuperPack);
  Offers().ActivePack(PackType::SpecialPack);
  Offers().ShowPopupPromo(PackType::SuperPack, LogBuyPack::main, false);
  Offers().ShowPopupPromo(PackType::SpecialPack, LogBuyPack::open_game, true);
  Wait(1);
  WallClock().ShiftWallClock(-kHour);
  Wait(1);
  ASSERT_NE(Offers().CurrentPopup(), nullptr) << "with the menu up";
  WallClock().ShiftWallClock(-kHour);
  MinimizeFor(60);
  ASSERT_NE(Offers().CurrentPopup(), nullptr) << "minimised";
  EXPECT_EQ(DismissOffers(), (std::vector<PackType>{PackType::SuperPack, PackType::SpecialPack}));
}

// Where the end of an ad-free day finds the player.
enum class AdFreeEnd { OnTheMenu, InALevel, WhileMinimised, AcrossARestart, OnTheMenuOfALaterLaunch };

struct AdFreeEndCase {
  const char* name;
  AdFreeEnd moment;

  friend void PrintTo(const AdFreeEndCase& c, std::ostream* os) { *os << c.name; }
};

// The banner comes back as the removal ends wherever a start would show it, and the play area makes room for it.
class BannerComesBack : public ShopTest, public testing::WithParamInterface<AdFreeEndCase> {
 protected:
  static bool IsBannerUp() { return Screen::FootReserve() > 0; }
};

TEST_P(BannerComesBack, AtTheEndOfAnAdFreeDay) {
  LaunchInMenu();
  ASSERT_TRUE(RunUntil(IsBannerUp));
  Offers().ActivePack(PackType::RemoveAdsFull24h);
  Offers().ShowPopupPromo(PackType::RemoveAdsFull24h, LogBuyPack::main, false);
  Choose("holdPopupPack/buyButton");
  CollectGifts();
  Wait(1);
  ASSERT_FALSE(IsBannerUp());
  const AdFreeEnd moment = GetParam().moment;
  // A launch inside the removal asks for no banner that shows.
  if (moment == AdFreeEnd::OnTheMenuOfALaterLaunch) {
    RestartInMenu();
    Wait(1);
    ASSERT_FALSE(IsBannerUp());
  }
  if (moment == AdFreeEnd::InALevel) {
    TapWhenReady("adventureModeButton");
    Await("UIMissionContainer");
  }
  const double past = ComIAP_RemoveAds24h::kHours * kHour + kHour;
  if (moment == AdFreeEnd::WhileMinimised) {
    MinimizeFor(past);
  } else {
    WallClock().ShiftWallClock(past);
  }
  if (moment == AdFreeEnd::AcrossARestart) Restart();
  if (moment != AdFreeEnd::InALevel) AwaitQuietMenu();
  // The removal ends within seconds of play after it has run out.
  Wait(6);
  ASSERT_FALSE(AdsHelper::isRemoveAds());
  EXPECT_TRUE(IsBannerUp());
  EXPECT_TRUE(IsVisible("TestBanner"));
}

INSTANTIATE_TEST_SUITE_P(Moments, BannerComesBack,
                         testing::Values(AdFreeEndCase{"OnTheMenu", AdFreeEnd::OnTheMenu},
                                         AdFreeEndCase{"InALevel", AdFreeEnd::InALevel},
                                         AdFreeEndCase{"WhileMinimised", AdFreeEnd::WhileMinimised},
                                         AdFreeEndCase{"AcrossARestart", AdFreeEnd::AcrossARestart},
                                         AdFreeEndCase{"OnTheMenuOfALaterLaunch", AdFreeEnd::OnTheMenuOfALaterLaunch}),
                         [](const testing::TestParamInfo<AdFreeEndCase>& info) {
                           return std::string(info.param.name);
                         });

// How the end of a timed pack's window comes while its popup is open.
enum class PastTheEnd { WhileOpen, WhileMinimised, BetweenPressAndRelease, AcrossARestart };

struct TimedOffer {
  const char* name;
  PackType pack;
  PastTheEnd end;

  friend void PrintTo(const TimedOffer& offer, std::ostream* os) { *os << offer.name; }
};

class TimedOffers : public ShopTest, public testing::WithParamInterface<TimedOffer> {
 protected:
  static bool IsWeekend() { return GetParam().pack == PackType::WeekendPack; }
  static const char* Popup() { return IsWeekend() ? "PackWeekend" : "PackGeneral"; }
  // The menu's button that opens it.
  static const char* Opener() { return IsWeekend() ? "BtnWeekendPack" : "specialPackButton"; }

  // Opens the popup as a player would, and gives the seconds left of its window.
  double OpenPopup() {
    if (IsWeekend()) {
      // The Saturday after the clock's start.
      WallClock().ShiftWallClock(3 * kDay);
      LaunchInMenu();
      Tap("BtnWeekendPack");
      Await(Popup());
      const auto& weekend = *Offers().GetComponentIAP<ComIAP_PackWeekend>();
      return static_cast<double>(weekend.TimeStart() + ComIAP_PackWeekend::TimeActive - MGTime::GetUtcTime()) / 1000;
    }
    LaunchInMenu();
    Offers().ActivePack(GetParam().pack);
    Offers().ShowPopupPromo(GetParam().pack, LogBuyPack::main, false);
    Await(Popup());
    const int64_t activated = Offers().GetTimeActive(GetParam().pack);
    const int64_t length = Offers().GetPromoData(GetParam().pack)->timeActive() * 1000;
    return static_cast<double>(activated + length - MGTime::GetUtcTime()) / 1000;
  }
};

// A timed pack's popup closes as its window ends, however the time passed: with the game running, in the background,
// under a finger on its buy button, or with the game closed. It sells nothing after the end, and neither does the
// button that opened it.
TEST_P(TimedOffers, APopupClosesAtTheEndOfItsWindowAndSellsNothingAfter) {
  const double left = OpenPopup();
  ASSERT_GT(left, kHour);
  // Until it has grown, and its buttons stand still.
  Wait(1);
  const double past = left + 60;
  switch (GetParam().end) {
    case PastTheEnd::WhileOpen:
      WallClock().ShiftWallClock(past);
      Wait(0.5f);
      break;
    case PastTheEnd::WhileMinimised:
      // It runs one frame as it is restored.
      MinimizeFor(past);
      break;
    case PastTheEnd::BetweenPressAndRelease: {
      const Vec2 buy = CanvasToTopLeft(VisibleCenter(Await(Format("{}/buyButton", Popup()))));
      Pointer(PointerAction::Down, buy);
      WallClock().ShiftWallClock(past);
      Pointer(PointerAction::Up, buy);
      break;
    }
    case PastTheEnd::AcrossARestart:
      WallClock().ShiftWallClock(past);
      RestartInMenu();
      break;
  }
  EXPECT_FALSE(IsVisible(Popup()));
  Wait(1);
  EXPECT_FALSE(IsVisible("storeBuy")) << "the store was asked";
  EXPECT_FALSE(IsVisible(Opener()));
  EXPECT_EQ(Offers().GetNumOfPurchase(GetParam().pack), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, TimedOffers,
    testing::Values(
        TimedOffer{"WeekendWhileOpen", PackType::WeekendPack, PastTheEnd::WhileOpen},
        TimedOffer{"WeekendWhileMinimised", PackType::WeekendPack, PastTheEnd::WhileMinimised},
        TimedOffer{"WeekendBetweenPressAndRelease", PackType::WeekendPack, PastTheEnd::BetweenPressAndRelease},
        TimedOffer{"WeekendAcrossARestart", PackType::WeekendPack, PastTheEnd::AcrossARestart},
        TimedOffer{"SpecialWhileOpen", PackType::SpecialPack, PastTheEnd::WhileOpen},
        TimedOffer{"SpecialWhileMinimised", PackType::SpecialPack, PastTheEnd::WhileMinimised},
        TimedOffer{"SpecialBetweenPressAndRelease", PackType::SpecialPack, PastTheEnd::BetweenPressAndRelease},
        TimedOffer{"SpecialAcrossARestart", PackType::SpecialPack, PastTheEnd::AcrossARestart}),
    [](const testing::TestParamInfo<TimedOffer>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plumfall
