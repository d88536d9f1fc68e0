#pragma once
// Chains of merges: a chain goes on while the fruit that it made last merges again soon enough.

#include <functional>
#include <memory>
#include <vector>

#include "base/handle.h"

namespace plumfall {

class Devoz;

struct ComboSequence : Tracked {
  static constexpr float kSeconds = 0.75f;

  void IncreaseCombo(Devoz& fruit);

  // The fruit that carries the chain.
  Handle<Devoz> devoz;
  int count = 1;
  float timer = kSeconds;
};

class ComboTracker {
 public:
  // Null when the fruit carries no open chain.
  [[nodiscard]] ComboSequence* GetComboSequence(const Devoz& fruit) const;
  void CreateCombo(Devoz& fruit);
  // Closes the chains whose time is up, and gives their lengths.
  [[nodiscard]] std::vector<int> UpdateCombo(float seconds);
  void Clear() { listCombo_.clear(); }

 private:
  std::vector<std::unique_ptr<ComboSequence>> listCombo_;
};

}  // namespace plumfall
