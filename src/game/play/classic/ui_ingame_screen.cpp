/*
 * Shows the score, the best score and a hammer counter that is parked out of view until hammers
 * are earned. FlyHammer has the counter slide in first, then throws the icons, and each icon
 * updates the number as it lands, while the way back is already scheduled. Showing and hiding
 * share hideTween_, so a new show cancels a pending retreat. Initialize must run before the rest,
 * because it records where the counter belongs.
 */
#include "game/play/classic/ui_ingame_screen.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/data/data_manager.h"
#include "kit/language/mutil_language.h"

namespace plumfall {
namespace {

constexpr float kCountSeconds = 1;
constexpr float kHammerParkedX = -180;
constexpr float kHammerStaySeconds = 5;
constexpr float kHammerSecondsApart = 0.1f;
constexpr float kHammerJumpHeight = 120;

}  // namespace

void UIIngameScreen::Initialize(UIManager& manager) {
  PlayScreen::Initialize(manager);
  // Read before the counter is moved, since ShowHammerUI slides back to this x.
  hammerTranformPos_ = hammerTranform->AnchoredPosition();
  hammerTranform->SetAnchoredPosition({kHammerParkedX, hammerTranformPos_.y});
  // A wide window sees beyond the canvas, so parking is not enough.
  hammerTranform->SetActive(false);
  hammerCount->text = Format("{}", DataManager::BuildingHammer());
  UpdateHighScore();
}

void UIIngameScreen::SetScore(int currentScore, int nextScore) {
  const auto show = [this](int value) { scoreText->text = GroupThousands(value); };
  // Ends a count that is still running, so that two counts never write the text in turn.
  scoreTween_.Complete();
  if (currentScore == nextScore) return show(nextScore);

  scaleTween_.Kill();
  scoreNextText->text = Format("+{}", nextScore - currentScore);
  // From 100 to 130 this shows "+30": 0.3 seconds to grow, 1 to stay and 0.25 to shrink, a little
  // longer than the score takes to count.
  scaleTween_ = MakeSequence(this)
                    .Append(TweenScale(scoreNextText->Object(), 1, 0.3f).SetEase(Ease::OutBack))
                    .AppendInterval(1)
                    .Append(TweenScale(scoreNextText->Object(), 0, 0.25f));
  scoreTween_ = TweenCount(this, currentScore, nextScore, kCountSeconds, show);
  // Completing the old punch brings the text back to its resting scale, so quick gains do not add
  // up to a lasting distortion.
  KillTweens(scoreText->Object(), KillMode::Complete);
  TweenPunchScale(scoreText->Object(), 0.14f, 0.25f, 2);
}

void UIIngameScreen::UpdateHighScore(int score) {
  highScoreGame->text = Localised("best_x", GroupThousands(std::max(score, DataManager::HighScoreClassicMode())));
}

void UIIngameScreen::FlyHammer(int amount, Vec2 position) {
  // The stored number already includes the new hammers. With 5 stored and an amount of 2, the
  // count before is 3, and the arrivals write 4 and then 5.
  const int countBefore = DataManager::BuildingHammer() - amount;
  ShowHammerUI([this, amount, countBefore, from = WorldToInterface(position)] {
    for (int i = 0; i < amount; ++i)
      ThrowHammer(from, static_cast<float>(i) * kHammerSecondsApart, countBefore + i + 1);
  });
}

void UIIngameScreen::ThrowHammer(Vec2 from, float delay, int countOnArrival) {
  GameObject& icon = Instantiate(hammerTemplate, &Object(), "hammer");
  icon.SetPosition(from);
  TweenScale(icon, 1, 0.5f).From(0).SetDelay(delay).SetEase(Ease::OutBack);
  // Runs once the counter has arrived, so its current position is the right target. The icon lands
  // 0.65 seconds after its delay.
  TweenJump(icon, hammerTranform->Position(), kHammerJumpHeight, 1, 0.5f)
      .SetDelay(delay + 0.15f)
      .OnComplete(this, [this, &icon, countOnArrival] {
        UpdateHammerText(countOnArrival);
        icon.Destroy();
      });
}

void UIIngameScreen::UpdateHammerText(int newValue) {
  hammerCount->text = Format("{}", newValue);
  KillTweens(hammerCount, KillMode::Complete);
  // The punch goes by the id hammerCount, so ending the previous one does not end a slide of the
  // same object.
  TweenPunchScale(*hammerTranform, 0.5f, 0.15f, 2).SetId(hammerCount);
}

void UIIngameScreen::ShowHammerUI(Action onComplete) {
  hideTween_.Kill();
  hammerTranform->SetActive(true);
  const auto arrive = [this, onComplete = std::move(onComplete)] {
    onComplete();
    HideHammerUI();
  };
  // A counter that is still in place runs the callback at once. One caught on its way out slides
  // back from where it is.
  if (hammerTranform->AnchoredPosition().x == hammerTranformPos_.x) return arrive();
  TweenMoveX(*hammerTranform, hammerTranformPos_.x, 0.5f, MoveSpace::Anchored).OnComplete(this, arrive);
}

void UIIngameScreen::HideHammerUI() {
  hideTween_.Kill();
  // Unscaled, so the stay and the retreat go on while game time is slowed or stopped.
  hideTween_ = TweenMoveX(*hammerTranform, kHammerParkedX, 1.5f, MoveSpace::Anchored)
                   .SetDelay(kHammerStaySeconds)
                   .SetUnscaled()
                   .OnComplete(this, [this] { hammerTranform->SetActive(false); });
}

}  // namespace plumfall
