#pragma once
// The networks' share of the first scene.

namespace plumfall {

class AdsHelper;

// Puts the bridges and adapters under the manager's object, and gives it the adapters.
void AddAdNetworks(AdsHelper& helper);

}  // namespace plumfall
