#pragma once
// A branch of the sorting mode: a row of slots with a stack of fruits on them, the last on top. A tap picks the top
// fruit, while a sorting mode is being played.

#include <vector>

#include "engine/scene/templates.h"
#include "engine/ui/pointer.h"

namespace plumfall {

class Image;
class ParticleSystem;

namespace devoz_sort {

class DevozSort;
class DevozSortMode;

class Branch final : public Component, public PressHandler {
 public:
  // Lays out one fruit on each slot, from a stack of colour numbers whose last is its top: the top goes to the first
  // slot, and so the top of the branch is the fruit on the slot of the stack's bottom. Needs a slot for each number.
  void SetUp(const std::vector<int>& colours);
  // Makes the top fruit the mode's pick.
  void ChooseItem();
  [[nodiscard]] bool isEmptyBox() const { return imposterStack.empty(); }
  void TurnOnEffectRight() const;
  [[nodiscard]] bool canPeeking() const;

  [[nodiscard]] DevozSort* Top() const;

  int id = 0;
  Handle<Image> sprite;
  // In order from the first.
  std::vector<Handle<GameObject>> targets;
  // Its root carries a DevozSort.
  Template _imposter;
  // The last is the top.
  std::vector<Handle<DevozSort>> imposterStack;
  Handle<ParticleSystem> particleSystem;
  Handle<GameObject> choseEffect;
  Handle<GameObject> wrongEffect;
  Handle<DevozSortMode> devozSortMode;
  // The colours that the branch lays out when it starts; the last is the top.
  std::vector<int> ints;

 private:
  void OnStart() override;
  void OnPointerClick(const PointerData& event) override;
};

}  // namespace devoz_sort
}  // namespace plumfall
