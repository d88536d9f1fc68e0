#pragma once
// Themed builders for what is only looked at: labels, pictures, surfaces, gauges and containers. Each adds a named
// child in the middle of the parent, at the size given in its comment. Pictures are named as sprites are.

#include <string>
#include <string_view>

#include "engine/theme/style.h"
#include "engine/theme/widget.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace plumfall::ui {

// An empty object that fills its parent.
Widget<GameObject> Group(GameObject& parent, std::string name);
// An empty object of that size: a holder, or a gap in a row or column.
Widget<GameObject> Box(GameObject& parent, std::string name, float width = 0, float height = 0);
// These three take the size of their children. After Fit(ContentFit::None) they keep the size that you give them.
Widget<LinearLayout> Row(GameObject& parent, std::string name, float spacing = 20);
Widget<LinearLayout> Column(GameObject& parent, std::string name, float spacing = 20);
Widget<GridLayout> Grid(GameObject& parent, std::string name, int columns, Vec2 cellSize, Vec2 spacing = {20, 20});

// 700 wide and one line high. A text that is too long wraps if the box has room, and shrinks until it fits.
Widget<Text> Label(GameObject& parent, std::string name, std::string text = {}, TextStyle style = kBody);
// 700 wide and as high as its lines.
Widget<Text> Paragraph(GameObject& parent, std::string name, std::string text, TextStyle style = kBody);
void ApplyStyle(Text& label, TextStyle style);

// A picture that keeps its proportions in a square. An empty name leaves it blank, to be set later.
Widget<Image> Icon(GameObject& parent, std::string name, std::string_view picture, float size = 96);
// A picture at its natural size. It stretches with its rectangle, and is sliced if it has borders.
Widget<Image> Art(GameObject& parent, std::string name, std::string_view picture);
// A picture and a text side by side, as wide as they need: a price or a reward. The picture is the part "icon".
Widget<Text> Amount(GameObject& parent, std::string name, std::string_view picture, std::string text = {},
                    TextStyle style = kHeading);

// Cream in a wooden frame, 860 by 900. It stops the pointer.
Widget<Image> Panel(GameObject& parent, std::string name);
// A raised cream tile, 300 by 300.
Widget<Image> Card(GameObject& parent, std::string name);
// A sunken area inside a panel, 680 by 350.
Widget<Image> Well(GameObject& parent, std::string name);
// The amber plate of a title, 580 by 156.
Widget<Text> TitlePlate(GameObject& parent, std::string name, std::string text);
// A banner in red, purple or green, 760 by 144.
Widget<Text> Ribbon(GameObject& parent, std::string name, std::string text, Tone tone = Tone::Red);

// These three cover the whole window, also at the sides of a wide one. The veil and the blocker stop the pointer.
Widget<Image> Backdrop(GameObject& parent, std::string name, std::string_view picture);
Widget<Image> Dim(GameObject& parent, std::string name = "dim");
Widget<HitArea> Blocker(GameObject& parent, std::string name);

// A number on a pill with a picture (the part "icon") at its left end, 240 by 76.
Widget<Text> Counter(GameObject& parent, std::string name, std::string_view picture, std::string text = "0");
// A red or green dot with a short text, 64 across, on the parent's top right corner.
Widget<Text> Badge(GameObject& parent, std::string name, std::string text = "!", Tone tone = Tone::Red);

// The theme's picture of a family in a tone: ToneSprite("bar_fill", Tone::Red).
[[nodiscard]] Sprite ToneSprite(std::string_view family, Tone tone);

// The parts of a progress bar around its fill.
GameObject& ProgressTrack(GameObject& parent, std::string name);
void FinishProgressBar(GameObject& track, Image& fill);

// 600 by 56. Gives the fill, which starts empty: write its fillAmount. The part "label" lies over it, blank at first.
// The fill can be any kind of image.
template <class Fill = Image>
Widget<Fill> ProgressBar(GameObject& parent, std::string name, Tone tone = Tone::Green) {
  GameObject& track = ProgressTrack(parent, std::move(name));
  Fill& fill = *Make<Fill>(track, "fill", ToneSprite("bar_fill", tone));
  FinishProgressBar(track, fill);
  return {track, fill};
}

}  // namespace plumfall::ui
