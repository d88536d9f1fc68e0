#pragma once
// Plays the clips of the figure on its object without restarting a loop that already runs, and dims the figure.

#include <map>
#include <string>
#include <string_view>

#include "engine/animation/figure.h"
#include "engine/tween/tween.h"

namespace plumfall {

class AnimationHandle : public Component {
 public:
  // Throws when the object has no figure.
  [[nodiscard]] Figure& skeletonAnimation() const { return Object().Require<Figure>(); }
  // Null for a clip that the figure lacks.
  [[nodiscard]] const FigureClip* GetAnimation(std::string_view animationName) const;

  // `layer` is the track. A clip played once returns to the rest pose unless `isLastState` holds its last one. A clip
  // that the figure lacks empties the track.
  void PlayAnimation(std::string_view stateName, float mixDuration = 0.1f, int layer = 1, bool isLoop = true,
                     bool isLastState = false);
  void PlayAnimation(const FigureClip* animation, float mixDuration, int layer, bool isLoop, bool isLastState);
  void AddAnimation(std::string_view stateName, int layer, bool isLoop, float delay);
  void AddAnimation(const FigureClip& animation, int layer, bool isLoop, float delay);
  void AddEmptyAnimation(int layer, float mixDuration, float delay);
  void ClearTrack(int index);
  virtual void ResetAnimator();
  void SetTimeScale(float timeScale) { skeletonAnimation().timeScale = timeScale; }

  void AddEventListener(const Tracked* owner, std::function<void(const FigureEvent&)> eventDelegate);
  void RemoveEventListener(const Tracked* owner);

  virtual void Deactive() { Object().SetActive(false); }
  virtual void Active() { Object().SetActive(true); }
  // "Background", "Default" or "Foreground".
  void SetSortingLayer(std::string_view layer);

  // How far the figure's sprites are filled with black, from 0 to 1. Setting it fades there.
  [[nodiscard]] float GetValueColor() const { return fillPhase_; }
  void SetValueColor(float endValue);

 private:
  void CloneOnto(GameObject& copy) const override { copy.Add<AnimationHandle>(*this).fillTween_ = {}; }
  void SetFillPhase(float phase);

  // The clip that loops on each track.
  std::map<int, std::string> layerAnimator_;
  float fillPhase_ = 0;
  Tween fillTween_;
};

}  // namespace plumfall
