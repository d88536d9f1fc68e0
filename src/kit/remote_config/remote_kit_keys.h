#pragma once
// The kit's own remote settings. Both parsers throw RemoteValueError.

namespace plumfall {

// Replaces SDKManager's more-games list when the remote one has a higher id.
void parserMoregame();

// Copies single values into the preferences, and a few also into the objects that are already running.
void parserCfGame();

}  // namespace plumfall
