/*
 * Plays clips on the figure's tracks, sorts the object among the scene's layers and fades its
 * sprites to black. Clips start through PlayAnimation, which records in layerAnimator_ the loop it
 * put on each track and skips a request for that same loop. The queueing calls leave that record
 * alone, while clearing a track also drops its entry.
 */
#include "core/scene/animation_handle.h"

#include "base/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace plumfall {
namespace {

constexpr float kFillSeconds = 0.35f;
constexpr std::pair<std::string_view, int> kSortingLayers[] = {
    {"Background", -1000}, {"Default", 0}, {"Foreground", 1000}};

Repeat RepeatOf(bool isLoop) { return isLoop ? Repeat::Loop : Repeat::Once; }

}  // namespace

const FigureClip* AnimationHandle::GetAnimation(std::string_view animationName) const {
  return skeletonAnimation().FindClip(animationName);
}

void AnimationHandle::PlayAnimation(std::string_view stateName, float mixDuration, int layer, bool isLoop,
                                    bool isLastState) {
  PlayAnimation(GetAnimation(stateName), mixDuration, layer, isLoop, isLastState);
}

void AnimationHandle::PlayAnimation(const FigureClip* animation, float mixDuration, int layer, bool isLoop,
                                    bool isLastState) {
  Figure& figure = skeletonAnimation();
  std::string& looping = layerAnimator_[layer];
  // Starting it again would throw a running loop back to its beginning: with "idle" looping on
  // track 1, a second request for it ends here.
  if (animation && isLoop && looping == animation->Name()) return;
  // A clip played once blanks the record, so after "hit" a new request for "idle" starts that loop
  // again.
  looping = animation && isLoop ? animation->Name() : std::string();
  if (!animation) return figure.PlayEmpty(layer);

  figure.Play(animation->Name(), RepeatOf(isLoop), layer, mixDuration);
  // The delay is the clip's own length, so the rest pose follows once the clip has run through.
  if (!isLoop && !isLastState) figure.QueueEmpty(layer, animation->Duration());
}

void AnimationHandle::AddAnimation(std::string_view stateName, int layer, bool isLoop, float delay) {
  skeletonAnimation().Queue(stateName, RepeatOf(isLoop), layer, delay);
}

void AnimationHandle::AddAnimation(const FigureClip& animation, int layer, bool isLoop, float delay) {
  AddAnimation(animation.Name(), layer, isLoop, delay);
}

void AnimationHandle::AddEmptyAnimation(int layer, float mixDuration, float delay) {
  skeletonAnimation().QueueEmpty(layer, delay, mixDuration);
}

void AnimationHandle::ClearTrack(int index) {
  // A stale entry would make PlayAnimation ignore the next request for the loop that was just
  // cleared.
  layerAnimator_.erase(index);
  skeletonAnimation().ClearTrack(index);
}

void AnimationHandle::ResetAnimator() {
  layerAnimator_.clear();
  skeletonAnimation().ClearTracks();
}

void AnimationHandle::AddEventListener(const Tracked* owner, std::function<void(const FigureEvent&)> eventDelegate) {
  // Unlike the play calls, this does nothing when the object has no figure.
  if (auto* figure = Object().Get<Figure>()) figure->OnEvent.Connect(owner, std::move(eventDelegate));
}

void AnimationHandle::RemoveEventListener(const Tracked* owner) {
  if (auto* figure = Object().Get<Figure>()) figure->OnEvent.Disconnect(owner);
}

void AnimationHandle::SetSortingLayer(std::string_view layer) {
  for (const auto& [name, order] : kSortingLayers) {
    if (name != layer) continue;
    Object().GetOrAdd<SortingGroup>().sortingOrder = order;
    return;
  }
  LogError("There is no sorting layer {}", layer);
}

void AnimationHandle::SetValueColor(float endValue) {
  // Two fades at once would both write the phase. The new one starts from wherever the old one
  // stopped.
  fillTween_.Kill();
  fillTween_ = TweenNumber(this, fillPhase_, endValue, kFillSeconds, [this](float phase) { SetFillPhase(phase); });
}

void AnimationHandle::SetFillPhase(float phase) {
  fillPhase_ = phase;
  // Inactive parts are included so that one switched on later has the same shade.
  for (SpriteRenderer* part : Object().GetAllInChildren<SpriteRenderer>(Inactive::Include)) {
    part->flash = kBlack.WithAlpha(phase);
  }
}

}  // namespace plumfall
