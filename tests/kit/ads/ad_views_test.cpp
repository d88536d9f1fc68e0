/*
 * Opens native ad slots and two overlays on the stage of AdsTest and checks when an ad shows,
 * refreshes and takes taps. An ad gets into a slot by one of three ways: Fill pushes it as network
 * 0 would, loadAd fetches it through the installed native ad service, and a promotion steps in
 * when neither has come. Time passes with the frames that are run, and the wall clock can be
 * shifted apart from it, which separates code that measures age from code that reads the date.
 */
#include "ads_fixture.h"
#include "engine/theme/theme.h"
#include "kit/ads/native/ads_native_object.h"
#include "kit/ads/native/native_slot_template.h"
#include "kit/ads/overlays/ads_editor_ctr.h"
#include "kit/ads/overlays/popup_my_open_ads.h"
#include "kit/promotion/image_loader.h"
#include "platform/native_ad_service.h"
#include "support/loopback_server.h"

namespace plumfall {
namespace {

struct FakeNativeAd : NativeAd {
  const NativeAdContent& Content() const override { return content; }
  bool RegisterView() override { return true; }
  void Click() override { ++clicks; }
  void Destroy() override {}

  NativeAdContent content{.headline = "Test ad"};
  int clicks = 0;
};

// Fills only the floor named "second".
struct FakeNativeService : NativeAdService {
  // Answers before returning, so the loader has to cope with its events firing inside its own
  // call.
  void LoadAd(const std::string& adUnitId, NativeAdEvents events) override {
    if (adUnitId != "second") return events.onFailedToLoad("no fill");
    events.onLoaded(std::make_shared<FakeNativeAd>());
    events.onPaid({1234, "USD", 1});
  }
};

class AdViews : public AdsTest {
 protected:
  void SetUp() override { Launch(); }

  AdsNativeWrapper& OpenSlot(int layer = -1) {
    const auto build = [&](GameObject& root) {
      root.Add<Canvas>();
      AddNativeAdSlot(root, E_PlacementNative::nt_shop).layerObject = layer;
    };
    // The search includes inactive objects because a slot without an ad is hidden. The frame that
    // follows lets the slot start and ask network 0 for an ad.
    AdsNativeWrapper& slot = *Instantiate(build, nullptr).GetInChildren<AdsNativeWrapper>(Inactive::Include);
    RunFrame();
    return slot;
  }

  static std::shared_ptr<FakeNativeAd> Fill(AdsNativeWrapper& slot) {
    const auto ad = std::make_shared<FakeNativeAd>();
    // Uses the callback network 0 was given last, so a slot has to be opened before this is
    // called.
    slot.adNativeObject->pushNative2View("nt_shop", ad, Net(0).lastCallback);
    return ad;
  }

