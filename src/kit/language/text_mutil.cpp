/*
 * Ties a text element to a key and rewrites it when the language changes. OnStart puts the
 * component on MutilLanguage's list and OnDestroy takes it off; in between, a refresh from there
 * calls setText, which settles the font and then writes the text it looks up. Sizes are worked out
 * from a recorded base size and positions from the first one, so repeated switches do not add up.
 * Localise sets all this up from code.
 */
#include "kit/language/text_mutil.h"

#include "engine/ui/text.h"
#include "kit/startup/sdk_manager.h"

namespace plumfall {
namespace {

bool LanguageNeedsOtherFont() { return MutilLanguage::Instance().isChangeFont(); }

float ReplacementFontFactor() {
  const SDKManager* manager = SDKManager::Instance();
  return manager ? manager->fontSize : 1;
}

}  // namespace

void TextMutil::OnCreate() {
  if (setOnAwake) Refresh();
}

void TextMutil::OnStart() {
  GetFontSize();
  FollowLanguageFont();
  if (setOnStart) Refresh();
  MutilLanguage::Instance().listTxt_.emplace_back(this);
}

void TextMutil::OnDestroy() { std::erase(MutilLanguage::Instance().listTxt_, Handle(this)); }

void TextMutil::CloneOnto(GameObject& copy) const { copy.Add<TextMutil>(*this); }

void TextMutil::Refresh() {
  setNewPosition(OffsetNewFont);
  setText();
}

bool TextMutil::setText() {
  Text* element = Object().Get<Text>();
  if (key.empty() || !element) return false;
  FollowLanguageFont();
  if (typeText == TypeText::Text_UI)
    element->text = MutilLanguage::getStringWithKey(key, stateCap, stateFormat, objectFormat);
  return true;
}

bool TextMutil::setText(std::string newKey) {
  key = std::move(newKey);
  return setText();
}

void TextMutil::Initialized(bool isSetStart, bool isSetAwake) {
  setOnStart = isSetStart;
  setOnAwake = isSetAwake;
  GetFontSize();
  FollowLanguageFont();
}

void TextMutil::GetFontSize() {
  const Text* element = Object().Get<Text>();
  if (element && fontSize == 0) fontSize = element->format.fontSize;
}

// Can run on every refresh, because it acts only at a switch: changeFont does nothing once
// hasOtherFont_ is set, and the way back is taken only while it is set.
void TextMutil::FollowLanguageFont() {
  if (LanguageNeedsOtherFont()) return changeFont();
  // The player went back to a language that the usual font can write.
  if (hasOtherFont_) SetFont(false, 1);
}

void TextMutil::changeFont() {
  if (!hasOtherFont_) SetFont(true, ReplacementFontFactor() * sizeRate);
}

void TextMutil::SetFont(bool other, float sizeFactor) {
  Text* element = Object().Get<Text>();
  // Leaves before the flag is set, so the switch is tried again on a later refresh if the element
  // was not there yet.
  if (typeText != TypeText::Text_UI || !element) return;
  hasOtherFont_ = other;
  element->format.preferFallbackFont = other;
  if (!fixedSize_) ApplySize(*element, sizeFactor);
}

void TextMutil::Resize(float factor) {
  if (Text* element = Object().Get<Text>()) ApplySize(*element, factor);
  fixedSize_ = true;
}

void TextMutil::ApplySize(Text& text, float factor) {
  // From the first size, so that a call on every frame does not compound.
  GetFontSize();
  // Rounded down: a base size of 30 and a factor of 0.75 give 22.5, which is stored as 22.
  text.format.fontSize = std::floor(fontSize * factor);
}

void TextMutil::setNewPosition(Vec2 offset) {
  if (!LanguageNeedsOtherFont()) return;
  // Recorded once, at the first move. A second call with {0, 3} therefore lands on the same spot
  // and not 6 away from the start.
  if (!rootPosition_) rootPosition_ = Object().AnchoredPosition();
  Object().SetAnchoredPosition(*rootPosition_ + offset);
}

namespace {

TextMutil& LocaliseWith(GameObject& object, std::string key, StateCapText stateCap, FormatText stateFormat,
                        std::string value) {
  // Inactive children are searched too, so a label can be set up before it is shown.
  Text& element = *Handle(object.GetInChildren<Text>(Inactive::Include));
  // A second call for the same element changes the key and value of the component it already has.
  auto& localised = element.Object().GetOrAdd<TextMutil>();
  localised.key = std::move(key);
  localised.stateCap = stateCap;
  localised.stateFormat = stateFormat;
  localised.objectFormat = std::move(value);
  // At once, so that a layout can measure it.
  element.text = MutilLanguage::getStringWithKey(localised.key, stateCap, stateFormat, localised.objectFormat);
  return localised;
}

}  // namespace

TextMutil& Localise(GameObject& object, std::string key, StateCapText stateCap) {
  return LocaliseWith(object, std::move(key), stateCap, FormatText::None, {});
}

TextMutil& Localise(GameObject& object, std::string key, const PatternArgument& value, StateCapText stateCap) {
  // F_String serves for numbers as well, since the value is already text and a lookup only asks
  // whether the state is None.
  return LocaliseWith(object, std::move(key), stateCap, FormatText::F_String, value.text);
}

}  // namespace plumfall
