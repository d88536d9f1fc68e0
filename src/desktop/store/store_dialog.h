#pragma once
// The sheet that the test store slides over the game. It looks like the device's, not like the game's.

#include <string>
#include <vector>

#include "base/signal.h"

namespace plumfall {

class GameObject;

struct StoreDialog {
  struct Choice {
    // The button's object name.
    std::string name;
    std::string text;
    Action onChosen;
  };

  std::string heading;
  std::string product;
  std::string price;
  std::string note;
  // The first is the prominent one. Any of them closes the sheet.
  std::vector<Choice> choices;
};

void ShowStoreDialog(GameObject& canvas, const StoreDialog& dialog);

}  // namespace plumfall
