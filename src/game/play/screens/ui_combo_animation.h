#pragma once
// The combo banner, and the butterfly that then carries the bonus to the score.

#include <string>
#include <vector>

#include "base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"

namespace plumfall {

class Text;

class UIComboAnimation : public Component {
 public:
  // For a count of 2 or more. `complete` runs when the butterfly arrives.
  void SetCombo(int comboCount, int scoreBonus, Action complete);

  Handle<Text> comboText;
  Handle<Text> encourageText;
  // Where the butterfly flies, and its parent.
  Handle<GameObject> targetFlyRect;
  Handle<GameObject> parentRect;
  Template butterflyTemplate;
  // Text keys, from a combo of 2 upward. The last serves every longer one.
  std::vector<std::string> encourageQuotes;

 private:
  void SendButterfly(int scoreBonus, Action complete) const;

  // Combos whose butterfly has not left yet. The banner stays until the last has.
  int waiting_ = 0;
};

}  // namespace plumfall
