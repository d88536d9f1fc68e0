#pragma once
// The table of texts in the player's language. A key that the language lacks comes from "Langs/default".

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/app_static.h"
#include "base/handle.h"
#include "base/text.h"

namespace plumfall {

class Text;
class TextMutil;

enum class StateCapText { None, FirstCap, FirstCapOnly, AllCap, AllLow };

// Anything but None fills the text's placeholders.
enum class FormatText { None, F_String, F_Int, F_Float };

struct ItemStringCountry {
  std::string key;
  std::string value;
};

struct ListStringCountry {
  std::vector<ItemStringCountry> list;
};

struct Language {
  std::string code;
  // In that language.
  std::string name;
  // The country whose flag stands for it.
  std::string flag;
};

class MutilLanguage {
 public:
  static constexpr const char* langDefault = "default";
  static constexpr bool isConvertCountryCode2Lang = false;
  // As a default text, it leaves the element as it is.
  static constexpr const char* kKeepText = "0d0o";

  [[nodiscard]] static MutilLanguage& Instance() { return *instance_; }

  // The packaged languages, English first.
  [[nodiscard]] static std::vector<Language> Languages();
  [[nodiscard]] static bool NeedsOtherFont(std::string_view code);

  // Loads the chosen language, or else the device's.
  void initRes();
  // Takes up the device's language if none was chosen and the texts are still English.
  void reInitRes();
  // Stores the choice ("default" follows the device), loads it and refreshes every localised text.
  void setLang(const std::string& lang);

  [[nodiscard]] static std::string getStringWithKey(std::string_view key, StateCapText stateCap = StateCapText::None,
                                                    FormatText stateFormat = FormatText::None,
                                                    const PatternArgument& obFormat = "",
                                                    std::string_view defaultText = {});
  [[nodiscard]] static std::string getStringWithKey2(std::string_view key, StateCapText stateCap,
                                                     FormatText stateFormat,
                                                     const std::vector<PatternArgument>& obFormat);
  [[nodiscard]] static std::string getStringWithKeyNormal(std::string_view key, std::string_view defaultText);

  // Refresh the element through its TextMutil; without one, or without a key, it shows the default text.
  static void setText(Text* text, const std::string& defaultText);
  static void setTextWithKey(Text* text, const std::string& key, const std::string& defaultText);

  // The code that was asked for, even when the default texts stand in for it.
  [[nodiscard]] const std::string& languageCode4mutil() const { return languageCode4mutil_; }
  // The current language needs the replacement font.
  [[nodiscard]] bool isChangeFont() const { return isChangeFont_; }

 private:
  friend class TextMutil;

  [[nodiscard]] static std::string Lookup(std::string_view key, StateCapText stateCap, FormatText stateFormat,
                                          std::span<const PatternArgument> arguments, std::string_view defaultText);
  void RefreshTexts() const;

  static inline AppStatic<MutilLanguage> instance_;

  std::map<std::string, std::string, std::less<>> dicStringCurr_;
  std::string languageCode4mutil_;
  std::vector<Handle<TextMutil>> listTxt_;
  bool isChangeFont_ = false;
};

// The text of a key with its placeholders {0}, {1}... filled: Localised("level_x", 12).
template <class... Args>
[[nodiscard]] std::string Localised(std::string_view key, const Args&... args) {
  return MutilLanguage::getStringWithKey2(key, StateCapText::None,
                                          sizeof...(args) == 0 ? FormatText::None : FormatText::F_String,
                                          {PatternArgument(args)...});
}

// A rank as the player's language writes it, from its plain digits or from `number`: LocalisedOrdinal(21) is "21st".
[[nodiscard]] std::string LocalisedOrdinal(int64_t rank, std::string_view number = {});

}  // namespace plumfall
