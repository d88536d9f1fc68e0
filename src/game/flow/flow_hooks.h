#pragma once
// What GameManager asks of the rest of the game. The application connects these; one left unset is skipped.

#include <functional>
#include <string>

#include "base/signal.h"

namespace plumfall {

class GameMode;
struct DataUser;

struct FlowHooks {
  // Initialise the interface manager.
  Signal<> initializeInterface;
  // Cover the screen, call onLoad, uncover it, call onComplete. Unset, both run at once.
  std::function<void(Action onLoad, Action onComplete)> transition;
  Signal<> showMainMenu;
  // Ask the backend for a token with that record and time-out in seconds. The callback is for a success only.
  Signal<const DataUser&, int, const std::function<void(const std::string& token)>&> requestAccessToken;
  // Log the event "game_open".
  Signal<> logGameOpen;
  // Switch the ad banner on.
  Signal<> showBanner;
  // The launch popup queue: first on the first launch of a day, second on every launch.
  Signal<> queueNewDayPopups;
  Signal<> queueOpenGamePopups;
  // Destroy the card-sort board, if one is still held.
  Signal<> discardCardSortBoard;
  // Set up the card-sort board of that level and give it.
  std::function<GameMode*(int level)> startCardSort;
};

}  // namespace plumfall
