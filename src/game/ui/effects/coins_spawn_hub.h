#pragma once
// A shower of coins that pop up, scatter and fly to a target.

#include "core/singleton.h"
#include "engine/scene/templates.h"

namespace plumfall {

class CoinsSpawnHub : public Singleton<CoinsSpawnHub> {
 public:
  // The callbacks, any of which may be empty: for each coin that lands, for the last one, and for the coin made first.
  void SpawnCoins(Action onComplete, Action onCompleteEnd, Action onFirstGoldReachDestination);

  Template coinPf;
  Handle<GameObject> target;
  Handle<GameObject> spawnPosition;
  int coinAmount = 18;

 private:
  void SpawnCoin(Action onArrival);
};

}  // namespace plumfall
