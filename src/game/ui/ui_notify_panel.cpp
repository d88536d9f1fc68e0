/*
 * Shows a notice by restarting two tweens on one plate, a rise and a fade.
 */
#include "game/ui/ui_notify_panel.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace plumfall {
namespace {

constexpr float kStartY = -200;
constexpr float kEndY = 400;
constexpr float kStillSeconds = 1;
constexpr float kRiseSeconds = 4;
constexpr float kOpaqueSeconds = 2;
constexpr float kFadeSeconds = 2;

}  // namespace

void UINotifyPanel::ShowNotify(const std::string& content) {
  // Otherwise the earlier rise would finish during the new notice and hide it.
  KillTweens(this);
  text->text = content;
  rect->SetActive(true);
  rect->SetAnchoredPosition({0, kStartY});
  canvasGroup->alpha = 1;
  TweenMoveY(*rect, kEndY, kRiseSeconds).SetDelay(kStillSeconds).SetId(this).OnComplete(this, [this] {
    rect->SetActive(false);
  });
  // Transparent after 2 + 2 = 4 s, before the rise ends at 5 s.
  TweenFade(*canvasGroup, 0, kFadeSeconds).SetDelay(kOpaqueSeconds).SetId(this);
}

}  // namespace plumfall
