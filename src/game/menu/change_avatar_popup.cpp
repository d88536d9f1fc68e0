/*
 * Builds one cell per available picture and keeps the player's choices apart from the stored
 * profile until they are confirmed. A tap changes id_ and typing changes newName_; ConfirmAvatar
 * then writes both to DataManager. The highlight and the preview follow id_, while the chosen mark
 * follows the stored picture.
 */
#include "game/menu/change_avatar_popup.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "game/backend/log_event_manager.h"
#include "game/data/data_manager.h"
#include "game/data/item_objects.h"
#include "game/ui/ui_manager.h"
#include "kit/language/mutil_language.h"

namespace plumfall {

void AvatarButton::Setup(ChangeAvatarPopup& popup, const ItemObjectSO& item) {
  changeAvatarPopup_ = popup;
  id_ = item.itemID;
  avatar->sprite = item.icon;
  avatarButton->onClick.Connect(this, &AvatarButton::ChangeAvatarID);
}

void AvatarButton::ChangeAvatarID() { changeAvatarPopup_->SelectAvatar(*this); }

void ChangeAvatarPopup::Initialize(UIManager& manager) {
  PopupUI::Initialize(manager);
  exitButton->onClick.Connect(this, &ChangeAvatarPopup::Hide);
  confirm->onClick.Connect(this, &ChangeAvatarPopup::ConfirmAvatar);
  SetUp();
  nameField->onValueChanged.Connect(this, &ChangeAvatarPopup::ChangeVal);
}

void ChangeAvatarPopup::SetUp() {
  DataManager& data = DataManager::Require();
  for (const auto& item : data.avatarContainer.container) {
    auto& cell = Instantiate<AvatarButton>(avatarButtonTemplate, avatarHolder.Get(), Format("avatar{}", item->itemID));
    cell.Setup(*this, *item);
    listButton_.emplace_back(cell);
  }
  UpdateChosen();
  UpdateSelected(DataManager::CurrentAvatarSelect());
  // Both names start out equal, so confirming without typing logs no change of name.
  currentName_ = newName_ = data.PlayerName();
  nameField->SetValueWithoutNotify(currentName_);
}

void ChangeAvatarPopup::UpdateChosen() {
  for (const Handle<AvatarButton>& cell : listButton_)
    cell->SetChosen(cell->ID() == DataManager::CurrentAvatarSelect());
}

void ChangeAvatarPopup::UpdateSelected(int avatarId) {
  id_ = avatarId;
  for (const Handle<AvatarButton>& cell : listButton_) {
    cell->SetSelected(cell->ID() == avatarId);
    // If no cell has this id, the preview keeps the picture it had.
    if (cell->ID() == avatarId) preview->sprite = cell->avatar->sprite;
  }
}

void ChangeAvatarPopup::ConfirmAvatar() {
  // An empty name stands for a made-up one, but spaces alone would show as no name at all.
  if (!newName_.empty() && Trim(newName_).empty()) return uiManager->NotifyContent(Localised("name_only_spaces"));
  // Compared before the new id is stored below; afterwards the two would be equal and the change
  // would go unlogged.
  if (id_ != DataManager::CurrentAvatarSelect()) {
    LogEventManager::LogPlayerAction("change_avatar", {{{RES_type::AVATAR, id_}, 1}});
  }
  DataManager::SetCurrentAvatarSelect(id_);
  // Reads the stored picture back, so it has to follow the line above.
  UpdateChosen();
  if (newName_ != currentName_) LogEventManager::LogPlayerAction("change_name");
  currentName_ = newName_;
  DataManager::Require().SetPlayerName(newName_);
  uiManager->NotifyContent(Localised("profile_saved"));
}

}  // namespace plumfall
