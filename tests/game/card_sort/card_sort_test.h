#pragma once
// A whole-game fixture that plays card-sort boards through taps on their areas.

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "game/card_sort/area_controller.h"
#include "game/card_sort/board_file.h"
#include "game/card_sort/card_controller.h"
#include "game/card_sort/card_sort_templates.h"
#include "game/card_sort/kn_managers.h"
#include "game/card_sort/level_controller.h"
#include "support/menu_test.h"
#include "support/no_ads.h"

namespace plumfall {

class CardSortTest : public MenuTest {
 public:
  static BoardCard Plain(CardType animal) { return {.animal = static_cast<int>(animal)}; }
  static BoardCard With(CardType animal, TrapType trap, int setting = 0) {
    BoardCard card{.animal = static_cast<int>(animal), .trap = static_cast<int>(trap)};
    (trap == TrapType::BOMB ? card.turns : card.code) = setting;
    return card;
  }

 protected:
  CardSortTest() { afterStart = WithholdTestAds; }

  // Long enough for a move, a clear and a key's flight to its jail.
  static constexpr float kSettleSeconds = 2.5f;

  // From the menu into the card-sort board of that level number.
  void Open(int level, const Action& prepare = {}) {
    LaunchInMenu(level, prepare);
    TapWhenReady("adventureModeButton");
    Await("KN_InGameUI");
    ASSERT_TRUE(RunUntil([] { return Board() != nullptr; }));
    // The transition lifts.
    Wait(2);
  }

  // A level with a board of the test's own: the board of a card-sort level is replaced.
  static constexpr int kOwnBoardLevel = 17;

  void OpenBoard(const BoardFile& board, const Action& prepare = {}) {
    Open(kOwnBoardLevel, [board, prepare] {
      Templates::Register(LevelContainerSO::LevelPath(kOwnBoardLevel),
                          [board](GameObject& root) { BuildCardSortBoard(root, board); });
      if (prepare) prepare();
    });
  }

  [[nodiscard]] static Kennelo::LevelController* Board() {
    const KN_LevelManager* levels = KN_LevelManager::Instance();
    return levels ? levels->currentLevel() : nullptr;
  }
  [[nodiscard]] static AreaController& Area(size_t index) { return *Board()->allAreas.at(index); }
  [[nodiscard]] static Kennelo::GameState State() { return *KN_GameManager::CurrentGameState; }

  void TapArea(size_t index) { TapWorld(Area(index).boxCollider2D->Object().Position()); }
  // Picks the run of one area and puts it on another, and lets the move end.
  void Move(size_t from, size_t to, float settle = kSettleSeconds) {
    TapArea(from);
    Wait(0.3f);
    TapArea(to);
    Wait(settle);
  }

  // The animals of an area, bottom first.
  [[nodiscard]] static std::vector<CardType> Animals(size_t area) {
    std::vector<CardType> animals;
    for (const SlotInfo& slot : Area(area).slotInfo) {
      if (slot.card) animals.push_back(slot.card->cardType);
    }
    return animals;
  }
};

}  // namespace plumfall
