/*
 * Runs the guided tap, the pointing hand and the help popup against a live page, with simulated
 * taps and waits in place of a player. The fixture puts two buttons on the page: "guided", whose
 * presses are counted, and "other", which tells whether the rest of the page can be pressed. A
 * guide sits out its delay before it accepts a tap, so the tests let time pass between starting a
 * step and checking what can be tapped.
 */
#include "core/events/observer.h"
#include "game/data/player_progress.h"
#include "game/ui/tutorial/tutorial_popups.h"
#include "interface_test.h"

namespace plumfall {
namespace {

class TutorialTest : public InterfaceTest {
 protected:
  void SetUp() override {
    InterfaceTest::SetUp();
    GameObject& page = Page();
    button = ui::TextButton(page, "guided", "Play").At(kBottom, 0, 300);
    ui::TextButton(page, "other", "Other");
    button->onClick.Connect(nullptr, [this] { ++clicks; });
  }

  static UITutorial& Tutorial() { return UITutorial::Require(); }

  Handle<Button> button;
  int clicks = 0;
};

TEST_F(TutorialTest, OnlyTheGuidedButtonCanBePressedAndItFiresOnce) {
  int clicksBeforeListener = 0;
  // Copies the count as it stands when the guide's own event fires. Reading 1 and not 0 proves
  // that the button's handler ran first.
  Tutorial().GuideButtonClick(*button, 0.5f)->onClick.Connect(nullptr, [&] { clicksBeforeListener = clicks; });
  // 0.3 s lies inside the 0.5 s delay, so even the guided button is still blocked; the next wait
  // brings the total to 0.8 s.
  Wait(0.3f);
  EXPECT_FALSE(CanTap("guided"));
  Wait(0.5f);
  EXPECT_FALSE(CanTap("other"));
  Tap("guided");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(clicksBeforeListener, 1);
  EXPECT_FALSE(button->Object().Get<CanvasGroup>());
  EXPECT_TRUE(CanTap("other"));
}

TEST_F(TutorialTest, AButtonWithItsOwnGroupGetsItsAlphaBack) {
  auto& group = button->Object().Add<CanvasGroup>();
  group.alpha = 0.7f;
  Tutorial().GuideButtonClick(*button, 0);
  TapWhenReady("guideButtonClick/guided");
  EXPECT_FLOAT_EQ(group.alpha, 0.7f);
}

TEST_F(TutorialTest, TheScreenIsNeverCoveredWithNothingToPress) {
  button->SetInteractable(false);
  // An empty result means that no guide began. A cover over a button that cannot be pressed would
  // leave the player stuck.
  EXPECT_FALSE(Tutorial().GuideButtonClick(*button, 0));
  button->SetInteractable(true);
  button->Object().SetActive(false);
  EXPECT_FALSE(Tutorial().GuideButtonClick(*button, 0));
  EXPECT_TRUE(CanTap("other"));

  button->Object().SetActive(true);
  Tutorial().GuideButtonClick(*button, 0);
  Wait(0.2f);
  // Losing the button in the middle of a guide has to lift the cover as well.
  button->Object().Destroy();
  Wait(0.1f);
  EXPECT_TRUE(CanTap("other"));
}

TEST_F(TutorialTest, BoosterGuidesPointAtTheRightFruitUntilTheBoosterEnds) {
  std::vector<GuideFruit> fruits;
  // The size is read after the push, so the fruits stand at x = -1, 0, 1 and 2.
  for (const DevozType type : {DevozType::Size3, DevozType::Size5, DevozType::Size1, DevozType::Size5}) {
    fruits.push_back({type, GameObject::Create("fruit")});
    fruits.back().object->SetPosition({static_cast<float>(fruits.size()) - 2, 1});
  }
  *UITutorial::hooks = {[this](EBoosterType) { return button.Get(); }, [&] { return fruits; }};
  const auto handIsOn = [&](size_t index) {
    const Vec2 fruit = WorldToInterface(fruits[index].object->Position());
    return IsVisible("UITutorial/finger") && Distance(Tutorial().handRectTransform->Position(), fruit) < 1;
  };

  // The number is an index into fruits: BOMB points at 2, the Size1, while EVOLUTION and DRAG
  // point at 1, the earlier Size5. DRAG then moves on to 3, the other Size5, and back.
  for (const auto& [booster, first] :
       {std::pair{EBoosterType::BOMB, 2u}, {EBoosterType::EVOLUTION, 1u}, {EBoosterType::DRAG, 1u}}) {
    Tutorial().TutorialBooster(booster);
    TapWhenReady("guideButtonClick/guided");
    EXPECT_TRUE(handIsOn(first));
    if (booster == EBoosterType::DRAG) {
      EXPECT_TRUE(RunUntil([&] { return handIsOn(3); }, 2.5f));
      EXPECT_TRUE(RunUntil([&] { return handIsOn(first); }, 1.5f));
    }
    Observer::Notify(notice::kCancelBooster);
    Wait(3.5f);
    EXPECT_FALSE(IsVisible("UITutorial/finger"));
  }
}

TEST_F(TutorialTest, EveryHelpPageHasItsTextsAndCloses) {
  for (const int level : {3, 11, 18, 25, 32, 40, 46}) {
    PlayerProgress::SetLevel(level);
    ShowPopup<UIStartTutorial>();
    Wait(0.6f);
    EXPECT_NE(TextOf("UIStartTutorial/title"), "") << level;
    EXPECT_NE(TextOf("UIStartTutorial/message"), "") << level;
    Tap("closeButton");
    AwaitGone("UIStartTutorial");
  }
  PlayerProgress::SetLevel(1);
  ShowPopup<UIStartTutorial>();
  Wait(0.6f);
  TapAt({100, 100});
  EXPECT_FALSE(UIManager::Require().HasPopupShowing());
}

}  // namespace

}  // namespace plumfall
