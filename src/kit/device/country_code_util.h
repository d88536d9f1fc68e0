#pragma once
// Conversions between country codes and language codes.

#include <string>
#include <string_view>

namespace plumfall {

class CountryCodeUtil {
 public:
  // The code in lower case, with a few language codes replaced by their country ("vi" gives "vn"). Two of those are
  // also countries ("ca", "ar"), so look a known country up as it stands first.
  [[nodiscard]] static std::string convertToCountryCode(std::string_view code);

  // The alphabetically first language of that country, or "default".
  [[nodiscard]] static std::string getLanguageCodeFromCountryCode(std::string_view countryCode);
};

}  // namespace plumfall
