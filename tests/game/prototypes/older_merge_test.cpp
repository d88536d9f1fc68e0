/*
 * Plays the older merge prototype through its menu, maps, shop and pause panel, and checks its
 * scores, controls, gifts, sound switches and stored counters. The fixture leaves the game in the
 * older menu, and a test that needs a map opens it first. High score, watermelon count and mute
 * switch live in the preferences, so tests write them there to set up a state and read them back
 * to see what was kept. What is shown can lag behind what is counted, which is why many checks
 * wait a moment.
 */
#include <tuple>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/text/text_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/prototypes/older_merge/gift_controller.h"
#include "game/prototypes/older_merge/merge_manager.h"
#include "game/prototypes/older_merge/older_prefs.h"
#include "game/prototypes/older_merge/shake_devoz.h"
#include "game/prototypes/older_merge/shop_manager.h"
#include "game/prototypes/older_merge/sound_manager.h"
#include "game/prototypes/older_merge/special_devoz.h"
#include "older_merge_test.h"
#include "platform/preferences.h"
#include "support/log_watch.h"

namespace plumfall {
namespace {

using enum DevozType;
using older_merge::kHighScoreKey;
using older_merge::kMutedKey;
using older_merge::kWatermelonKey;
using older_merge::MergeManager;
using OlderMerge = OlderMergeTest;
using Kinds = std::vector<DevozType>;

// Takes the text of every TextRenderer that is found, so the exact comparisons below hold only
// while nothing but floating texts uses that component.
std::vector<std::string> FloatingTexts() {
  std::vector<std::string> texts;
  for (const TextRenderer* label : FindComponents<TextRenderer>()) texts.push_back(label->text);
  return texts;
}

TEST_F(OlderMerge, TouchingFruitsMergeOnceAndScoreTheNumberOfTheTypeThatTheyMake) {
  Open(kOrchard);
  PlacePair(Size2);
  Wait(0.2f);
  // The pair of Size2 leaves one Size3 and pays 2, one less than the number in the name of the
  // type made.
  EXPECT_EQ(OnBoard(), (Kinds{Size3}));
  EXPECT_EQ(FloatingTexts(), std::vector<std::string>{"+2"});
  ShotForReview("older_merge_map");
  EXPECT_EQ(SilentAudioOutput::Get().TimesPlayed("Merge1"), 1);
  EXPECT_EQ(Score().Score(), 2);
  EXPECT_LT(Score().ShownScore(), 2) << "the shown score counts up";
  Wait(1);
  EXPECT_EQ(TextOf("gameScoreText"), "2");
  EXPECT_EQ(Prefs().GetInt(kHighScoreKey), 2);
  EXPECT_TRUE(FloatingTexts().empty()) << "a floating text removes itself";

  // Two of the largest vanish, and still score one past their type.
  PlacePair(Size11);
  Wait(0.2f);
  // The one fruit left is the Size3 from the first merge.
  EXPECT_EQ(OnBoard(), (Kinds{Size3}));
  EXPECT_EQ(Score().Score(), 2 + 11);
}

TEST_F(OlderMerge, MergesInQuickSuccessionEachAddTheirWholeAmount) {
  Open(kOrchard);
  for (const DevozType made : {Size6, Size7, Size8}) {
    // Emits the merge event directly, with no fruits involved. The next one comes after 0.3
    // seconds, while the shown score is still counting, and must not cut the earlier amount short:
    // 5 + 6 + 7 = 18.
    MergeManager::onMergeProcess->Emit(made, {0, 0});
    Wait(0.3f);
  }
  EXPECT_EQ(Score().Score(), 5 + 6 + 7);
  EXPECT_LT(Score().ShownScore(), 18);
  Wait(1);
  EXPECT_EQ(TextOf("gameScoreText"), "18");
  EXPECT_EQ(TextOf("highScoreText"), "18");
}

// The rules differ in what ends a hold and how long the controls then rest.
TEST_F(OlderMerge, APressMakesAFruitUnderTheFingerADragMovesItAndLettingGoDropsIt) {
  struct Case {
    int scene;
    // True where sliding off the panel already drops the fruit; otherwise it is held until the
    // finger lifts.
    bool releasesOffThePanel;
    // Counted from the drop. The test taps 0.1 seconds before the rest ends and again 0.1 seconds
    // after: at 0.9 and 1.1 seconds for a rest of 1.
    float restSeconds;
  };
  for (const auto& [scene, releasesOffThePanel, restSeconds] : {Case{kOrchard, true, 1}, Case{kWinter, false, 0.5f}}) {
    SCOPED_TRACE(scene);
    Open(scene);
    const Vec2 onBar = CanvasToTopLeft(VisibleCenter(Await("scorePlate")));
    // Down, Move and Up are sent one by one, because the fruit has to be examined while it is
    // still held.
    Pointer(PointerAction::Down, PositionOfWorld({1, 1}));
    const Handle<Devoz> held = Control().currentDevoz;
    ASSERT_TRUE(held);
    EXPECT_NEAR(held->position().x, 1, 0.02f);
    // The fruit hangs at a fixed height of 5, although the finger is at 1; only the sideways
    // position follows the finger.
    EXPECT_EQ(held->position().y, 5);
    EXPECT_TRUE(held->rb2d->Type() == BodyType::Kinematic);

    // However far the finger goes, the fruit stays over the box.
    Pointer(PointerAction::Move, PositionOfWorld({2, 1}));
    Pointer(PointerAction::Move, {1079, PositionOfWorld({0, 1}).y});
    // The wall is 3.5 from the middle, and the fruit's centre stops one radius short of it.
    EXPECT_NEAR(held->position().x, 3.5f - held->Radius(), 0.02f);
    Pointer(PointerAction::Move, onBar);
    EXPECT_EQ(held->rb2d->Type() == BodyType::Dynamic, releasesOffThePanel);
    Pointer(PointerAction::Up, onBar);
    EXPECT_TRUE(held->rb2d->Type() == BodyType::Dynamic);

    Wait(restSeconds - 0.1f);
    TapWorld({-1, 1});
    // currentDevoz goes on naming the dropped fruit until a new one is made, so an equal handle
    // means that the tap did nothing.
    EXPECT_EQ(Control().currentDevoz, held) << "the controls rest";
    Wait(0.2f);
    TapWorld({-1, 1});
    EXPECT_NE(Control().currentDevoz, held);
  }
}

TEST_F(OlderMerge, AMarkedSpecialFruitIsDroppedByTheNextPressOnly) {
  Open(kWinter);
  Control().SpawnSpecialDevoz();
  EXPECT_TRUE(WasLogged("SpecialDevoz"));
  // Remembered before the special drop, because the press after it must still produce this very
  // fruit.
  const int index = Control().nextfruitIndex;
  TapWorld({0, 1});
  const Handle<Devoz> special = Control().currentDevoz;
  EXPECT_TRUE(dynamic_cast<older_merge::SpecialDevoz*>(special.Get()));
  EXPECT_EQ(Control().nextfruitIndex, index) << "a special fruit leaves the next one as it was";
  // Long enough for the special fruit to land and for the controls to finish their rest, so the
  // next tap counts.
  Wait(2);
  EXPECT_TRUE(WasLogged("Special collision"));

  TapWorld({0, 1});
  EXPECT_FALSE(dynamic_cast<older_merge::SpecialDevoz*>(Control().currentDevoz.Get()));
  EXPECT_EQ(Control().currentDevoz->devozType, Control().spawnableFruits.at(static_cast<size_t>(index)).devozType);
}

TEST_F(OlderMerge, AGrownWatermelonIsCountedAndCollected) {
  Prefs().SetInt(kWatermelonKey, 4);
  Open(kOrchard);
  PlacePair(Size8);
  Wait(0.2f);
  // Making a Size9 is what raises the watermelon counter, here from the stored 4 to 5, and the
  // fruit itself then leaves the board.
  EXPECT_EQ(OnBoard(), (Kinds{Size9}));
  EXPECT_EQ(Prefs().GetInt(kWatermelonKey), 5);
  EXPECT_EQ(TextOf("CurrentWatermelon"), "5");
  Wait(2);
  EXPECT_TRUE(OnBoard().empty());
}

TEST_F(OlderMerge, TheShopAlwaysOpensWith500AndAGiftShowsItsPrizeUntilTouched) {
  Prefs().SetInt(kWatermelonKey, 7);
  Tap("shopButton");
  Wait(0.3f);
  EXPECT_EQ(TextOf("watermelonCount"), "500");
  EXPECT_EQ(TextOf("CurrentWatermelon"), "500");
  ShotForReview("older_merge_shop");

  Tap("row2/purchaseButton");
  Wait(0.1f);
  auto& shop = *FindComponent<older_merge::ShopManager>();
  // The second gift costs 450 of the 500. The 50 left buys none of the gifts, so every purchase
  // button is off.
  EXPECT_EQ(shop.coin, 50);
  EXPECT_EQ(Prefs().GetInt(kWatermelonKey), 50);
  for (const Handle<Button>& buy : shop.myPurchaseButtons) EXPECT_FALSE(buy->IsInteractable());
  // Called directly, as the button no longer reacts: the method has to refuse the sale by itself.
  shop.PurchaseItem(0);
  EXPECT_EQ(shop.coin, 50) << "a gift that costs too much is not sold";

  // This holder is also where gift 0 puts its prize further down. The reference must not be used
  // after the menu is loaded again.
  const GameObject& holder = *shop.giftController[2]->itemHolder;
  // A copy, since the gift objects are gone from the holder once the panel is touched.
  const Sprite prize = holder.Find("Gift")->Require<Image>().sprite;
  EXPECT_TRUE(WasLogged("Recive: " + prize.Name()));
  EXPECT_EQ(holder.Find("giftOpen")->Find("Gift")->Require<Image>().sprite, prize);
  Wait(1.5f);
  ShotForReview("older_merge_gift");
  Tap("giftRecivePanel/dim");
  EXPECT_FALSE(IsVisible("giftRecivePanel"));
  Wait(0.1f);
  EXPECT_EQ(holder.ChildCount(), 0);

  // A gift whose opening has no place for the prize shows the prize alone.
  shop.giftController[0]->giftOpen = [](GameObject&) {};
  shop.giftController[0]->Open();
  EXPECT_TRUE(WasLogged("Child object not found in giftOpen."));
  // The two children are the opening, left empty, and the prize.
  EXPECT_EQ(holder.ChildCount(), 2);

  Open(older_merge::kOlderMenuScene);
  Tap("shopButton");
  Wait(0.3f);
  // The 50 that were left in the preferences are replaced by 500 on the new visit.
  EXPECT_EQ(TextOf("watermelonCount"), "500");
}

TEST_F(OlderMerge, TheSoundButtonFollowsTheStoredSwitchAndTwoPressesRestoreIt) {
  // Stored before the map opens, so that the map starts out muted.
  Prefs().SetInt(kMutedKey, 1);
  Open(kOrchard);
  EXPECT_TRUE(AudioSource::IsGlobalPaused());
  Tap("pauseButton");
  Await("soundButton/off");
  EXPECT_FALSE(IsVisible("soundButton/on"));
  EXPECT_EQ(Time::Scale(), 0) << "the game stands still behind the panel";
  ShotForReview("older_merge_pause");

  Tap("soundButton");
  EXPECT_EQ(Prefs().GetInt(kMutedKey), 0);
  EXPECT_FALSE(AudioSource::IsGlobalPaused());
  EXPECT_TRUE(IsVisible("soundButton/on"));
  Tap("soundButton");
  EXPECT_EQ(Prefs().GetInt(kMutedKey), 1);
  EXPECT_TRUE(AudioSource::IsGlobalPaused());

  // The music is off at first, and its switch lasts for the visit only.
  const AudioSource& music = *FindComponent<older_merge::SoundManager>()->musciSource;
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_TRUE(IsVisible("musicButton/off"));
  Tap("musicButton");
  // The second press of the sound button has paused all audio again, so the check is whether the
  // source is switched on, not whether it can be heard.
  EXPECT_TRUE(music.IsActiveAndEnabled());
  EXPECT_TRUE(IsVisible("musicButton/on"));

  Tap("resumeButton");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(OlderMerge, TheShakeButtonJostlesTheWallsForASecondAndPutsThemBack) {
  Open(kOrchard);
  const auto& shake = *FindComponent<older_merge::ShakeDevoz>();
  const Vec2 rest = shake.Object().Position();
  Tap("shakeButton");
  float farthest = 0;
  for (int frame = 0; frame < 50; ++frame) {
    RunFrame();
    // The largest distance over the frames is kept, because in a single frame the walls may be
    // close to their resting place.
    farthest = std::max(farthest, Distance(shake.Object().Position(), rest));
  }
  EXPECT_GT(farthest, 0);
  EXPECT_LE(farthest, shake.shakeAmount);
  Wait(0.3f);
  EXPECT_FALSE(shake.isshaking);
  // The comparison is exact: the shaking must leave no small offset behind.
  EXPECT_EQ(shake.Object().Position(), rest);
}

TEST_F(OlderMerge, TheMenuShowsTheStoredCountersAndOpensEachMap) {
  Prefs().SetInt(kHighScoreKey, 321);
  Prefs().SetInt(kWatermelonKey, 9);
  // The menu is already open when the values are stored, so its texts have to follow them while it
  // runs.
  Wait(0.1f);
  EXPECT_EQ(TextOf("highScoreText"), "321");
  EXPECT_EQ(TextOf("CurrentWatermelon"), "9");
  ShotForReview("older_merge_menu");

  Tap("inventoryButton");
  Wait(0.1f);
  EXPECT_EQ(FindOnView("contentPanel/item").size(), 10u);
  ShotForReview("older_merge_inventory");
  Tap("inventoryPage/closeButton");

  for (const auto& [card, scene] : {std::tuple{"Orchard", kOrchard}, {"Beach", kOrchard + 1}, {"Winter", kWinter}}) {
    // Each card leads away from the menu, so the menu is loaded again before the next one is
    // tapped.
    Open(older_merge::kOlderMenuScene);
    Tap(card);
    EXPECT_TRUE(RunUntil([scene] { return Scenes::ActiveIndex() == scene; }, 1)) << card;
  }
}

}  // namespace
}  // namespace plumfall
