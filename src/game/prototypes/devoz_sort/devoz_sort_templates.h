#pragma once
// The sorting mode's pieces: its fruits, its branches and a board of four branches over a backdrop. Nothing in the
// game builds them.

namespace plumfall {

class GameObject;

namespace devoz_sort {

// A fruit that wears the ten colours, with the clips "Idle" and "Fall".
void BuildSortFruit(GameObject& root);
// Four slots along a perch, from the end that the branch grows out of. A left branch grows out of the left edge.
void BuildBranch(GameObject& root, bool growsFromLeft);
// The mode, with a board that covers the screens below the popups.
void BuildDevozSortMode(GameObject& root);

}  // namespace devoz_sort
}  // namespace plumfall
