/*
 * Translates between country and language codes by scanning two fixed tables from the top, so the
 * first match wins. One direction lowers its input and swaps a few language codes for a country;
 * the other raises its input and searches the locale list for it. Neither keeps state, and an
 * unknown code shows only in the returned text.
 */
#include "kit/device/country_code_util.h"

#include "base/log.h"
#include "base/text.h"

namespace plumfall {
namespace {

// Keys have to be lower case, since they are compared whole with lowered input: "zh-Hans" gives
// "cn", but "zh-CN" has no row and comes back as "zh-cn".
constexpr std::pair<std::string_view, std::string_view> kCountryOfLanguage[] = {
    {"vi", "vn"}, {"sq", "al"}, {"ca", "ad"}, {"hy", "am"}, {"ar", "ae"}, {"ps", "af"}, {"fa", "af"}, {"zh-hans", "cn"},
};

// In search order.
constexpr std::string_view kLocales[] = {
    "af-ZA", "ar-AE", "ar-BH", "ar-DZ", "ar-EG", "ar-IQ", "ar-JO", "ar-KW", "ar-LB",  "ar-LY", "ar-MA",  "ar-OM",
    "ar-QA", "ar-SA", "ar-SY", "ar-TN", "ar-YE", "az-AZ", "be-BY", "bg-BG", "bs-BA",  "ca-ES", "cs-CZ",  "cy-GB",
    "da-DK", "de-AT", "de-CH", "de-DE", "de-LI", "de-LU", "dv-MV", "el-GR", "en-AU",  "en-BZ", "en-CA",  "en-CB",
    "en-GB", "en-IE", "en-JM", "en-NZ", "en-PH", "en-TT", "en-US", "en-ZA", "en-ZW",  "es-AR", "es-BO",  "es-CL",
    "es-CO", "es-CR", "es-DO", "es-EC", "es-ES", "es-GT", "es-HN", "es-MX", "es-NI",  "es-PA", "es-PE",  "es-PR",
    "es-PY", "es-SV", "es-UY", "es-VE", "et-EE", "eu-ES", "fa-IR", "fi-FI", "fo-FO",  "fr-BE", "fr-CA",  "fr-CH",
    "fr-FR", "fr-LU", "fr-MC", "gl-ES", "gu-IN", "he-IL", "hi-IN", "hr-BA", "hr-HR",  "hu-HU", "hy-AM",  "id-ID",
    "is-IS", "it-CH", "it-IT", "ja-JP", "ka-GE", "kk-KZ", "kn-IN", "ko-KR", "kok-IN", "ky-KG", "lt-LT",  "lv-LV",
    "mi-NZ", "mk-MK", "mn-MN", "mr-IN", "ms-BN", "ms-MY", "mt-MT", "nb-NO", "nl-BE",  "nl-NL", "nn-NO",  "ns-ZA",
    "pa-IN", "pl-PL", "ps-AR", "pt-BR", "pt-PT", "qu-BO", "qu-EC", "qu-PE", "ro-RO",  "ru-RU", "sa-IN",  "se-FI",
    "se-NO", "se-SE", "sk-SK", "sl-SI", "sq-AL", "sr-BA", "sr-SP", "sv-FI", "sv-SE",  "sw-KE", "syr-SY", "ta-IN",
    "te-IN", "th-TH", "tl-PH", "tn-ZA", "tr-TR", "tt-RU", "uk-UA", "ur-PK", "uz-UZ",  "vi-VN", "xh-ZA",  "zh-CN",
    "zh-HK", "zh-MO", "zh-SG", "zh-TW", "zu-ZA",
};

}  // namespace

std::string CountryCodeUtil::convertToCountryCode(std::string_view code) {
  std::string lower = ToLower(code);
  for (const auto& [language, country] : kCountryOfLanguage) {
    if (lower == language) return std::string(country);
  }
  // A code without a row is taken to be a country already: "US" gives "us", and an empty code
  // stays empty.
  return lower;
}

std::string CountryCodeUtil::getLanguageCodeFromCountryCode(std::string_view countryCode) {
  if (countryCode.empty()) return "default";
  const std::string upper = ToUpper(countryCode);
  // The order of the list decides for countries with several languages: "ch" becomes "CH" and
  // meets "de-CH" before "fr-CH" and "it-CH", so the answer is "de".
  for (const std::string_view locale : kLocales) {
    if (!ContainsText(locale, upper)) continue;
    std::string language(locale.substr(0, locale.find('-')));
    LogInfo("dodev: getLanguageCodeFromCountryCode countryCode={}, re={}", countryCode, language);
    return language;
  }
  return "default";
}

}  // namespace plumfall
