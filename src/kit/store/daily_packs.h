#pragma once
// Consumables that reward once a day, by the server's calendar, through InappHelper::FakeSubDailyCallback.

#include <cstdint>

namespace plumfall {

class InappHelper;
struct PkgObject;

class DailyPacks {
 public:
  explicit DailyPacks(InappHelper& store) : store_(store) {}

  // Gives the first day's reward.
  static void Begin(PkgObject& entry, int64_t purchaseTimeMs);
  // Fetches the server's time if need be, trying again each minute, and then checks.
  void checkTime4FakeSub();
  // Gives today's rewards, and ends the packs whose days are over.
  void checkFakeSub() const;

  int countTryCheckFakeSub = 0;

 private:
  void OnOnlineTime(bool isFetched, int64_t onlineMs);

  InappHelper& store_;
};

}  // namespace plumfall
