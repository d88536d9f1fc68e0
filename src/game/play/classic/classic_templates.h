#pragma once
// The classic mode's board and its two screens.

namespace plumfall {

void RegisterClassicTemplates();

}  // namespace plumfall
