#pragma once
// One line of text that the player edits after a tap on it.

#include <string>

#include "engine/render/display_event.h"
#include "engine/ui/button.h"

namespace plumfall {

class Text;

// Which characters can be typed. Numbers may start with a minus sign.
enum class InputContent { Any, Integer, Decimal };

class InputField final : public Control {
 public:
  [[nodiscard]] const std::string& Value() const { return value_; }
  // Tells the listeners of onValueChanged when the text changes.
  void SetValue(std::string value);
  void SetValueWithoutNotify(std::string value);

  [[nodiscard]] bool IsFocused() const { return Focused() == this; }
  // The field that takes the typing, or null.
  [[nodiscard]] static InputField* Focused();
  void Focus();
  // Ends the editing, as do Enter, Escape, Tab and a press elsewhere.
  void Blur();

  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;
  InputContent content = InputContent::Any;
  // In characters; 0 for no limit.
  int characterLimit = 0;
  // After a tap the whole text stands selected, and the first key typed replaces it, until the caret moves.
  bool retypeWhole = false;

  Handle<Text> label;
  // Shown while the field is empty and not being edited. May be absent.
  Handle<GameObject> placeholder;
  // A child of the label. May be absent.
  Handle<GameObject> caret;
  // Laid over the text while it stands selected; a sibling of the label, before it. May be absent.
  Handle<GameObject> selection;
  // Tells how much of the limit the text takes, as "11/16". May be absent.
  Handle<Text> counter;

 private:
  void OnCreate() override;
  void OnDisable() override { Blur(); }
  void OnLateUpdate() override;
  void OnPointerClick(const PointerData& event) override;
  void CloneOnto(GameObject& copy) const override { copy.Add<InputField>(*this); }
  void Relink(const CloneMap& map) override;

  void TakeText(std::string_view typed);
  void TakeKey(Key key);
  [[nodiscard]] bool Allows(const std::u32string& characters) const;
  void Edit(const std::u32string& characters, int caretIndex);
  void MoveCaret(int index);
  void ShowState() const;
  void PlaceSelection() const;

  std::string value_;
  int caretIndex_ = 0;
  // Set while the next character typed replaces the whole text.
  bool replaceWhole_ = false;
  double caretMovedAt_ = 0;
};

}  // namespace plumfall
