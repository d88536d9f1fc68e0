#include "game/ui/popups/ui_notify_popup.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace plumfall {
namespace {

constexpr float kSeconds = 1.5f;
constexpr float kEndY = 20;

}  // namespace

void UiNotifyPopup::Show(Action closeCallback) {
  PopupUI::Show(std::move(closeCallback));
  TweenMoveY(notify->Object(), kEndY, kSeconds, MoveSpace::Local).SetId(this);
  // Eased in, so that it stays readable for most of its time.
  TweenFade(*notify, 0, kSeconds).SetEase(Ease::InQuart).SetId(this).OnComplete(this, [this] { Hide(); });
}

void UiNotifyPopup::SetContent(std::string content) const { text->text = std::move(content); }

}  // namespace plumfall
