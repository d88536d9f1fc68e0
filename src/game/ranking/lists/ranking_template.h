#pragma once
// Builders of the ranking page and of the rows that every ranking list shares.

namespace plumfall {

class GameObject;
class RankingManager;
class UIRanking;
class UIRankUser;

// The manager of the lists and the leagues, with the leagues' reward table.
RankingManager& AddRankingManager(GameObject& managers);
// Fills `content`, a part of `page`, with the tabs and their lists, and adds the page's panel to `page`.
UIRanking& BuildRankingScreen(GameObject& page, GameObject& content);
// A list row, 900 by the player rows' height; its look lies under the part "visual", which lifts during a move.
UIRankUser& BuildRankUserRow(GameObject& row);

}  // namespace plumfall
