/*
 * Turns the values set on a component into running tweens, timed steps and text on its object. The
 * move and the scale just build a tween, which their base class delays, keeps and kills. The
 * counter and the step chain start their own, and first kill what is left of an earlier run, so
 * that two runs don't write over each other.
 */
#include "game/ui/components/tween_components.h"

#include "base/format.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "kit/language/mutil_language.h"

namespace plumfall {
namespace {

constexpr float kSwellSeconds = 0.5f;
constexpr size_t kMostDots = 3;

// The sign is set aside while the zeros are trimmed, or "-0.5" would keep its zero; it comes out
// as "-.5". A value that rounds to 0, such as -0.001, gives an empty string without a sign.
std::string BareNumber(float x) {
  const std::string digits(TrimStart(FormatPattern("{0:0.##}", std::abs(x)), "0"));
  return x < 0 && !digits.empty() ? "-" + digits : digits;
}

}  // namespace

Tween DOAnchorPosObj::Start() {
  return TweenAnchoredMove(rect ? *rect : Object(), end, dur).From(start).SetEase(animCurve).SetLoops(loops);
}

Tween DOScaleObj::Start() { return TweenScale(Object(), end, duration).From(start).SetEase(animCurve); }

// tw_ holds first the delayed call made at enabling and then the turn, so killTween stops
// whichever is pending. Calling this early also cancels the scheduled turn.
void DORotateRectTranformObj::Rotate() {
  killTween();
  tw_ = TweenRotateShortest(Object(), angle, duration).SetId(this);
}

// Starts nothing: the range and the duration are read at the next enabling, while the colour and
// the texts around the number are read at each SetText.
void DOTextRun::Init(float from, float to, std::string tint, std::string before, std::string after, float timeRun,
                     bool animated) {
  value1 = from;
  value2 = to;
  color = std::move(tint);
  strPre = std::move(before);
  strAf = std::move(after);
  if (timeRun != kKeepDuration) duration = timeRun;
  isPlayAnim = animated;
}

void DOTextRun::SetText(float x) const {
  Object().Require<Text>().text = color.empty()
                                      ? strPre + BareNumber(x) + strAf
                                      : Format("{}<color={}>{}</color> {}", strPre, color, BareNumber(x), strAf);
}

void DOTextRun::OnEnable() {
  KillTweens(this);
  // Without the animation the final value appears at once, with neither the delay nor the swell.
  if (!isPlayAnim) return SetText(value2);
  TweenNumber(this, value1, value2, duration, [this](float x) { SetText(x); })
      .SetDelay(delayCall)
      .OnComplete(this, [this] {
        if (!isScaleEnd) return;
        MakeSequence(&Object())
            .Append(TweenScale(Object(), valueScale, kSwellSeconds))
            .Append(TweenScale(Object(), 1, kSwellSeconds));
      });
}

// Each delay counts from the step before it, so delays of 1 and 2 run their steps at 1 and 3
// seconds. A first step past the end leaves an empty chain.
void SequenceAppend::AddTweenFrom(size_t first) {
  ResetTween();
  sequence_ = MakeSequence(this);
  for (size_t index = first; index < listAction.size(); ++index) {
    sequence_.AppendInterval(listAction[index].delay).AppendCallback([this, index] { RunStep(index); });
  }
  sequence_.SetUnscaled();
}

void SequenceAppend::NextStepDelay() {
  // Nothing here sets isCallBack back to false, so once all steps have run this does nothing, even
  // while a newly enabled chain plays them again.
  const auto pending = std::ranges::find(listAction, false, &DB_ActionTween::isCallBack);
  if (pending == listAction.end()) return;
  const auto index = static_cast<size_t>(pending - listAction.begin());
  // The rest is scheduled first, so that a step which hides the object still stops the chain.
  AddTweenFrom(index + 1);
  RunStep(index);
}

void SequenceAppend::RunStep(size_t index) {
  DB_ActionTween& step = listAction.at(index);
  // Marked before the action runs, so that an action which calls NextStepDelay moves on to the
  // next step instead of running itself again.
  step.isCallBack = true;
  if (step.action) step.action();
}

void TextType::OnEnable() {
  currTime_ = 0;
  dotCount_ = 0;
}

void TextType::OnUpdate() {
  currTime_ += Time::Delta();
  if (currTime_ < timeDelay) return;
  currTime_ = 0;
  // The count goes 1, 2, 3, 0 and round again.
  dotCount_ = (dotCount_ + 1) % (kMostDots + 1);
  const std::string word = MutilLanguage::getStringWithKeyNormal("loading", "Loading");
  // The word's own dots are trimmed first, so a translation that ends in "..." still shows the
  // counted number. It is looked up at each step, not kept.
  Object().Require<Text>().text = std::string(TrimEnd(word, ".")).append(dotCount_, '.');
}

void AnimationAction::PlayAction(int id) const {
  // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
  if (id < 0 || id >= std::ssize(action)) return;
  if (const Action& chosen = action[static_cast<size_t>(id)]) chosen();
}

}  // namespace plumfall
