#pragma once
// Decides when the player is asked to update the game.

namespace plumfall {

// Stores the remote update settings, then checks them. Throws RemoteValueError.
void parserUpdateGame();

// Opens the prompt if the stored settings call for it. A forced one shows at every check; an optional one once for each
// time that it was stored, and at most every 30 hours.
void checkUpdate();

}  // namespace plumfall
