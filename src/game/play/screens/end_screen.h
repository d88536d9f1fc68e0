#pragma once
// What the screens that end a play share: the fade-in, the jingle, the banners, and the way back to the menu.

#include <string>
#include <string_view>

#include "engine/tween/ease.h"
#include "game/ui/screen_ui.h"

namespace plumfall {

class CanvasGroup;

// BuildEndScreen makes its parts.
class EndScreen : public ScreenUI {
 public:
  Handle<CanvasGroup> canvasGroup;

 protected:
  static constexpr float kFadeSeconds = 0.5f;
  // The time that a payment's coins get to fly before the screen is left.
  static constexpr float kLeaveSeconds = 2;

  // Stops the music and plays the sound, if one is named.
  static void PlayJingle(std::string_view sound);
  // That placement's banner and the default one, if the remote switches allow them.
  static void ShowBanners(const std::string& placement);
  // Starts the music again and returns to the menu behind the transition.
  static void BackToMenu();

  void FadeIn(Action then = {});
  // Grows a button from nothing after a delay.
  static void PopIn(GameObject& button, float delay, float seconds, Ease ease = Ease::OutQuad);
};

}  // namespace plumfall
