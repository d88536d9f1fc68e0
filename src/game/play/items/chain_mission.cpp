/*
 * Runs the chain's lock: a matching fruit sends a key, and the key's arrival, not the merge, opens
 * the lock. The chain stays locked while a key is in flight, so several keys may be under way at
 * once.
 */
#include "game/play/items/chain_mission.h"

#include "core/audio/audio_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/play/adventure/adventure_mode.h"
#include "game/play/items/item_effects_template.h"

namespace plumfall {
namespace {

constexpr float kKeySeconds = 0.5f;

}  // namespace

void ChainMission::SetUnlockDevozType(DevozType type) {
  unlockType_ = type;
  chainIcon->sprite = AdventureMode::GetDevozTypeSprite(type);
}

void ChainMission::CheckUnlockDevoz(DevozType type, Vec2 position) {
  if (!isLocked_ || type != unlockType_) return;
  GameObject& key =
      Instantiate([this](GameObject& root) { BuildKey(root, chainIcon->sprite); }, Object().Parent(), "keyDevoz");
  key.SetPosition(position);
  TweenMove(key, Object().Child(kLockIndex).Child(0).Position(), kKeySeconds)
      .SetEase(Ease::InQuad)
      .OnComplete(&key, [&key, chain = Handle<ChainMission>(this)] {
        key.Destroy();
        if (chain) chain->Unlock();
      });
}

void ChainMission::Unlock() {
  // Later keys stop here, before they look for a lock child that is already destroyed.
  if (!std::exchange(isLocked_, false)) return;
  Object().Child(kLockIndex).Destroy();
  PlaySound("Chain");
  CallAfter(delayBeforeDestroy, TimeMode::Scaled, [this] { Object().Destroy(); });
}

void ChainMission::ChangeChainState(BodyType type) const {
  for (const Handle<Rigidbody>& link : chainChild) {
    // The list also holds the lock, which Unlock destroys, hence the test.
    if (link) link->SetType(type);
  }
}

}  // namespace plumfall
