#pragma once
// The new player's progress through the tutorial, and the overlay that points at what to press next.

#include <functional>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "core/events/notice.h"
#include "core/singleton.h"
#include "game/data/game_types.h"

namespace plumfall {

class Button;
class CanvasGroup;
class Figure;
class Spotlight;

// The stored values of UITutorial::TutorialStep. Whoever reaches a stage moves the step on.
namespace tutorial_step {
inline constexpr int kNewPlayer = 0;
inline constexpr int kFirstGameGuided = 1;
inline constexpr int kFirstGameOver = 2;
inline constexpr int kGuidedToBuilding = 3;
inline constexpr int kGuidedBuildDone = 4;
inline constexpr int kFinished = 5;
}  // namespace tutorial_step

struct GuideFruit {
  DevozType type;
  Handle<GameObject> object;
};

// What the booster guide asks of the adventure mode. The application connects these.
struct BoosterGuideHooks {
  // The booster's button on the level screen, or null.
  std::function<Button*(EBoosterType)> findButton;
  // The live fruits, in board order.
  std::function<std::vector<GuideFruit>()> listFruits;
};

class UITutorial : public Singleton<UITutorial> {
 public:
  static constexpr Color kDefaultDim{0, 0, 0, 0.8f};
  static inline AppStatic<BoosterGuideHooks> hooks;

  [[nodiscard]] static int TutorialStep();
  static void SetTutorialStep(int step);
  [[nodiscard]] static bool IsCompletedTutorial(std::string_view id);
  static void CompleteTutorial(std::string_view id);

  // Covers the screen and, after the delay, lets only a copy of the button through, whose click is passed on to the
  // button. Listeners added to the copy run after that. A hidden or locked button gets no guide, and gives no copy.
  Handle<Button> GuideButtonClick(Button& buttonToClick, float delay, Color dim = kDefaultDim);
  // Guides to the booster's button and then, if the booster needs a target, to a fruit.
  void TutorialBooster(EBoosterType boosterType);

  // A point of the world on the canvas, whose origin is its middle.
  [[nodiscard]] static Vec2 WorldToScreenPoint(Vec2 worldPosition);
  // Where an interface element is, in the space of the hand's parent.
  [[nodiscard]] Vec2 WorldToScreenPoint(const GameObject& element) const;

  // Its pivot is the fingertip.
  Handle<GameObject> handRectTransform;
  // The parent of the copy.
  Handle<GameObject> guideButtonClick;
  // Has the clips "Click", "Click2" and "Release".
  Handle<Figure> skeletonGraphic;
  Handle<Spotlight> fillImage;

 private:
  struct Guide {
    Handle<Button> button;
    Handle<Button> copy;
    Handle<CanvasGroup> group;
    bool addedGroup = false;
    float alphaBefore = 1;
    TaskId wait;
  };

  void OnLateUpdate() override;
  Routine RevealGuide(float delay);
  void FollowButton() const;
  void EndGuide();
  void GuideToFruit(EBoosterType boosterType);
  void ShowDrag(Handle<GameObject> from, Handle<GameObject> to);
  void ClearFruitGuide(NoticeValue = {});
  void ShowHand(Vec2 point, std::string_view clip, bool loop) const;
  void PlaceHand(Vec2 point) const;

  Guide guide_;
  // The fruit that the hand stays on, or the first of the two that it drags between.
  Handle<GameObject> guidedFruit_;
  bool handStaysOnFruit_ = false;
  bool guidesToFruit_ = false;
};

}  // namespace plumfall
