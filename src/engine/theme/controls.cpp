/*
 * Assembles controls from pictures, labels and hit areas, then attaches the component that runs
 * them. Plated buttons pass through SkinnedButton, which joins Clickable with a ButtonSkin; the
 * three toggles share ToggleOf and the two lists share Viewport. Overlapping parts are made from
 * back to front, so the order of creation matters. A size set on a finished button reaches its
 * icon and label at the skin's next layout pass.
 */
#include "engine/theme/controls.h"

#include "engine/theme/button_skin.h"
#include "engine/ui/canvas.h"

namespace plumfall::ui {
namespace {

constexpr Vec2 kWideButton{580, 144};
constexpr Vec2 kSquareButton{136, 136};
// Small controls catch a finger that lands a little outside them.
constexpr float kFingerReach = 16;

// An absent picture or text creates no part at all, whereas an empty one creates a blank part.
struct ButtonLook {
  Vec2 size;
  Tone tone;
  std::optional<std::string_view> picture = {};
  std::optional<std::string> text = {};
  ButtonSkin::Shape shape = ButtonSkin::Shape::Plate;
};

Widget<Button> SkinnedButton(GameObject& parent, std::string name, const ButtonLook& look) {
  // The image comes first, since both Clickable and the skin look for it on the object.
  const auto button = Clickable(Make<Image>(parent, std::move(name)).Size(look.size.x, look.size.y));
  auto& skin = button.Object().Add<ButtonSkin>(look.shape, look.tone);
  if (look.picture) skin.icon = Icon(button, "icon", *look.picture);
  if (look.text) skin.label = Label(button, "label", *look.text, kHeading);
  // Gives the button its plate now rather than at the first layout pass.
  skin.ApplyLayout(true);
  return button;
}

// The off look may be null, as for a checkbox. The state is set last, once the looks are linked.
Widget<Toggle> ToggleOf(GameObject& object, Handle<GameObject> offLook, Handle<GameObject> onLook, bool on) {
  object.Add<HitArea>();
  auto& toggle = object.Add<Toggle>();
  toggle.offLook = offLook;
  toggle.onLook = onLook;
  toggle.SetOnWithoutNotify(on);
  return {object, toggle};
}

Widget<ScrollView> Viewport(GameObject& parent, std::string name, Axis axis) {
  const auto view = Make<ScrollView>(parent, std::move(name)).Stretch();
  view.Object().Add<RectMask>();
  view.Object().Add<HitArea>();
  view->axis = axis;
  // Zero thick at first and pivoted on the starting edge, so the content grows away from that
  // edge: downwards in a vertical view.
  view->content = Box(view, "content").Dock(axis == Axis::Vertical ? kTop : kLeft, 0);
  return view;
}

}  // namespace

Widget<Button> TextButton(GameObject& parent, std::string name, std::string text, Tone tone) {
  return SkinnedButton(parent, std::move(name), {.size = kWideButton, .tone = tone, .text = std::move(text)});
}

Widget<Button> IconTextButton(GameObject& parent, std::string name, std::string_view picture, std::string text,
                              Tone tone) {
  return SkinnedButton(parent, std::move(name), {kWideButton, tone, picture, std::move(text)});
}

Widget<Button> PriceButton(GameObject& parent, std::string name, std::string price, std::string_view currency,
                           Tone tone) {
  return IconTextButton(parent, std::move(name), currency, std::move(price), tone).Width(340);
}

Widget<Button> IconButton(GameObject& parent, std::string name, std::string_view picture, Tone tone) {
  return SkinnedButton(parent, std::move(name), {kSquareButton, tone, picture});
}

Widget<Button> RoundButton(GameObject& parent, std::string name, std::string_view picture, Tone tone) {
  return SkinnedButton(parent, std::move(name), {kSquareButton, tone, picture, {}, ButtonSkin::Shape::Round});
}

Widget<Button> CloseButton(GameObject& parent, std::string name) {
  const auto button = IconButton(parent, std::move(name), "icons/close", Tone::Red);
  // Clickable found an image and so added no hit area; this is the only one.
  button.Object().Add<HitArea>(kFingerReach);
  // The middle lies 48 left of the corner and 28 below it, so at 116 by 120 the button juts out 10
  // to the right and 32 above. Floating keeps it out of a panel's column.
  return button.Size(116, 120).At(kTopRight, -48, -28).Floating();
}

Widget<Button> PictureButton(GameObject& parent, std::string name, std::string_view picture, float size) {
  return Clickable(Icon(parent, std::move(name), picture, size));
}

// With an image, the picture itself catches the pointer; without one, a hit area does. The image's
// mode is read only here, so set it before the call.
Widget<Button> Clickable(GameObject& object) {
  auto& button = object.Add<Button>();
  button.image = object.Get<Image>();
  if (button.image) {
    button.image->raycastTarget = true;
    // A veil that closes its popup has nothing to shrink.
    if (button.image->mode == ImageMode::Cover) button.pressedScale = 1;
  } else {
    object.GetOrAdd<HitArea>();
  }
  return {object, button};
}

// Needs a button made with a skin: PictureButton and a bare Clickable add none.
void SetTone(Button& button, Tone tone) { button.Object().Require<ButtonSkin>().SetTone(tone); }

Widget<Toggle> Tab(GameObject& parent, std::string name, std::string text, bool on) {
  const auto tab = Box(parent, std::move(name), 300, 112);
  // Ten units shorter than the on look, so the chosen tab stands out: 112 high against 102.
  const auto offLook = Art(tab, "off", "theme/tab_off").Stretch({0, 10, 0, 0});
  const auto onLook = Art(tab, "on", "theme/tab_on").Stretch();
  Label(tab, "label", std::move(text), kCaption.Sized(48)).Stretch({24, 22, 24, 8});
  // Starts off and takes its real state only after it is exclusive, so that it is never on without
  // that rule.
  const auto toggle = ToggleOf(tab, offLook, onLook, false);
  toggle->exclusive = true;
  toggle->pressedScale = 1;
  toggle->SetOnWithoutNotify(on);
  return toggle;
}

Widget<Toggle> Switch(GameObject& parent, std::string name, bool on) {
  const auto holder = Box(parent, std::move(name), 168, 88);
  // Made in its own statement because C++ leaves the order of arguments open, and the on look must
  // come second.
  const auto offLook = Icon(holder, "off", "theme/toggle_off").Stretch();
  return ToggleOf(holder, offLook, Icon(holder, "on", "theme/toggle_on").Stretch(), on);
}

Widget<Toggle> Checkbox(GameObject& parent, std::string name, bool on) {
  const auto box = Art(parent, std::move(name), "theme/checkbox");
  // The margins cancel out in pairs: the tick keeps the size of the box but sits 6 to the right
  // and 6 up.
  return ToggleOf(box, nullptr, Icon(box, "on", "icons/tick").Stretch({6, -6, -6, 6}), on);
}

Widget<Slider> SliderBar(GameObject& parent, std::string name, Tone tone) {
  const auto bar = ProgressBar(parent, std::move(name), tone);
  // The widget's object is the track and its component the fill, so the hit area and slider go on
  // the track.
  bar.Object().Add<HitArea>(kFingerReach);
  auto& slider = bar.Object().Add<Slider>();
  slider.fill = bar;
  // The knob hangs from a strip inset by 28, half the bar's height, so its middle starts inside
  // the bar's end.
  slider.knob = Art(Group(bar, "travel").Stretch({28, 0}), "knob", "theme/slider_knob").At(kLeft);
  return {bar, slider};
}

Widget<InputField> TextField(GameObject& parent, std::string name, std::string placeholder, InputContent content) {
  // Shared by the placeholder and the label, so that typed text begins where the hint stood.
  constexpr Margins kTextMargins{28, 10, 28, 8};
  const auto box = Art(parent, std::move(name), "theme/text_field").Width(500);
  box->raycastTarget = true;
  // Before the label, so that the text is drawn over it.
  const auto selection = Make<Image>(box, "selection").Tint(kSelection).Hidden();
  const auto hint = Label(box, "placeholder", std::move(placeholder), kBody.Colored(kSoftBrown.WithAlpha(0.7f)));
  const auto label = Label(box, "label", {}, kBody.Colored(kInk)).Stretch(kTextMargins).Align(kLeft);
  // Input stays on one line, and typed markup is shown as plain characters.
  label->format.wrap = false;
  label->format.richText = false;

  auto& field = box.Object().Add<InputField>();
  field.content = content;
  // A number is retyped whole rather than extended.
  field.retypeWhole = content != InputContent::Any;
  field.selection = selection;
  field.label = label;
  field.placeholder = hint.Stretch(kTextMargins).Align(kLeft);
  // A child of the label, so its position is relative to the text and not to the box.
  field.caret = Make<Image>(label, "caret").Size(4, 52).Tint(kInk).Hidden();
  return {box, field};
}

Widget<ScrollView> ScrollList(GameObject& parent, std::string name, float spacing, Axis axis) {
  const auto view = Viewport(parent, std::move(name), axis);
  auto& line = view->content->Add<LinearLayout>(axis, spacing);
  // Fits only along the scrolling axis; the docked anchors already tie the other side to the view.
  line.fit = axis == Axis::Vertical ? ContentFit::Height : ContentFit::Width;
  line.padding = axis == Axis::Vertical ? Margins{0, spacing} : Margins{spacing, 0};
  return view;
}

Widget<RecyclingList> LongList(GameObject& parent, std::string name, Template row, float spacing) {
  const auto view = Viewport(parent, std::move(name), Axis::Vertical);
  // The list sits on the view itself, and the content gets no layout component, unlike in
  // ScrollList.
  auto& list = view.Object().Add<RecyclingList>();
  list.rowTemplate = std::move(row);
  list.spacing = spacing;
  list.padding = {0, spacing};
  return {view, list};
}

}  // namespace plumfall::ui
