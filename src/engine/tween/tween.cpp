/*
 * Turns calls on light handles into changes on the nodes behind them. Each call looks its node up
 * afresh, so a handle whose tween has ended finds nothing and the call falls through. Settings are
 * plain field writes that take effect when the node next plays, while sequences place other
 * tweens' nodes on their own time line and use empty waits for gaps and callbacks. Calls on a
 * whole group first collect the ids, then go through a fresh handle for each.
 */
#include "engine/tween/tween.h"

#include "base/log.h"
#include "engine/tween/tween_node.h"

namespace plumfall {
namespace {

// A wait with nothing to show.
class PauseNode final : public TweenNode {
 public:
  using TweenNode::TweenNode;

 private:
  void Show(float /*progress*/, int64_t /*pass*/, Direction /*direction*/) override {}
};

TrackedId IdOf(const Tracked* object) { return object ? object->Id() : TrackedId{}; }

// Only logs: a node is still made for the empty id, but it never counts as active, so the handle
// returned to the caller does nothing.
TrackedId RequireOwner(const Tracked* owner) {
  if (!owner) LogError("a sequence or delayed call without an owner never runs");
  return IdOf(owner);
}

// The callback has no owner of its own and relies on the node's target being alive. It sits in the
// onComplete slot, so a later OnComplete on the same tween replaces it.
Tween MakePause(TrackedId owner, float seconds, Action callback) {
  auto node = std::make_unique<PauseNode>(owner, seconds);
  node->onComplete.action = std::move(callback);
  return Tween(TweenNode::Launch(std::move(node)));
}

// Sets a field, if the tween is active and of the kind that has it.
template <class Node, class Field>
Tween Assign(const Tween& tween, TweenNode* node, Field Node::*field, std::type_identity_t<Field> value) {
  // The cast gives null both for an ended tween and for the wrong kind of node, so SetRelative on
  // a sequence changes nothing.
  if (auto* match = dynamic_cast<Node*>(node)) match->*field = std::move(value);
  return tween;
}

Tween StartFrom(const Tween& tween, TweenNode* node, const TweenValue& start) {
  // Stores the start and shows it now, before any delay. Begin then finds it filled and does not
  // call the getter.
  if (auto* valueNode = dynamic_cast<ValueNode*>(node)) valueNode->set(valueNode->from.emplace(start));
  return tween;
}

// Takes the handle by value, since the coroutine outlives the call that made it. A paused tween is
// still active and keeps it waiting.
Routine WaitWhileActive(Tween tween) {
  while (tween.IsActive()) co_await NextFrame();
}

SequenceNode* AsSequence(TweenNode* node) { return dynamic_cast<SequenceNode*>(node); }

}  // namespace

TweenNode* Tween::Node() const { return TweenNode::FindActive(node_); }

// The curve is cleared first, because a node with keys in its curve ignores its ease.
Tween Tween::SetEase(Ease ease) const { return Assign(SetEase(Curve{}), Node(), &TweenNode::ease, ease); }

Tween Tween::SetEase(Curve curve) const {
  // An empty curve makes the node fall back to its ease, which must then be linear.
  Assign(*this, Node(), &TweenNode::ease, Ease::Linear);
  return Assign(*this, Node(), &TweenNode::curve, std::move(curve));
}

Tween Tween::SetDelay(float seconds) const { return Assign(*this, Node(), &TweenNode::delay, std::max(seconds, 0.0f)); }

Tween Tween::SetLoops(int count, LoopType type) const {
  // Any negative count loops forever, and 0 becomes 1.
  Assign(*this, Node(), &TweenNode::passes, count < 0 ? kLoopForever : std::max(count, 1));
  return Assign(*this, Node(), &TweenNode::loopType, type);
}

Tween Tween::SetId(TweenId id) const { return Assign(*this, Node(), &TweenNode::id, std::move(id)); }

// Has no effect on a step, which is moved by its sequence and not by a clock of its own.
Tween Tween::SetUnscaled(bool unscaled) const {
  return Assign(*this, Node(), &TweenNode::timeMode, unscaled ? TimeMode::Unscaled : TimeMode::Scaled);
}

// The conversion to seconds happens once, when the delay ends: 300 units at 100 per second take 3
// seconds. Set it before then.
Tween Tween::SetSpeedBased() const { return Assign(*this, Node(), &TweenNode::speedBased, true); }

Tween Tween::SetRelative() const { return Assign(*this, Node(), &ValueNode::relative, true); }

// Fills all four numbers, so a colour gets the same value in each channel, alpha too.
Tween Tween::From(float start) const { return StartFrom(*this, Node(), {start, start, start, start}); }

Tween Tween::From(Vec2 start) const { return StartFrom(*this, Node(), {start.x, start.y}); }

Tween Tween::From(Color start) const { return StartFrom(*this, Node(), {start.r, start.g, start.b, start.a}); }

Tween Tween::OnStart(const Tracked* owner, Action callback) const {
  return Assign(*this, Node(), &TweenNode::onStart, {IdOf(owner), std::move(callback)});
}

Tween Tween::OnUpdate(const Tracked* owner, Action callback) const {
  return Assign(*this, Node(), &TweenNode::onUpdate, {IdOf(owner), std::move(callback)});
}

Tween Tween::OnStepComplete(const Tracked* owner, Action callback) const {
  return Assign(*this, Node(), &TweenNode::onStepComplete, {IdOf(owner), std::move(callback)});
}

Tween Tween::OnComplete(const Tracked* owner, Action callback) const {
  return Assign(*this, Node(), &TweenNode::onComplete, {IdOf(owner), std::move(callback)});
}

Tween Tween::OnEnd(const Tracked* owner, Action callback) const {
  return Assign(*this, Node(), &TweenNode::onEnd, {IdOf(owner), std::move(callback)});
}

void Tween::Kill(KillMode mode) const {
  if (TweenNode* node = Node()) node->Kill(mode);
}

void Tween::Pause() const { Assign(*this, Node(), &TweenNode::paused, true); }

void Tween::Play() const { Assign(*this, Node(), &TweenNode::paused, false); }

bool Tween::IsPlaying() const { return IsActive() && !Node()->paused; }

// Until a speed-based tween begins, this is still worked out from its speed.
float Tween::Duration() const { return IsActive() ? static_cast<float>(Node()->Duration()) : 0; }

Routine Tween::WaitForEnd() const { return WaitWhileActive(*this); }

Sequence Sequence::Append(Tween tween) const {
  // Moves the joining point to the current end, and later joins share it. After a step of 2
  // seconds, the next append starts at 2, and so does a tween joined to that one.
  if (SequenceNode* node = AsSequence(Node())) node->lastAppendedAt = node->passSeconds;
  return Join(tween);
}

Sequence Sequence::Join(Tween tween) const {
  SequenceNode* node = AsSequence(Node());
  if (node && tween.IsActive()) node->Insert(node->lastAppendedAt, *tween.Node());
  return *this;
}

// Leaves the joining point alone, but a step that reaches past the end moves the place of the next
// append.
Sequence Sequence::Insert(float atSeconds, Tween tween) const {
  SequenceNode* node = AsSequence(Node());
  if (node && tween.IsActive()) node->Insert(std::max(atSeconds, 0.0f), *tween.Node());
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  // Without the check, a pause made for an ended sequence would be left running on its own.
  return IsActive() ? Append(MakePause(Node()->target, seconds, nullptr)) : *this;
}

Sequence Sequence::AppendCallback(Action callback) const {
  // A wait of no length completes as soon as the sequence reaches it, and that runs the callback.
  return IsActive() ? Append(MakePause(Node()->target, 0, std::move(callback))) : *this;
}

Sequence Sequence::InsertCallback(float atSeconds, Action callback) const {
  return IsActive() ? Insert(atSeconds, MakePause(Node()->target, 0, std::move(callback))) : *this;
}

Sequence MakeSequence(const Tracked* owner) {
  return Sequence(TweenNode::Launch(std::make_unique<SequenceNode>(RequireOwner(owner))));
}

Tween DelayedCall(const Tracked* owner, float seconds, TimeMode clock, Action callback) {
  // Even with 0 seconds the callback waits for the runner's next pass and is never called from in
  // here.
  return MakePause(RequireOwner(owner), seconds, std::move(callback)).SetUnscaled(clock == TimeMode::Unscaled);
}

void KillTweens(const TweenId& targetOrId, KillMode mode) {
  // The list holds ids, not nodes, so callbacks may end or make tweens during the loop. One that
  // has ended by its turn is passed over, and new ones are not reached.
  for (const TrackedId node : TweenNode::FindAll(targetOrId)) Tween(node).Kill(mode);
}

void PauseTweens(const TweenId& targetOrId) {
  for (const TrackedId node : TweenNode::FindAll(targetOrId)) Tween(node).Pause();
}

void PlayTweens(const TweenId& targetOrId) {
  for (const TrackedId node : TweenNode::FindAll(targetOrId)) Tween(node).Play();
}

// Paused tweens count too.
bool IsTweening(const TweenId& targetOrId) { return !TweenNode::FindAll(targetOrId).empty(); }

}  // namespace plumfall
