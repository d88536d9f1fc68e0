/*
 * Undoes what Branch::ChooseItem wrote into the mode and forgets the receiving branch too, so that
 * no handle of an old pick is left behind.
 */
#include "game/prototypes/devoz_sort/devoz_sort_mode.h"

#include "game/prototypes/devoz_sort/branch.h"
#include "game/prototypes/devoz_sort/devoz_sort.h"

namespace plumfall::devoz_sort {

void DevozSortMode::ResetPeeking() {
  isPeeking = false;
  selectedImposter = nullptr;
  currentBox = nullptr;
  selectedBox = nullptr;
}

}  // namespace plumfall::devoz_sort