  static bool IsShown(const AdsNativeWrapper& slot) { return slot.adNativeObject->Object().ActiveInHierarchy(); }
  static bool TakesTaps(const AdsNativeWrapper& slot) { return slot.adNativeObject->boxCollider->IsActiveAndEnabled(); }
};

TEST_F(AdViews, ASlotAppearsWithItsAdAndRefreshesOnlyWhenThatIsOld) {
  AdsNativeWrapper& slot = OpenSlot();
  EXPECT_FALSE(IsShown(slot));
  const auto ad = Fill(slot);
  EXPECT_TRUE(IsShown(slot));
  slot.adNativeObject->boxCollider->onClick.Emit();
  EXPECT_EQ(ad->clicks, 1);

  slot.Object().SetActive(false);
  // Time spent hidden counts towards the age of the ad: 10 + 34 = 44 seconds bring no refresh, and
  // three more do. Showing the slot again does not ask for a new ad either, as the journal still
  // holds just the first fill.
  RunSeconds(10);
  slot.Object().SetActive(true);
  RunSeconds(34);
  EXPECT_EQ(TakeJournal(), Lines{"0 fill slot"});
  RunSeconds(3);
  EXPECT_EQ(journal, Lines{"0 refresh slot"});
  Report(Net(0).lastCallback, AD_LOAD_FAIL);
  // A failed refresh leaves the old ad in place instead of emptying the slot.
  EXPECT_TRUE(IsShown(slot));
}

// The refresh runs on the steady clock: a clock set back an hour holds it back no longer, for an ad that came through
// the manager or through the direct loader.
TEST_F(AdViews, AClockSetBackHoldsTheRefreshBackNoLongerThanItsSpacing) {
  NativeAdService::Install(std::make_unique<FakeNativeService>());
  // "second" is the one floor the fake service fills.
  AdsBase::addAdPlacement(Net(0).dicPLNative, "nt_default,-1,second", true);
  AdsNativeWrapper& slot = OpenSlot();
  Fill(slot);
  TakeJournal();
  platform.Time().ShiftWallClock(-3600);
  RunSeconds(46);
  EXPECT_EQ(TakeJournal(), Lines{"0 refresh slot"});

  slot.loadAd();
  RunFrames(2);
  platform.Time().ShiftWallClock(-3600);
  // The direct load began a new age, so 44 seconds are too few and 46 are enough. The refresh goes
  // to network 0 although the ad came from the service.
  RunSeconds(44);
  EXPECT_TRUE(journal.empty());
  RunSeconds(2);
  EXPECT_EQ(journal, Lines{"0 refresh slot"});
}

// A slowed game looks for an old ad as often as its time runs, and a paused one not at all.
TEST_F(AdViews, TheRefreshIsLookedForAtTheGamesOwnPace) {
  AdsNativeWrapper& slot = OpenSlot();
  Fill(slot);
  TakeJournal();
  // At a tenth of the speed, a look once per game second comes about every ten steady seconds. The
  // look at 40 finds the ad too young and the one at 50 does not; 51 leaves room for it.
  Time::SetScale(0.1f);
  RunSeconds(51);
  EXPECT_EQ(TakeJournal(), Lines{"0 refresh slot"}) << "a look every ten seconds finds the ad old at 50";
  Time::SetScale(0);
  RunSeconds(120);
  EXPECT_TRUE(journal.empty());
  Time::SetScale(1);
}

// The fill waits a moment on the steady clock, which a clock set back as the ad arrives does not stretch.
TEST_F(AdViews, AnAdThatArrivesAsTheClockIsSetBackFillsItsSlotAtOnce) {
  NativeAdService::Install(std::make_unique<FakeNativeService>());
  AdsBase::addAdPlacement(Net(0).dicPLNative, "nt_default,-1,second", true);
  AdsNativeWrapper& slot = OpenSlot();
  slot.loadAd();
  RunFrame();
  // One frame is too short for the fill, so the clock is set back while the slot is still waiting.
  EXPECT_FALSE(IsShown(slot));
  platform.Time().ShiftWallClock(-3600);
  RunFrames(2);
  EXPECT_TRUE(IsShown(slot));
}

TEST_F(AdViews, BuyersAndSwitchedOffPlacementsSeeNoSlot) {
  AdsNativeWrapper& slot = OpenSlot();
  Fill(slot);
  // Drops the first slot's entry, so the empty journal at the end proves that neither of the two
  // later slots asked a network.
  Clear();
  Ads().parserConfigAdsPlacement(R"({"nt_shop": {"flag": 0}})");
  EXPECT_FALSE(IsShown(OpenSlot()));
  // Switches the placement on again, so that the purchase alone can be the reason the next slot
  // stays away.
  Ads().parserConfigAdsPlacement(R"({"nt_shop": {"flag": 1}})");
  AdsHelper::setRemoveAds(ad_removal::kForGood);
  EXPECT_FALSE(OpenSlot().Object().ActiveSelf());
  // The purchase also takes down the ad that was already on screen.
  EXPECT_FALSE(IsShown(slot));
  EXPECT_TRUE(journal.empty());
}

TEST_F(AdViews, OnlyTheNewestLayerTakesTaps) {
  // The pop-up has the default layer -1 and opens after the left slot, while the right slot joins
  // the older layer 2. It is therefore not the latest slot that wins, nor the highest number, but
  // the layer that was opened last.
  AdsNativeWrapper &left = OpenSlot(2), &popup = OpenSlot(), &right = OpenSlot(2);
  for (AdsNativeWrapper* slot : {&left, &popup, &right}) Fill(*slot);
  EXPECT_TRUE(TakesTaps(popup) && !TakesTaps(left) && !TakesTaps(right));
  popup.Object().Destroy();
  // The layer below takes taps again after the frame in which the pop-up is gone.
  RunFrame();
  EXPECT_TRUE(TakesTaps(left) && TakesTaps(right));
}

TEST_F(AdViews, APromotionFillsInButNeverReplacesARealAd) {
  LoopbackServer server;
  server.Route("", {.body = Picture(4, 4).EncodePng()});
  const Json game = Json::Object()
                        .Set("name", "Pear Drop")
                        .Set("pkg", "com.example.pears")
                        .Set("link", "https://example.com/pears")
                        .Set("icon", server.Url("/icon.png"))
                        .Set("ad_h", server.Url("/h.png"));
  Json games;
  games.Add(game);
  CrossPromotion::Instance().parserPromo(Json::Object().Set("games", games).Write());

  AdsNativeWrapper& slot = OpenSlot();
  // The picture loads in real time, so frames are run until it arrives. The comma runs a frame and
  // then tests the slot.
  ASSERT_TRUE(platform.PollUntil([&] { return RunFrame(), IsShown(slot); }));
  EXPECT_EQ(slot.adNativeObject->headlineTxt->text, "Pear Drop");
  // A promotion has no network ad behind it, so the tap area stays off and its own button opens
  // the link.
  EXPECT_FALSE(TakesTaps(slot));
  slot.adNativeObject->btntGame->onClick.Emit();
  EXPECT_EQ(platform.OpenedUrls(), Lines{"https://example.com/pears"});

  AdsNativeWrapper& quick = OpenSlot();
  // The real ad is in place before the promotion's picture can arrive; a second later its headline
  // must still be there.
  Fill(quick);
  RunSeconds(1);
  EXPECT_EQ(quick.adNativeObject->headlineTxt->text, "Test ad");
}

TEST_F(AdViews, TheDirectLoaderWalksTheFloorsAndReportsBillionths) {
  NativeAdService::Install(std::make_unique<FakeNativeService>());
  // "first" answers with no fill, which sends the loader on to "second".
  AdsBase::addAdPlacement(Net(0).dicPLNative, "nt_default,-1,first;second", true);
  int64_t paid = 0;
  AdReports::OnRevenue->Connect(nullptr, [&](const AdRevenue& revenue) { paid += revenue.value; });
  AdsNativeWrapper& slot = OpenSlot();
  slot.loadAd();
  slot.loadAd();
  RunFrames(2);
  EXPECT_TRUE(IsShown(slot));
  EXPECT_EQ(slot.adNativeObject->headlineTxt->text, "Test ad");
  // The service reports 1234 millionths and the report counts billionths, so 1234 * 1000 =
  // 1234000. The exact sum also shows that the second loadAd, made while the first was under way,
  // brought no second payment.
  EXPECT_EQ(paid, 1234000);
}

TEST_F(AdViews, TheWaitOverlayEndsWithAnAdOrAfterThreeSeconds) {
  LoadingAdsCtr& overlay = *Instantiate<AdsEditorCtr>(BuildAdsEditor, nullptr).loadingAdsCtr;
  std::vector<int> answers;
  const auto wait = [&](float seconds) {
    overlay.showPgr("win", [&](int state) { answers.push_back(state); });
    RunSeconds(seconds);
  };
  wait(3.1f);
  Net(0).ready = {"full"};
  // Runs past the three-second limit on purpose: the list below holds one answer per wait, so a
  // wait that ended with an ad does not time out afterwards.
  wait(4);
  EXPECT_EQ(answers, (std::vector{LoadingAdsCtr::kTimedOut, LoadingAdsCtr::kReady}));
  EXPECT_FALSE(overlay.Object().Parent()->ActiveSelf());
}

TEST_F(AdViews, TheHouseAdLocksItsCloseButtonAndOpensItsGame) {
  MyOpenAdsOb ad;
  ASSERT_TRUE(ad.fromString("id:7,link:x,gid:https://example.com/game"));
  EXPECT_EQ(ad.ToString(), "id:7,link:x,gid:https://example.com/game");
  auto& popup = Instantiate<PopupMyOpenAds>(BuildMyOpenAdsPopup, nullptr);
  std::vector<int> states;
  popup.initAds(ad, [&](int state) { states.push_back(state); });
  popup.Object().SetActive(true);
  // The button is locked when the pop-up appears, and 3.1 seconds later it can be pressed.
  EXPECT_FALSE(popup.btClose->IsInteractable());
  RunSeconds(3.1f);
  EXPECT_TRUE(popup.btClose->IsInteractable());
  popup.onclickAds();
  EXPECT_EQ(platform.OpenedUrls(), Lines{"https://example.com/game"});
  // Opening the game also closes the pop-up, and each state is reported once.
  EXPECT_EQ(states, (std::vector{PopupMyOpenAds::kShown, PopupMyOpenAds::kHidden}));
}

}  // namespace
}  // namespace plumfall
