#pragma once
// A chapter's gift box, and the show in which it opens and its rewards fly home.

#include <string>
#include <vector>

#include "engine/scene/templates.h"
#include "game/ui/widgets/res_ui.h"

namespace plumfall {

class Button;
class Figure;
class ParticleSystem;

class VisualGiftChapter : public Component {
 public:
  void Idle();
  void IdleActive();
  void IdleOpen();
  // Hops to that anchored position, growing to its full size.
  void JumToOpen(Vec2 target, Action onLanded);
  // onPlayFx runs as the lid comes off.
  void Open(Action onPlayFx, Action onDone);

  Handle<Figure> skeleton;
  // Clips, and the event inside the last one.
  std::string idle;
  std::string idleActive;
  std::string idleOpen;
  std::string open;
  std::string eventPlayFx;
  Handle<ParticleSystem> fxOpenGift;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Action onPlayFx_;
};

// A reward icon that bursts where it arrives.
class ResVisualFxUI : public Component {
 public:
  void Arrive();

  Handle<ResUI> visualHolder;
};

// The show. It stands in the middle of the popup, so positions in it count from the middle.
class VisualClaimGiftChapter : public Component {
 public:
  // In degrees, from left to right about the upright.
  [[nodiscard]] static std::vector<float> FanAngles(int count, float angle);

  // A box leaves from where `origin` stands, opens, fans the gifts out and shows the claim button.
  void Present(const VisualGiftChapter& origin, const std::vector<DataResource>& gifts);
  void FlyTo(GameObject& target, Action onArrived);

  // They build a VisualGiftChapter and a ResVisualFxUI.
  Template giftPrefab;
  Template resPrefab;
  Handle<Button> btnClaim;
  // The heading and the rays, shown with the fan.
  Handle<GameObject> panel;
  // Where the box lands, and where the gifts come out.
  Handle<GameObject> targetJum;
  Handle<GameObject> posSpawnRes;
  // Between two gifts of the fan, in degrees.
  float angle = 0;
  float radius = 0;

 private:
  void OnDisable() override;
  void OpenBox();
  void FanOut();

  Handle<VisualGiftChapter> visualGift_;
  std::vector<Handle<ResVisualFxUI>> listResVisual_;
};

}  // namespace plumfall
