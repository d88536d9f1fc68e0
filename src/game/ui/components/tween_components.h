#pragma once
// Animations that a template adds without code. Each plays whenever its object is enabled.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace plumfall {

class Text;

// One tween, which starts over at each enabling and stops at each disabling.
class AutoTween : public Component {
 public:
  void killTween() const { tw_.Kill(); }

  // Seconds before it starts.
  float delay = 0;

 private:
  [[nodiscard]] virtual Tween Start() = 0;
  void OnEnable() override { tw_ = Start().SetDelay(delay); }
  void OnDisable() override { killTween(); }

  Tween tw_;
};

// Slides an anchored position.
class DOAnchorPosObj : public AutoTween {
 public:
  // This object when absent.
  Handle<GameObject> rect;
  Curve animCurve;
  Vec2 start;
  Vec2 end;
  float dur = 1;
  int loops = 1;

 private:
  Tween Start() override;
};

class DOScaleObj : public AutoTween {
 public:
  Curve animCurve;
  Vec2 start;
  Vec2 end{1, 1};
  float duration = 1;

 private:
  Tween Start() override;
};

// Turns once, by the shortest way. Its delay is unscaled.
class DORotateRectTranformObj : public Component {
 public:
  void Rotate();
  void killTween() const { tw_.Kill(); }

  float delay = 0;
  float duration = 2;
  float angle = 0;

 private:
  void OnEnable() override {
    tw_ = DelayedCall(this, delay, TimeMode::Unscaled, [this] { Rotate(); });
  }
  void OnDisable() override { killTween(); }

  Tween tw_;
};

// Counts a number up in the Text on its object.
class DOTextRun : public Component {
 public:
  static constexpr float kKeepDuration = -1;

  void Init(float from, float to, std::string tint, std::string before, std::string after, float timeRun,
            bool animated);
  // With two decimals at most and no leading zero: "2.5", ".25", and nothing for 0.
  void SetText(float x) const;

  float duration = 1;
  float delayCall = 0;
  // Swells to valueScale and back when the count ends.
  bool isScaleEnd = true;
  float valueScale = 2;
  float value1 = 0;
  float value2 = 0;
  // Of the number, as in a colour tag. May be empty.
  std::string color;
  std::string strPre;
  std::string strAf;
  bool isPlayAnim = true;

 private:
  void OnEnable() override;
};

struct DB_ActionTween {
  std::string nameAction;
  Action action;
  // Unscaled seconds after the step before.
  float delay = 0;
  // It has run at least once.
  bool isCallBack = false;
};

// Runs a chain of timed steps.
class SequenceAppend : public Component {
 public:
  // Starts the chain over at that step.
  void AddTweenFrom(size_t first);
  // Runs the first step that has never run at once, and goes on from there.
  void NextStepDelay();
  void ResetTween() const { sequence_.Kill(); }

  std::vector<DB_ActionTween> listAction;

 private:
  void OnEnable() override { AddTweenFrom(0); }
  void OnDisable() override { ResetTween(); }
  void RunStep(size_t index);

  Sequence sequence_;
};

// Writes "Loading" with one, two, three and no dots into the Text on its object.
class TextType : public Component {
 public:
  // Seconds for each step.
  float timeDelay = 0.3f;

 private:
  void OnEnable() override;
  void OnUpdate() override;

  float currTime_ = 0;
  size_t dotCount_ = 0;
};

// Lets a figure's events run actions by number.
class AnimationAction : public Component {
 public:
  // An unknown number does nothing.
  void PlayAction(int id) const;

  std::vector<Action> action;
};

}  // namespace plumfall
