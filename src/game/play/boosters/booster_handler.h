#pragma once
// The board's side of the boosters: it carries out what the bar announces, and answers when the use is over.

#include <optional>

#include "base/signal.h"
#include "core/events/notice.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "game/data/game_types.h"

namespace plumfall {

class Devoz;
class Dropper;
class FruitBoard;
class PlayScreen;
class WallShake;

// It knows BOMB, CLEAR, EVOLUTION and SHAKE. DRAG arms and picks like a bomb, and is left to a derived class.
class BoosterHandler : public Component {
 public:
  // Listens to the bar from Begin until End.
  void Begin(PlayScreen& screen);
  void End();
  // One frame of play: a press picks the armed booster's target.
  virtual void Step();

  // Arms or applies a booster, as a notice from the bar does.
  void Use(EBoosterType type);
  // For the frame that decides the attempt: a booster that waits for its fruit is given up uncharged, and one that has
  // begun to change the board is charged now. A shake's show plays out; a clear pops nothing more from its next step.
  void Settle();

  // The booster that is armed or at work.
  [[nodiscard]] std::optional<EBoosterType> Using() const { return boosterUsing_; }
  [[nodiscard]] bool IsUsingBooster() const { return boosterUsing_.has_value(); }
  [[nodiscard]] bool IsShaking() const;
  // A clear or a shake has begun to change the board and is charged only when it is over.
  [[nodiscard]] bool IsAtWork() const;
  // Fruits are where the player did not put them, so the lose line must not judge.
  [[nodiscard]] virtual bool IsMovingFruits() const { return IsShaking(); }

  Signal<EBoosterType> OnStarted;
  // A use has been charged and is over.
  Signal<> OnFinished;
  // The new type, and where it grew.
  Signal<DevozType, Vec2> OnEvolved;

  Handle<FruitBoard> board;
  Handle<Dropper> dropper;
  Handle<WallShake> wallShake;
  Template fxBombTemplate;

 protected:
  virtual void OnPicked(EBoosterType type, Devoz& fruit);
  virtual void OnCancelled() {}
  // The default gives the booster back and finishes.
  virtual void OnNothingToClear();
  // The bomb has arrived where a fruit of that type was.
  virtual void Explode(DevozType type, Vec2 position);
  // Tells the bar to charge one.
  static void Finish(EBoosterType type);

 private:
  // The bar asks whether the attempt is decided before it announces a booster.
  void OnStartUseBooster(NoticeValue data);
  void OnFinishBooster(NoticeValue);
  void CancerBooster(NoticeValue);
  void Bomb(Devoz& fruit);
  void Evolve(Devoz& fruit);
  Routine ClearFruitsRoutine();
  Routine BoosterShake();

  Handle<PlayScreen> screen_;
  std::optional<EBoosterType> boosterUsing_;
};

}  // namespace plumfall
