/*
 * Mixes clips into one value for each channel of a part, then writes the results to the parts.
 * Blend is called for each playing clip in turn, laying it over the ones before, and Apply once
 * after them. A slot carries the rest value and the blended value between the two, with flags for
 * whether a clip drove it since the last Apply and whether the part stands away from rest.
 */
#include "engine/animation/figure_pose.h"

#include <algorithm>

#include "base/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace plumfall {
namespace {

using Channel = FigureClip::Channel;

// Null for a part that shows nothing.
float* AlphaOf(const GameObject& part) {
  if (auto* group = part.Get<CanvasGroup>()) return &group->alpha;
  if (auto* graphic = part.Get<Graphic>()) return &graphic->color.a;
  if (auto* sprite = part.Get<SpriteRenderer>()) return &sprite->color.a;
  return nullptr;
}

Vec2 Read(const GameObject& part, Channel channel) {
  switch (channel) {
    case Channel::Move:
      return part.AnchoredPosition();
    case Channel::Rotate:
      return {part.LocalRotation()};
    case Channel::Scale:
      return part.LocalScale();
    case Channel::Fade:
      return {AlphaOf(part) ? *AlphaOf(part) : 1};
    case Channel::Show:
      return {part.ActiveSelf() ? 1.0f : 0.0f};
  }
  return {};
}

void Write(GameObject& part, Channel channel, Vec2 value) {
  switch (channel) {
    case Channel::Move:
      return part.SetAnchoredPosition(value);
    case Channel::Rotate:
      return part.SetLocalRotation(value.x);
    case Channel::Scale:
      return part.SetLocalScale(value);
    case Channel::Fade:
      if (float* alpha = AlphaOf(part)) *alpha = value.x;
      return;
    case Channel::Show:
      return part.SetActive(value.x >= 0.5f);
  }
}

// Offsets add to rest, factors multiply it and a switch replaces it: a Move key of (0, 40) on a
// part at (10, 5) gives (10, 45).
Vec2 Combine(Channel channel, Vec2 rest, Vec2 key) {
  if (channel == Channel::Show) return key;
  return channel == Channel::Move || channel == Channel::Rotate ? rest + key : rest * key;
}

}  // namespace

void FigurePose::Blend(GameObject& root, const FigureClip& clip, float time, float weight,
                       const FigureClip* successor) {
  const std::vector<size_t>* handedOver = successor ? &SlotsOf(root, *successor) : nullptr;
  const std::vector<size_t>& indices = SlotsOf(root, clip);
  for (size_t i = 0; i < indices.size(); ++i) {
    Slot& slot = slots_[indices[i]];
    if (!slot.part) continue;
    // Rest is read only while the part stands undisturbed. Read from a displaced part, it would be
    // an animated value, and offsets would pile up from frame to frame.
    if (!std::exchange(slot.displaced, true)) slot.rest = Read(*slot.part, slot.channel);
    if (!std::exchange(slot.driven, true)) slot.value = slot.rest;

    // With rest 0 and both clips at 10, two half weights would give 5 and then 7.5. Handed over,
    // the first clip gives 10 at once, and the successor, blended after it, stays at 10.
    const bool isHandedOver = handedOver && std::ranges::count(*handedOver, indices[i]) > 0;
    const Vec2 keyed = Combine(slot.channel, slot.rest, clip.Timelines()[i].ValueAt(time));
    slot.value = isHandedOver || weight >= 1 ? keyed : Lerp(slot.value, keyed, weight);
  }
}

void FigurePose::Apply() {
  // By index and by copy: a part that is switched on runs code of its own.
  for (size_t i = 0; i < slots_.size(); ++i) {
    const Slot slot = slots_[i];
    // A slot driven this time counts as displaced next time; one no longer driven is written back
    // to rest once and then left alone.
    slots_[i].displaced = std::exchange(slots_[i].driven, false);
    if (slot.displaced && slot.part) Write(*slot.part, slot.channel, slot.driven ? slot.value : slot.rest);
  }
}

void FigurePose::Relink(const CloneMap& map) {
  for (Slot& slot : slots_) map.Relink(slot.part);
}

const std::vector<size_t>& FigurePose::SlotsOf(GameObject& root, const FigureClip& clip) {
  std::vector<size_t>& indices = slotsByClip_[&clip];
  // The cache goes by the clip's address, so a clip must stay where it is. Each timeline is looked
  // up once, and ones added later are picked up here.
  while (indices.size() < clip.Timelines().size()) {
    const FigureClip::Timeline& timeline = clip.Timelines()[indices.size()];
    const Handle<GameObject> part = timeline.part.empty() ? &root : root.Find(timeline.part);
    if (!part) LogError("{} has no part \"{}\" for its clip \"{}\"", root.Path(), timeline.part, clip.Name());

    const auto isSame = [&](const Slot& slot) { return slot.part == part && slot.channel == timeline.channel; };
    indices.push_back(std::ranges::find_if(slots_, isSame) - slots_.begin());
    if (indices.back() == slots_.size()) slots_.push_back({part, timeline.channel});
  }
  return indices;
}

}  // namespace plumfall
