/*
 * Builds the theme's interface pieces: plain boxes and layout lines, labels, pictures, and labels
 * set on pictures. The builders add a child to the parent and return a Widget through which the
 * caller goes on placing it. Where a text sits inside a plate or a row, the widget pairs the outer
 * object with the inner text, so placement moves the whole piece while the arrow reaches the text.
 * A progress bar takes two calls, ProgressTrack and then FinishProgressBar.
 */
#include "engine/theme/basics.h"

#include <array>

#include "base/format.h"
#include "engine/theme/bar_skin.h"

namespace plumfall::ui {
namespace {

// Only a starting width: Lettered stretches the label over its plate, and Amount fits it to its
// text.
constexpr float kLabelWidth = 700;
// These are fractions of the font size.
constexpr float kLineHeight = 1.35f;
constexpr float kOutlineWidth = 0.085f;
constexpr float kShadowDrop = 0.035f;
constexpr float kAmountIconSize = 1.3f;
constexpr float kAmountSpacing = 0.2f;

// A text that fills a plate, less the margins. The widget places the plate and points at the text.
Widget<Text> Lettered(Widget<Image> plate, std::string text, TextStyle style, Margins margins) {
  return {plate, *Label(plate, "label", std::move(text), style).Stretch(margins)};
}

Widget<LinearLayout> Line(GameObject& parent, std::string name, Axis axis, float spacing) {
  return Make<LinearLayout>(parent, std::move(name), axis, spacing).Fit();
}

}  // namespace

Widget<GameObject> Group(GameObject& parent, std::string name) { return Box(parent, std::move(name)).Stretch(); }

Widget<GameObject> Box(GameObject& parent, std::string name, float width, float height) {
  return Place(parent.AddChild(std::move(name))).Size(width, height);
}

Widget<LinearLayout> Row(GameObject& parent, std::string name, float spacing) {
  return Line(parent, std::move(name), Axis::Horizontal, spacing);
}

Widget<LinearLayout> Column(GameObject& parent, std::string name, float spacing) {
  return Line(parent, std::move(name), Axis::Vertical, spacing);
}

Widget<GridLayout> Grid(GameObject& parent, std::string name, int columns, Vec2 cellSize, Vec2 spacing) {
  // The layout takes the column count last, unlike this function.
  return Make<GridLayout>(parent, std::move(name), cellSize, spacing, columns).Fit();
}

Widget<Text> Label(GameObject& parent, std::string name, std::string text, TextStyle style) {
  // One line high: a font size of 40 gives a height of 54.
  const auto label = Make<Text>(parent, std::move(name), std::move(text)).Size(kLabelWidth, style.size * kLineHeight);
  // ApplyStyle does not touch this flag, so a label keeps it when it is restyled later.
  label->format.bestFit = true;
  ApplyStyle(*label, style);
  return label;
}

Widget<Text> Paragraph(GameObject& parent, std::string name, std::string text, TextStyle style) {
  // The width stays at the label's default, while the height follows the text instead of a single
  // line.
  return Label(parent, std::move(name), std::move(text), style).Fit(ContentFit::Height);
}

void ApplyStyle(Text& label, TextStyle style) {
  label.format.fontSize = style.size;
  label.color = style.color;
  // An outlined style of size 46 gets an outline of about 3.9 and a shadow about 1.6 down.
  // Otherwise both are set to 0, so that a label restyled from an outlined look keeps nothing of
  // it.
  label.outlineWidth = style.outlined ? style.size * kOutlineWidth : 0;
  label.shadowOffset = {0, style.outlined ? -style.size * kShadowDrop : 0};
}

Widget<Image> Icon(GameObject& parent, std::string name, std::string_view picture, float size) {
  return Make<Image>(parent, std::move(name), Sprite(picture), ImageMode::Fit).Size(size);
}

Widget<Image> Art(GameObject& parent, std::string name, std::string_view picture) {
  const auto art = Make<Image>(parent, std::move(name), Sprite(picture));
  // The picture's own size is the starting point. Callers replace it with Size, or set only Width,
  // as TitlePlate does, to leave the height to the picture.
  art->SetNativeSize();
  return art;
}

Widget<Text> Amount(GameObject& parent, std::string name, std::string_view picture, std::string text, TextStyle style) {
  // The gap and the icon grow with the font: a size of 50 gives a gap of 10 and an icon of 65. The
  // returned widget places the row and points at the label.
  const auto row = Row(parent, std::move(name), style.size * kAmountSpacing);
  Icon(row, "icon", picture, style.size * kAmountIconSize);
  return {row, *Label(row, "label", std::move(text), style).Fit(ContentFit::Width)};
}

Widget<Image> Panel(GameObject& parent, std::string name) {
  const auto panel = Art(parent, std::move(name), "theme/panel").Size(860, 900);
  // The panel takes hits itself, so that a touch on an empty part of it does not reach what lies
  // behind. Card and Well leave this setting alone.
  panel->raycastTarget = true;
  return panel;
}

Widget<Image> Card(GameObject& parent, std::string name) {
  return Art(parent, std::move(name), "theme/card").Size(300);
}

Widget<Image> Well(GameObject& parent, std::string name) {
  return Art(parent, std::move(name), "theme/well").Size(680, 350);
}

Widget<Text> TitlePlate(GameObject& parent, std::string name, std::string text) {
  return Lettered(Art(parent, std::move(name), "theme/title_plate").Width(580), std::move(text), kTitle,
                  {40, 10, 40, 28});
}

Widget<Text> Ribbon(GameObject& parent, std::string name, std::string text, Tone tone) {
  // Only purple and green have a ribbon of their own; every other tone gets the plain one.
  const char* picture = tone == Tone::Purple  ? "theme/ribbon_purple"
                        : tone == Tone::Green ? "theme/ribbon_green"
                                              : "theme/ribbon";
  return Lettered(Art(parent, std::move(name), picture).Width(760), std::move(text), kHeading, {100, 12, 100, 40});
}

Widget<Image> Backdrop(GameObject& parent, std::string name, std::string_view picture) {
  return Make<Image>(parent, std::move(name), Sprite(picture), ImageMode::Cover).Stretch();
}

Widget<Image> Dim(GameObject& parent, std::string name) {
  const auto dim = Backdrop(parent, std::move(name), {}).Tint(kDim);
  // Unlike a plain Backdrop, the dim takes hits, which keeps them from the objects it covers.
  dim->raycastTarget = true;
  return dim;
}

Widget<HitArea> Blocker(GameObject& parent, std::string name) {
  // This takes hits as Dim does, but adds no Image.
  return Make<HitArea>(parent, std::move(name), HitArea::kEverywhere).Stretch();
}

Widget<Text> Counter(GameObject& parent, std::string name, std::string_view picture, std::string text) {
  const auto pill = Art(parent, std::move(name), "theme/pill").Width(240);
  Icon(pill, "icon", picture, 92).At(kLeft, 22, 2);
  return Lettered(pill, std::move(text), kStrong.Sized(46), {72, 4, 24, 10});
}

Widget<Text> Badge(GameObject& parent, std::string name, std::string text, Tone tone) {
  // Any tone but green gets the plain badge.
  const auto dot = Art(parent, std::move(name), tone == Tone::Green ? "theme/badge_green" : "theme/badge");
  return Lettered(dot.At(kTopRight, -14, -14).Floating(), std::move(text), kCaption.Sized(38), {9, 4, 9, 6});
}

GameObject& ProgressTrack(GameObject& parent, std::string name) {
  // This makes only the track, whose Image FinishProgressBar requires. The caller puts the fill
  // inside it before making that second call.
  return Art(parent, std::move(name), "theme/bar_track").Width(600).Object();
}

void FinishProgressBar(GameObject& track, Image& fill) {
  track.Add<BarSkin>(fill);
  // Wraps the existing fill only to place it; no object is made. Stretch works against the fill's
  // parent, so the fill must already be a child of the track.
  Widget<Image>(fill.Object(), fill).Stretch(8);
  // The bar starts empty, and so does its text; the caller sets both as progress is made.
  fill.fillAmount = 0;
  fill.fillKeepsEnds = true;
  Lettered({track, track.Require<Image>()}, {}, kCaption.Sized(38), {20, 0});
}

Sprite ToneSprite(std::string_view family, Tone tone) {
  // The tone's number is the index, so the names must follow the order of the Tone values, and a
  // new tone needs a name here. Index 2 with the family "button" gives "theme/button_amber".
  constexpr std::array kToneNames{"green", "blue", "amber", "red", "purple", "grey"};
  return Sprite(Format("theme/{}_{}", family, kToneNames[static_cast<size_t>(tone)]));
}

}  // namespace plumfall::ui
