/*
 * Adds one to the stored watermelon count when its object starts, and schedules the object's
 * removal.
 */
#include "game/prototypes/older_merge/watermelon_controller.h"

#include "base/saturating.h"
#include "game/prototypes/older_merge/older_prefs.h"
#include "platform/preferences.h"

namespace plumfall::older_merge {

void WatermelonController::OnStart() {
  CallAfter(destroyTime, TimeMode::Scaled, [this] { Object().Destroy(); });
  // The sum stops at the largest int instead of wrapping to a negative count.
  currentWatermelonCount = SaturatingAdd(Prefs().GetInt(kWatermelonKey), 1);
  Prefs().SetInt(kWatermelonKey, currentWatermelonCount);
  Prefs().Flush();
  if (watermelonParticle) Instantiate(watermelonParticle, &Object(), "watermelonParticle");
}

}  // namespace plumfall::older_merge
