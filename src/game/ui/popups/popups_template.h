#pragma once
// The templates of the popups that belong to no one feature.

namespace plumfall {

// The continue and the two offers of time.
void RegisterOfferPopups();
// Rewards, questions, hearts, notices and ad breaks.
void RegisterGeneralPopups();

}  // namespace plumfall
