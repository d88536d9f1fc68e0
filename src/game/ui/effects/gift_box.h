#pragma once
// Drives the figure of a gift box through its entrance, its wait and its opening.

#include <string>

#include "engine/scene/component.h"

namespace plumfall {

class Figure;
class ParticleSystem;
struct FigureEvent;

enum class GiftBoxState { START, IDLE, OPEN };

// It enters anew whenever it is enabled.
class GiftBox : public Component {
 public:
  // Does nothing unless the box is waiting.
  void OnStartOpening();
  [[nodiscard]] GiftBoxState giftBoxState() const { return state_; }

  Signal<> OnEndStart;
  Signal<> OnEndOpening;

  // On a child, which is hidden once the box has opened.
  Handle<Figure> giftBoxSkeleton;
  // Names of clips. boxSkin plays on the second track, and may be empty.
  std::string showIn;
  std::string idle;
  std::string open;
  std::string boxSkin;
  // Names of the figure's events, and the effect that each plays.
  std::string playfx;
  std::string boxJump;
  Handle<ParticleSystem> openFx;
  Handle<ParticleSystem> smokeFx;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnClipComplete(const FigureEvent& event);
  void HandleEvent(const FigureEvent& event);

  GiftBoxState state_ = GiftBoxState::START;
};

}  // namespace plumfall
