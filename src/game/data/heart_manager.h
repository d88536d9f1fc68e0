#pragma once
// Refills the player's lives: one heart per half hour, also for the time that the game was closed or minimised.

#include <cstdint>
#include <string>

#include "core/singleton.h"
#include "game/data/wallet.h"

namespace plumfall {

class HeartManager : public Singleton<HeartManager> {
 public:
  static constexpr int MAX_HEART = Wallet::kFullHearts;
  static constexpr int64_t kRefillSeconds = 30 * 60;

  // "Full", or the time to the next heart, such as "29:59".
  [[nodiscard]] std::string GetTimeRemaningText() const;

  // The local date and time at which the running refill period began; empty while the hearts are full.
  [[nodiscard]] static std::string lastTime();

 protected:
  void OnStart() override;

 private:
  void OnUpdate() override;
  void OnAddHeart(int currentValue, int newValue, float delay);
  // At start, as in every frame.
  void CheckOffline();
  // Gives every whole period since the stamp, up to the maximum.
  void Refill();
};

}  // namespace plumfall
