/*
 * Builds the two promotion widgets from one shared tile layout and wires the child objects into
 * the handles of their components. Tiles and the row's inner list start hidden, and the components
 * reveal them when there is something to show.
 */
#include "engine/theme/theme.h"
#include "kit/language/text_mutil.h"
#include "kit/promotion/promo_widgets.h"

namespace plumfall {
namespace {

constexpr float kTileSize = 170;
constexpr const char* kWaitingPicture = "fruits/unknown";

PromoGame& AddTile(GameObject& parent, std::string name) {
  const auto card = ui::Card(parent, std::move(name)).Size(kTileSize).Hidden();
  auto& tile = card.Object().Add<PromoGame>();
  tile.uiBt = ui::Clickable(card);
  tile.spDefault = Sprite(kWaitingPicture);

  const auto window = ui::Group(card, "window");
  window.Object().SetAnchors({0.06875f, 0.09375f}, {0.93125f, 0.93125f});
  tile.uiImg = ui::Icon(window, "uiImg", kWaitingPicture).Stretch(8);
  ui::Badge(card, "adMark", "Ad", ui::Tone::Green);
  return tile;
}

}  // namespace

ui::Widget<WrapperBtOtherGame> AddPromoButton(GameObject& parent) {
  const auto button = ui::Make<WrapperBtOtherGame>(parent, "promoButton").Size(kTileSize);
  // The tile follows the button's size, which a screen may change.
  button->gameOther = AddTile(button, "gameOther");
  ui::Place(button->gameOther->Object()).Stretch();
  return button;
}

ui::Widget<ListOtherGame> AddPromoRow(GameObject& parent) {
  // The row takes no room in a layout while there is nothing to show.
  const auto column = ui::Column(parent, "promoRow", 0);
  const ui::Widget<ListOtherGame> row{column.Object(), column.Object().Add<ListOtherGame>()};
  // Only the inner box is hidden. The row's own object is left active, so that ListOtherGame can
  // start and reveal the box.
  const auto list = ui::Box(row, "obList", 620, 250).Hidden();
  Localise(ui::Label(list, "caption", {}, ui::kStrong).Width(620).In(kTop), "more_games");
  row->obList = list;
  // ListOtherGame clones this tile under the same parent, so the copies line up in this row too.
  row->obPref = AddTile(ui::Row(list, "tiles", 40).In(kBottom), "promoTile");
  row->spGameDef = Sprite(kWaitingPicture);
  return row;
}

}  // namespace plumfall
