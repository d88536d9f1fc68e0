#pragma once
// Builders of the game's shared widgets, used like the theme's: ui::ResourceBar(root, "resourceUI").In(kTop, 0, -30).

#include <string>

#include "engine/theme/theme.h"
#include "game/ui/widgets/golden_text.h"
#include "game/ui/widgets/group_res_ui.h"
#include "game/ui/widgets/resource_ui.h"

namespace plumfall {

namespace ui {

struct ResCellStyle {
  // Cells are square, with the amount over their lower edge.
  float size = 160;
  bool background = true;
  // Before the amount.
  std::string prefix = "x";
  // A tap runs the action given to Init. Otherwise it goes to whatever lies around the cell.
  bool clickable = false;
};

// The template of one cell, whose root carries a ResUI.
[[nodiscard]] Template ResCellTemplate(ResCellStyle style = {});
Widget<ResUI> ResCell(GameObject& parent, std::string name, ResCellStyle style = {});
// As large as its cells, in one row or in rows of `columns`.
Widget<ListResUI> ResList(GameObject& parent, std::string name, ResCellStyle style = {}, float spacing = 16,
                          int columns = 0);
// A speech bubble above its anchor, drawn over its neighbours. Call SetAnchorPreview, then Initialized.
Widget<GroupResUI> ResTooltip(GameObject& parent, std::string name);

struct ResourceBarOptions {
  bool hearts = true;
  bool gold = true;
  bool tickets = true;
  bool hammers = false;
  // Off, the counters only show.
  bool shortcuts = true;
  bool isOnMain = false;
};

// A row of counters, 96 high and 256 wide for each.
Widget<ResourceUI> ResourceBar(GameObject& parent, std::string name, ResourceBarOptions options = {});

// What the player has to pay with, at the top of a popup's panel, under its title.
Widget<ResourceUI> WalletRow(const PopupParts& frame, ResourceBarOptions options);

// What a lost attempt costs: a broken heart marked "-1", swaying in a box of that size.
Widget<GameObject> LostHeart(GameObject& parent, float size);

// 400 wide and one line high.
Widget<GoldenText> GoldenName(GameObject& parent, std::string name, float fontSize = 46);

}  // namespace ui

}  // namespace plumfall
