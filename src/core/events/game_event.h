#pragma once
// The game-wide events, where managers that do not know each other meet:
//   GameEvent::OnNewDay->Connect(this, &Shop::Restock);    GameEvent::OnNewDay->Emit();

#include <string>
#include <vector>

#include "base/app_static.h"
#include "base/signal.h"
#include "core/events/event_kinds.h"
#include "core/resources/data_resource.h"

namespace plumfall {

struct DataUser;

struct GameEvent {
  // Once, after the data and interface managers are initialised.
  static inline AppStatic<Signal<>> OnStartGame;
  // When the date has moved on since the last day began: at a start, and when the menu finds that one began while the
  // game ran.
  static inline AppStatic<Signal<>> OnNewDay;
  static inline AppStatic<Signal<>> OnNewWeek;
  static inline AppStatic<Signal<>> OnStartGameplay;
  static inline AppStatic<Signal<const DataUser&>> OnSyncData;
  static inline AppStatic<Signal<>> OnRequestGetAccessDone;
  // The product id.
  static inline AppStatic<Signal<const std::string&>> OnReceiveSubcription;
  // The event id and the collection id, then its kind and slot.
  static inline AppStatic<Signal<const std::string&, int, EEventName, EEventPosition>> OnCloseEvent;
  // Asks for a reward to be granted: how to show it, the place tag, what to do afterwards (may be empty), the lines.
  static inline AppStatic<
      Signal<ETypeReceiveGiftt, const std::string&, const Action&, const std::vector<DataResource>&>>
      OnReceiveResource;
  static inline AppStatic<Signal<>> OnGetPackConfig;
};

}  // namespace plumfall
