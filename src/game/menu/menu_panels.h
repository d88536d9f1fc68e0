#pragma once
// The pages behind the menu's tabs, apart from those that a feature brings itself.

#include "game/ui/menu_tab_panel.h"

namespace plumfall {

class ScrollView;
class UIStory;

class HomePanel : public MenuTabPanel {
 public:
  // It shrinks to the sky that the screen has for it, or hides.
  Handle<GameObject> logo;
  // Shown while today's reward waits.
  Handle<GameObject> dailyBadge;

 private:
  void OnLateUpdate() override;
};

// The ladder of the fruits.
class CollectPanel : public MenuTabPanel {};

// The content of a page, set up whenever its tab is chosen.
class MainScreen : public Component {
 public:
  virtual void Setup() {}
};

class UiShopScreen : public MainScreen {};

class UIBuildScreen : public MainScreen {
 public:
  // Starts at the first chapter, which is at the bottom.
  void Setup() override;

  Handle<ScrollView> scrollRect;
  Handle<UIStory> uIStory;
};

class StoryPanel : public MenuTabPanel {
 public:
  void Active() override;

  Handle<UIBuildScreen> buildScreen;
};

}  // namespace plumfall
