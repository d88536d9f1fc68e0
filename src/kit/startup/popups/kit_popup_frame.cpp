/*
 * Wraps the theme's popup frame and text button so that their texts follow language keys, and
 * gives each panel a component that animates its opening.
 */
#include "kit/startup/popups/kit_popup_frame.h"

#include "core/util/sdk_util.h"
#include "engine/tween/tweens.h"
#include "kit/language/text_mutil.h"

namespace plumfall {
namespace {

constexpr float kTabletScale = 0.9f;

// Working in OnEnable replays the spring each time a kept popup is shown again. Old tweens are
// killed first, or two could drive the same scale. A tablet goes from 0.72 to 0.9. Unscaled time
// lets it play while the game is paused.
class SpringOpen : public Component {
  void OnEnable() override {
    constexpr float kStartScale = 0.8f;
    constexpr float kSeconds = 0.25f;
    const float fullScale = SdkUtil::isiPad() ? kTabletScale : 1;
    KillTweens(Object());
    Object().SetLocalScale(fullScale * kStartScale);
    TweenScale(Object(), fullScale, kSeconds).SetEase(Ease::OutBack).SetUnscaled();
  }
};

}  // namespace

ui::PopupParts KitPopupFrame(GameObject& root, const std::string& titleKey, ui::PopupOptions options) {
  const ui::PopupParts frame = ui::PopupFrame(root, Localised(titleKey), options);
  Localise(frame.title, titleKey);
  frame.panel.Object().Add<SpringOpen>();
  return frame;
}

ui::Widget<Button> LocalisedButton(GameObject& parent, std::string name, const std::string& key) {
  const auto button = ui::TextButton(parent, std::move(name), {});
  Localise(button, key);
  return button;
}

}  // namespace plumfall
