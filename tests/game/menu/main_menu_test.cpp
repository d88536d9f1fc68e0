/*
 * Plays the main menu as a player would, by tapping and typing, and checks what is shown against
 * the stored player data. Most tests launch into the menu, put the data into the state they need
 * and then restart or show the screen again, because the menu decides on greetings, guides and
 * labels when it appears. The choice of an offer is tested apart, as a plain function without a
 * game. The last test runs behind the language choice that a remote setting opens.
 */
#include "base/format.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "game/menu/menu_offers.h"
#include "game/menu/ui_main_menu_screen.h"
#include "support/menu_test.h"
#include "support/remote_config_test.h"

namespace plumfall {
namespace {

class MainMenu : public MenuTest {
 protected:
  // Looked up on each call, because a restart replaces the screen. It must be the active one.
  static UIMainMenuScreen& Menu() { return *UIManager::Require().GetScreenActive<UIMainMenuScreen>(); }

  // The greeting of a return from play, which no launch offer covers.
  void OpenOnCycleDay(int day) {
    LaunchInMenu();
    DataManager::SetDailyLogin(day);
    DataManager::SetLastDayRewarded(day - 1);
    ShowScreen<UIMainMenuScreen>();
  }
};

TEST_F(MainMenu, ANewPlayerIsGuidedToAModeAndNotInterrupted) {
  Launch();
  Await("guideButtonClick/adventureModeButton");
  EXPECT_EQ(UITutorial::TutorialStep(), tutorial_step::kFirstGameGuided);
  EXPECT_FALSE(IsVisible("DailyRewardPopup"));

  // Back to a new player, this time with the setting that leads to the classic mode instead of the
  // adventure mode.
  UITutorial::SetTutorialStep(tutorial_step::kNewPlayer);
  DataManager::SetCF_ModeNavigation(1);
  Restart();
  Await("guideButtonClick/classicModeButton");

  Restart();
  Await("DailyRewardPopup");
  EXPECT_EQ(DataManager::DailyLogin(), 1) << "the cycle starts with the first claim";
}

TEST_F(MainMenu, TheClassicModeIsPointedOutOnceAtExactlyItsLevel) {
  LaunchInMenu();
  // Removes the mark of a finished guide, which would keep the guide away at level 5 as well.
  Prefs().DeleteKey("completed_tutorial_classicmodetut");
  // The order matters. Level 6 comes first, while the guide is still unseen, to show that a later
  // level doesn't bring it up; the second 5 shows that it comes once.
  for (const auto& [level, isGuided] : {std::pair{6, false}, {5, true}, {5, false}}) {
    DataManager::SetLevel(level);
    Restart();
    Await("UIMainMenuScreen");
    // Gives a guide the time to appear, so that its absence means something.
    Wait(1);
    EXPECT_EQ(IsVisible("guideButtonClick/classicModeButton"), isGuided) << level;
  }
}

TEST_F(MainMenu, APageSlidesInFromTheSideOfItsTab) {
  LaunchInMenu(7);
  EXPECT_EQ(TextOf("adventureModeButton"), "Play Level 7");
  EXPECT_FALSE(IsVisible("cheatButton"));
  Tap("collectTab");
  // Read right after the tap, while the page is still on its way: a positive x means that it comes
  // from the right, a negative one from the left.
  EXPECT_GT(FindObject("collectPage")->AnchoredPosition().x, 0);
  EXPECT_FALSE(IsVisible("homePage"));
  Tap("storyTab");
  EXPECT_LT(FindObject("storyPage")->AnchoredPosition().x, 0);
  Wait(0.3f);
  // Tapping the tab of the open page must not start the slide again, so the page stays at exactly
  // 0.
  Tap("storyTab");
  EXPECT_EQ(FindObject("storyPage")->AnchoredPosition().x, 0);
}

// Seen over a page, the selected tab would hide what the page shows at rest.
TEST_F(MainMenu, EveryPageEndsAboveItsRaisedTab) {
  // A squat window, set before the launch, leaves the pages little height.
  options.size = Vec2{720, 960};
  LaunchInMenu();
  for (const auto& [tab, content] : {std::pair{"shopTab", "shopPage/scrollRect"},
                                     {"storyTab", "storyPage/scrollRect"},
                                     {"rankingTab", "rankingPage/content"},
                                     {"collectTab", "collectPage/content"}}) {
    Tap(tab);
    Wait(1);
    // Heights grow upwards, so the page's lowest point has to be at or above the highest point of
    // the tab's picture.
    const float tabTop = Await(Format("{}/picture", tab)).WorldRect().max.y;
    EXPECT_GE(Await(content).WorldRect().min.y, tabTop) << tab;
  }
}

TEST_F(MainMenu, PlayingWithoutAHeartOffersHearts) {
  // Takes away as many hearts as there are, which leaves none for the level.
  LaunchInMenu(3, [] { DataManager::DecreaseHeart(DataManager::Heart()); });
  Tap("adventureModeButton");
  Await("UIBuyMoreHeart");
}

TEST_F(MainMenu, ADailyRewardPaysOnceHoweverOftenItIsTapped) {
  OpenOnCycleDay(3);
  Wait(1);
  EXPECT_TRUE(IsVisible("day2/rewarded"));
  EXPECT_TRUE(IsVisible("day3/today"));
  EXPECT_FALSE(IsVisible("day3/rewarded") || IsVisible("day4/rewarded") || IsVisible("day4/today"));

  const int tickets = DataManager::Ticket();
  Tap("claimButton");
  TapWhenReady("UITicketReward/panel");
  // The second tap falls on a panel that has already been told to pay. The reward of two tickets
  // must not become four.
  Tap("UITicketReward/panel");
  AwaitGone("UITicketReward");
  EXPECT_EQ(DataManager::Ticket(), tickets + 2);

  EXPECT_FALSE(IsVisible("dailyBadge"));
  Tap("dailyReward");
  Await("day3/rewarded");
  EXPECT_FALSE(IsVisible("claimButton") || IsVisible("claimDoubleButton"));
  // A payment still noted as open would be made at this launch, so the count is checked once more.
  RestartInMenu();
  EXPECT_EQ(DataManager::Ticket(), tickets + 2);
}

TEST_F(MainMenu, AClaimThatWasNotCollectedArrivesAtTheNextLaunch) {
  OpenOnCycleDay(7);
  const int tickets = DataManager::Ticket();
  TapWhenReady("claimButton");
  // Claiming alone doesn't add the tickets; they come when the reward panel is tapped. Here it
  // never is, and the next launch makes up for it with the five of day 7, while the cycle moves on
  // to day 1.
  EXPECT_EQ(DataManager::Ticket(), tickets);
  WallClock().ShiftWallClock(24 * 60 * 60);
  Restart();
  Await("day1/today");
  EXPECT_EQ(DataManager::Ticket(), tickets + 5);
}

TEST_F(MainMenu, AWatchedAdDoublesTheDailyReward) {
  OpenOnCycleDay(7);
  const int tickets = DataManager::Ticket();
  // The first rewarded ad is loaded some seconds after the launch.
  Wait(10);
  Tap("claimDoubleButton");
  Await("TestAd");
  // The ad's close button takes a while to appear.
  Wait(4);
  TapWhenReady("closeAdButton");
  Await("ticketReward");
  // Day 7 is worth five tickets, so the doubled reward is ten.
  EXPECT_EQ(TextOf("ticketReward"), "x10");
  TapWhenReady("UITicketReward/panel");
  EXPECT_EQ(DataManager::Ticket(), tickets + 10);
  EXPECT_FALSE(IsVisible("DailyRewardPopup"));
}

TEST_F(MainMenu, TheProfileChangesOnlyOnConfirmation) {
  LaunchInMenu();
  Tap("changeAvatar");
  TapWhenReady("avatar4");
  TapWhenReady("ChangeAvatarPopup/closeButton");
  // The popup was closed without confirming, so the tapped avatar was not taken.
  EXPECT_EQ(DataManager::CurrentAvatarSelect(), 0);

  TapWhenReady("changeAvatar");
  TapWhenReady("avatar2");
  // Empties the field, so that what is typed next is the whole name. The name has a letter outside
  // ASCII, which must survive saving and the restart.
  Await("nameField").Require<InputField>().SetValue("");
  Tap("nameField");
  Type("Zoë");
  Tap("confirm");
  EXPECT_TRUE(IsVisible("avatar2/chosenAvatar"));
  Tap("ChangeAvatarPopup/closeButton");
  EXPECT_EQ(Menu().avatarDisplay->sprite.Name(), "avatars/lemon");

  RestartInMenu();
  EXPECT_EQ(Menu().avatarDisplay->sprite.Name(), "avatars/lemon");
  EXPECT_EQ(DataManager::Require().PlayerName(), "Zoë");
}

TEST_F(MainMenu, TheNameIsRetypedAfterATapWithinItsShownLimitAndNeverAsSpacesAlone) {
  LaunchInMenu();
  const std::string madeUp = DataManager::Require().PlayerName();
  Tap("changeAvatar");
  TapWhenReady("nameField");
  EXPECT_EQ(TextOf("nameField/counter"), Format("{}/16", madeUp.size()));
  // These are 17 characters for a limit of 16, so the last "e" is dropped.
  Type("Plumlover Supreme");
  EXPECT_EQ(TextOf("nameField/label"), "Plumlover Suprem") << "the first key replaces the made-up name";
  EXPECT_EQ(TextOf("nameField/counter"), "16/16");

  // Tapping elsewhere leaves the field, and the next tap starts the retyping anew. The three
  // spaces then replace the text instead of following it.
  Tap("ChangeAvatarPopup/preview");
  Tap("nameField");
  Type("   ");
  Tap("confirm");
  EXPECT_EQ(TextOf("UINotifyPanel/notice"), "A name can't be only spaces");
  EXPECT_EQ(DataManager::Require().PlayerName(), madeUp);
}

TEST_F(MainMenu, ADeveloperCanCheatButNotLeaveTheLevels) {
  options.developer = true;
  LaunchInMenu();
  Tap("developerControls/level");
  Type("17");
  EXPECT_EQ(DataManager::Level(), 17);
  // Zero, a negative number, no text and a number too large for 32 bits are all ignored, and the
  // level stays at the last good value.
  for (const char* bad : {"0", "-2", "", "99999999999"}) Menu().level->SetValue(bad);
  EXPECT_EQ(DataManager::Level(), 17);

  Tap("cheatButton");
  TapWhenReady("addHammerButton");
  Tap("cheatPanel/closeButton");
  EXPECT_EQ(DataManager::BuildingHammer(), 100);
  EXPECT_TRUE(IsVisible("buildButton/noti"));
}

TEST(MenuOffer, FollowsTheConfiguredLevelOrElseEveryFifth) {
  using enum PackType;
  constexpr std::array kPacks{StarterPack, SuperPack, WeekendPack};
  const auto notWeekend = [](PackType pack) { return pack != WeekendPack; };
  struct Case {
    int level;
    int configured;
    int fallback;
    std::optional<PackType> offer;
  };
  // A configured value of 0 or more decides alone: level 10 with 3 offers nothing, although 10 is
  // a fifth level. With -1 the fallback counts at multiples of five, so level 15 with fallback 1
  // gives the pack at index 1, SuperPack, and level 1 gives none. A fallback of -1 offers nothing
  // even at level 20.
  for (const Case& c : std::initializer_list<Case>{{10, 1, 0, SuperPack},
                                                   {7, 2, 0, StarterPack},
                                                   {6, 0, 0, {}},
                                                   {15, -1, 1, SuperPack},
                                                   {1, -1, 0, {}},
                                                   {10, 3, 0, {}},
                                                   {20, -1, -1, {}}}) {
    EXPECT_EQ(ChooseMenuOffer(kPacks, c.level, c.configured, c.fallback, notWeekend), c.offer) << c.level;
  }
  // Level 5 would bring an offer, but no pack is available.
  EXPECT_FALSE(ChooseMenuOffer(kPacks, 5, -1, 0, [](PackType) { return false; }));
}

// The menu stands behind the language gate of a first start, with labels that it filled itself.
using MenuBehindTheGate = RemoteConfigTest;

TEST_F(MenuBehindTheGate, ItsOwnLabelsTakeUpEachLanguageAtOnce) {
  LaunchWithText(R"({"cf_show_langage":1})");
  Await("UIMainMenuScreen");
  // Goes to French and back to English, so that labels are seen to change in both directions
  // without a restart.
  for (const auto& [language, level, chapter] :
       {std::tuple{"language_fr", "Niveau 1", "Chapitre 1"}, {"language_en", "Level 1", "Chapter 1"}}) {
    TapWhenReady(language);
    EXPECT_EQ(TextOf("currentLevelTexts"), level);
    EXPECT_EQ(TextOf("txtChapter"), chapter);
  }
  TapWhenReady("language_fr");
  TapWhenReady("DoneBtn");
  // The new level makes the label be filled again after the restart, which shows that the
  // confirmed language was kept and is used from the start.
  DataManager::SetLevel(7);
  Restart();
  Await("UIMainMenuScreen");
  EXPECT_EQ(TextOf("currentLevelTexts"), "Niveau 7");
}

}  // namespace
}  // namespace plumfall
