#pragma once
// The remote documents for the ad manager: rules by country, default ad units, placement lists and price floors.

namespace plumfall {

// Writes them into the live rule set, which is then stored and put into force. Throws RemoteValueError.
void ApplyRemoteAdKeys();

}  // namespace plumfall
