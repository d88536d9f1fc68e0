#pragma once
// The popups that only tell the player something: no connection, and no purchases. Their buttons hide them.

#include <string>

#include "engine/scene/component.h"

namespace plumfall {

class Text;

class PopupNoConnectionCtr : public Component {
 public:
  static constexpr const char* kPath = "Popup/PopupNotConnection";

  // A text of under six characters gives way to the built-in one.
  void show(const std::string& ti, const std::string& msg);

  Handle<Text> title;
  Handle<Text> msgtxt;
};

inline constexpr const char* kNoPurchasesPopupPath = "Popup/PopupNotSupportIAP";

void BuildNoConnectionPopup(GameObject& root);
void BuildNoPurchasesPopup(GameObject& root);

}  // namespace plumfall
