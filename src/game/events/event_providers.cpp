/*
 * Fills the factory of local event times from a fixed table, one provider a row, keyed by the slot
 * that the row's own rule names.
 */
#include "game/events/event_providers.h"

#include <array>
#include <memory>

#include "base/calendar.h"
#include "base/log.h"

namespace plumfall {
namespace {

constexpr int64_t kLocalEventLength = 20 * kMsPerHour;
constexpr int64_t kLocalEventEndPreview = 5 * kMsPerHour;

constexpr std::array kLocalSlots{
    GetTimeFromNow::Rule{EEventPosition::BlockRace, 1, kLocalEventLength, 0, kLocalEventEndPreview},
    GetTimeFromNow::Rule{EEventPosition::BallonRise, 1, kLocalEventLength, 0, kLocalEventEndPreview},
};

}  // namespace

FactoryGetTimeEventLocal::FactoryGetTimeEventLocal() {
  for (const GetTimeFromNow::Rule& rule : kLocalSlots) {
    // emplace keeps the first provider of a slot, so a second row for it is logged and dropped.
    if (!dic.emplace(rule.position, std::make_unique<GetTimeFromNow>(rule)).second) {
      LogError("Two time providers for the event slot {}", static_cast<int>(rule.position));
    }
  }
}

}  // namespace plumfall
