/*
 * Keeps the unacknowledged events in memory beside their JSON text and writes them to the
 * preference as one array. Sending moves firstUnsent_ forward, while an acknowledgement removes an
 * entry.
 */
#include "game/backend/log_cache.h"

#include <algorithm>

#include "base/archive.h"
#include "game/data/preference.h"

namespace plumfall {
namespace {

constexpr Preference<std::string> logCachePref{"logs_cache"};

}  // namespace

LogCache::LogCache() {
  const Json stored = Json::Parse(logCachePref.Get()).value_or(Json());
  for (const Json& item : stored.Items()) {
    if (auto event = FromJsonValue<ObjectLog>(item)) listObjectLog_.push_back({std::move(*event), item.Write()});
  }
}

void LogCache::Add(ObjectLog event) {
  // Made before the event is moved away. It stays valid later, since sending changes only the flag
  // sended, which is not part of the JSON.
  std::string stored = ToJson(event);
  listObjectLog_.push_back({std::move(event), std::move(stored)});
  hasChanged_ = true;
}

void LogCache::Acknowledge(int sequenceId) {
  const auto found =
      std::ranges::find(listObjectLog_, sequenceId, [](const Entry& entry) { return entry.event.log.sequenceId; });
  if (found == listObjectLog_.end()) return;
  // Removing a sent entry shifts the rest down: with firstUnsent_ at 5, removing entry 2 makes it
  // 4, so no unsent event is skipped.
  if (static_cast<size_t>(found - listObjectLog_.begin()) < firstUnsent_) --firstUnsent_;
  listObjectLog_.erase(found);
  hasChanged_ = true;
}

const ObjectLog* LogCache::TakeUnsent() {
  while (firstUnsent_ < listObjectLog_.size()) {
    ObjectLog& event = listObjectLog_[firstUnsent_++].event;
    if (!std::exchange(event.sended, true)) return &event;
  }
  return nullptr;
}

void LogCache::Save() {
  if (!std::exchange(hasChanged_, false)) return;
  text_ = "[";
  for (const Entry& entry : listObjectLog_) {
    if (text_.size() > 1) text_ += ',';
    text_ += entry.stored;
  }
  text_ += ']';
  logCachePref.Set(text_);
}

}  // namespace plumfall
