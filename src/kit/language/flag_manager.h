#pragma once
// Finds the flag of a country among the packaged pictures.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/app_static.h"
#include "engine/assets/picture.h"
#include "engine/assets/sprite.h"

namespace plumfall {

class FlagManager {
 public:
  [[nodiscard]] static FlagManager* Instance() { return &*instance_; }

  // The flag of the first code, else of the second, else none. Codes are lower case.
  [[nodiscard]] static Sprite getFlagSprite(std::string_view countryCode, std::string_view defaultcode);
  [[nodiscard]] static std::optional<Picture> getFlagTexture(std::string_view countryCode,
                                                             std::string_view defaultcode);

  [[nodiscard]] bool hasFlag(std::string_view contrycode) const;
  [[nodiscard]] std::string getRanDomFlagSuport() const;

 private:
  static inline AppStatic<FlagManager> instance_;

  std::vector<std::string> listFlagSuport_{"us"};
};

}  // namespace plumfall
