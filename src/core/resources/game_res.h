#pragma once
// The level counters and resource amounts, each one integer in the scrambled preferences.

#include <functional>
#include <string>
#include <string_view>

#include "base/app_static.h"
#include "base/signal.h"
#include "core/resources/data_resource.h"

namespace plumfall {

// Common counts the levels won in any mode; Normal is what the banner gates compare with.
enum class Level_type { Common = 0, Normal = 1, Adventure = 2, Classic = 3 };

// One change of an amount, as the attribution service and the backend's event log are told of it.
struct ResourceFlow {
  static constexpr int kItemId = 1;

  [[nodiscard]] bool IsSource() const { return amount >= 1; }
  [[nodiscard]] std::string_view FlowType() const { return IsSource() ? "source" : "sink"; }

  int level = 0;
  // Serves as the item type and as the currency.
  std::string nameRes;
  int amount = 0;
  int valueBefore = 0;
  // Negative when more was spent than there was.
  int valueAfter = 0;
  std::string description;
};

class GameRes {
 public:
  // Takes the old and the new amount, before the new one is stored.
  using AddCallback = std::function<void(int, int)>;

  // Raised for each logged change, before it is stored.
  static inline AppStatic<Signal<const ResourceFlow&>> OnResourceFlow;

  // Levels start at 1. An empty name means the common level.
  [[nodiscard]] static int LevelCommon();
  [[nodiscard]] static int GetLevel(Level_type lvType = Level_type::Common);
  [[nodiscard]] static int GetLevel(std::string_view nameLevel);
  static void SetLevel(Level_type lvType, int lv);
  static void SetLevel(std::string_view nameLevel, int lv);
  // Raises the common level too.
  static void IncreaseLevel(Level_type lvType);
  static void IncreaseLevel(std::string_view nameLevel);
  // Carries the single counter of older installs over to the Normal level.
  static void transLevelOld2New();

  // The first read with a default other than 0 stores that default. An amount by kind alone ("gold") is another
  // counter than the typed one ("gold_0").
  static int getRes(std::string_view nameRes, int defaultva = 0);
  static int getRes(RES_type type, int defaultva = 0);
  static int GetRes(DataTypeResource type, int defaultVal = 0);

  // Whether the amount covers a change by that signed value.
  [[nodiscard]] static bool isAddRes(std::string_view nameRes, int value);
  [[nodiscard]] static bool isAddRes(RES_type type, int value);

  // Changes the amount, not below 0, and says whether it covered the change; a delayed change always says yes.
  // Only the typed form posts notice::kResourcesChanged.
  static bool AddRes(DataTypeResource type, int value, std::string_view desUpdate, bool isLog = true,
                     float delayTime = 0, AddCallback cbAddRes = {});
  static bool AddRes(RES_type type, int value, std::string_view desUpdate, bool isLog = true, float delayTime = 0,
                     AddCallback cbAddRes = {});
  static bool AddRes(std::string_view nameRes, int value, std::string_view desUpdate, bool isLog = true,
                     float delayTime = 0, AddCallback cbAddRes = {});
};

}  // namespace plumfall
