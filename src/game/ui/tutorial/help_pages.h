#pragma once
// The cards that explain an element of the board, each with a little looping scene of it being cleared.

#include <optional>
#include <string_view>

namespace plumfall {

class GameObject;

// The page that opens with a level. Its texts are "help_<name>_title" and "help_<name>".
[[nodiscard]] std::optional<std::string_view> HelpPageName(int level);

// Adds the scene of that level's page to a panel.
void AddHelpScene(GameObject& panel, int level);

}  // namespace plumfall
