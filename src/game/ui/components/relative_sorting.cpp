/*
 * Finds the sorting order of the root canvas above an object and adds it to the order that a
 * nested canvas or an effect was built with. The built orders are recorded at creation, so
 * enabling again under another root starts from the same base and adds nothing up. Without a
 * manager the orders stay as they are.
 */
#include "game/ui/components/relative_sorting.h"

#include "engine/render/effects/particle_system.h"
#include "engine/ui/canvas.h"

namespace plumfall {

int SortIdParticleManager::GetSortingOrder(const GameObject& child) const {
  for (const Handle<Canvas>& root : roots) {
    if (root && (&child == &root->Object() || child.IsUnder(root->Object()))) return root->sortingOrder;
  }
  return 0;
}

void ControlSortIdCanvas::OnCreate() {
  if (!canvas) canvas = Object().Require<Canvas>();
  defaultOrderInLayer_ = canvas->sortingOrder;
}

void ControlSortIdCanvas::OnEnable() {
  const auto* manager = SortIdParticleManager::Instance();
  if (!manager) return;
  const int rootOrder = manager->GetSortingOrder(canvas->Object());
  // A canvas built with 5 under a root of 100 gets 105, and enabling it there again writes
  // nothing. Under a root of order 0 the first enabling leaves the built order alone, since
  // idxRoot_ starts at 0.
  if (std::exchange(idxRoot_, rootOrder) != rootOrder) canvas->sortingOrder = rootOrder + defaultOrderInLayer_;
}

void ControlSortIdParticle::OnCreate() {
  for (const Handle<ParticleSystem>& effect : fx) defaultOrderInLayer_.push_back(effect->sortingOrder);
}

void ControlSortIdParticle::OnEnable() {
  const auto* manager = SortIdParticleManager::Instance();
  if (!manager) return;
  const int rootOrder = manager->GetSortingOrder(Object());
  // An effect built with 2 that already inherits 100 from a root of 100 stores 100 + 2 - 100 = 2,
  // and so draws at 102 rather than 202.
  for (size_t i = 0; i < defaultOrderInLayer_.size(); ++i) {
    // An effect's own order is added to the one that it inherits.
    if (fx[i]) fx[i]->sortingOrder = rootOrder + defaultOrderInLayer_[i] - DrawStateOf(fx[i]->Object()).order;
  }
}

}  // namespace plumfall
