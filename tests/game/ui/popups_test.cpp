#include "desktop/ads/test_ads.h"
#include "game/data/config_manager.h"
#include "game/data/heart_manager.h"
#include "game/play/boosters/booster_popups.h"
#include "game/play/boosters/ui_booster_panel.h"
#include "game/ui/popups/offer_popups.h"
#include "game/ui/popups/ui_buy_more_heart.h"
#include "game/ui/popups/ui_confirm_popup.h"
#include "game/ui/popups/ui_decrease_heart.h"
#include "game/ui/popups/ui_take_break_popup.h"
#include "interface_test.h"
#include "kit/ads/ads_helper.h"
#include "support/log_watch.h"

namespace plumfall {
namespace {

class PopupsTest : public InterfaceTest {
 protected:
  static constexpr EBoosterType kBomb = EBoosterType::BOMB;

  // The booster offer of a board that has gone by the time it answers, so that a bomb bought is only held.
  static void OfferABomb() {
    GameObject& board = GameObject::Create("goneBoard");
    ShowPopup<UIBuyMoreBooster>()->Setup(kBomb, board.Add<UIBoosterButton>());
    board.Destroy();
  }

  // Each answer with the tickets held as it was given.
  using Answers = std::vector<std::pair<float, int>>;

  auto Record() {
    return [this](auto value) { answers.emplace_back(static_cast<float>(value), Wallet::Ticket()); };
  }

  // Taps the button, lets the ad play for that long and closes it; `meanwhile` runs once it shows. False when no ad
  // showed within the patience.
  bool Watch(const std::string& button, float seconds, const Action& meanwhile = {},
             float patience = kPatienceSeconds) {
    // A tap before the next ad has loaded is refused.
    const bool isShown = RunUntil(
        [&] {
          if (CanTap(button)) Tap(button);
          return IsVisible("TestAd");
        },
        patience);
    if (!isShown) return false;
    if (meanwhile) meanwhile();
    Wait(seconds);
    TapWhenReady("closeAdButton");
    AwaitGone("TestAd");
    Wait(1);
    return true;
  }

