/*
 * Runs the opening of a level as a chain in which one step's callback starts the next: the goals,
 * then bonus time, then a help page or a new booster. Play begins it and keeps the screen, which
 * GiveBonusTime needs later to show the seconds. A step with nothing to show calls the next one
 * directly, so the chain does not stall.
 */
#include "game/play/adventure/level_intro.h"

#include <array>

#include "engine/render/camera.h"
#include "game/data/config_manager.h"
#include "game/data/data_manager.h"
#include "game/data/preference.h"
#include "game/play/adventure/ui_level_mode_screen.h"
#include "game/play/adventure/ui_mission_container.h"
#include "game/play/boosters/booster_popups.h"
#include "game/play/boosters/ui_booster_panel.h"
#include "game/play/merge/dropper.h"
#include "game/ui/popups/offer_popups.h"
#include "game/ui/tutorial/tutorial_popups.h"
#include "game/ui/tutorial/ui_tutorial.h"
#include "game/ui/ui_manager.h"

namespace plumfall {
namespace {

struct BoosterUnlock {
  int level;
  EBoosterType type;
};

// Compared for equality, so a booster is introduced on its own level and not later: level 4 brings
// CLEAR, level 5 nothing.
constexpr std::array<BoosterUnlock, 4> kBoosterUnlocks = {
    {{2, EBoosterType::BOMB}, {4, EBoosterType::CLEAR}, {6, EBoosterType::EVOLUTION}, {8, EBoosterType::DRAG}}};

// Bonus seconds bought at a level's start are owed from the frame of their payment until they reach its timer, so a
// game stopped while they fly there gives them at the level's next start in place of a second offer.
constexpr Preference<int> kOwedBonusLevel{"bonus_time_owed_level"};
constexpr Preference<float> kOwedBonusSeconds{"bonus_time_owed_seconds"};

// Zero means that nothing is owed. Seconds recorded for another level count as zero here, but
// their record stays.
[[nodiscard]] float OwedBonusSeconds(int level) {
  if (kOwedBonusLevel.Get() != level) return 0;
  return kOwedBonusSeconds.Get();
}

void SettleOwedBonus() {
  Prefs().DeleteKey(kOwedBonusLevel.key);
  Prefs().DeleteKey(kOwedBonusSeconds.key);
}

}  // namespace

void LevelIntro::Play(UILevelModeScreen& screen, const std::vector<MissionRequire>& goals, bool isTimed) {
  screen_ = screen;
  const auto popup = ShowPopup<UIMissionContainer>(Guarded([this, isTimed] { ShowBonusTime(isTimed); }));
  popup->SetMissionRequires(goals, screen.requireHolderPos(), screen.Guarded([&screen] { screen.ContinuePlay(); }));
  popup->SetScoreGoal(screen.ScoreTarget());
}

void LevelIntro::ShowBonusTime(bool isTimed) {
  const int firstLevel = ConfigManager::Require().BonusTimeSystem().levelShow;
  const int level = DataManager::Level();
  // A first level below 1 turns the offer off. With 5, level 4 goes straight on to the boosters,
  // and so does an untimed level whatever its number.
  if (!isTimed || firstLevel < 1 || level < firstLevel) return CheckAndUnlockBooster();
  if (const float owed = OwedBonusSeconds(level); owed > 0) return GiveBonusTime(owed);
  ShowPopup<UIBonusTimePopup>()->Setup(Guarded([this, level](float seconds) {
    // Zero or less means that nothing was bought, so no debt is recorded.
    if (seconds <= 0) return CheckAndUnlockBooster();
    kOwedBonusLevel.Set(level);
    kOwedBonusSeconds.Set(seconds);
    GiveBonusTime(seconds);
  }));
}

void LevelIntro::GiveBonusTime(float seconds) {
  screen_->SetBonusTimeText(seconds, Guarded([this, seconds] {
                              // The debt is cleared as the seconds arrive and before the signal,
                              // so they are not given again at the next start.
                              SettleOwedBonus();
                              OnBonusTime.Emit(seconds);
                              CheckAndUnlockBooster();
                            }));
}

void LevelIntro::CheckAndUnlockBooster() {
  const int level = DataManager::Level();
  if (UIStartTutorial::HasPage(level)) ShowHelpPage();
  for (const BoosterUnlock& unlock : kBoosterUnlocks) {
    if (unlock.level == level) ShowUnlockBoosterPopup(unlock.type);
  }
}

void LevelIntro::ShowHelpPage() {
  const auto page = ShowPopup<UIStartTutorial>();
  // Without a dropper the page still opens, with its swipe left as it was built.
  if (!dropper) return;
  // The jar stands in the world, whose camera frames it differently on each screen shape.
  const float left = WorldToInterface({-dropper->halfWidth, 0}).x;
  // The edges are taken at equal distances from x = 0, so the jar must stay centred there for the
  // swipe to match it.
  const float right = WorldToInterface({dropper->halfWidth, 0}).x;
  page->FitSwipe(left, right);
}

void LevelIntro::ShowUnlockBoosterPopup(EBoosterType type) {
  if (DataManager::CF_ModeNavigation() != 0 || UIBoosterButton::HasShownUnlock(type)) return;
  ShowPopup<UIUnlockBooster>(Guarded([type] {
    // Marked in the callback and not when the popup opens, so an unlock that was cut short is
    // offered again.
    UIBoosterButton::MarkUnlockShown(type);
    UITutorial::Require().TutorialBooster(type);
  }))->Setup(type);
}

}  // namespace plumfall
