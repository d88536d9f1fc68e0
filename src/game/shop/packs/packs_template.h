#pragma once
// The templates of the pack popups, and the parts that the shop's cells share with them.

#include "engine/theme/theme.h"

namespace plumfall {

struct GroupPack;

// Under "UI/Packs/", where the pack table looks for them.
void RegisterPackTemplates();

// The button "buyButton", with the price on it.
ui::Widget<Button> AddBuyButton(GroupPack& row, GameObject& parent, Vec2 size, float fontSize);
// A red burst for the row's value badge, which is hidden while the row has none.
ui::Widget<Image> AddValueBurst(GroupPack& row, GameObject& parent, float size, bool withCaption);

}  // namespace plumfall
