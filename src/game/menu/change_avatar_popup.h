#pragma once
// The choice of the player's picture and name.

#include <string>
#include <vector>

#include "engine/scene/templates.h"
#include "game/ui/popup_ui.h"

namespace plumfall {

class Button;
class ChangeAvatarPopup;
class Image;
class InputField;
struct ItemObjectSO;

class AvatarButton : public Component {
 public:
  void Setup(ChangeAvatarPopup& popup, const ItemObjectSO& item);
  // -1 until it is set up.
  [[nodiscard]] int ID() const { return id_; }
  void ChangeAvatarID();
  void SetSelected(bool selected) { highlightObj->SetActive(selected); }
  void SetChosen(bool chosen) { chosenAvatar->SetActive(chosen); }

  Handle<Image> avatar;
  // The marks of the picture tapped last, and of the stored one.
  Handle<GameObject> highlightObj;
  Handle<GameObject> chosenAvatar;
  Handle<Button> avatarButton;

 private:
  Handle<ChangeAvatarPopup> changeAvatarPopup_;
  int id_ = -1;
};

// Nothing is stored before the player confirms, which leaves the popup open.
class ChangeAvatarPopup : public PopupUI {
 public:
  void Initialize(UIManager& manager) override;
  void SetUp();
  void SelectAvatar(const AvatarButton& cell) { UpdateSelected(cell.ID()); }
  void UpdateChosen();
  void UpdateSelected(int avatarId);
  void ChangeVal(const std::string& text) { newName_ = text; }
  void ConfirmAvatar();

  // Builds an AvatarButton.
  Template avatarButtonTemplate;
  Handle<GameObject> avatarHolder;
  // Shows the selected picture beside the name.
  Handle<Image> preview;
  Handle<Button> exitButton;
  Handle<Button> confirm;
  Handle<InputField> nameField;

 private:
  std::vector<Handle<AvatarButton>> listButton_;
  int id_ = 0;
  std::string newName_;
  std::string currentName_;
};

}  // namespace plumfall
