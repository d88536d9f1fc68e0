#include "engine/theme/theme.h"

namespace plumfall::ui {
namespace {

constexpr Margins kPopupPadding{60, 128, 60, 84};
constexpr float kUntitledTopPadding = 76;
constexpr float kPopupSpacing = 28;
// The title plate leaves this much of the panel's width free, for the close button and its mirror image.
constexpr float kTitleClearance = 290;
// What the title plate and the close button need around the panel.
constexpr Vec2 kPopupClearance{40, 160};

}  // namespace

PopupParts PopupFrame(GameObject& root, std::string title, PopupOptions options) {
  Place(root).Stretch();
  const auto dim = Dim(root);
  // The holder takes the shrinking, which leaves the panel's own scale to the show animation.
  const auto holder = Make<ShrinkToFit>(root, "frame");
  const auto panel = Panel(holder, "panel").Size(options.width, options.height).At(0, -20);
  holder->subject = panel;
  holder->clearance = kPopupClearance;
  const bool titled = !title.empty();
  if (options.height == 0) {
    auto& column = panel.Object().Add<LinearLayout>(Axis::Vertical, kPopupSpacing);
    column.padding = kPopupPadding;
    if (!titled) column.padding.top = kUntitledTopPadding;
    column.fit = ContentFit::Height;
  }

  const auto plate =
      TitlePlate(panel, "title", std::move(title)).Width(options.width - kTitleClearance).At(kTop, 0, -6).Floating();
  plate.Object().SetActive(titled);
  PopupParts parts{dim, panel, plate, nullptr};
  if (options.closable) parts.closeButton = CloseButton(panel);
  return parts;
}

}  // namespace plumfall::ui
