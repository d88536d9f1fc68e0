#pragma once
// Templates of the league screens and the x-cup popup.

namespace plumfall {

class GameObject;
class UIRankUser;

void RegisterLeagueTemplates();
// A ranking row that can also be a zone's marker.
UIRankUser& BuildLeagueRow(GameObject& row);

}  // namespace plumfall
