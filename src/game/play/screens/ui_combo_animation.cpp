/*
 * Plays the combo banner: two lines slide in from opposite sides over a burst of stars, and after
 * a pause a butterfly carries the bonus off. Combos may overlap; each sends its own butterfly, and
 * a counter keeps the shared lines up until the last one leaves.
 */
#include "game/play/screens/ui_combo_animation.h"

#include "base/format.h"
#include "core/audio/audio_manager.h"
#include "engine/render/effects/particle_presets.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/ui/effects/butterfly.h"
#include "kit/language/mutil_language.h"

namespace plumfall {
namespace {

constexpr float kSlideSeconds = 0.25f;
constexpr float kShowSeconds = 1.25f;

void SlideIn(Text& label, std::string text, Vec2 from) {
  label.text = std::move(text);
  label.Object().SetActive(true);
  // A combo that follows quickly reuses the label, so the earlier slide has to stop before the
  // line starts again from the side.
  KillTweens(label.Object());
  TweenAnchoredMove(label.Object(), {0, from.y}, kSlideSeconds).From(from).SetEase(Ease::OutBack);
}

}  // namespace

void UIComboAnimation::SetCombo(int comboCount, int scoreBonus, Action complete) {
  Object().SetActive(true);
  PlaySound("Combo");
  // With five quotes, a combo of 2 gives index 0, 4 gives 2, and 9 is held at 4. The list has to
  // hold at least one key, since its size less one is the upper limit.
  const auto quote = std::min(static_cast<size_t>(std::max(comboCount - 2, 0)), encourageQuotes.size() - 1);
  SlideIn(*comboText, Localised("combo_x", comboCount), {-1000, 30});
  SlideIn(*encourageText, Localised(encourageQuotes[quote]), {1000, -100});
  GameObject& stars = PlayBurst(Object(), Object().Position(), particles::Stars()).Object();
  stars.SetLocalScale(2.2f);
  stars.SetAsFirstSibling();

  ++waiting_;
  // Unscaled time lets the wait run out even if the game's time is slowed or stopped.
  DelayedCall(this, kShowSeconds, TimeMode::Unscaled, [this, scoreBonus, complete = std::move(complete)] {
    --waiting_;
    comboText->Object().SetActive(waiting_ > 0);
    encourageText->Object().SetActive(waiting_ > 0);
    SendButterfly(scoreBonus, complete);
  });
}

void UIComboAnimation::SendButterfly(int scoreBonus, Action complete) const {
  auto& butterfly = Instantiate<Butterfly>(butterflyTemplate, parentRect.Get(), "Butterfly");
  GameObject& object = butterfly.Object();
  // The butterfly is put on the target for a moment to read that point in its parent's anchored
  // coordinates, and is then moved to the banner, where its flight starts.
  object.SetPosition(targetFlyRect->Position());
  butterfly.SetDestination(object.AnchoredPosition(), std::move(complete));
  object.SetPosition(Object().Position());
  butterfly.scoreText->text = Format("+{}", scoreBonus);
}

}  // namespace plumfall
