/*
 * Implements the themed pieces that templates share. The popup builders also fill in the handles
 * through which PopupUI animates its panel and veil, so a template that uses them need not do so.
 * Idle motion goes through Loop, which gives an object its own figure.
 */
#include "game/ui/ui_template.h"

#include "engine/animation/figure.h"

namespace plumfall {

namespace ui {

namespace {

PopupParts AnimatedFrame(PopupUI& popup, bool titled, PopupOptions options) {
  // The frame makes a title plate only for a text that is not empty, so a single space asks for a
  // blank one, to be written later.
  PopupParts parts = PopupFrame(popup.Object(), titled ? " " : "", options);
  popup.mainPopUp = parts.panel;
  popup.veil = parts.dim.Object().Add<CanvasGroup>();
  popup.animType = AnimShowPopUp::ScalePunch;
  return parts;
}

}  // namespace

PopupParts Dialog(PopupUI& popup, const std::string& titleKey, PopupOptions options) {
  PopupParts parts = AnimatedFrame(popup, !titleKey.empty(), options);
  if (!titleKey.empty()) Localise(parts.title.Object(), titleKey);
  return parts;
}

PopupParts DialogTitledLater(PopupUI& popup, PopupOptions options) { return AnimatedFrame(popup, true, options); }

Widget<Text> NoticePlate(GameObject& parent, std::string name, std::string text) {
  GameObject& plate = Art(parent, std::move(name), "theme/card").Size(860, 160);
  plate.Add<CanvasGroup>();
  return {plate, *Label(plate, "text", std::move(text), kStrong).Stretch({44, 20, 44, 30})};
}

Widget<Image> Veil(PopupUI& popup) {
  const auto dim = Dim(popup.Object());
  popup.veil = dim.Object().Add<CanvasGroup>();
  return dim;
}

Widget<GameObject> Shine(GameObject& parent, std::string name, float size, Color color) {
  constexpr float kSecondsPerTurn = 14;
  const auto shine = Box(parent, std::move(name), size, size);
  Icon(shine, "glow", "fx/glow", size * 0.8f).Tint(color);
  Icon(shine, "rays", "fx/rays", size).Tint(color);
  // One whole turn per loop, so the end of the clip meets its start without a jump.
  Loop(shine, kSecondsPerTurn, "Turn").Spin("rays", -360);
  return shine;
}

FigureClip& Loop(GameObject& object, float seconds, std::string clip) {
  auto& figure = object.Add<Figure>();
  figure.timeMode = TimeMode::Unscaled;
  FigureClip& added = figure.AddClip(clip, seconds);
  // Playing starts while the clip is still empty; the caller adds the motions through the returned
  // reference.
  figure.Play(clip, Repeat::Loop);
  return added;
}

}  // namespace ui

}  // namespace plumfall
