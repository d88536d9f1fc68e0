#pragma once
// Puts the offer popups in order with the steps that must wait for them. GameManager calls the first two entries.

#include <deque>
#include <string>

#include "base/app_static.h"
#include "base/signal.h"
#include "game/data/preference.h"

namespace plumfall {

class ShowPopupController {
 public:
  // From this level on the offer pass leaves ad removal out.
  static constexpr int maxLevelShowPackAds = 130;
  static constexpr Preference<int> countShowPopupEventRace{"count_show_popup_event_race", 0};
  static constexpr Preference<int> CountShowPopupBuildingQuest{"count_show_popup_building_quest", 1};

  // These two show the packs that wait in the scheduler. The second does nothing after the first.
  static void OnNewDay();
  static void OnOpenGame();

  // The offer pass, at most once in 30 s. Any onDone may be empty.
  static void OnBackToMenu(Action onDone);
  static void OnNext() { ShowAvailablePopup({}, 1, 1); }
  static void OnRetry();
  static void OnLose();
  static void OnStartLevel(const Action& onDone);
  // Shows the offers whose turn it is, advances their counters by the two counts, and then calls onDone.
  static void ShowAvailablePopup(Action onDone, int countShowPack, int countShowPackAds);

 private:
  static void showAction();
  static void AddPromotionStep(std::string where);
  static void AddEndOfLevelStep(std::string where);
  static void Finish(Action onDone);

  static inline AppStatic<std::deque<Action>> listAction_;
  static inline AppStatic<bool> isShowNewDay_;
  static inline AppStatic<std::optional<double>> lastTimeBackToMenu_;
};

}  // namespace plumfall
