#pragma once
// What stands behind a Tween handle. Only the tween folder includes this.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace plumfall {

struct TweenCallback {
  void operator()() const;

  // Empty for a callback that belongs to nothing.
  TrackedId owner;
  Action action;
};

// The clock of one tween: its delay, passes, ease and callbacks. Times are in seconds from the start of the delay.
class TweenNode : public Tracked {
 public:
  TweenNode(TrackedId targetId, float seconds) : target(targetId), passSeconds(std::max(seconds, 0.0f)) {}

  // Hands a new node to the list that runs them each frame.
  static TrackedId Launch(std::unique_ptr<TweenNode> node);
  [[nodiscard]] static std::vector<TrackedId> FindAll(const TweenId& targetOrId);
  // Null once it has ended.
  [[nodiscard]] static TweenNode* FindActive(TrackedId id);

  [[nodiscard]] bool IsActive() const;
  [[nodiscard]] double Duration() const;
  [[nodiscard]] double EndTime() const { return delay + Duration(); }
  [[nodiscard]] double Elapsed() const { return elapsed_; }

  // Moves forward, running the callbacks on the way.
  void PlayTo(double time);
  // Moves back without callbacks, ready to play that stretch again.
  void RewindTo(double time);
  void Kill(KillMode mode);
  // Runs onEnd, the first time only.
  void End();

  TrackedId target;
  TweenId id;
  // The sequence whose step this is.
  std::optional<TrackedId> sequence;
  double passSeconds;
  double delay = 0;
  int passes = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  Curve curve;
  TimeMode timeMode = TimeMode::Scaled;
  bool paused = false;
  bool speedBased = false;
  TweenCallback onStart, onUpdate, onStepComplete, onComplete, onEnd;

 protected:
  enum class Direction { Forward, Backward };

  // Once, when the delay ends.
  virtual void Begin() {}
  // Between two passes of a loop that does not turn round.
  virtual void Repeat() {}
  // The progress is eased.
  virtual void Show(float progress, int64_t pass, Direction direction) = 0;

 private:
  [[nodiscard]] int64_t PassAt(double time) const;
  [[nodiscard]] double FractionAt(double time) const;
  void ShowPass(double fraction, Direction direction);
  void KillOnFailure(const Action& work);

  double elapsed_ = 0;
  int64_t pass_ = 0;
  bool begun_ = false;
  bool finished_ = false;
  bool dying_ = false;
  bool killed_ = false;
  bool ended_ = false;
};

// Up to four numbers that are tweened together.
using TweenValue = std::array<float, 4>;

class ValueNode final : public TweenNode {
 public:
  using TweenNode::TweenNode;

  std::function<TweenValue()> get;
  std::function<void(const TweenValue&)> set;
  TweenValue to{};
  std::optional<TweenValue> from;
  // How many of the numbers are in use.
  size_t width = 1;
  bool relative = false;
  // May change the end value, or the length that a speed refers to, once the start value is known.
  std::function<void(const TweenValue& from, TweenValue& to, float& length)> prepare;
  // Added to the first two numbers, for a way that is not straight.
  std::function<Vec2(float progress)> detour;

 private:
  void Begin() override;
  void Show(float progress, int64_t pass, Direction direction) override;
};

class SequenceNode final : public TweenNode {
 public:
  explicit SequenceNode(TrackedId owner) : TweenNode(owner, 0) { ease = Ease::Linear; }

  void Insert(double at, TweenNode& step);

  // Where Join adds.
  double lastAppendedAt = 0;

 private:
  struct Step {
    double at;
    TrackedId node;
  };

  void Repeat() override;
  void Show(float progress, int64_t pass, Direction direction) override;
  void RewindSteps(double position);

  // In order of time, then of adding.
  std::vector<Step> steps_;
};

}  // namespace plumfall
