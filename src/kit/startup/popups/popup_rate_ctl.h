#pragma once
// Asks for one to five stars, and takes a pleased player on to the store's review. It is hidden between uses.

#include <array>

#include "engine/scene/component.h"

namespace plumfall {

class Button;

class PopupRateCtl : public Component {
 public:
  static constexpr const char* kPath = "Popup/PopupRate";
  static constexpr int kStarCount = 5;

  // The player has pressed the rate button, in this run or an earlier one.
  [[nodiscard]] static bool IsAnswered();

  void onclickStar(int count);
  void onClickRate();
  void onClose() { Object().SetActive(false); }

  std::array<Handle<Button>, kStarCount> starButtons;
  // The lit pictures over them.
  std::array<Handle<GameObject>, kStarCount> stars;
  Handle<Button> Rate;
  Handle<Button> Close;

 private:
  void OnCreate() override;
  void OnEnable() override { onclickStar(0); }

  int countStar_ = 0;
};

void BuildRatePopup(GameObject& root);

}  // namespace plumfall
