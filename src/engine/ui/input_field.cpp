/*
 * Edits one text value from the application's text and key signals. Every field listens, but only
 * the one in `focused` acts. Typing builds a candidate in whole characters, checks it and passes
 * it through Edit to SetValue, which stores UTF-8, refreshes the visuals and tells the listeners.
 * The caret index counts characters, not bytes, and the late update places the caret and the
 * selection from the label's layout.
 */
#include "engine/ui/input_field.h"

#include "base/format.h"
#include "base/unicode.h"
#include "engine/scene/templates.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"

namespace plumfall {
namespace {

// One full blink: the caret shows for the first half second and hides for the second, starting
// over whenever it moves.
constexpr double kBlinkSeconds = 1;

AppStatic<Handle<InputField>> focused;

bool IsControlCharacter(char32_t character) { return character < U' ' || (character >= 0x7f && character < 0xa0); }

}  // namespace

void InputField::SetValue(std::string value) {
  // This also ends the recursion when a listener sets the same value again.
  if (value == value_) return;
  SetValueWithoutNotify(value);
  onValueChanged.Emit(value);
}

void InputField::SetValueWithoutNotify(std::string value) {
  value_ = std::move(value);
  // Clamps the caret to the new text: from 8 it falls to 3 when the value becomes "abc".
  MoveCaret(caretIndex_);
  ShowState();
}

InputField* InputField::Focused() { return focused->Get(); }

void InputField::Focus() {
  if (IsFocused() || !IsActiveAndEnabled()) return;
  if (InputField* other = Focused()) other->Blur();
  *focused = this;
  // The byte count is never less than the character count, so the clamp lands on the end. This
  // comes before the next line because MoveCaret clears replaceWhole_.
  MoveCaret(static_cast<int>(value_.size()));
  replaceWhole_ = retypeWhole && !value_.empty();
  ShowState();
}

void InputField::Blur() {
  if (!IsFocused()) return;
  *focused = nullptr;
  ShowState();
  // Comes last, when the focus is already given up, so a listener may focus another field. It gets
  // a copy, which stays the same if the value is changed meanwhile.
  onEndEdit.Emit(std::string(value_));
}

void InputField::OnCreate() {
  Input::OnText->Connect(this, &InputField::TakeText);
  Input::OnKey->Connect(this, &InputField::TakeKey);
  // This signal precedes the pointer handlers, so the edit ends before the pressed control reacts.
  // A press on the field's own children finds this field and keeps the focus.
  Input::OnPress->Connect(this, [this](const GameObject* target) {
    if (!target || target->GetInParents<InputField>() != this) Blur();
  });
  ShowState();
}

void InputField::OnLateUpdate() {
  if (!IsFocused()) return;
  if (!IsInteractable()) return Blur();
  if (!caret || !label) return;
  PlaceSelection();
  // While the text stands selected, the selection marks where typing goes.
  caret->SetActive(!replaceWhole_ && std::fmod(Time::UnscaledNow() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds / 2);
  caret->SetLocalPosition(label->Layout().CaretRect(label->Object().LocalRect(), caretIndex_).Center());
}

void InputField::PlaceSelection() const {
  if (!selection) return;
  selection->SetActive(replaceWhole_);
  if (!replaceWhole_) return;
  const GameObject& line = label->Object();
  const Rect first = label->Layout().CaretRect(line.LocalRect(), 0);
  const Rect last = label->Layout().CaretRect(line.LocalRect(), static_cast<int>(CharacterCount(value_)));
  // The height comes from the first caret alone, which takes the text to be a single line.
  const Rect covered{first.min, {last.max.x, first.max.y}};
  selection->SetPosition(line.TransformPoint(covered.Center()));
  selection->SetSize(covered.Size());
}

void InputField::OnPointerClick(const PointerData& event) {
  if (!IsInteractable()) return;
  // The first tap leaves the caret at the end, where typing usually goes on.
  if (!IsFocused() || !label) return Focus();
  const GameObject& line = label->Object();
  MoveCaret(label->Layout().IndexNearest(line.LocalRect(), line.InverseTransformPoint(event.position)));
}

void InputField::Relink(const CloneMap& map) {
  map.Relink(label);
  map.Relink(placeholder);
  map.Relink(caret);
  map.Relink(selection);
  map.Relink(counter);
}

void InputField::TakeText(std::string_view typed) {
  // Characters are judged one by one: "1a2" typed into an empty number field leaves "12". Focus is
  // asked each time, since a listener may take it away halfway.
  for (const char32_t character : DecodeUtf8(typed)) {
    if (!IsFocused() || IsControlCharacter(character)) continue;
    if (replaceWhole_) {
      // The first allowed character replaces the whole text; a refused one leaves the selection
      // standing.
      if (const std::u32string typed(1, character); Allows(typed)) Edit(typed, 1);
      continue;
    }
    const std::u32string edited = DecodeUtf8(value_).insert(caretIndex_, 1, character);
    if (Allows(edited)) Edit(edited, caretIndex_ + 1);
  }
}

void InputField::TakeKey(Key key) {
  if (!IsFocused()) return;
  if (replaceWhole_ && (key == Key::Backspace || key == Key::Delete)) return Edit({}, 0);
  std::u32string characters = DecodeUtf8(value_);
  switch (key) {
    case Key::Backspace:
      if (caretIndex_ > 0) Edit(characters.erase(caretIndex_ - 1, 1), caretIndex_ - 1);
      return;
    case Key::Delete:
      // At the end of the text the index equals the length, which erase accepts, removing nothing.
      return Edit(characters.erase(caretIndex_, 1), caretIndex_);
    case Key::Left:
      return MoveCaret(caretIndex_ - 1);
    case Key::Right:
      return MoveCaret(caretIndex_ + 1);
    case Key::Home:
    case Key::Up:
      return MoveCaret(0);
    case Key::End:
    case Key::Down:
      return MoveCaret(static_cast<int>(characters.size()));
    case Key::Enter:
    case Key::Escape:
    case Key::Tab:
      return Blur();
  }
}

// Judges typed text only; SetValue does not ask. Unfinished numbers such as "-" or "." pass, so
// that typing can go through them. As a decimal "-3.5" passes, while "3-5" and "1.2.3" fail.
bool InputField::Allows(const std::u32string& characters) const {
  if (characterLimit > 0 && std::ssize(characters) > characterLimit) return false;
  if (content == InputContent::Any) return true;
  const int allowedPoints = content == InputContent::Decimal ? 1 : 0;
  return std::ranges::count(characters, U'.') <= allowedPoints &&
         characters.find_first_not_of(U"0123456789.", characters.starts_with(U'-') ? 1 : 0) == std::u32string::npos;
}

void InputField::Edit(const std::u32string& characters, int caretIndex) {
  replaceWhole_ = false;
  // Set before the value, because SetValue clamps the caret that it finds against the new text.
  caretIndex_ = caretIndex;
  SetValue(EncodeUtf8(characters));
}

void InputField::MoveCaret(int index) {
  replaceWhole_ = false;
  caretIndex_ = std::clamp(index, 0, static_cast<int>(CharacterCount(value_)));
  caretMovedAt_ = Time::UnscaledNow();
}

void InputField::ShowState() const {
  if (label) label->text = value_;
  if (placeholder) placeholder->SetActive(value_.empty() && !IsFocused());
  if (caret) caret->SetActive(IsFocused());
  // Only hides the selection; showing it is left to PlaceSelection, which knows its extent.
  if (selection && !IsFocused()) selection->SetActive(false);
  if (counter) counter->text = Format("{}/{}", CharacterCount(value_), characterLimit);
}

}  // namespace plumfall