  Answers answers;
};

TEST_F(PopupsTest, AnOfferWithoutATicketLeadsToTheShopAndStaysOpen) {
  SetTickets(0);
  const auto offer = ShowPopup<UIContinue>();
  offer->Setup(Record());
  TapWhenReady("ticketButton");
  EXPECT_EQ(shops, std::vector{ShopGoods::Tickets});
  EXPECT_NE(offer->ticketText->color, kWhite);

  SetTickets(1);
  EXPECT_EQ(offer->ticketText->color, kWhite);
  Tap("ticketButton");
  EXPECT_EQ(answers, (Answers{{UIContinue::kContinue, 1}}));
  EXPECT_EQ(Wallet::Ticket(), 0);
  EXPECT_FALSE(offer);
}

TEST_F(PopupsTest, TimeOffersReportTheirOwnSeconds) {
  const auto prices = ConfigManager::Require().BonusTimeSystem();
  // More than they cost, so that a second charge shows.
  SetTickets(5);
  ShowPopup<UIBonusTimePopup>()->Setup(Record());
  TapWhenReady("ticketButton");
  ShowPopup<UIBuyMorePopup>()->Setup(Record());
  TapWhenReady("buyCoin");
  EXPECT_EQ(answers, (Answers{{prices.ticketTimeBonus, 5}, {prices.ticketTimeRevive, 3}}));
  EXPECT_EQ(Wallet::Ticket(), 3);
}

TEST_F(PopupsTest, AnAdThatPaysInsideTheCallIsGrantedOnce) {
  constexpr int kRewardedAdsToo = 2;
  AdsHelper::setRemoveAds(kRewardedAdsToo);
  SetTickets(1);
  ShowPopup<UIBuyMorePopup>()->Setup(Record());
  TapWhenReady("buyAD");
  EXPECT_EQ(answers, (Answers{{ConfigManager::Require().BonusTimeSystem().adTimeRevive, 1}}));

  SetHearts(4);
  ShowPopup<UIBuyMoreHeart>();
  TapWhenReady("buyHeart1");
  AwaitGone("UIBuyMoreHeart");
  EXPECT_EQ(Wallet::Heart(), 5);
}

TEST_F(PopupsTest, ARewardedAdClosedEarlyPaysNothingAndAWatchedOnePaysOnce) {
  struct Offer {
    const char* popup;
    const char* adButton;
    std::function<void()> show;
    // What the offers have paid so far: seconds, revives, bombs or hearts.
    std::function<float()> paid;
    float pays;
    bool closesWhenPaid;
  };
  const auto& prices = ConfigManager::Require().BonusTimeSystem();
  const auto answered = [this] {
    float sum = 0;
    for (const auto& answer : answers) sum += answer.first;
    return sum;
  };
  const Offer offers[] = {
      {"UIContinue", "continueButton", [&] { ShowPopup<UIContinue>()->Setup(Record()); }, answered, 1, true},
      {"UIBonusTimePopup", "adsButton", [&] { ShowPopup<UIBonusTimePopup>()->Setup(Record()); }, answered,
       static_cast<float>(prices.adTimeBonus), true},
      {"UIBuyMorePopup", "buyAD", [&] { ShowPopup<UIBuyMorePopup>()->Setup(Record()); }, answered,
       static_cast<float>(prices.adTimeRevive), true},
      {"UIBuyMoreBooster", "buyAD", [] { OfferABomb(); }, [] { return static_cast<float>(Wallet::Booster(kBomb)); }, 1,
       true},
      // Two hearts short, so that a second heart would not be hidden by the full count.
      {"UIBuyMoreHeart", "buyHeart1", [] { ShowPopup<UIBuyMoreHeart>(); },
       [] { return static_cast<float>(Wallet::Heart()); }, 1, false},
  };
  SetHearts(Wallet::kFullHearts - 2);
  for (const Offer& offer : offers) {
    SCOPED_TRACE(offer.popup);
    const std::string button = std::string(offer.popup) + "/" + offer.adButton;
    offer.show();
    const float before = offer.paid();
    ASSERT_TRUE(Watch(button, 0));
    EXPECT_EQ(offer.paid(), before);
    if (!IsVisible(offer.popup)) {
      ADD_FAILURE() << "an ad closed at once took the offer";
      continue;
    }
    ASSERT_TRUE(Watch(button, TestAds::kRewardSeconds + 0.5f));
    EXPECT_EQ(offer.paid(), before + offer.pays);
    EXPECT_EQ(IsVisible(offer.popup), !offer.closesWhenPaid);
  }
}

TEST_F(PopupsTest, NothingCanBeBoughtWhileADeclinedOfferShrinks) {
  SetTickets(1);
  const auto offer = ShowPopup<UIBuyMorePopup>();
  offer->Setup(Record());
  Time::SetScale(0);
  TapWhenReady("closeButton");
  TapAt(CanvasToTopLeft(VisibleCenter(offer->ticketButton->Object())));
  EXPECT_TRUE(answers.empty());
  Wait(0.6f);
  EXPECT_EQ(answers, (Answers{{0, 1}}));
}

TEST_F(PopupsTest, TheHeartShopSellsUntilTheHeartsAreFull) {
  SetHearts(0);
  SetCoins(299);
  int closes = 0;
  ShowPopup<UIBuyMoreHeart>([&] { ++closes; });
  TapWhenReady("buyHeart5");
  EXPECT_EQ(TextOf("UIBuyMoreHeart/title"), "Out of heart");
  EXPECT_EQ(shops, std::vector{ShopGoods::Gold});

  SetCoins(2000);
  for (int i = 0; i < Wallet::kFullHearts; ++i) TapWhenReady("buyHeart5");
  AwaitGone("UIBuyMoreHeart");
  EXPECT_EQ(Wallet::Heart(), Wallet::kFullHearts);
  EXPECT_EQ(Wallet::Coin(), 500);
  EXPECT_EQ(closes, 1);
}

// The ad's heart is given only while there is room for it as the reward lands, so the refill, which runs on the wall
// clock also while the ad plays, never takes the hearts past the maximum, whichever comes first.
TEST_F(PopupsTest, TheHeartShopsAdNeverTakesTheHeartsPastTheMaximum) {
  enum class Refill { Never, BeforeTheTap, DuringTheAd, AfterTheReward };
  struct Case {
    const char* order;
    int hearts;
    Refill refill;
    bool isAdShown;
    int heartsAfter;
    // It closes once an ad has filled the hearts, whether its own heart or the refill filled them.
    bool isShopOpenAfter;
    // The ad's heart is logged as its reward only when it is given.
    bool isRewardLogged;
  };
  constexpr int kFull = Wallet::kFullHearts;
  static constexpr std::string_view kRewardEvent = "all_action_click_reward";
  const Case cases[] = {
      {"below the maximum throughout", kFull - 2, Refill::Never, true, kFull - 1, true, true},
      {"the last heart", kFull - 1, Refill::Never, true, kFull, false, true},
      {"refill before the tap", kFull - 1, Refill::BeforeTheTap, false, kFull, true, false},
      {"refill during the ad, one short", kFull - 1, Refill::DuringTheAd, true, kFull, false, false},
      {"refill during the ad, two short", kFull - 2, Refill::DuringTheAd, true, kFull, false, true},
      {"refill after the reward, one short", kFull - 1, Refill::AfterTheReward, true, kFull, false, true},
      {"refill after the reward, two short", kFull - 2, Refill::AfterTheReward, true, kFull, true, true},
      {"already full at the tap", kFull, Refill::Never, false, kFull, true, false},
  };
  const auto rewardsLogged = [] {
    const std::string logged = LoggedText();
    size_t count = 0;
    for (size_t at = logged.find(kRewardEvent); at != std::string::npos; at = logged.find(kRewardEvent, at + 1))
      ++count;
    return count;
  };
  const auto refill = [this] {
    WallClock().ShiftWallClock(static_cast<double>(HeartManager::kRefillSeconds) + 1);
    Wait(0.1f);
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.order);
    const size_t rewardsBefore = rewardsLogged();
    // A new refill period starts from the full count, so that each case's refill is a whole period away.
    SetHearts(kFull);
    SetHearts(test.hearts);
    ShowPopup<UIBuyMoreHeart>();
    Await("UIBuyMoreHeart/closeButton");
    if (test.refill == Refill::BeforeTheTap) {
      refill();
      // The refill has left nothing to sell: the buttons go, and the ad's handler, should a tap of the same frame
      // reach it, shows no ad.
      EXPECT_FALSE(IsVisible("UIBuyMoreHeart/buyHeart1"));
      EXPECT_FALSE(IsVisible("UIBuyMoreHeart/buyHeart5"));
      Await("UIBuyMoreHeart").Require<UIBuyMoreHeart>().OnBuyHeart1();
    }
    const auto during = test.refill == Refill::DuringTheAd ? Action(refill) : Action();
    constexpr float kPatience = 3;
    EXPECT_EQ(Watch("UIBuyMoreHeart/buyHeart1", TestAds::kRewardSeconds + 0.5f, during, kPatience), test.isAdShown);
    if (test.refill == Refill::AfterTheReward) refill();
    EXPECT_EQ(Wallet::Heart(), test.heartsAfter);
    EXPECT_EQ(rewardsLogged() > rewardsBefore, test.isRewardLogged);
    EXPECT_EQ(IsVisible("UIBuyMoreHeart"), test.isShopOpenAfter);
    if (IsVisible("UIBuyMoreHeart")) TapWhenReady("UIBuyMoreHeart/closeButton");
    AwaitGone("UIBuyMoreHeart");
  }
}

// The warning says what confirming costs: a free restart shows no broken heart and says it is free.
TEST_F(PopupsTest, TheHeartWarningChargesByModeAndHeartsLeft) {
  constexpr std::string_view kCosts = "You will lose a heart!";
  constexpr std::string_view kFree = "Restarting this level is free.";
  struct Case {
    EGameMode mode;
    bool restart;
    int hearts;
    const char* button;
    int heartsAfter;
    std::string outcome;
    std::string_view message;
  };
  const Case cases[] = {
      {EGameMode::ADVENTURE, true, 2, "closeButton", 2, "no", kCosts},
      {EGameMode::ADVENTURE, true, 1, "confirmButton", 0, "yes menu", kCosts},
      {EGameMode::FRUITSORT, true, 2, "confirmButton", 2, "yes replay", kFree},
      {EGameMode::FRUITSORT, false, 2, "confirmButton", 1, "yes menu", kCosts},
      {EGameMode::FRUITSORT, true, 1, "confirmButton", 0, "yes menu", kCosts},
  };
  std::string outcome;
  UIManager::hooks->replayCardSort.Clear();
  UIManager::hooks->replayCardSort.Connect(nullptr, [&] { outcome += " replay"; });
  GameManager::hooks->showMainMenu.Connect(nullptr, [&] { outcome += " menu"; });
  for (const Case& test : cases) {
    GameManager::ChangeGameMode(test.mode);
    SetHearts(test.hearts);
    ShowPopup<UIDecreaseHeart>()->Setup(test.restart, [&](bool yes) { outcome = yes ? "yes" : "no"; });
    Await("UIDecreaseHeart/message");
    EXPECT_EQ(TextOf("UIDecreaseHeart/message"), test.message) << test.outcome;
    EXPECT_EQ(IsVisible("UIDecreaseHeart/well"), test.message == kCosts) << test.outcome;
    TapWhenReady(test.button);
    Wait(2.5f);
    EXPECT_EQ(outcome, test.outcome);
    EXPECT_EQ(Wallet::Heart(), test.heartsAfter) << test.outcome;
  }
}

TEST_F(PopupsTest, AQuestionReportsItsAnswer) {
  for (const char* button : {"yesButton", "noButton"}) {
    ShowPopup<UIConfirmPopup>()->SetCallBack("Title", "Sure?", Record());
    TapWhenReady(button);
  }
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].first, 1);
  EXPECT_EQ(answers[1].first, 0);
}

TEST_F(PopupsTest, ABreakEndsByItselfWhileTimeIsStopped) {
  bool closed = false;
  Time::SetScale(0);
  ShowPopup<UITakeBreakPopup>([&] { closed = true; })->TypeShow(true);
  Wait(1.4f);
  EXPECT_FALSE(closed);
  Wait(0.2f);
  EXPECT_TRUE(closed);
}

}  // namespace

}  // namespace plumfall
