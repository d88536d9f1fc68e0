/*
 * Fills a branch with fruits and passes a tap on to the sorting mode. At the start four colours go
 * through SetUp, which makes a fruit on each slot and stacks them in slot order. A tap looks up
 * the mode in play anew, and ChooseItem then writes the branch and its top fruit into it.
 */
#include "game/prototypes/devoz_sort/branch.h"

#include "game/flow/game_manager.h"
#include "game/prototypes/devoz_sort/devoz_sort.h"
#include "game/prototypes/devoz_sort/devoz_sort_mode.h"

namespace plumfall::devoz_sort {
namespace {

constexpr int kStartingColours = 4;

DevozSortMode* CurrentSortMode() {
  // Null also when the current mode is of another kind, since its object then carries no
  // DevozSortMode.
  const GameManager* manager = GameManager::Instance();
  if (!manager || !manager->currentMode) return nullptr;
  return manager->currentMode->Object().Get<DevozSortMode>();
}

}  // namespace

void Branch::OnStart() {
  for (int colour = 0; colour < kStartingColours; ++colour) ints.push_back(colour);
  SetUp(ints);
}

void Branch::SetUp(const std::vector<int>& colours) {
  imposterStack.clear();
  for (size_t i = 0; i < colours.size(); ++i) {
    auto& fruit = Instantiate<DevozSort>(_imposter, targets.at(i).Get(), "imposter");
    fruit.Object().SetLocalPosition({});
    // Read from the back: colours 0, 1, 2, 3 put 3 on the first slot and 0 on the last, so Top()
    // has colour 0.
    fruit.SetUp(colours[colours.size() - 1 - i], false);
    imposterStack.emplace_back(fruit);
  }
}

void Branch::OnPointerClick(const PointerData& /*event*/) {
  devozSortMode = CurrentSortMode();
  // ChooseItem uses the mode unchecked and takes the top fruit, so both have to exist by then.
  if (!devozSortMode || isEmptyBox()) return;
  ChooseItem();
}

void Branch::ChooseItem() {
  devozSortMode->selectedImposter = Top();
  devozSortMode->currentBox = this;
  devozSortMode->isPeeking = true;
  TurnOnEffectRight();
}

void Branch::TurnOnEffectRight() const {
  if (choseEffect) choseEffect->SetActive(true);
}

bool Branch::canPeeking() const { return devozSortMode && !devozSortMode->isPeeking; }

DevozSort* Branch::Top() const { return imposterStack.empty() ? nullptr : imposterStack.back().Get(); }

}  // namespace plumfall::devoz_sort
