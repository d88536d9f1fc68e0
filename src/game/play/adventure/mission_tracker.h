#pragma once
// A level's goals. Each unit earned flies to its display as a token, and counts only when it lands.

#include <vector>

#include "engine/scene/templates.h"
#include "game/data/level_data.h"

namespace plumfall {

class UILevelModeScreen;

class MissionTracker : public Component {
 public:
  // Forgets the tokens of an earlier attempt.
  void Begin(std::vector<MissionRequire> goals, Handle<UILevelModeScreen> screen);

  // Sends a token from that point of the world to every such goal that still needs one.
  void Credit(int id, ItemType itemType, int amount, Vec2 position);

  // Each with the amount that is still missing.
  [[nodiscard]] const std::vector<MissionRequire>& Goals() const { return goals_; }
  [[nodiscard]] bool AllReached() const;
  // By goal, from 0 to 1: how much of what it asked for has landed.
  [[nodiscard]] std::vector<float> SharesReached() const;
  [[nodiscard]] bool HasTokensInFlight() const;

  Signal<> OnLanded;

 private:
  void Launch(size_t goal, int amount, Vec2 position);
  void Land(size_t goal, int amount, GameObject& token);

  std::vector<MissionRequire> goals_;
  // By goal, the amounts asked for at the start.
  std::vector<int> asked_;
  // By goal.
  std::vector<int> flying_;
  Handle<UILevelModeScreen> screen_;
};

}  // namespace plumfall
