#pragma once
// The adventure's board, its items, its screens and its popups.

namespace plumfall {

void RegisterAdventureTemplates();

// Lets the booster guide find the level's buttons and fruits.
void WireBoosterGuide();

}  // namespace plumfall
