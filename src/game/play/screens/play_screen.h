#pragma once
// What the screens over a merge board share: pause, the next fruit, the booster bar, the combo banner and the bomb.

#include <vector>

#include "base/math.h"
#include "engine/scene/templates.h"
#include "game/data/game_types.h"
#include "game/ui/screen_ui.h"

namespace plumfall {

class Button;
class CanvasGroup;
class Image;
class UIBoosterPanel;
class UIComboAnimation;

// BuildPlayScreen makes its parts.
class PlayScreen : public ScreenUI {
 public:
  // Chooses the booster bar.
  void Initialize(UIManager& manager) override;
  void Active() override;

  // A type without a definition leaves the icon as it is.
  void SetNextDevoz(DevozType devozType);
  // `complete` runs when the bonus reaches the score.
  void SetCombo(int count, int scoreBonus, Action complete);
  // Throws a bomb from its button to that point of the world, and calls back on its arrival.
  void BombVisual(Vec2 devozPosition, Action action);
  // Fades the whole screen out of sight and reach, or back. What is in flight on it goes on.
  void SetVisible(bool visible);
  // The pause button's handler. The default pauses and opens the settings, whose closing resumes.
  virtual void Pause();

  // The bar in use.
  [[nodiscard]] UIBoosterPanel& boosterPanel() const;

  std::vector<Handle<UIBoosterPanel>> boosterPanels;
  Handle<CanvasGroup> canvasGroup;
  // The band along the top, which holds the pause button and the next fruit. The middle 640 units are free.
  Handle<GameObject> topUi;
  Handle<Button> pauseButton;
  Handle<Image> nextDevozIconImage;
  Handle<UIComboAnimation> comboAnimation;
  // Stops the pointer while the board is cleared.
  Handle<GameObject> blockPanel;
  Template bombPref;

 private:
  Handle<UIBoosterPanel> boosterPanel_;
};

// Pauses play and its time count. The two go together.
void PausePlay();
void ResumePlay();

}  // namespace plumfall
