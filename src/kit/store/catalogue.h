#pragma once
// What the game sells in each country. A product has two ids: the game's (`id`) and the store's (`sku`).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "platform/purchase_service.h"

namespace plumfall {

class Json;

struct InappRcvItemsObject {
  std::vector<int> listValue;
};

// What a product carries. Of this, the store front grants only the ad removal.
class InappRcvObject {
 public:
  using Amounts = OrderedMap<std::string, int>;
  using Equipments = OrderedMap<std::string, InappRcvItemsObject>;

  // Each table is read at first use, and ends before the first bad number.
  const Amounts& getMoneys();
  const Amounts& getItems();
  const Equipments& getEquipments();
  [[nodiscard]] int getMoney(std::string_view key);
  [[nodiscard]] int getItem(std::string_view key);
  [[nodiscard]] const InappRcvItemsObject* getEquipment(std::string_view key) { return getEquipments().Find(key); }
  [[nodiscard]] int countAllItemRcv() const;

  int vipPoint = 0;
  // Bits of ad_removal.
  int removeads = 0;
  // "gold:100,ticket:5"
  std::string money;
  std::string items;
  // "hat:1#2#3"
  std::string equipments;

 private:
  Amounts dicMoneys_;
  Amounts dicItems_;
  Equipments dicEquipments_;
};

struct PkgObject {
  [[nodiscard]] bool IsSubscription() const { return typeInapp == ProductType::Subscription; }
  [[nodiscard]] bool IsDailyPack() const { return typeInapp == ProductType::Consumable && periodSub > 0; }
  void LoadDailyCounters();
  void SaveDailyCounters() const;

  std::string id;
  std::string sku;
  ProductType typeInapp = ProductType::Consumable;
  // Days: a subscription's length, or the number of a consumable's daily rewards.
  int periodSub = 0;
  // Shown while the store has not named its own.
  std::string price;
  // As the catalogue has it, whatever was remembered since.
  std::string cataloguePrice;
  int vip = 0;
  // 1 keeps the store's price text for the next run.
  int memPrice = 0;

  // A daily-reward pack: the days rewarded, and the day numbers of its purchase (0: not running) and last reward.
  int countRcvDaily = 0;
  int dayPurchased = 0;
  int dayRcvFakeSub = 0;

  InappRcvObject rcv;
  InappRcvObject dailyRcv;
};

struct InappCountryOb {
  using Products = OrderedMap<std::string, std::shared_ptr<PkgObject>>;

  // Null for an unknown id.
  [[nodiscard]] PkgObject* WithId(std::string_view id) const;
  [[nodiscard]] PkgObject* WithSku(std::string_view sku) const;

  std::string countryCode;
  // The same products twice.
  Products listWithId;
  Products listWithSku;
};

using Catalogues = OrderedMap<std::string, InappCountryOb>;

class InappUtil {
 public:
  static constexpr const char* kPackagedCatalogue = "Inapp/Android/data";
  static constexpr const char* kDownloadedCatalogue = "files/cf_ina_ga.txt";

  // False for a malformed text, of which the countries and products before the fault are kept.
  static bool parserDataSkus(std::string_view str, Catalogues& listCountry);
  static bool getReceiver(const Json& data, PkgObject& ob);
  // Reads the downloaded catalogue if it is sound and serves this player, or else the packaged one. Gives the
  // catalogue of the player's country.
  [[nodiscard]] static InappCountryOb Load(Catalogues& listAll);
  // Downloads the catalogue that "mem_link_inapp" names, once, for the next start.
  static void getListSkuApp();
};

}  // namespace plumfall
