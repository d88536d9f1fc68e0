#pragma once
// The kinds of timed live event and the slots in which they run. The numbers are stored and sent by the backend.

namespace plumfall {

enum class EEventName { Bulleyes = 1, BlockRace = 2, BallonRise = 3 };

enum class EEventPosition {
  Daily = 0,
  Weekly = 1,
  Monthly = 2,
  Specially = 3,
  BattlePassInMain = 4,
  PiggyBank = 5,
  Community = 6,
  ForthWeekly = 7,
  SecondWeekly = 8,
  Bulleyes = 9,
  BlockRace = 10,
  BallonRise = 11,
};

}  // namespace plumfall
