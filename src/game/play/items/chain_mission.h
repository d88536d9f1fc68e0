#pragma once
// A chain across the box, held by a lock that opens when a merge makes the fruit shown on it.

#include <vector>

#include "engine/physics/rigidbody.h"
#include "game/data/game_types.h"
#include "game/play/items/base_item.h"

namespace plumfall {

class SpriteRenderer;

class ChainMission final : public BaseItem {
 public:
  // Of the lock's first child, which carries its collider.
  static constexpr std::string_view kLockTag = "Lock";
  // The lock's place among the chain's children.
  static constexpr int kLockIndex = 7;

  // Also shows that fruit on the lock.
  void SetUnlockDevozType(DevozType type);
  [[nodiscard]] DevozType chainUnlockDevozType() const { return unlockType_; }

  // Sends a key from there to the lock, if the type is the right one. The first key to arrive opens it.
  void CheckUnlockDevoz(DevozType type, Vec2 position);
  void ChangeChainState(BodyType type) const;
  [[nodiscard]] bool IsLocked() const { return isLocked_; }

  // Seconds for which the two loose halves stay.
  float delayBeforeDestroy = 2;
  Handle<SpriteRenderer> chainIcon;
  // The links and the lock.
  std::vector<Handle<Rigidbody>> chainChild;

 private:
  void Unlock();

  DevozType unlockType_ = DevozType::Size1;
  bool isLocked_ = true;
};

}  // namespace plumfall
