#pragma once
// The older scene's merges: two touching fruits of one size leave the board with a burst and a sound, and the scene
// hears of the fruit that they make. One merge is handled in a frame.

#include "base/app_static.h"
#include "base/signal.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "game/data/game_types.h"
#include "game/play/items/bug_mission.h"

namespace plumfall {

class AudioSource;
class Devoz;
class ParticleSystem;

namespace older_merge {

class MergeManager final : public Component {
 public:
  // Raised once for each merge, with the type that the merge makes (one past the merged type, so beyond the largest
  // fruit for two of those) and the point midway between the two fruits.
  static inline AppStatic<Signal<DevozType, Vec2>> onMergeProcess;

  // Flies a bug of that kind from there and counts it on the scene's bug mission. Nothing calls it.
  void CheckAndCreateBugs(BugTypes type, Vec2 position) const;

  Handle<ParticleSystem> mergeParticle;
  // The fruit whose merge is handled in this frame.
  Handle<Devoz> lastSender;
  Handle<AudioSource> audioSource;
  AudioClip mergeSound;
  Handle<BugMission> bugMission;

 private:
  void OnStart() override;
  void OnDestroy() override;

  void OnCollision(Devoz& sender, Devoz& other);
  // For a special fruit, which takes the other fruit's type. Nothing raises the event that it would hear.
  void OnSpecialCollision(Devoz& sender, Devoz& other);
  void Merge(Devoz& sender, Devoz& other, DevozType merged);
  Routine ForgetSenderAtEndOfFrame();
};

}  // namespace older_merge
}  // namespace plumfall
