#pragma once
// Keeps the text element on its object in the player's language, and in a font that has that language's letters.

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "kit/language/mutil_language.h"

namespace plumfall {

// Only Text_UI is written to.
enum class TypeText { Text_UI, Text_Mesh_pro_ui, Text_Mesh_pro, Text_UI_Label };

class TextMutil : public Component {
 public:
  // The replacement font sits lower on its line, so its texts are moved by this much.
  static constexpr Vec2 OffsetNewFont{0, 3};

  // False without a key or a text element.
  bool setText();
  bool setText(std::string newKey);

  void Initialized(bool isSetStart, bool isSetAwake);
  void GetFontSize();
  // Takes the replacement font, unless it has it.
  void changeFont();
  // Scales the base size, and keeps the result through a font change.
  void Resize(float factor);
  // Moves the element from its first position, only while the replacement font is in force.
  void setNewPosition(Vec2 offset);

  [[nodiscard]] bool isView() const { return IsActiveAndEnabled(); }

  std::string key;
  TypeText typeText = TypeText::Text_UI;
  StateCapText stateCap = StateCapText::None;
  FormatText stateFormat = FormatText::None;
  std::string objectFormat;
  bool setOnStart = true;
  bool setOnAwake = false;
  // A further size factor for the replacement font.
  float sizeRate = 1;
  // The base size; 0 takes the element's.
  float fontSize = 0;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void CloneOnto(GameObject& copy) const override;

  void Refresh();
  void FollowLanguageFont();
  void SetFont(bool other, float sizeFactor);
  void ApplySize(Text& text, float factor);

  bool hasOtherFont_ = false;
  bool fixedSize_ = false;
  std::optional<Vec2> rootPosition_;
};

// Makes the first text element at or under the object show that key, now and after a change of language. Templates
// and screens alike: a text that a screen sets once stays in the language it was set in unless it is set this way.
TextMutil& Localise(GameObject& object, std::string key, StateCapText stateCap = StateCapText::None);
// The same with a value for the key's placeholder: Localise(label, "level_x", 12).
TextMutil& Localise(GameObject& object, std::string key, const PatternArgument& value,
                    StateCapText stateCap = StateCapText::None);

inline TextMutil& Localise(const Component& widget, std::string key, StateCapText stateCap = StateCapText::None) {
  return Localise(widget.Object(), std::move(key), stateCap);
}
inline TextMutil& Localise(const Component& widget, std::string key, const PatternArgument& value,
                           StateCapText stateCap = StateCapText::None) {
  return Localise(widget.Object(), std::move(key), value, stateCap);
}

}  // namespace plumfall
