#pragma once
// The templates of the card-sort screens and popup.

namespace plumfall {

void RegisterCardSortScreens();

}  // namespace plumfall
