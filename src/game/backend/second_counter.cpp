/*
 * Gathers unscaled frame time before each update, so a changed time scale does not bend the count.
 */
#include "game/backend/second_counter.h"

#include <cmath>

#include "engine/scene/stage.h"

namespace plumfall {

void SecondCounter::Start(Action onSecond) {
  // The callback doubles as the running flag: a second Start keeps the first callback and the
  // fraction gathered.
  if (onSecond_) return;
  onSecond_ = std::move(onSecond);
  elapsed_ = 0;
  Stage::Get().On(FramePhase::BeforeUpdate).Connect(this, &SecondCounter::Advance);
}

void SecondCounter::Stop() {
  onSecond_ = nullptr;
  Stage::Get().On(FramePhase::BeforeUpdate).Disconnect(this);
}

void SecondCounter::Advance() {
  elapsed_ += Time::UnscaledDelta();
  if (elapsed_ < 1 || !onSecond_) return;
  // The long frame after a suspension counts as one second.
  elapsed_ = std::fmod(elapsed_, 1);
  onSecond_();
}

}  // namespace plumfall
