#include "game/events/events_template.h"

#include "base/archive.h"
#include "engine/scene/game_object.h"
#include "game/data/record_fields.h"
#include "game/events/event_manager.h"
#include "game/events/event_race_manager.h"

namespace plumfall {
namespace {

struct RaceRewardTable {
  static constexpr std::string_view kPath = "Data/RaceRewards";
  void Fields(Archive& a) { a.ArrayField("giftRank", giftRank); }
  std::vector<DB_GroupDataResource> giftRank;
};

struct LocalEventTable {
  static constexpr std::string_view kPath = "Data/LocalEvents";
  void Fields(Archive& a) { a.ArrayField("allDbEventLocal", allDbEventLocal); }
  std::vector<WrapGroupDB_Event> allDbEventLocal;
};

}  // namespace

void AddEventManagers(GameObject& managers) {
  auto& race = managers.AddChild("EventRaceManager").Add<EventRaceManager>();
  race.giftRank = PackagedTable<RaceRewardTable>(RaceRewardTable::kPath).giftRank;
  auto& events = managers.AddChild("EventManager").Add<EventManager>();
  events.allDbEventLocal = PackagedTable<LocalEventTable>(LocalEventTable::kPath).allDbEventLocal;
}

void RegisterEventTemplates() {}

}  // namespace plumfall
