#pragma once
// Builders of the shared looks of the rankings, used like the theme's.

#include <array>

#include "engine/theme/basics.h"
#include "game/ranking/player_row.h"

namespace plumfall::ui {

inline constexpr float kPlayerRowHeight = 132;

Widget<PlayerPortrait> Portrait(GameObject& parent, std::string name, float size);

struct PlayerRowStyle {
  float nameWidth = 290;
  // Kept free at the right end, for a reward or an icon.
  float endRoom = 0;
};

// Makes a row of the object, 900 by kPlayerRowHeight. It may be stretched: the score keeps to the right end.
PlayerRow& BuildPlayerRow(GameObject& row, PlayerRowStyle style = {});

struct PodiumPlace {
  // Stands on its step and holds the other two.
  Handle<GameObject> holder;
  Handle<PlayerPortrait> portrait;
  Handle<Text> nameText;
};

struct PodiumParts {
  Widget<GameObject> podium;
  // From the winner down.
  std::array<PodiumPlace, kMedalRanks> places;
};

// Three steps with a portrait and a name on each, 720 by 560.
PodiumParts Podium(GameObject& parent, std::string name);

}  // namespace plumfall::ui
