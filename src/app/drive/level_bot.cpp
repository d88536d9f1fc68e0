#include "app/drive/level_bot.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "app/drive/driver.h"
#include "app/drive/interface_probe.h"
#include "base/enum_names.h"
#include "base/format.h"
#include "base/random.h"
#include "game/data/data_level_extractor.h"
#include "game/data/data_manager.h"
#include "game/data/game_types.h"
#include "game/play/adventure/adventure_mode.h"
#include "game/play/boosters/booster_handler.h"
#include "game/play/boosters/ui_booster_panel.h"
#include "game/play/items/base_item.h"
#include "game/play/items/cup.h"
#include "game/play/merge/devoz.h"
#include "game/play/merge/dropper.h"
#include "game/play/merge/fruit_board.h"
#include "game/play/merge/lose_line.h"
#include "game/shop/packs/base_pack.h"
#include "game/shop/scheduler/abs_iap_manager.h"
#include "game/ui/tutorial/ui_tutorial.h"
#include "game/ui/ui_manager.h"

namespace plumfall {
namespace {

// Longer than any level takes a player who drops at once.
constexpr float kLongestLevelSeconds = 900;
// How long the bot looks at the board between two checks.
constexpr float kStepSeconds = 0.25f;
// Past the moves' or the heart's notice: a level still finished and not won is lost.
constexpr float kSettleSeconds = 8;
constexpr int kQuietFrames = 45;
// A landed fruit whose centre comes this close to the lose line makes a player reach for a booster: about where the
// line starts to show, with a step's time to spare.
constexpr float kNearLineDistance = 0.8f;
// A fruit that a rotator's bar carries or a merge throws up passes the line's reach for a moment; a player holds the
// next fruit and reaches for a booster when the pile stays there.
constexpr float kNearLineSeconds = 0.75f;
// How far below the line the fruits lie that a bomb is weighed among.
constexpr float kCrowdedDepth = 2;
// Longer than a clear takes to pop a full box.
constexpr float kBoosterSeconds = 10;
// Kept apart from the game's source, which the same seed starts.
constexpr uint64_t kBlindStream = 0x5eed'b11d;

// What a fruit of that radius, dropped at x, meets first: null for the floor.
std::pair<const Devoz*, Vec2> Landing(const std::vector<Devoz*>& pile, float x, float radius, float floor) {
  std::pair<const Devoz*, Vec2> landing{nullptr, {x, floor + radius}};
  for (const Devoz* fruit : pile) {
    const float reach = radius + fruit->Radius();
    const float aside = x - fruit->position().x;
    if (std::abs(aside) >= reach) continue;
    const float y = fruit->position().y + std::sqrt(reach * reach - aside * aside);
    if (y > landing.second.y) landing = {fruit, {x, y}};
  }
  return landing;
}

AdventureMode* Playing() {
  AdventureMode* mode = AdventureMode::Current();
  return mode && mode->board && mode->dropper ? mode : nullptr;
}

// The items that the goals still ask for, and the cups that wait for the held fruit's type.
std::vector<Vec2> Targets(const AdventureMode& mode, DevozType held) {
  std::vector<Vec2> targets;
  for (const BaseItem* item : mode.board->itemContainer->GetAllInChildren<BaseItem>()) {
    if (const auto* cup = dynamic_cast<const Cup*>(item)) {
      if (cup->CupDevozType() == held) targets.push_back(item->Object().Position());
    } else if (item->healthPoint < 1000) {
      targets.push_back(item->Object().Position());
    }
  }
  return targets;
}

// Starts the game with the player at the level, past the first-run guides and the menu's greetings.
void OpenMenu(Driver& driver, int level) {
  driver.Launch();
  if (!driver.RunUntil([] { return DataManager::Instance() != nullptr; })) throw DriveError("the game did not start");
  DataManager::SetLevel(level);
  UITutorial::SetTutorialStep(tutorial_step::kFinished);
  for (const char* guide : {"tut_tournament", "classicmodetut"}) UITutorial::CompleteTutorial(guide);
  for (const EBoosterType type : kBoosterTypes) UIBoosterButton::MarkUnlockShown(type);
  DataManager::SetLastDayRewarded(DataManager::DailyLogin() + 1);
  driver.Await("UIMainMenuScreen");
  int quietFrames = 0;
  const bool quiet = driver.RunUntil([&] {
    UIManager::Require().HideAllPopup();
    if (auto* offers = AbsIAPManager::Find(); offers && offers->CurrentPopup()) offers->CurrentPopup()->Hide();
    quietFrames = driver.CanTap("adventureModeButton") ? quietFrames + 1 : 0;
    return quietFrames > kQuietFrames;
  });
  if (!quiet) throw DriveError("the menu did not settle");
}

// Answers what the level shows before and between drops: help pages, offers and ads, always the free refusal.
void DismissIntro(Driver& driver) {
  for (const char* button : {"UIStartTutorial/closeButton", "UIBonusTimePopup/closeButton", "closeAdButton"}) {
    if (driver.CanTap(button)) return driver.Tap(button);
  }
  // The page that shows how to aim goes with the first drop, which its press goes on to make.
}

// A revive or a time offer is a loss for a player who takes no rescue; the lose screen follows running out of moves.
LevelLoss Loss(const Driver& driver) {
  if (driver.IsVisible("UIContinue")) return LevelLoss::kLine;
  if (driver.IsVisible("UIBuyMorePopup")) return LevelLoss::kTime;
  if (driver.IsVisible("UIADLoseScreen")) return LevelLoss::kMoves;
  if (driver.IsVisible("UIBuyMoreHeart")) return LevelLoss::kStopped;
  return LevelLoss::kNone;
}

bool IsLost(const Driver& driver) { return Loss(driver) != LevelLoss::kNone; }

// For a level that never started, what is wrong with it; nothing where the level order leads to a level of another
// mode, which the bot leaves alone.
std::optional<std::string> StartFault(int level) {
  const auto row = DataLevelExtractor::GetLevelOrder(DataLevelExtractor::ConvertLevel(level));
  if (!row) return Format("level {} did not start: it is not in the level order", level);
  const std::optional<LevelData> data = DataLevelExtractor::GetLevelData(level);
  if (!data) {
    return Format("level {} did not start: {} is missing or cannot be read", level,
                  DataLevelExtractor::LevelPath(*row));
  }
  if (data->gamemode == LevelData::kCardSortLevel) return std::nullopt;
  return Format("merge level {} did not start", level);
}

// Once a landed fruit's centre nears the lose line, the fruit that a bomb should take: the largest of those that reach
// near the line, where taking one makes the most room.
const Devoz* Threat(const AdventureMode& mode) {
  const float line = mode.loseLine->Height();
  std::vector<const Devoz*> landed;
  for (const Devoz* fruit : mode.board->ListDevoz()) {
    if (fruit->CountsAtLoseLine() && !fruit->inIce) landed.push_back(fruit);
  }
  const auto highest = std::ranges::max_element(landed, {}, [](const Devoz* fruit) { return fruit->position().y; });
  if (highest == landed.end() || (*highest)->position().y < line - kNearLineDistance) return nullptr;
  const Devoz* target = *highest;
  for (const Devoz* fruit : landed) {
    const bool reaches = fruit->position().y + fruit->Radius() >= line - kCrowdedDepth;
    if (reaches && fruit->Radius() > target->Radius()) target = fruit;
  }
  return target;
}

// Takes the first of the spare boosters that the bar offers in stock, by taps: the clear asks to confirm, the bomb
// for its fruit. Says whether the bar charged one.
bool UseBooster(Driver& driver, const Devoz& threat, std::vector<EBoosterType>& spare) {
  for (auto type = spare.begin(); type != spare.end(); ++type) {
    const std::string button = EnumToText(*type);
    // The count shows only on a button that is unlocked and has stock: a press on the others offers to buy.
    if (!driver.CanTap(button) || !driver.IsVisible(button + "/holdAmount")) continue;
    const Vec2 target = threat.position();
    const EBoosterType used = *type;
    spare.erase(type);
    driver.Tap(button);
    // The pile may cross the line while the finger is down, and then the loss's popup takes the next tap.
    if (used == EBoosterType::CLEAR) {
      if (!driver.RunUntil([&] { return IsLost(driver) || driver.CanTap("confirmPanel/yesButton"); }) ||
          IsLost(driver)) {
        return false;
      }
      driver.TapWhenReady("confirmPanel/yesButton");
    }
    if (used == EBoosterType::BOMB) {
      if (IsLost(driver)) return false;
      driver.TapWorld(target);
    }
    const bool over = driver.RunUntil(
        [] {
          const AdventureMode* mode = Playing();
          return !mode || !mode->boosters->IsUsingBooster();
        },
        kBoosterSeconds);
    // A bomb that found no fruit stays armed, and a press on its button takes it back.
    if (!over && driver.CanTap(button)) driver.Tap(button);
    // With none left, the button offers more.
    return driver.IsVisible(button + "/adIcon");
  }
  return false;
}

}  // namespace

float CarefulAim(const std::vector<Devoz*>& pile, const Devoz& held, Rect box, const std::vector<Vec2>& targets) {
  float bestX = 0;
  float bestValue = -1000;
  for (float x = box.min.x + held.Radius(); x <= box.max.x - held.Radius(); x += 0.05f) {
    const auto [hit, point] = Landing(pile, x, held.Radius(), box.min.y);
    float value = -0.5f * point.y - 0.12f * x * static_cast<float>(ItemIdOf(held.devozType) - 3);
    for (const Devoz* fruit : pile) {
      const float gap = Distance(point, fruit->position()) - held.Radius() - fruit->Radius();
      if (gap > 0.3f) continue;
      const int larger = ItemIdOf(fruit->devozType) - ItemIdOf(held.devozType);
      if (larger == 0) value += fruit == hit ? 10 : 5;
      value += larger == 1 ? 1.5f : larger < 0 ? -1.5f : 0;
    }
    for (const Vec2 target : targets) value += 2.5f * std::exp(-std::abs(target.x - x));
    if (value > bestValue) std::tie(bestValue, bestX) = std::pair{value, x};
  }
  return bestX;
}

LevelRun PlayLevel(Driver& driver, int level, uint64_t seed, BotStyle style) {
  driver.options.seed = seed;
  Random blindAim(seed ^ kBlindStream);
  std::vector<EBoosterType> spare;
  if (style.boosters) spare = {EBoosterType::CLEAR, EBoosterType::BOMB};
  OpenMenu(driver, level);
  driver.TapWhenReady("adventureModeButton");
  LevelRun run;
  float finishedFor = 0;
  float nearFor = 0;
  float firstDrop = -1;
  const AdventureMode* attempt = nullptr;
  for (; run.seconds < kLongestLevelSeconds; run.seconds += kStepSeconds) {
    if (driver.IsVisible("UIADWinScreen")) {
      run.won = true;
      break;
    }
    if ((run.loss = Loss(driver)) != LevelLoss::kNone) break;
    AdventureMode* mode = Playing();
    if (!mode && !attempt && run.seconds > kSettleSeconds * 3) {
      if (const auto fault = StartFault(level)) throw DriveError(*fault);
      run.merge = false;
      break;
    }
    if (attempt && mode != attempt) break;  // the level started again after a heart was taken
    DismissIntro(driver);
    if (mode && mode->IsPlaying()) {
      attempt = mode;
      finishedFor = 0;
      const Devoz* held = mode->dropper->Held();
      const Devoz* threat = spare.empty() ? nullptr : Threat(*mode);
      nearFor = threat ? nearFor + kStepSeconds : 0;
      if (mode->boosters->IsUsingBooster()) {
        // A clear pops its fruits one by one; the next drop waits for it.
      } else if (threat && nearFor < kNearLineSeconds) {
        // Holds the next fruit to see whether the pile stays there.
      } else if (threat && driver.CanTap("pauseButton") && UseBooster(driver, *threat, spare)) {
        ++run.boosters;
      } else if (held && held->isReadyToDrop && driver.CanTap("pauseButton")) {
        const Rect box = mode->GetBoundsMap();
        const float x = style.blind ? blindAim.Range(box.min.x + held->Radius(), box.max.x - held->Radius())
                                    : CarefulAim(mode->board->ListDevoz(), *held, box, Targets(*mode, held->devozType));
        driver.TapWorld({x, 1});
        if (run.drops++ == 0) firstDrop = run.seconds;
      }
    } else if (mode && mode->isFinished() && (finishedFor += kStepSeconds) > kSettleSeconds) {
      break;
    }
    driver.Wait(kStepSeconds);
  }
  driver.Quit();
  if (run.merge && !run.won && run.loss == LevelLoss::kNone) run.loss = LevelLoss::kStopped;
  if (firstDrop >= 0) run.playSeconds = run.seconds - firstDrop;
  return run;
}

}  // namespace plumfall
