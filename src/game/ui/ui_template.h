#pragma once
// Everything that the template of a screen or popup includes: the themed builders, texts by key, and registration.

#include <string>

#include "engine/scene/templates.h"
#include "engine/theme/theme.h"
#include "game/ui/sort_orders.h"
#include "game/ui/ui_manager.h"
#include "kit/language/text_mutil.h"

namespace plumfall {

class FigureClip;

// Registers the template of a class under its name. `build` is given the component, on a root that fills the canvas:
//   void BuildPausePopup(PausePopup& popup, GameObject& root);      RegisterUI(BuildPausePopup);
template <class T>
void RegisterUI(void (*build)(T& self, GameObject& root)) {
  const char* folder = std::derived_from<T, PopupUI> ? kPopupFolder : kScreenFolder;
  Templates::Register(folder + TypeName<T>(), [build](GameObject& root) {
    ui::Place(root).Stretch();
    build(root.Add<T>(), root);
  });
}

namespace ui {

// PopupFrame for a PopupUI: the panel pops in, the veil fades in, and the title is the text of a key (empty for none).
PopupParts Dialog(PopupUI& popup, const std::string& titleKey, PopupOptions options = {});

// The same with a blank title plate, for a popup that writes its own title.
PopupParts DialogTitledLater(PopupUI& popup, PopupOptions options = {});

// A veil that fades in with the popup, for one without a frame.
Widget<Image> Veil(PopupUI& popup);

// A line of text on a cream plate, 860 by 160, with a CanvasGroup to fade it. It lets the pointer through.
Widget<Text> NoticePlate(GameObject& parent, std::string name, std::string text = {});

// Turning rays in a soft glow, to put behind a prize.
Widget<GameObject> Shine(GameObject& parent, std::string name, float size, Color color = kWhite);

// Gives the object a figure that plays one endless clip, returned to be filled in, on unscaled time, so that an
// interface's idle motion goes on under a pause: ui::Loop(well, 1.8f).Sway("heart", 5).
FigureClip& Loop(GameObject& object, float seconds, std::string clip = "Idle");

// Gives a widget the text of a key, now and after a change of language:
//   popup.okButton = ui::Keyed(ui::TextButton(panel, "okButton", ""), "ok");
template <class T>
Widget<T> Keyed(Widget<T> widget, std::string key) {
  Localise(widget.Object(), std::move(key));
  return widget;
}

}  // namespace ui

}  // namespace plumfall
