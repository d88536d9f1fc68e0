/*
 * Builds the rate popup on the shared popup frame and hands PopupRateCtl its close, star and rate
 * buttons, together with the pictures that it lights.
 */
#include "kit/language/text_mutil.h"
#include "kit/startup/popups/kit_popup_frame.h"
#include "kit/startup/popups/popup_rate_ctl.h"

namespace plumfall {

void BuildRatePopup(GameObject& root) {
  auto& self = root.Add<PopupRateCtl>();
  const ui::PopupParts frame = KitPopupFrame(root, "rate_title");
  self.Close = frame.closeButton;

  ui::Icon(frame.panel, "mascot", "fruits/orchard/plum_happy", 280);
  Localise(ui::Paragraph(frame.panel, "question", {}), "rate_question");
  const auto row = ui::Row(ui::Well(frame.panel, "stars").Size(720, 176), "row", 8);
  for (int i = 0; i < PopupRateCtl::kStarCount; ++i) {
    const auto button = ui::PictureButton(row, "star" + std::to_string(i + 1), "icons/star_off", 128);
    self.starButtons[i] = button;
    // The lit picture is stretched over its button, so switching it off uncovers the unlit star
    // beneath, which stays pressable.
    self.stars[i] = ui::Icon(button, "lit", "icons/star").Stretch();
  }
  self.Rate = LocalisedButton(frame.panel, "Rate", "rate");
}

}  // namespace plumfall
