#pragma once
// A fruit that the player may be given in place of the next one. It touches and merges as any fruit does.

#include "base/app_static.h"
#include "base/signal.h"
#include "game/play/merge/devoz.h"

namespace plumfall::older_merge {

class SpecialDevoz final : public Devoz {
 public:
  // The special fruit and the one that it touched. Never raised: its merges come through the fruit's own event.
  static inline AppStatic<Signal<Devoz&, Devoz&>> onCollisionWithSpecialDevoz;

 protected:
  void OnContact(const Contact& contact) override;
};

}  // namespace plumfall::older_merge
