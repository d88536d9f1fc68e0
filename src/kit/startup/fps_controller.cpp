/*
 * Eases a running frame time towards each new one and prints it in milliseconds and frames per
 * second, sizing and anchoring the label again on every update.
 */
#include "kit/startup/fps_controller.h"

#include "base/format.h"
#include "engine/render/screen.h"
#include "engine/theme/basics.h"
#include "engine/ui/text.h"

namespace plumfall {
namespace {

constexpr float kSmoothing = 0.1f;
constexpr float kLabelHeight = 100;
constexpr Color kYellow = Color::FromHex(0xffef00);

}  // namespace

void FPSController::OnCreate() {
  ui::Place(Object()).Stretch();
  label_ = ui::Make<Text>(Object(), "frameTime").Tint(kYellow).Pivot(kTopLeft).Size(Screen::kCanvasWidth, kLabelHeight);
  label_->SetAlignment(kTopLeft);
}

void FPSController::OnUpdate() {
  // Each update closes a tenth of the gap: from 0, steady 20 ms frames give 2 ms, then 3.8 ms.
  deltaTime_ += (Time::Delta() - deltaTime_) * kSmoothing;
  label_->text = Format("{:.1f} ms ({:.0f} fps)", deltaTime_ * 1000, deltaTime_ > 0 ? 1 / deltaTime_ : 0);
  label_->format.fontSize = std::floor(Screen::CanvasSize().y * 5 / 110);
  // yShow counts down from the top but the anchor counts up from the bottom, hence the
  // subtraction.
  label_->Object().SetAnchor({xShow, 1 - yShow});
}

}  // namespace plumfall
