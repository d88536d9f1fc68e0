#pragma once
// What is saved for one offer pack: its windows and its purchases.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/pack_types.h"

namespace plumfall {

class Archive;

struct DataSku {
  void Fields(Archive& a);

  std::string sku;
  int total_purchase = 0;
};

struct DataPackage {
  // The name of the pack's encrypted save file.
  [[nodiscard]] static std::string FileName(PackType type);

  void Fields(Archive& a);

  [[nodiscard]] int GetTotalPurchase() const;
  [[nodiscard]] int GetTotalPurchase(std::string_view sku) const;
  // Adds v to the product's count, or sets the count to v.
  void SetPurchase(std::string_view sku, int v, bool isAdd);

  // Unix milliseconds; 0 means not activated, and no sale.
  int64_t time_active = 0;
  int64_t start_time_sale = 0;
  std::vector<DataSku> data_sku;
};

}  // namespace plumfall
