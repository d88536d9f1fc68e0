#pragma once
// The log channel's events that the backend has not acknowledged, oldest first, kept in the preference "logs_cache".

#include <deque>
#include <string>

#include "game/backend/log_channel_records.h"

namespace plumfall {

// It grows for as long as the backend is away, so an event is turned into text only once and saving just joins those.
class LogCache {
 public:
  // Loads the stored events, all of them unsent. What cannot be read is left out.
  LogCache();

  void Add(ObjectLog event);
  // Removes the first event of that number, if there is one.
  void Acknowledge(int sequenceId);
  // Marks the oldest unsent event as sent and gives it; null when there is none.
  [[nodiscard]] const ObjectLog* TakeUnsent();
  // Does nothing if nothing has changed.
  void Save();

 private:
  struct Entry {
    ObjectLog event;
    std::string stored;
  };

  std::deque<Entry> listObjectLog_;
  // Every entry before this one has been sent.
  size_t firstUnsent_ = 0;
  bool hasChanged_ = false;
  // Kept from one save to the next for its capacity.
  std::string text_;
};

}  // namespace plumfall
