#pragma once
// The template of the main menu.

namespace plumfall {

// The screen and its popups.
void RegisterMenuTemplates();

// Has the large pictures of the home tab prepared. Call it while the splash is up.
void PreloadMainMenu();

}  // namespace plumfall
