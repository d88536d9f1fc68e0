/*
 * Shares a completion fraction among three stars and fills them one after another, with a sound
 * and a swell after each fill step. A new call kills the running sequence before it builds its
 * own.
 */
#include "game/ui/widgets/starfiller.h"

#include "core/audio/audio_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace plumfall {

void Starfiller::UpdateStars(float completionPercentage) {
  KillTweens(this);
  const Sequence filling = MakeSequence(this);
  const std::array stars = {star1, star2, star3};
  // At 0.5 this is 1.5: star1 fills to 1, star2 to 0.5, star3 stays at 0.
  float left = Clamp01(completionPercentage) * stars.size();
  for (const Handle<Image>& star : stars) {
    star->fillAmount = 0;
    if (left > 0) {
      filling.Append(TweenFill(*star, std::min(left, 1.0f), fillDuration)).AppendCallback([this, star] {
        ScaleStar(*star);
      });
    }
    left -= 1;
  }
}

void Starfiller::ScaleStar(Image& star) {
  PlaySound("StarCompleted");
  MakeSequence(&star)
      .Append(TweenScale(star.Object(), scaleAmount, scaleDuration))
      .Append(TweenScale(star.Object(), kFilledScale, scaleDuration));
}

}  // namespace plumfall
