/*
 * Builds a sheet at the bottom of the screen from a StoreDialog and slides it up over the given
 * canvas. BuildSheet lays out a blocker, the product's texts and one button for each choice.
 * Pressing a button removes the whole tree and then runs that choice's action.
 */
#include "desktop/store/store_dialog.h"

#include "engine/scene/templates.h"
#include "engine/theme/theme.h"
#include "engine/tween/tweens.h"

namespace plumfall {
namespace {

constexpr Color kPaper = Color::FromHex(0xf8fafc);
constexpr Color kRule = Color::FromHex(0xe2e8ef);
constexpr Color kSlate = Color::FromHex(0x222b36);
constexpr Color kQuiet = Color::FromHex(0x66727f);
constexpr Color kAccent = Color::FromHex(0x2563d9);
constexpr float kContentWidth = 940;
// The sheet's lower corners lie below the screen, and below the strip that a banner takes from it.
constexpr float kOverhang = 220;

ui::Widget<Text> Line(GameObject& parent, std::string name, std::string text, float size, Color color) {
  return ui::Label(parent, std::move(name), std::move(text), {size, color, false}).Width(kContentWidth);
}

void BuildSheet(GameObject& root, const StoreDialog& dialog) {
  ui::Place(root).Stretch();
  ui::Blocker(root, "blocker");
  const auto sheet = ui::Art(root, "sheet", "theme/rounded").Tint(kPaper).Width(1060).In(kBottom, 0, -kOverhang);
  auto& column = sheet.Object().Add<LinearLayout>(Axis::Vertical, 24);
  // The bottom padding takes in the hidden overhang: of its 264 units 220 lie below the screen,
  // which leaves 44 under the last button.
  column.padding = {0, 36, 0, kOverhang + 44};
  column.fit = ContentFit::Height;

  Line(sheet, "heading", dialog.heading, 44, kQuiet).Align(kLeft);
  ui::Make<Image>(sheet, "rule").Size(kContentWidth, 3).Tint(kRule);
  const auto product = ui::Box(sheet, "listing", kContentWidth, 150);
  ui::Icon(product, "icon", "brand/icon", 140).In(kLeft);
  Line(product, "product", dialog.product, 56, kSlate).Width(760).Align(kLeft).In(kLeft, 174, 34);
  Line(product, "price", dialog.price, 50, kAccent).Width(760).Align(kLeft).In(kLeft, 174, -36);
  Line(sheet, "note", dialog.note, 42, kQuiet);

  for (const StoreDialog::Choice& choice : dialog.choices) {
    // Compares addresses, so the loop must go by reference; a copied choice would never be the
    // prominent one.
    const bool isProminent = &choice == &dialog.choices.front();
    const auto plate = ui::Art(sheet, choice.name, "theme/rounded").Size(kContentWidth, isProminent ? 124 : 100);
    plate.Tint(isProminent ? kAccent : kRule);
    Line(plate, "label", choice.text, isProminent ? 54 : 44, isProminent ? kWhite : kSlate).Stretch({30, 10});
    // The action is copied into the handler, since the dialog may be gone by the time a button is
    // pressed.
    ui::Clickable(plate)->onClick.Connect(&root, [&root, onChosen = choice.onChosen] {
      // The sheet is put away before the action runs, so an action that opens another dialog does
      // not find this one in front.
      root.SetActive(false);
      root.Destroy();
      onChosen();
    });
  }
}

}  // namespace

void ShowStoreDialog(GameObject& canvas, const StoreDialog& dialog) {
  constexpr float kTravel = 1000;
  GameObject& root = Instantiate([&](GameObject& object) { BuildSheet(object, dialog); }, &canvas, "TestStore");
  // Travels from -1220 to -220. Unscaled time lets the sheet arrive even while the game's time
  // stands still.
  TweenMoveY(*root.Find("sheet"), -kOverhang, 0.25f, MoveSpace::Anchored).From(-kOverhang - kTravel).SetUnscaled();
}

}  // namespace plumfall
