/*
 * Builds buttons, bars, toggles, sliders and text fields on the fixture's canvas, drives them with
 * pointer, text and key events, and reads back their state. Pointer coordinates are offsets from
 * the canvas centre, where a widget sits unless At moves it. Input is only queued when fed and
 * takes effect once a frame runs. Clicks of buttons wrapped in Counted add up in the shared
 * `clicks`.
 */
#include "engine/ui/interface_test.h"

#include <tuple>

#include "engine/render/draw_list.h"

namespace plumfall {
namespace {

class ControlsTest : public InterfaceTest {
 protected:
  // The text is queued ahead of the keys and one frame consumes both, so the keys edit what was
  // just typed. A test that needs keys first has to feed them itself before calling this.
  void Type(std::string text, std::vector<Key> keys = {}) {
    Input::Feed(TextEvent{std::move(text)});
    for (const Key key : keys) Input::Feed(KeyEvent{key});
    RunFrame();
  }
};

TEST_F(ControlsTest, APressShrinksAButtonWithoutTouchingItsScaleOrLosingItsEdge) {
  const auto button = Counted(ui::TextButton(canvas, "play", "Play").Size(400, 144).Scale(2));
  // With game time stopped, the shrink and its return have to run on unscaled time.
  Time::SetScale(0);
  // The press is 5 units inside the right edge of a button 400 * 2 = 800 wide. Once the button is
  // narrower than 780, that edge lies below 390 and the pointer at 395 is outside it, yet the
  // release must still click.
  Send(PointerAction::Down, {395, 0});
  RunSeconds(0.2f);
  EXPECT_LT(button.Object().WorldRect().Width(), 780);
  EXPECT_EQ(button.Object().LocalScale(), (Vec2{2, 2}));

  Send(PointerAction::Up, {395, 0});
  RunSeconds(0.2f);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button.Object().WorldRect().Width(), 800);
}

TEST_F(ControlsTest, AButtonThatIsNotInteractableIsGreySilentAndStillCovers) {
  int sounds = 0;
  Button::OnAnyClick->Connect(nullptr, [&](Button&) { ++sounds; });
  Counted(ui::TextButton(canvas, "beneath", "Beneath"));
  const auto button = Counted(ui::TextButton(canvas, "play", "Play"));

  button->SetInteractable(false);
  EXPECT_TRUE(button->image->disabled);
  Tap(button);
  button->SetInteractable(true);
  auto& group = canvas.Add<CanvasGroup>();
  group.interactable = false;
  Tap(button);
  // Both buttons add to the same `clicks`, so zero also shows that no tap fell through to the
  // button beneath.
  EXPECT_EQ(clicks + sounds, 0);

  group.interactable = true;
  Tap(button);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(sounds, 1);
}

TEST_F(ControlsTest, AClonedButtonHasItsOwnPartsAndNoListeners) {
  const auto original = Counted(ui::PriceButton(canvas, "buy", "100"));
  GameObject& copy = Clone(original, &canvas);
  Tap(copy);
  EXPECT_EQ(clicks, 0);

  // Taken before the copy is resized, since an icon shared between the two would shrink along with
  // it.
  const Rect iconBefore = original.Part<Image>("icon").Object().WorldRect();
  copy.Require<Button>().SetInteractable(false);
  copy.SetSize({200, 100});
  RunFrame();
  EXPECT_FALSE(original->image->disabled);
  EXPECT_EQ(original.Part<Image>("icon").Object().WorldRect(), iconBefore);
  EXPECT_LT(copy.Find("icon")->Size().x, iconBefore.Width());
}

TEST_F(ControlsTest, ThinBarsAndLowButtonsKeepTheShapeOfTheirCorners) {
  const auto bar = ui::ProgressBar(canvas, "timer").Size(200, 36);
  const auto button = ui::TextButton(canvas, "level", "Lv.1").Size(200, 64);
  GameObject& copy = Clone(bar, &canvas);
  copy.SetSize({300, 20});
  RunFrame();
  for (const Image* image : {&bar.Object().Require<Image>(), &*bar, &copy.Require<Image>(),
                             &copy.Find("fill")->Require<Image>(), &*button->image}) {
    // Squeezed borders would be drawn narrower across the bar than along it.
    const Vec2 drawn = FittedBorderScale(image->sprite.Border(), image->Object().Size(), image->borderScale);
    // A scale below 1 shows that the border really was squeezed; without this check, two untouched
    // scales of 1 would pass as equal.
    EXPECT_LT(drawn.x, 1) << image->Object().name;
    EXPECT_FLOAT_EQ(drawn.x, drawn.y) << image->Object().name;
  }
}

TEST_F(ControlsTest, SwitchesFlipAndExactlyOneTabStaysOn) {
  const auto sound = ui::Switch(canvas, "sound", true).At(0, 500);
  const auto tabs = ui::Row(canvas, "tabs");
  const auto first = ui::Tab(tabs, "first", "First", true);
  const auto second = ui::Tab(tabs, "second", "Second");
  std::string changes;
  for (const auto& toggle : {sound, first, second}) {
    // `toggle` is captured by value because the handlers run after the loop, when the list it
    // refers to is gone.
    toggle->onValueChanged.Connect(nullptr,
                                   [&, toggle](bool on) { changes += toggle.Object().name + (on ? "+" : "-"); });
  }

  Tap(sound);
  Tap(second);
  Tap(second);
  // Turning on the second tab first reports the first one going off. The repeated tap on it adds
  // nothing, because the tab that is on cannot be tapped off.
  EXPECT_EQ(changes, "sound-first-second+");
  EXPECT_TRUE(sound->offLook->ActiveSelf() && !sound->onLook->ActiveSelf());
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange) {
  const auto slider = ui::SliderBar(canvas, "volume");
  slider->wholeNumbers = true;
  slider->SetRange(10, 20);
  Tap({5, 0});
  EXPECT_EQ(slider->Value(), 15);
  // The pointer is a little right of the middle, so the value rounds to 15. The fill follows the
  // rounded value: (15 - 10) / (20 - 10) is exactly 0.5.
  EXPECT_EQ(slider->fill->fillAmount, 0.5f);
  Drag({0, 0}, {520, 300});
  EXPECT_EQ(slider->Value(), 20);
}

TEST_F(ControlsTest, AFieldEditsByCharacterAndEndsItsEditBeforeTheNextClick) {
  const auto field = ui::TextField(canvas, "name", "Your name");
  const auto save = ui::TextButton(canvas, "save", "Save").At(0, -300);
  std::string calls;
  field->characterLimit = 4;
  field->onEndEdit.Connect(nullptr, [&](const std::string& value) { calls += value; });
  save->onClick.Connect(nullptr, [&] { calls += " saved"; });

  Type("unfocused");
  Tap(field);
  // The line break is dropped and the limit of 4 cuts the question mark, leaving "Zoë!". Left and
  // Backspace remove the two-byte ë as one character, Home and Delete remove the Z, and "o!"
  // remains with the caret in front, where the Ł then goes.
  Type("Zo\në!?", {Key::Left, Key::Backspace, Key::Home, Key::Delete});
  Type("Ł");
  Tap(save);
  Type("unfocused");
  EXPECT_EQ(calls, "Ło! saved");
  EXPECT_EQ(field->label->text, "Ło!");
}

TEST_F(ControlsTest, NumberFieldsRefuseWhatIsNoNumber) {
  const auto field = ui::TextField(canvas, "amount");
  for (const auto& [content, expected] :
       {std::pair{InputContent::Integer, "-1234"}, {InputContent::Decimal, "-12.34"}}) {
    field->content = content;
    field->SetValue("");
    Tap(field);
    // The second minus and the letter are refused in both modes. Integer also drops both points
    // and gives -1234, while Decimal keeps the first point and gives -12.34.
    Type("-1-a2.3.4", {Key::Enter});
    EXPECT_EQ(field->Value(), expected);
    EXPECT_FALSE(field->IsFocused());
  }
}

TEST_F(ControlsTest, ANumberIsRetypedWholeUnlessTheCaretMoves) {
  const auto field = ui::TextField(canvas, "level", "", InputContent::Integer);
  // After the tap, typing or Backspace replaces the whole 117. Left gives that up and puts the
  // caret before the 7, so a 9 makes 1197. A refused x does not change this: the 1 after it still
  // replaces everything.
  for (const auto& [keys, typed, expected] : {std::tuple{std::vector<Key>{}, "17", "17"},
                                              {std::vector<Key>{Key::Backspace}, "5", "5"},
                                              {std::vector<Key>{Key::Left}, "9", "1197"},
                                              {std::vector<Key>{}, "x1", "1"}}) {
    field->SetValue("117");
    Tap(field);
    for (const Key key : keys) Input::Feed(KeyEvent{key});
    Type(typed, {Key::Enter});
    EXPECT_EQ(field->Value(), expected) << typed;
  }
  const auto name = ui::TextField(canvas, "name");
  name->SetValue("Zo");
  Tap(name);
  // A field for plain text appends instead, with the caret at the end.
  Type("ë");
  EXPECT_EQ(name->Value(), "Zoë");
}

}  // namespace
}  // namespace plumfall
