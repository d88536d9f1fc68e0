/*
 * Builds one table of texts by laying the chosen language over the default one, then answers
 * lookups from it. initRes picks the code, refills the table and decides on the font; setLang
 * stores a choice, runs initRes and then has the registered TextMutil components write their texts
 * again. A lookup fills the placeholders first and changes the case last, so inserted values are
 * capitalised too. Until a language is loaded the table is empty, and a lookup gives its default
 * text.
 */
#include "kit/language/mutil_language.h"

#include "base/json.h"
#include "base/log.h"
#include "base/unicode.h"
#include "engine/assets/assets.h"
#include "engine/ui/text.h"
#include "kit/device/game_helper.h"
#include "kit/language/letter_case.h"
#include "kit/language/text_mutil.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

constexpr const char* kChosenLanguageKey = "mem_set_lang";
constexpr size_t kShortestFile = 10;
constexpr std::string_view listCountryChangeFont[] = {"vi", "th", "ko", "ru", "hi"};

std::string DeviceLanguage() {
  const GameHelper* device = GameHelper::Instance();
  return device && !device->languageCode().empty() ? device->languageCode() : MutilLanguage::langDefault;
}

// None for a language without a usable file.
std::optional<Json> ReadLanguage(const std::string& code) {
  const std::optional<std::string> text = Assets::Find("Langs/" + code);
  // A file of fewer than 10 characters counts as absent and is passed over without a log line,
  // whereas a longer one that is not a JSON object is logged.
  if (!text || CharacterCount(*text) < kShortestFile) return std::nullopt;
  std::optional<Json> texts = Json::Parse(*text);
  if (texts && texts->IsObject()) return texts;
  LogError("Langs/{} is not a JSON object", code);
  return std::nullopt;
}

// Overwrites the keys that are already there and leaves the rest, so the order of calls decides:
// the defaults first, then the language. A value that is not a string is logged and skipped, which
// leaves the earlier text in force.
template <class Table>
void LayOver(Table& table, const Json& texts) {
  for (const auto& [key, text] : texts.Members()) {
    if (text.IsString()) {
      table[key] = *text.AsString();
    } else {
      LogError("The language key \"{}\" has no text", key);
    }
  }
}

// Works on whole code points, since a letter such as "đ" takes several bytes in UTF-8. From
// "hELlo", FirstCap makes "HELlo", FirstCapOnly "Hello", AllCap "HELLO" and AllLow "hello".
std::string Capitalise(std::string_view text, StateCapText stateCap) {
  if (stateCap == StateCapText::None) return std::string(text);
  std::u32string letters = DecodeUtf8(text);
  for (size_t i = 0; i < letters.size(); ++i) {
    if (stateCap == StateCapText::AllCap || (i == 0 && stateCap != StateCapText::AllLow)) {
      letters[i] = UpperCaseOf(letters[i]);
    } else if (stateCap != StateCapText::FirstCap) {
      letters[i] = LowerCaseOf(letters[i]);
    }
  }
  return EncodeUtf8(letters);
}

void ShowDefault(Text& element, const std::string& defaultText) {
  if (defaultText != MutilLanguage::kKeepText) element.text = defaultText;
}

}  // namespace

void MutilLanguage::initRes() {
  LogInfo("dodev: mutil lang initRes 0");
  std::string code = Prefs().GetString(kChosenLanguageKey, langDefault);
  // DeviceLanguage may itself answer "default", when there is no helper or it has no code; then
  // the default table is the only one loaded.
  if (code == langDefault || code.empty()) code = DeviceLanguage();
  languageCode4mutil_ = code;

  // Without this, texts of the previous language would linger under keys that neither new table
  // has.
  dicStringCurr_.clear();
  if (const auto defaults = ReadLanguage(langDefault)) {
    LayOver(dicStringCurr_, *defaults);
  } else {
    // Every text of the game starts here: without it each label would be empty, and silently so.
    Assets::ReportMissing("language table", Format("Langs/{}", langDefault));
  }
  const std::optional<Json> own = code == langDefault ? std::nullopt : ReadLanguage(code);
  if (own) LayOver(dicStringCurr_, *own);
  // Depends on the file as well as the code: "ko" without a usable file shows the default texts,
  // and those keep the usual font.
  isChangeFont_ = own && NeedsOtherFont(code);
  LogInfo("dodev: mutil lang initRes 1");
}

