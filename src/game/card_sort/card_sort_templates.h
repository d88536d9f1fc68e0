#pragma once
// The templates of the card-sort mode: a board for every board file, its areas, cards and obstacles, and the mode's
// screens; and the managers that the main scene holds.

namespace plumfall {

class GameObject;
struct BoardFile;

void RegisterCardSortTemplates();
// The board of a board file, on that root.
void BuildCardSortBoard(GameObject& root, const BoardFile& file);
void AddCardSortManagers(GameObject& parent);

}  // namespace plumfall
