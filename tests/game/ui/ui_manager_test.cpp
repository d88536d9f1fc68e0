/*
 * Checks how screens and popups are shown, hidden and kept, and how transitions, notices and
 * reward grants behave on top of them. The fixture registers bare templates for four types, two of
 * them cached, so the tests see the manager's bookkeeping without any content. Handles carry much
 * of the proof: one tests false once its object is destroyed, which the tests check after running
 * a frame. The grant tests enter through the game event and compare the wallet before and after
 * the popup closes.
 */
#include "core/events/game_event.h"
#include "engine/audio/audio_output.h"
#include "game/ui/popups/ui_notify_popup.h"
#include "interface_test.h"

namespace plumfall {
namespace {

struct PlainScreen : ScreenUI {};
struct KeptScreen : ScreenUI {};
struct UnregisteredScreen : ScreenUI {};
struct PlainPopup : PopupUI {};
struct KeptPopup : PopupUI {};

template <class T, bool kCached>
void RegisterBlank() {
  // A template is registered under folder plus type name, so the base class has to pick the
  // folder.
  const char* folder = std::derived_from<T, PopupUI> ? kPopupFolder : kScreenFolder;
  Templates::Register(folder + TypeName<T>(), [](GameObject& root) { root.Add<T>().isCache = kCached; });
}

class UIManagerTest : public InterfaceTest {
 protected:
  void SetUp() override {
    InterfaceTest::SetUp();
    RegisterBlank<PlainScreen, false>();
    RegisterBlank<KeptScreen, true>();
    RegisterBlank<PlainPopup, false>();
    RegisterBlank<KeptPopup, true>();
  }

  static UIManager& Manager() { return UIManager::Require(); }
};

TEST_F(UIManagerTest, OnlyCachedScreensOutliveTheirShowing) {
  const auto kept = ShowScreen<KeptScreen>();
  const auto first = ShowScreen<PlainScreen>();
  const auto second = ShowScreen<PlainScreen>();
  RunFrame();
  EXPECT_FALSE(kept->Object().ActiveSelf());
  EXPECT_FALSE(first);
  EXPECT_EQ(Manager().GetScreenActive<PlainScreen>(), second);

  EXPECT_EQ(ShowScreen<KeptScreen>(), kept);
  EXPECT_FALSE(Manager().GetScreenActive<PlainScreen>());
  // No frame has run since KeptScreen took over, so the plain screen can still be found although
  // it no longer counts as active.
  EXPECT_TRUE(Manager().GetScreen<PlainScreen>());
  EXPECT_EQ(Manager().CurrentScreen(), Handle<ScreenUI>(kept));
}

TEST_F(UIManagerTest, AScreenWithoutATemplateLeavesTheCurrentOneUp) {
  const auto current = ShowScreen<PlainScreen>();
  EXPECT_FALSE(ShowScreen<UnregisteredScreen>());
  // The missing template is logged once and the call returns an empty handle; the current screen
  // must not be hidden before that is known.
  EXPECT_EQ(TakeLoggedErrors("UnregisteredScreen"), 1);
  RunFrame();
  EXPECT_TRUE(current->Object().ActiveSelf());
}

TEST_F(UIManagerTest, EachShowingOfAPopupClosesOnce) {
  int closes = 0;
  const auto lower = ShowPopup<PlainPopup>([&] { ++closes; });
  const auto upper = ShowPopup<PlainPopup>();
  EXPECT_LT(lower->Object().SiblingIndex(), upper->Object().SiblingIndex());
  lower->Hide();
  lower->Hide();
  EXPECT_EQ(closes, 1);

  // Destroyed directly, without Hide: the manager must still stop counting it as showing.
  upper->Object().Destroy();
  RunFrame();
  EXPECT_FALSE(lower);
  EXPECT_FALSE(Manager().HasPopupShowing());
}

TEST_F(UIManagerTest, ACachedPopupReopenedByItsCallbackKeepsTheNewCallback) {
  int secondCloses = 0;
  // The first callback shows the same cached object again while Hide is still at work. The closing
  // must not wipe the callback just set or hide the new showing.
  const auto popup = ShowPopup<KeptPopup>([&] { ShowPopup<KeptPopup>([&] { ++secondCloses; }); });
  popup->Hide();
  EXPECT_TRUE(Manager().HasPopupShowing());
  Manager().HideAllPopup();
  EXPECT_EQ(secondCloses, 1);
  EXPECT_FALSE(Manager().HasPopupShowing());
}

TEST_F(UIManagerTest, TransitionsBlockInputAndRunInTurnWhileTimeIsStopped) {
  ui::TextButton(Page(), "behind", "Behind");
  std::string steps;
  Time::SetScale(0);
  Manager().Transition([&] { steps += "a"; }, [&] { steps += "b"; });
  Manager().Transition([&] { steps += "c"; }, [&] { steps += "d"; });
  // With the time scale at 0 the steps can advance only on unscaled time. Input stays blocked
  // through "", "a", "ab" and "abc", including the gap between the two transitions, and the second
  // one may not start before "b".
  for (; steps != "abcd"; RunFrame()) {
    ASSERT_FALSE(CanTap("behind")) << steps;
    ASSERT_TRUE(std::string("abc").starts_with(steps));
  }
  EXPECT_TRUE(CanTap("behind"));
}

TEST_F(UIManagerTest, NoticesLetTapsThroughAndGoByThemselves) {
  ui::TextButton(Page(), "behind", "Behind").At(0, -180);
  Manager().NotifyContent("First");
  Wait(3);
  Manager().NotifyContent("Second");
  const auto popup = ShowPopup<UiNotifyPopup>();
  Tap("behind");
  EXPECT_EQ(SilentAudioOutput::Get().TimesPlayed("Click"), 1);
  // "First" would now be about 5.5 s old and "Second" is 2.5 s old, so the newer notice must not
  // inherit the older one's end. It is gone by about 5.1 s of its own.
  Wait(2.5f);
  EXPECT_FALSE(popup);
  EXPECT_EQ(TextOf("notice"), "Second");
  Wait(2.6f);
  EXPECT_FALSE(IsVisible("notice"));
}

TEST_F(UIManagerTest, OverlappingGrantsAreEachCreditedOnceOnClosing) {
  SetCoins(0);
  for (const int amount : {12'500, 40}) {
    GameEvent::OnReceiveResource->Emit(ETypeReceiveGiftt::popup, "test", {}, {Line(RES_type::GOLD, amount)});
  }
  Wait(2);
  EXPECT_EQ(Wallet::Coin(), 0);
  // The second popup pays its own 40 and leaves the 12,500 of the first pending, so neither grant
  // may be folded into the other.
  Tap("btnClose#2");
  EXPECT_EQ(Wallet::Coin(), 40);
  EXPECT_EQ(TextOf("PopupReceiveGift/txtValue"), "x12,500");
  Tap("btnClose");
  EXPECT_EQ(Wallet::Coin(), 12'540);
}

TEST_F(UIManagerTest, QuittingOverTheRewardPopupLosesNothing) {
  SetCoins(0);
  GameEvent::OnReceiveResource->Emit(ETypeReceiveGiftt::popup, "test", {}, {Line(RES_type::GOLD, 70)});
  Await("PopupReceiveGift");
  // The popup was never closed here, so the grant has to survive the restart and be credited
  // exactly once.
  Restart();
  AwaitLoaded();
  EXPECT_EQ(Wallet::Coin(), 70);
}

}  // namespace

}  // namespace plumfall
