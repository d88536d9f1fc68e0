/*
 * Finds a chain by the fruit it was last given, restarts its countdown when it grows, and reports
 * its length when the countdown ends.
 */
#include "game/play/merge/combo_tracker.h"

#include "game/play/merge/devoz.h"

namespace plumfall {

void ComboSequence::IncreaseCombo(Devoz& fruit) {
  devoz = fruit;
  ++count;
  timer = kSeconds;
}

ComboSequence* ComboTracker::GetComboSequence(const Devoz& fruit) const {
  for (const auto& combo : listCombo_) {
    if (combo->devoz.Get() == &fruit) return combo.get();
  }
  return nullptr;
}

void ComboTracker::CreateCombo(Devoz& fruit) {
  listCombo_.emplace_back(std::make_unique<ComboSequence>())->devoz = fruit;
}

std::vector<int> ComboTracker::UpdateCombo(float seconds) {
  std::vector<int> lengths;
  for (const auto& combo : listCombo_) {
    combo->timer -= seconds;
    if (combo->timer <= 0) lengths.push_back(combo->count);
  }
  // The same test as in the loop, so a chain is removed in the call that reports it.
  std::erase_if(listCombo_, [](const auto& combo) { return combo->timer <= 0; });
  return lengths;
}

}  // namespace plumfall
