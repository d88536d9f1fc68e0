#pragma once
// Everything that the merge modes load by path.

namespace plumfall {

void RegisterPlayTemplates();

}  // namespace plumfall
