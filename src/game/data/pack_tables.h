#pragma once
// The packaged tables of the offer packs: what each sells, and the rules by which it is offered.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/resources/data_resource.h"
#include "engine/scene/component.h"
#include "game/data/pack_types.h"

namespace plumfall {

class Archive;

// One purchasable row of a pack.
struct GroupPackData {
  void Fields(Archive& a);

  // Catalogue ids: the usual product, and the one bought during a sale (empty for none).
  std::string sku;
  std::string saleSku;
  // Badge texts; an empty one is hidden.
  std::string xValue;
  std::string saleValue;
  std::vector<DataResource> gifts;
};

struct DB_PackConfig {
  void Fields(Archive& a);

  [[nodiscard]] int64_t SaleTimeMs() const;

  std::string name;
  std::vector<std::string> des;
  PackType type = PackType::StarterPack;
  PositionPack position = PositionPack::LEFT;
  EShowPack typeShow = EShowPack::Normal;
  uint8_t priority = 0;
  // Over all rows; below 1 there is no cap.
  int maxNumOfPurchases = 0;
  // Seconds for which the pack stays active; at 0 or less, for good.
  int64_t timeActive = 0;
  // The lowest level at which it is activated or offered.
  int16_t lvActive = 0;
  // Flags: queue the pack on a new day, and at each launch.
  uint8_t activeNewDay = 0;
  uint8_t activeOnStart = 0;
  // End-of-level offers per position and level; 0 sets no limit.
  uint8_t showInSection = 0;
  // The level at which the sale begins; below 1, never.
  int levelStartSale = 0;
  // Seconds; below 1 the sale never ends.
  int saleTime = 0;
  uint8_t passLevelDailyShow = 0;
  // It is offered after the levels that are multiples of levelLoop or, when that is below 1, after those of lvShow.
  int16_t levelLoop = 0;
  std::vector<int> lvShow;
  // It is offered at every position or, without the flag, at those of posShow.
  uint8_t showAnyWhere = 0;
  std::vector<int16_t> posShow;
  std::vector<GroupPackData> groupData;
};

// A pack's popup, joined at each lookup with its configuration.
class DB_Pack {
 public:
  void Fields(Archive& a);

  [[nodiscard]] const DB_PackConfig& Config() const { return config_; }
  void SetConfig(DB_PackConfig cf) { config_ = std::move(cf); }
  [[nodiscard]] const std::vector<GroupPackData>& groupData() const { return config_.groupData; }
  [[nodiscard]] int64_t timeActive() const { return config_.timeActive; }
  [[nodiscard]] int maxNumOfPurchases() const { return config_.maxNumOfPurchases; }
  [[nodiscard]] const std::string& name() const { return config_.name; }
  [[nodiscard]] const std::vector<std::string>& des() const { return config_.des; }

  PackType type = PackType::StarterPack;
  // The popup's template.
  std::string prefabDir;

 private:
  DB_PackConfig config_;
};

struct Db_PackDataSO {
  static constexpr std::string_view kPath = "Data/Packs";

  void Fields(Archive& a);

  // In the order in which the scheduler visits them; one row per type at most.
  std::vector<DB_Pack> allPackData;
};

struct DB_PackConfigSO {
  static constexpr std::string_view kPath = "Data/PackConfigs";

  void Fields(Archive& a);

  std::vector<DB_PackConfig> data;
};

class IConfigIAPController {
 public:
  virtual ~IConfigIAPController() = default;
  // Null when the type has no configuration.
  [[nodiscard]] virtual const DB_PackConfig* GetPackConfig(PackType packType) const = 0;
};

// A scene component that knows no packs.
class PackConfigController : public Component {
 public:
  [[nodiscard]] const DB_PackConfig* GetPackConfig(PackType) const { return nullptr; }
};

}  // namespace plumfall
