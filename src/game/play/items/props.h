#pragma once
// Parts of items that go with a burst, however they are destroyed.

#include "engine/scene/templates.h"

namespace plumfall {

class BurstingProp : public Component {
 public:
  Template particleTemplate;

 protected:
  void OnDestroy() override;
};

// One link.
class Chain final : public BurstingProp {};

class Lock final : public BurstingProp {};

// Marks an object that is being taken away for a new attempt, not broken.
class IReplayable final : public Component {
 public:
  bool IsBeingDestroyedForReplay = false;
};

class Box final : public BurstingProp {
 public:
  [[nodiscard]] int GetBoxType() const { return boxType; }

  // May be absent.
  Handle<IReplayable> replayable;
  int boxType = 0;

 private:
  void OnDestroy() override;
};

}  // namespace plumfall
