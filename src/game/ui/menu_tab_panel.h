#pragma once
// The base of the pages behind the main menu's tabs.

#include "game/ui/screen_ui.h"

namespace plumfall {

class MenuTabPanel : public Component {
 public:
  virtual void Initialize(ScreenUI& menu) { mainScreen = menu; }
  virtual void Active() { Object().SetActive(true); }
  virtual void Deactive() { Object().SetActive(false); }
  // For a page that holds more than its objects.
  virtual void DisposePanel() {}

  Handle<ScreenUI> mainScreen;
};

}  // namespace plumfall
