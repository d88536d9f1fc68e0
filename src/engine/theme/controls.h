#pragma once
// Themed builders for what the player operates. Each adds a named child in the middle of the parent, at the size given
// in its comment. A button's text is its part "label" and its picture the part "icon"; both follow the button's size.

#include "engine/theme/basics.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace plumfall::ui {

// 580 by 144.
Widget<Button> TextButton(GameObject& parent, std::string name, std::string text, Tone tone = Tone::Green);
// A picture and a text side by side, 580 by 144: "Watch an ad".
Widget<Button> IconTextButton(GameObject& parent, std::string name, std::string_view picture, std::string text,
                              Tone tone = Tone::Blue);
// A currency and its amount, 340 by 144.
Widget<Button> PriceButton(GameObject& parent, std::string name, std::string price,
                           std::string_view currency = "icons/coin", Tone tone = Tone::Green);
// Square, and round: 136 across.
Widget<Button> IconButton(GameObject& parent, std::string name, std::string_view picture, Tone tone = Tone::Blue);
Widget<Button> RoundButton(GameObject& parent, std::string name, std::string_view picture, Tone tone = Tone::Blue);
// The red cross, on the parent's top right corner.
Widget<Button> CloseButton(GameObject& parent, std::string name = "closeButton");
// A picture with no plate behind it.
Widget<Button> PictureButton(GameObject& parent, std::string name, std::string_view picture, float size = 136);
// Makes a button of anything, such as a card or a counter.
Widget<Button> Clickable(GameObject& object);
// Recolours a button that has a plate.
void SetTone(Button& button, Tone tone);

// One of a set, 300 by 112, open at the bottom: switching it on switches off the tabs beside it.
Widget<Toggle> Tab(GameObject& parent, std::string name, std::string text, bool on = false);
// 168 by 88.
Widget<Toggle> Switch(GameObject& parent, std::string name, bool on = false);
// 80 across.
Widget<Toggle> Checkbox(GameObject& parent, std::string name, bool on = false);
// 600 by 56, from 0 to 1.
Widget<Slider> SliderBar(GameObject& parent, std::string name, Tone tone = Tone::Green);
// 500 by 104.
Widget<InputField> TextField(GameObject& parent, std::string name, std::string placeholder = {},
                             InputContent content = InputContent::Any);

// Fills the parent. Add the items to `*view->content`, a column (or a row) that grows with them.
Widget<ScrollView> ScrollList(GameObject& parent, std::string name, float spacing = 20, Axis axis = Axis::Vertical);
// Fills the parent, for thousands of rows. The template gives its root the height of a row.
Widget<RecyclingList> LongList(GameObject& parent, std::string name, Template row, float spacing = 12);

}  // namespace plumfall::ui
