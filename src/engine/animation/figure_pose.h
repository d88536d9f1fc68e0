#pragma once
// Blends a figure's clips into one pose and writes it to the parts.

#include <map>
#include <vector>

#include "base/handle.h"
#include "engine/animation/figure_clip.h"

namespace plumfall {

class CloneMap;
class GameObject;

class FigurePose {
 public:
  // Lays the clip over what was blended since the last Apply. What the successor also drives keeps its full weight,
  // so that a cross-fade does not dip through the rest pose.
  void Blend(GameObject& root, const FigureClip& clip, float time, float weight, const FigureClip* successor = nullptr);
  // Whatever no clip drove this time goes back to rest.
  void Apply();
  void Relink(const CloneMap& map);

 private:
  // One channel of one part.
  struct Slot {
    Handle<GameObject> part;
    FigureClip::Channel channel;
    Vec2 rest;
    Vec2 value;
    bool driven = false;
    bool displaced = false;
  };

  [[nodiscard]] const std::vector<size_t>& SlotsOf(GameObject& root, const FigureClip& clip);

  std::vector<Slot> slots_;
  // For each clip that has played, the slot of each of its timelines.
  std::map<const FigureClip*, std::vector<size_t>> slotsByClip_;
};

}  // namespace plumfall
