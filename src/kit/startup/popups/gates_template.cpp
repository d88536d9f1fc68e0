/*
 * Builds the object trees of the two gates and hands their widgets to the components that run
 * them. Each root carries two components: a wrapper that handles closing, and a controller for the
 * choice itself. They share the confirming button, which is the way out because both frames are
 * built without a close button.
 */
#include "engine/theme/theme.h"
#include "kit/ads/native/native_slot_template.h"
#include "kit/language/flag_manager.h"
#include "kit/language/text_mutil.h"
#include "kit/startup/popups/gates.h"
#include "kit/startup/popups/kit_popup_frame.h"

namespace plumfall {
namespace {

ChooseLanguageCtr::Choice AddLanguageChoice(GameObject& grid, const Language& language) {
  const auto button = ui::TextButton(grid, "language_" + language.code, {}, ui::Tone::Blue);
  // The button's own label would stay in its middle, under the flag.
  const auto label = ui::Label(button, "name", language.name, ui::kCaption.Sized(48)).Stretch({130, 16, 26, 34});
  label->format.wrap = false;
  // The font is chosen for the language this button names, not for the current one, since the list
  // shows them all together.
  label->format.preferFallbackFont = MutilLanguage::NeedsOtherFont(language.code);
  ui::Icon(button, "flag", {}).Size(112, 84).At(kLeft, 74, 8)->sprite = FlagManager::getFlagSprite(language.flag, "us");
  return {language.code, button, ui::Icon(button, "tick", "icons/tick", 72).At(kTopRight, -16, -10)};
}

}  // namespace

void BuildLanguageGate(GameObject& root) {
  auto& wrapper = root.Add<WrapperChoiseLang>();
  auto& self = root.Add<ChooseLanguageCtr>();
  const ui::PopupParts frame = KitPopupFrame(root, "language_title", {.width = 940, .closable = false});
  // Clear of the ad.
  frame.panel.At(0, 110);

  const auto grid = ui::Grid(frame.panel, "choices", 2, {390, 132}, {24, 24});
  // The order of Languages() becomes the order of the choices, and MarkCurrent falls back to the
  // first of them when the current language is not listed.
  for (const Language& language : MutilLanguage::Languages()) self.choices.push_back(AddLanguageChoice(grid, language));
  // One button fills both fields. GateWrapper::OnStart connects it to onClose, and Done has
  // nothing to apply, since a tapped language is already set.
  wrapper.btClose = self.DoneBtn = LocalisedButton(frame.panel, "DoneBtn", "done");

  // The slot hangs from the root, not from the panel, so it keeps its place at the bottom of the
  // screen.
  ui::Place(AddNativeAdSlot(root, E_PlacementNative::nt_choise_langage).Object()).In(kBottom, 0, 30);
}

void BuildAgeGate(GameObject& root) {
  // TimeAutoClose is left at -1 here, so the gate waits for the button unless something sets it
  // before the start.
  auto& wrapper = root.Add<WrapperChoiseAge>();
  auto& self = root.Add<ChooseAgeCtr>();
  const ui::PopupParts frame = KitPopupFrame(root, "age_title", {.closable = false});

  Localise(ui::Label(frame.panel, "question", {}, ui::kStrong), "age_question");
  const auto stepper = ui::Row(frame.panel, "stepper", 36);
  // ChooseAgeCtr::OnStart connects LeftBtn to one year less and RightBtn to one more, so the icons
  // have to match.
  self.LeftBtn = ui::IconButton(stepper, "LeftBtn", "icons/arrow_left");
  self.Agetxt = ui::Label(ui::Well(stepper, "age").Size(300, 190), "Agetxt", "---", ui::kNumber).Stretch(16);
  self.RightBtn = ui::IconButton(stepper, "RightBtn", "icons/arrow_right");
  wrapper.btClose = self.ConfirmBtn = LocalisedButton(frame.panel, "ConfirmBtn", "confirm");
}

}  // namespace plumfall
