/*
 * Builds the tutorial's interface in code: the overlay that points at things to press, and the
 * pages shown before play. Each builder creates its widgets and stores handles to them in the
 * component it is given, which later works through those handles. The adventure page takes one of
 * three forms by the player's current level: a swipe guide, a dialog with a scene, or nothing. The
 * overlay and the swipe guide share one animated hand, whose clip names link it to the code that
 * plays them.
 */
#include "game/ui/tutorial/tutorial_template.h"

#include "base/format.h"
#include "engine/animation/figure.h"
#include "game/data/player_progress.h"
#include "game/ui/tutorial/help_pages.h"
#include "game/ui/tutorial/spotlight.h"
#include "game/ui/tutorial/tutorial_popups.h"
#include "game/ui/tutorial/ui_tutorial.h"
#include "game/ui/ui_template.h"

namespace plumfall {
namespace {

constexpr int kSwipeLevel = 1;
// A fraction of the hand's 192 by 240 box: 68 units from its left and 8 from its top. Pivot,
// ripple and finger all use it, so moving or scaling the hand keeps the fingertip on its target.
constexpr Vec2 kFingertip{68.0f / 192, 1 - 8.0f / 240};

// The object's pivot is the fingertip.
ui::Widget<Figure> AddHand(GameObject& parent) {
  constexpr Vec2 kLifted{26, -34};
  constexpr float kPressedScale = 0.88f;
  const auto hand = ui::Make<Figure>(parent, "hand").Size(192, 240).Pivot(kFingertip);
  ui::Icon(hand, "ripple", "fx/ring", 190).At(kFingertip);
  ui::Art(hand, "finger", "play/hand").In(kFingertip);
  hand->timeMode = TimeMode::Unscaled;
  // Both clicks share the ripple's timing: it starts to grow at 0.3 s, the moment the finger
  // lands, and has faded out by 0.8 s. A landing time changed in one place has to change in the
  // other.
  const auto press = [&](FigureClip& clip, Keyframes moves, Keyframes scales) {
    clip.Move("finger", std::move(moves))
        .Scale("finger", std::move(scales))
        .Scale("ripple", {{0.3f, 0}, {0.8f, 1, Ease::OutQuad}})
        .Fade("ripple", {{0.45f, 1}, {0.8f, 0}});
  };
  // Click leaves the finger down, ready for a drag, while Click2 lifts it again by 0.9 s of its
  // one second, so that it can loop without a jump.
  press(hand->AddClip("Click", 0.8f), {{0, kLifted}, {0.3f, 0}}, {{0, 1}, {0.3f, kPressedScale}});
  press(hand->AddClip("Click2", 1), {{0, kLifted}, {0.3f, 0}, {0.5f, 0}, {0.9f, kLifted}},
        {{0, 1}, {0.3f, kPressedScale}, {0.5f, kPressedScale}, {0.9f, 1}});
  // Starts from the pose in which Click ends, unmoved and at the pressed scale, so the two clips
  // join smoothly.
  hand->AddClip("Release", 0.3f)
      .Move("finger", {{0, 0}, {0.3f, kLifted}})
      .Scale("finger", {{0, kPressedScale}, {0.3f, 1}})
      .Fade("ripple", {{0, 0}});
  return hand;
}

void AddSwipePage(UIStartTutorial& popup, GameObject& root) {
  // The press that closes the page begins the slide that the page shows, so it goes through to the board.
  ui::Veil(popup).Tint(ui::kDim.WithAlpha(0.5f))->raycastTarget = false;
  // Sized for a tall screen's jar; the level fits it to the jar that it shows.
  const auto track = ui::Art(root, "track", "theme/rounded").Size(860, 64).Tint(kWhite.WithAlpha(0.35f));
  ui::Icon(track, "left", "icons/arrow_left", 110).At(kLeft, -10, 0);
  ui::Icon(track, "right", "icons/arrow_right", 110).At(kRight, 10, 0);
  popup.track = track;
  popup.message =
      ui::Keyed(ui::Paragraph(root, "message", {}, ui::kHeading), "help_swipe").Width(990).Pivot(kBottom).At(0, 110);
  const auto hand = AddHand(root);
  hand->Play("Click");
  popup.hand = hand;
}

void BuildStartTutorial(UIStartTutorial& popup, GameObject& root) {
  const int level = PlayerProgress::Level();
  // Tested before the page's name is looked up, because this level has a page whether or not it
  // has a name.
  if (level == kSwipeLevel) return AddSwipePage(popup, root);
  const auto page = HelpPageName(level);
  if (!page) return;

  const auto frame = ui::Dialog(popup, Format("help_{}_title", *page), {.closable = false});
  popup.animType = AnimShowPopUp::ScaleBack;
  AddHelpScene(frame.panel, level);
  ui::Keyed(ui::Paragraph(frame.panel, "message", {}), Format("help_{}", *page));
  popup.closeButton = ui::Keyed(ui::TextButton(frame.panel, "closeButton", {}), "got_it");
}

// Two cherries roll together and become a lemon, over and over.
void AddMergeDemo(GameObject& panel) {
  constexpr float kMeet = 0.9f;
  const auto well = ui::Well(panel, "mergeDemo").Size(740, 270);
  ui::Icon(well, "left", "fruits/orchard/cherry", 170);
  ui::Icon(well, "right", "fruits/orchard/cherry", 170);
  const auto merged = ui::Box(well, "merged");
  ui::Shine(merged, "shine", 260);
  ui::Icon(merged, "lemon", "fruits/orchard/lemon_happy", 230);
  auto& figure = well.Object().Add<Figure>();
  FigureClip& clip = figure.AddClip("Merge", 2.2f);
  for (const auto& [part, side] : {std::pair{"left", -1.0f}, {"right", 1.0f}}) {
    clip.Move(part, {{0.3f, {230 * side, 0}}, {kMeet, {62 * side, 0}, Ease::InQuad}})
        .Rotate(part, {{0.3f, 0}, {kMeet, 40 * side, Ease::InQuad}})
        .Scale(part, {{0, 0}, {0.25f, 1, Ease::OutBack}, {kMeet, 1}, {kMeet + 0.08f, 0}});
  }
  // The lemon starts to grow at 0.9 s, as the cherries meet, and they are gone by 0.98 s. It is
  // back to nothing at 2.2 s, the clip's end, so the loop restarts on an empty well.
  clip.Scale("merged", {{kMeet, 0}, {kMeet + 0.3f, 1, Ease::OutBack}, {2, 1}, {2.2f, 0, Ease::InBack}});
  figure.Play("Merge", Repeat::Loop);
}

// Every fruit, smallest first, in two rows.
void AddFruitChain(GameObject& panel) {
  const auto well = ui::Well(panel, "fruitChain").Size(740, 290);
  const auto rows = ui::Column(well, "rows", 0);
  float size = 80;
  for (const auto& fruits : {std::vector{"blueberry", "cherry", "lemon", "kiwi", "tangerine", "dragon_fruit"},
                             std::vector{"coconut", "peach", "watermelon", "pineapple", "plum"}}) {
    const auto row = ui::Row(rows, "row", 4);
    // The size grows before each use and carries over to the second row, from 86 for the first
    // fruit to 146 for the eleventh. With the gaps of 4, the rows are 626 and 686 wide, inside the
    // well's 740.
    for (const char* fruit : fruits) ui::Icon(row, fruit, Format("fruits/orchard/{}", fruit), size += 6);
  }
}

void BuildClassicTutorial(UIClassicTutorial& popup, GameObject&) {
  const auto frame = ui::Dialog(popup, "how_to_play", {.closable = false});
  AddMergeDemo(frame.panel);
  ui::Keyed(ui::Paragraph(frame.panel, "mergeText", {}), "help_merge");
  AddFruitChain(frame.panel);
  ui::Keyed(ui::Paragraph(frame.panel, "goalText", {}), "help_classic_goal");
  popup.continueButton = ui::Keyed(ui::TextButton(frame.panel, "continueButton", {}), "got_it");
}

}  // namespace

// Has to agree with the branches of BuildStartTutorial, which leaves the popup empty for a level
// without a page.
bool UIStartTutorial::HasPage(int level) { return level == kSwipeLevel || HelpPageName(level); }

void BuildUITutorial(GameObject& root) {
  auto& tutorial = root.Add<UITutorial>();
  tutorial.fillImage = ui::Make<Spotlight>(root, "fillImage").Hidden();
  tutorial.guideButtonClick = ui::Group(root, "guideButtonClick").Hidden();
  // Added last, so that the hand lies above the spotlight and the button's copy. The two handles
  // below lead to the same object: one to move it, the other to play its clips.
  const auto hand = AddHand(root).Hidden();
  tutorial.handRectTransform = hand;
  tutorial.skeletonGraphic = hand;
}

void RegisterTutorialPopups() {
  RegisterUI(BuildStartTutorial);
  RegisterUI(BuildClassicTutorial);
}

}  // namespace plumfall
