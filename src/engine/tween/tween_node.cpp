#include "engine/tween/tween_node.h"

#include <algorithm>
#include <limits>

#include "base/log.h"
#include "engine/scene/stage.h"

namespace plumfall {
namespace {

// Summed frame times miss a round duration by a hair, which must not cost a whole frame.
constexpr double kTimeTolerance = 1e-5;

// Nodes are freed only between its runs, so one that a callback kills stays readable until that call returns.
class TweenRunner : public Tracked {
 public:
  TweenRunner() { Stage::Get().On(FramePhase::Animation).Connect(this, &TweenRunner::Run); }

  std::vector<std::unique_ptr<TweenNode>> nodes;

 private:
  void Run() {
    // Tweens that the callbacks make wait for the next frame.
    for (size_t i = 0, count = nodes.size(); i < count; ++i) Advance(*nodes[i]);

    // What the ended callbacks captured may use tweens as it dies, so the list is put in order first.
    std::vector<std::unique_ptr<TweenNode>> ended;
    for (auto& node : nodes) {
      if (!node->IsActive()) ended.push_back(std::move(node));
    }
    std::erase(nodes, nullptr);
    // Those that went with their target or sequence have not said so yet; the others' calls do nothing.
    for (const auto& node : ended) node->End();
  }

  static void Advance(TweenNode& node) {
    if (node.sequence || node.paused || !node.IsActive()) return;
    const float seconds = Time::Delta(node.timeMode);
    if (seconds > 0 || node.EndTime() == 0) node.PlayTo(node.Elapsed() + seconds);
  }
};

AppStatic<TweenRunner> runner;

}  // namespace

void TweenCallback::operator()() const {
  if (!action || (owner != TrackedId{} && !owner.IsAlive())) return;
  // A copy, since the callback may replace itself.
  RunIsolated(Action(action));
}

TrackedId TweenNode::Launch(std::unique_ptr<TweenNode> node) {
  return runner->nodes.emplace_back(std::move(node))->Id();
}

std::vector<TrackedId> TweenNode::FindAll(const TweenId& targetOrId) {
  std::vector<TrackedId> found;
  if (!runner.IfMade() || targetOrId == TweenId{}) return found;
  for (const auto& node : runner->nodes) {
    if ((node->target == targetOrId.object || node->id == targetOrId) && node->IsActive()) found.push_back(node->Id());
  }
  return found;
}

TweenNode* TweenNode::FindActive(TrackedId id) {
  auto* node = static_cast<TweenNode*>(id.Find());
  return node && node->IsActive() ? node : nullptr;
}

bool TweenNode::IsActive() const { return !killed_ && target.IsAlive() && (!sequence || FindActive(*sequence)); }

double TweenNode::Duration() const {
  return passes == kLoopForever ? std::numeric_limits<double>::infinity() : passSeconds * passes;
}

void TweenNode::PlayTo(double time) {
  if (finished_) return;
  elapsed_ = time;
  if (time < delay - kTimeTolerance) return;
  // Any callback may kill or complete this tween.
  const auto isOver = [this] { return finished_ || !IsActive(); };
  if (!std::exchange(begun_, true)) {
    KillOnFailure([this] { Begin(); });
    if (!isOver()) onStart();
  }

  while (!isOver() && pass_ < PassAt(time)) {
    ShowPass(1, Direction::Forward);
    if (isOver()) return;
    ++pass_;
    onStepComplete();
    if (!isOver() && loopType != LoopType::Yoyo) Repeat();
  }
  if (isOver()) return;
  ShowPass(FractionAt(time), Direction::Forward);
  if (!isOver()) onUpdate();
  if (isOver() || time < EndTime() - kTimeTolerance) return;

  finished_ = true;
  // A step lives on, for its sequence may loop.
  killed_ = !sequence;
  onStepComplete();
  onComplete();
  if (!sequence) End();
}

void TweenNode::RewindTo(double time) {
  // One that already stands at its start must not overwrite the steps before it.
  if (!begun_ || time > EndTime() || elapsed_ < delay - kTimeTolerance) return;
  elapsed_ = time;
  finished_ = false;
  pass_ = PassAt(time);
  ShowPass(time < delay ? 0 : FractionAt(time), Direction::Backward);
  if (time < delay) Repeat();
}

void TweenNode::Kill(KillMode mode) {
  // The callbacks on the way to the end may ask again.
  if (std::exchange(dying_, true)) return;
  if (mode == KillMode::Complete && passes != kLoopForever) {
    // A speed gives the duration only once the start value is read.
    if (speedBased && !begun_) PlayTo(delay);
    PlayTo(EndTime());
  }
  killed_ = true;
  End();
}

void TweenNode::End() {
  if (!std::exchange(ended_, true)) onEnd();
}

int64_t TweenNode::PassAt(double time) const {
  if (time < delay - kTimeTolerance) return 0;
  if (passSeconds == 0) return std::max(passes - 1, 0);
  const auto pass = static_cast<int64_t>((time - delay + kTimeTolerance) / passSeconds);
  return passes == kLoopForever ? pass : std::min<int64_t>(pass, passes - 1);
}

double TweenNode::FractionAt(double time) const {
  if (passSeconds == 0 || time >= EndTime() - kTimeTolerance) return 1;
  return std::clamp((time - delay) / passSeconds - static_cast<double>(pass_), 0.0, 1.0);
}

void TweenNode::ShowPass(double fraction, Direction direction) {
  if (loopType == LoopType::Yoyo && pass_ % 2 == 1) {
    fraction = 1 - fraction;
    direction = Direction::Backward;
  }
  const auto linear = static_cast<float>(fraction);
  KillOnFailure([&] { Show(curve.IsEmpty() ? Eased(ease, linear) : curve.Evaluate(linear), pass_, direction); });
}

void TweenNode::KillOnFailure(const Action& work) {
  try {
    work();
  } catch (...) {
    // A getter or setter that fails once would fail on every frame.
    LogCurrentException();
    killed_ = true;
  }
}

void ValueNode::Begin() {
  if (!from) from = get();
  float squaredLength = 0;
  for (size_t i = 0; i < width; ++i) {
    if (relative) to[i] += (*from)[i];
    squaredLength += (to[i] - (*from)[i]) * (to[i] - (*from)[i]);
  }
  float length = std::sqrt(squaredLength);
  if (prepare) prepare(*from, to, length);
  if (speedBased && passSeconds > 0) passSeconds = length / passSeconds;
}

void ValueNode::Show(float progress, int64_t pass, Direction /*direction*/) {
  const float covered = progress + (loopType == LoopType::Incremental ? static_cast<float>(pass) : 0);
  const Vec2 aside = detour ? detour(progress) : Vec2{};
  TweenValue value{aside.x, aside.y};
  for (size_t i = 0; i < width; ++i) {
    value[i] += std::lerp((*from)[i], to[i], covered);
  }
  set(value);
}

void SequenceNode::Insert(double at, TweenNode& step) {
  if (step.sequence || &step == this || step.speedBased || step.passes == kLoopForever) {
    LogError("a step of a sequence needs a fixed length and no other sequence");
    return;
  }
  step.sequence = Id();
  steps_.insert(std::ranges::upper_bound(steps_, at, {}, &Step::at), {at, step.Id()});
  passSeconds = std::max(passSeconds, at + step.EndTime());
}

void SequenceNode::Repeat() { RewindSteps(-1); }

void SequenceNode::Show(float progress, int64_t /*pass*/, Direction direction) {
  const double position = Clamp01(progress) * passSeconds;
  if (direction == Direction::Backward) return RewindSteps(position);

  // By index: a callback may add steps.
  for (size_t i = 0; i < steps_.size() && steps_[i].at <= position + kTimeTolerance; ++i) {
    if (TweenNode* step = FindActive(steps_[i].node)) step->PlayTo(position - steps_[i].at);
  }
}

void SequenceNode::RewindSteps(double position) {
  for (size_t i = steps_.size(); i-- > 0;) {
    if (TweenNode* step = FindActive(steps_[i].node)) step->RewindTo(position - steps_[i].at);
  }
}

}  // namespace plumfall
