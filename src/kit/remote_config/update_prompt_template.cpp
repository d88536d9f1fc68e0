/*
 * Builds the popup's objects and connects them to its controller. The title, description and close
 * button handles must be filled in here, because showUpdate uses them without a test.
 */
#include "kit/language/text_mutil.h"
#include "kit/remote_config/update_game_controller.h"
#include "kit/startup/popups/kit_popup_frame.h"

namespace plumfall {

void BuildUpdatePrompt(GameObject& root) {
  auto& self = root.Add<UpdateGameController>();
  const ui::PopupParts frame = KitPopupFrame(root, "update_title");
  self.txtTitle = frame.title;
  self.btClose = frame.closeButton->Object();
  frame.closeButton->onClick.Connect(&self, &UpdateGameController::onclickClose);

  ui::Icon(ui::Well(frame.panel, "well").Size(680, 300), "picture", "icons/update", 230);
  const auto description = ui::Paragraph(frame.panel, "txtDes", {});
  // The wording shown unless showUpdate receives a description long enough to replace it.
  Localise(description, "update_message");
  self.txtDes = description;
  LocalisedButton(frame.panel, "btUpdate", "update_button")
      ->onClick.Connect(&self, &UpdateGameController::onClickUpdate);
  // Stays hidden until showUpdate activates it.
  root.SetActive(false);
}

}  // namespace plumfall
