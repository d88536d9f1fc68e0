#pragma once
// Follows one level from start to end, and reports both to analytics and the backend. The record is kept in the
// preferences, so that the next run can close a level that this one left open.

#include <string>

#include "kit/startup/level_status.h"

namespace plumfall {

class LevelPlayLog {
 public:
  void Load();
  void Update();

  void Begin(int level, LevelPassStatus status, const std::string& where, const std::string& mode, TypeDif difficulty);
  void End(LevelPassStatus status, const std::string& where);

  [[nodiscard]] bool IsFollowing() const { return statusCheckFollowPlay_; }
  // Seconds, over all runs.
  [[nodiscard]] int totalTimePlayGame() const { return totalTimePlayGame_; }

 private:
  bool statusCheckFollowPlay_ = false;
  float duarationPlayLv_ = 0;
  int totalTimePlayGame_ = 0;
};

}  // namespace plumfall
