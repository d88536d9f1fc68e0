#pragma once
// Handles to running tweens and sequences. The functions that make tweens are in tweens.h.
//
// A tween starts by itself, with the ease OutQuad and on scaled time, and reads its start value when its delay ends.
// It ends silently with its target: only OnEnd hears of that. Callbacks may kill and make tweens freely.

#include <string>
#include <string_view>

#include "base/color.h"
#include "base/handle.h"
#include "base/math.h"
#include "base/signal.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"

namespace plumfall {

class TweenNode;

enum class LoopType { Restart, Yoyo, Incremental };
inline constexpr int kLoopForever = -1;

// Whether a killed tween stays where it is, or jumps to its end and runs its callbacks.
enum class KillMode { Abandon, Complete };

// What tweens are found by: an object, a component or a name.
struct TweenId {
  TweenId() = default;
  TweenId(const Tracked* tracked) : object(tracked ? tracked->Id() : TrackedId{}) {}
  TweenId(const Tracked& tracked) : object(tracked.Id()) {}
  template <class T>
  TweenId(const Handle<T>& handle) : object(handle.Id()) {}
  TweenId(const char* text) : name(text) {}
  TweenId(std::string text) : name(std::move(text)) {}

  friend bool operator==(const TweenId&, const TweenId&) = default;

  TrackedId object;
  std::string name;
};

// Cheap to copy. Every call on an empty handle, or on one whose tween has ended, does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(TrackedId node) : node_(node) {}

  Tween SetEase(Ease ease) const;
  Tween SetEase(Curve curve) const;
  Tween SetDelay(float seconds) const;
  // The count is of single passes: a yoyo of 2 goes there and back.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetId(TweenId id) const;
  Tween SetUnscaled(bool unscaled = true) const;
  // Takes the tween's seconds as units per second.
  Tween SetSpeedBased() const;
  // Takes the end value as an offset from the start value.
  Tween SetRelative() const;
  // Jumps to that value at once and starts from it. One number serves both axes.
  Tween From(float start) const;
  Tween From(Vec2 start) const;
  Tween From(Color start) const;

  // As with a signal, a callback is not called once its owner is gone; null is for one that captures no object.
  Tween OnStart(const Tracked* owner, Action callback) const;
  Tween OnUpdate(const Tracked* owner, Action callback) const;
  // After each pass of a loop.
  Tween OnStepComplete(const Tracked* owner, Action callback) const;
  Tween OnComplete(const Tracked* owner, Action callback) const;
  // Once, however the tween ends: completed, killed with or without completing, or gone with its target or its
  // sequence. A completion or a kill calls it at once, after OnComplete; a lost target in the next tween pass. Keep
  // bookkeeping that must not be left half done here, not in OnComplete. Not called when the application quits.
  Tween OnEnd(const Tracked* owner, Action callback) const;

  // An endless loop has no end to jump to, so it is always abandoned.
  void Kill(KillMode mode = KillMode::Abandon) const;
  void Complete() const { Kill(KillMode::Complete); }
  void Pause() const;
  void Play() const;

  // Not yet completed or killed.
  [[nodiscard]] bool IsActive() const { return Node() != nullptr; }
  // Active and not paused.
  [[nodiscard]] bool IsPlaying() const;
  // Of all passes, without the delay; infinite for an endless loop.
  [[nodiscard]] float Duration() const;

  // For a routine: `co_await tween.WaitForEnd();` goes on when the tween has completed or been killed.
  Routine WaitForEnd() const;

 protected:
  [[nodiscard]] TweenNode* Node() const;

 private:
  friend class Sequence;

  TrackedId node_;
};

// Tweens and callbacks on one time line, made by MakeSequence. Give a tween its settings before adding it, and add the
// steps before the sequence's own settings. The steps run on the sequence's clock; one that is killed or loses its
// target leaves a gap. Callbacks run on forward passes only. An empty sequence completes on its first frame.
class Sequence : public Tween {
 public:
  using Tween::Tween;

  // After everything added so far.
  Sequence Append(Tween tween) const;
  // Together with the step appended last.
  Sequence Join(Tween tween) const;
  Sequence Insert(float atSeconds, Tween tween) const;
  Sequence AppendInterval(float seconds) const;
  // These callbacks belong to the sequence's owner.
  Sequence AppendCallback(Action callback) const;
  Sequence InsertCallback(float atSeconds, Action callback) const;
};

// The sequence ends with its owner, which is also its target.
Sequence MakeSequence(const Tracked* owner);

// Calls back after that many seconds of the given clock, as Component::CallAfter does, but as a tween: it ends with
// its owner, which is also its target, so KillTweens and PauseTweens on the owner reach it.
Tween DelayedCall(const Tracked* owner, float seconds, TimeMode clock, Action callback);

// These reach every tween whose target or id is the given one. An object and its components are separate targets.
void KillTweens(const TweenId& targetOrId, KillMode mode = KillMode::Abandon);
void PauseTweens(const TweenId& targetOrId);
void PlayTweens(const TweenId& targetOrId);
[[nodiscard]] bool IsTweening(const TweenId& targetOrId);

}  // namespace plumfall
