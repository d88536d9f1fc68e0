/*
 * Names the fields under which a race and its racers are saved and read back.
 */
#include "game/events/race_records.h"

#include "base/archive.h"

namespace plumfall {

void DataUserEventRace::Fields(Archive& a) {
  a.Field("dataUser", dataUser);
  a.Field("lastViewLevel", lastViewLevel);
  a.Field("timeComplete", timeComplete);
  a.Field("timeUpdateLevel", timeUpdateLevel);
  a.Field("winRate", winRate);
  a.Field("speedPlayRateOffline", speedPlayRateOffline);
  a.Field("speedPlayRateOnline", speedPlayRateOnline);
}

void DataEventRace::Fields(Archive& a) {
  a.Field("timeStartJoin", timeStartJoin);
  a.Field("startLevel", startLevel);
  // Stored as a plain number that Finish() casts to ERaceFinish, so renumbering that enum would
  // change the meaning of races already saved.
  a.Field("stateFinish", stateFinish);
  a.Field("isClaimGift", isClaimGift);
  a.Field("isVisualFindUser", isVisualFindUser);
  a.ArrayField("userEvents", userEvents);
  a.ArrayField("listIdxUserComplete", listIdxUserComplete);
}

}  // namespace plumfall
