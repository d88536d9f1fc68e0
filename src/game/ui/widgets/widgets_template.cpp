/*
 * Assembles the shared widgets from the theme's parts and hands each back as a widget whose
 * component already holds handles to its texts, icons and buttons. The resource bar is put
 * together from counters, to which a shortcut button may be added, while lists and tooltips rest
 * on the cell that BuildResCell makes. Parts are looked up by child name, so a name given in one
 * place must match its use in another.
 */
#include "game/ui/widgets/widgets_template.h"

#include "engine/animation/figure.h"
#include "game/ui/sort_orders.h"
#include "game/ui/ui_template.h"

namespace plumfall {

namespace ui {
namespace {

constexpr Vec2 kCounterSlot{256, 96};
constexpr float kPillWidth = 216;
// The icon overhangs the pill's left end.
constexpr float kPillShift = 10;
constexpr float kPlusSize = 58;
constexpr Margins kTooltipPadding{34, 28, 34, 38};

// The root gets the size and the ResUI, and a stretched child named "general" carries the picture,
// the amount and the optional button.
void BuildResCell(GameObject& root, const ResCellStyle& style) {
  Place(root).Size(style.size);
  const auto general = Make<ResGeneralUI>(root, "general").Stretch();
  auto& pictures = general.Object().Add<VisualResGeneral>();
  if (style.background) {
    pictures.bg = Art(general, "bg", "theme/card").Stretch();
    // Smaller cells get thinner card borders: a size of 160 gives about 0.73, and from 220 up the
    // scale stays 1.
    pictures.bg->borderScale = std::min(1.0f, style.size / 220);
  }
  // The icon is smaller on a card, to leave a margin around it. At a size of 160 it measures about
  // 102 with a background and 128 without, and sits 17.6 above the centre.
  pictures.icon = Icon(general, "icon", {}, style.size * (style.background ? 0.64f : 0.8f)).At(0, style.size * 0.11f);
  general->visual = pictures;
  general->xValue = style.prefix;
  // The text follows the cell's size but never falls below 30: a cell of 160 gives 43.2, while one
  // of 100 would give 27 and gets 30.
  general->txtValue = Label(general, "txtValue", {}, kCaption.Sized(std::max(30.0f, style.size * 0.27f)))
                          .Width(style.size * (style.background ? 0.84f : 1))
                          .At(kBottom, 0, style.size * 0.21f);
  // GetOrAdd keeps a ResUI that the root already has, and this cell's visual is appended to its
  // list.
  root.GetOrAdd<ResUI>().visual.emplace_back(*general);
  if (style.clickable) Clickable(general)->onClick.Connect(&*general, &ResGeneralUI::OnClickRes);
}

// The slot has a fixed size, so each counter adds exactly one child of the same width to the bar.
// ResourceBar counts on this when it works out its own width.
Widget<Text> AddCounter(GameObject& bar, const std::string& name, std::string_view picture) {
  const auto slot = Box(bar, name + "Counter", kCounterSlot.x, kCounterSlot.y);
  return Counter(slot, name + "Text", picture).Width(kPillWidth).At(kPillShift, 0);
}

// A green plus on the counter's icon. The whole counter takes the tap.
Widget<Button> AddShortcut(const Widget<Text>& counter, std::string name) {
  const auto button = Clickable(Group(counter, std::move(name)));
  button.Object().GetOrAdd<HitArea>().reach = 14;
  const auto plate = Icon(button, "plate", "theme/round_button_green", kPlusSize).At(kRight, -12, -1);
  Icon(plate, "plus", "icons/plus", kPlusSize * 0.58f).At(0, 3);
  // Done only here, so the text of a counter without a shortcut keeps the layout that Counter gave
  // it.
  Place(counter->Object()).Stretch({72, 4, 42, 10});
  return button;
}

void AddHearts(ResourceUI& bar, bool shortcuts) {
  const auto counter = AddCounter(bar.Object(), "heart", "icons/heart");
  counter->format.fontSize = 40;
  // The pill's own text serves the countdown, and the number of hearts is a second label laid over
  // the icon.
  bar.heartCDTexts = counter;
  bar.heartCountText = Label(counter.Part<Image>("icon"), "heartCountText", {}, kCaption.Sized(46)).Width(70).At(0, 4);
  if (shortcuts) bar.heartButton = AddShortcut(counter, "heartButton");
}

}  // namespace

Template ResCellTemplate(ResCellStyle style) {
  // The lambda owns its style, so the template can go on building cells after the caller's style
  // is gone.
  return [style = std::move(style)](GameObject& root) { BuildResCell(root, style); };
}

Widget<ResUI> ResCell(GameObject& parent, std::string name, ResCellStyle style) {
  GameObject& cell = parent.AddChild(std::move(name));
  BuildResCell(cell, style);
  return {cell, cell.Require<ResUI>()};
}

Widget<ListResUI> ResList(GameObject& parent, std::string name, ResCellStyle style, float spacing, int columns) {
  // Zero or fewer columns make a single row. The grid reads the style's size here, which must
  // happen before the style is moved into the template below.
  GameObject& object =
      columns > 0 ? Grid(parent, std::move(name), columns, {style.size, style.size}, {spacing, spacing}).Object()
                  : Row(parent, std::move(name), spacing).Object();
  auto& list = object.Add<ListResUI>();
  // No cell is built yet; the list only receives the template for them.
  list.resPf = ResCellTemplate(std::move(style));
  return {object, list};
}

Widget<GroupResUI> ResTooltip(GameObject& parent, std::string name) {
  const auto tooltip = Make<GroupResUI>(parent, std::move(name)).Floating();
  // The holder has a canvas of its own for its sorting order and starts hidden, while the
  // GroupResUI on the outer object stays active.
  const auto holder = Make<Canvas>(tooltip, "holder", kFlightOrder).Hidden();
  const auto list = ResList(holder, "listResUI", {.size = 130, .background = false}, 8).Pivot(kBottom).At(0, 34);
  // The bubble is an image on the list's own object, so it grows with the cells and the padding.
  // No column count is passed above, which makes the list a Row, and the padding goes to that
  // row's LinearLayout.
  list.Object().Add<Image>(Sprite("theme/speech_bubble"));
  list.Object().Require<LinearLayout>().padding = kTooltipPadding;
  tooltip->holder = holder;
  tooltip->listResUI = list;
  tooltip->arrow = Art(holder, "arrow", "theme/speech_tail").Pivot(kBottom);
  tooltip->offsetPreview = {0, 50};
  return tooltip;
}

Widget<ResourceUI> ResourceBar(GameObject& parent, std::string name, ResourceBarOptions options) {
  // Off while it is built, so that it may also be added to a live screen.
  GameObject& row = Row(parent, std::move(name), 0).Hidden();
  auto& bar = row.Add<ResourceUI>();
  bar.isOnMain = options.isOnMain;
  // The order of these blocks is the order of the children: hearts, gold, tickets, hammers. A
  // counter left out leaves its handles in the bar unset.
  if (options.hearts) AddHearts(bar, options.shortcuts);
  if (options.gold) {
    const auto counter = AddCounter(row, "gold", "icons/coin");
    bar.goldText = counter;
    bar.goldIcon = counter.Part<Image>("icon");
    if (options.shortcuts) bar.goldButton = AddShortcut(counter, "goldButton");
  }
  if (options.tickets) {
    const auto counter = AddCounter(row, "ticket", "icons/ticket");
    bar.ticketText = counter;
    bar.ticketIcon = counter.Part<Image>("icon");
    if (options.shortcuts) bar.ticketButton = AddShortcut(counter, "ticketShopButton");
  }
  if (options.hammers) {
    const auto counter = AddCounter(row, "hammer", "icons/hammer");
    bar.hammerText = counter;
    bar.hammerIcon = counter.Part<Image>("icon");
  }
  // This has to follow the last counter, since the width comes from the child count: the default
  // three give 768 by 96, and all four give 1024.
  row.SetSize({kCounterSlot.x * static_cast<float>(row.ChildCount()), kCounterSlot.y});
  // Activated last, so that the bar's handles and isOnMain are set before it can be enabled.
  row.SetActive(true);
  return {row, bar};
}

// Not on the veil, where it would lie over the screen's own counters and buttons.
Widget<ResourceUI> WalletRow(const PopupParts& frame, ResourceBarOptions options) {
  const auto wallet = ResourceBar(frame.panel, "wallet", options);
  // Moves the row ahead of whatever the panel already held when this was called.
  wallet.Object().SetAsFirstSibling();
  return wallet;
}

Widget<GameObject> LostHeart(GameObject& parent, float size) {
  const auto holder = Box(parent, "lostHeart", size, size);
  const auto heart = Icon(holder, "heart", "icons/heart_broken", size);
  // A child of the heart, so it sways and pulses along with it. Its offsets are shares of the
  // size: at 200 the label is 114 wide and sits at 92, -58.
  Label(heart, "cost", "-1", kNumber.Colored(kWhite)).Width(0.57f * size).At(0.46f * size, -0.29f * size);
  // The loop finds its target by the name "heart" given above.
  Loop(holder, 1.8f).Sway("heart", 5).Pulse("heart", {1.05f, 1.05f}, 2);
  return holder;
}

Widget<GoldenText> GoldenName(GameObject& parent, std::string name, float fontSize) {
  const float height = fontSize * 1.4f;
  const auto golden = Make<GoldenText>(parent, std::move(name)).Size(400, height);
  golden->txtVisual = Label(golden, "txtVisual", {}, kCaption.Sized(fontSize).Colored(kAmber)).Stretch();
  // The upper half of the letters is drawn again in a lighter gold.
  const auto upperHalf = Make<RectMask>(golden, "upperHalf").Stretch();
  // The mask cuts the lighter copy without resizing it. At a font size of 46 the line is 64.4 high
  // and the inset 32.2. Both labels need the same font, size and place, or the two halves of the
  // letters would not meet.
  upperHalf->inset = {0, 0, 0, height / 2};
  golden->txtMask = Label(upperHalf, "txtMask", {}, kCaption.Sized(fontSize).Colored(kGold)).Stretch();
  return golden;
}

}  // namespace ui

}  // namespace plumfall