// Goes on only while the current code is "default" or "en" and the stored choice is empty. The
// device's language is laid over the table as it stands, so initRes has to come first for the
// default texts to be underneath.
void MutilLanguage::reInitRes() {
  LogInfo("dodev: mutil lang reInitRes 0");
  const bool isEnglish = languageCode4mutil_ == langDefault || languageCode4mutil_ == "en";
  if (!isEnglish || !Prefs().GetString(kChosenLanguageKey).empty()) return;
  languageCode4mutil_ = DeviceLanguage();
  LogInfo("dodev: mutil lang reInitRes languageCode4mutil={}", languageCode4mutil_);
  if (languageCode4mutil_ == langDefault) return;

  LogInfo("dodev: mutil lang reInitRes 1");
  const std::optional<Json> own = ReadLanguage(languageCode4mutil_);
  LogInfo("dodev: mutil lang reInitRes 2");
  if (!own) return;
  LogInfo("dodev: mutil lang reInitRes lang={}", languageCode4mutil_);
  LayOver(dicStringCurr_, *own);
  RefreshTexts();
}

void MutilLanguage::setLang(const std::string& lang) {
  // Stored first, because initRes reads the choice back from the preferences. The refresh comes
  // last, because the texts look themselves up in the new table.
  Prefs().SetString(kChosenLanguageKey, lang);
  initRes();
  RefreshTexts();
}

std::vector<Language> MutilLanguage::Languages() {
  std::vector<Language> languages;
  for (const std::string& path : Assets::List("Langs")) {
    // Keeps what follows the first slash, so "Langs/vi" gives "vi". A path without a slash stays
    // whole, as npos + 1 wraps round to 0.
    const std::string file = path.substr(path.find('/') + 1);
    const std::optional<Json> texts = ReadLanguage(file);
    if (!texts) continue;
    const bool isDefault = file == langDefault;
    // The default file goes to the front and is listed under the code "en"; the others keep the
    // order in which the assets were listed. A file that does not name its language is shown under
    // its file name.
    languages.insert(isDefault ? languages.begin() : languages.end(),
                     {isDefault ? "en" : file, (*texts)["language_name"].AsString().value_or(file),
                      (*texts)["language_flag"].AsString().value_or("")});
  }
  return languages;
}

bool MutilLanguage::NeedsOtherFont(std::string_view code) {
  return std::ranges::count(listCountryChangeFont, code) > 0;
}

void MutilLanguage::RefreshTexts() const {
  // Walks a copy, so that a component which joins or leaves the list while texts are being written
  // cannot invalidate the loop. The check on the handle passes over those that have gone in the
  // meantime.
  for (const Handle<TextMutil>& text : std::vector(listTxt_)) {
    if (text) text->setText();
  }
}

// A key that is not in the table gives the default text with its case changed but its placeholders
// unfilled. With FormatText::None a "{0}" in a found text stays as it is.
std::string MutilLanguage::Lookup(std::string_view key, StateCapText stateCap, FormatText stateFormat,
                                  std::span<const PatternArgument> arguments, std::string_view defaultText) {
  const auto& table = Instance().dicStringCurr_;
  const auto found = table.find(key);
  if (found == table.end()) return Capitalise(defaultText, stateCap);
  if (stateFormat == FormatText::None) return Capitalise(found->second, stateCap);
  return Capitalise(FormatPatternWith(found->second, arguments), stateCap);
}

std::string MutilLanguage::getStringWithKey(std::string_view key, StateCapText stateCap, FormatText stateFormat,
                                            const PatternArgument& obFormat, std::string_view defaultText) {
  return Lookup(key, stateCap, stateFormat, {&obFormat, 1}, defaultText);
}

std::string MutilLanguage::getStringWithKey2(std::string_view key, StateCapText stateCap, FormatText stateFormat,
                                             const std::vector<PatternArgument>& obFormat) {
  return Lookup(key, stateCap, stateFormat, obFormat, {});
}

std::string MutilLanguage::getStringWithKeyNormal(std::string_view key, std::string_view defaultText) {
  return Lookup(key, StateCapText::None, FormatText::None, {}, defaultText);
}

void MutilLanguage::setText(Text* text, const std::string& defaultText) {
  if (!text) return;
  auto* localised = text->Object().Get<TextMutil>();
  // setText reports whether there was a key and an element to work with, not whether the table
  // holds that key.
  if (!localised || !localised->setText()) ShowDefault(*text, defaultText);
}

void MutilLanguage::setTextWithKey(Text* text, const std::string& key, const std::string& defaultText) {
  if (!text) return;
  auto* localised = text->Object().Get<TextMutil>();
  if (!localised || !localised->setText(key)) ShowDefault(*text, defaultText);
}

std::string LocalisedOrdinal(int64_t rank, std::string_view number) {
  return Ordinal(rank, MutilLanguage::Instance().languageCode4mutil(), number);
}

}  // namespace plumfall
