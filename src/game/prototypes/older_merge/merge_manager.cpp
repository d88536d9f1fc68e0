#include "game/prototypes/older_merge/merge_manager.h"

#include "base/log.h"
#include "engine/audio/audio_source.h"
#include "engine/render/effects/particle_system.h"
#include "game/play/merge/devoz.h"

namespace plumfall::older_merge {
namespace {

// A fruit of this scene stands alone under a holder of its own, and goes with it.
void RemoveFruit(const Devoz& fruit) {
  GameObject* holder = fruit.Object().Parent();
  if (!holder) {
    LogWarning("Không tìm thấy parent của child.");
    return;
  }
  holder->DestroyChildren();
  holder->Destroy();
}

}  // namespace

void MergeManager::OnStart() {
  Devoz::onCollisionWithDevoz->Connect(this, &MergeManager::OnCollision);
  LogInfo("...3");
}

void MergeManager::OnDestroy() { Devoz::onCollisionWithDevoz->Disconnect(this); }

void MergeManager::OnCollision(Devoz& sender, Devoz& other) {
  // Both fruits report one touch; the second report, and any other merge in this frame, is dropped.
  if (lastSender) return;
  lastSender = sender;
  Merge(sender, other, sender.GetDevozType());
}

void MergeManager::OnSpecialCollision(Devoz& sender, Devoz& other) {
  if (lastSender) return;
  lastSender = sender;
  Merge(sender, other, other.GetDevozType());
}

void MergeManager::Merge(Devoz& sender, Devoz& other, DevozType merged) {
  const Vec2 mid = (sender.position() + other.position()) / 2;
  RemoveFruit(sender);
  RemoveFruit(other);
  if (mergeParticle) {
    mergeParticle->Object().SetPosition(mid);
    mergeParticle->Play();
  }
  if (audioSource) audioSource->PlayOneShot(mergeSound);
  StartRoutine(ForgetSenderAtEndOfFrame());
  onMergeProcess->Emit(static_cast<DevozType>(static_cast<int>(merged) + 1), mid);
}

Routine MergeManager::ForgetSenderAtEndOfFrame() {
  co_await EndOfFrame();
  lastSender = nullptr;
}

void MergeManager::CheckAndCreateBugs(BugTypes type, Vec2 position) const {
  if (bugMission) bugMission->CheckAndCreateBugs(type, position);
}

}  // namespace plumfall::older_merge
