/*
 * Saves an offer pack's fields and keeps its purchase counts, one row per product, added on the
 * first SetPurchase.
 */
#include "game/data/data_package.h"

#include "base/archive.h"
#include "base/format.h"
#include "base/saturating.h"
#include "game/data/find_by.h"

namespace plumfall {

void DataSku::Fields(Archive& a) {
  a.Field("sku", sku);
  a.Field("total_purchase", total_purchase);
}

void DataPackage::Fields(Archive& a) {
  a.Field("time_active", time_active);
  a.Field("start_time_sale", start_time_sale);
  a.Field("data_sku", data_sku);
}

// The enumerator's number is part of the file name, so renumbering PackType would point packs at
// other files.
std::string DataPackage::FileName(PackType type) { return Format("data_package_{}.pa", static_cast<int>(type)); }

int DataPackage::GetTotalPurchase() const {
  int total = 0;
  // Saturating, so a huge count stops at the int limit instead of overflowing.
  for (const DataSku& product : data_sku) total = SaturatingAdd(total, product.total_purchase);
  return total;
}

int DataPackage::GetTotalPurchase(std::string_view sku) const {
  const DataSku* product = FindBy(data_sku, &DataSku::sku, sku);
  return product ? product->total_purchase : 0;
}

void DataPackage::SetPurchase(std::string_view sku, int v, bool isAdd) {
  DataSku* product = FindBy(data_sku, &DataSku::sku, sku);
  if (!product) product = &data_sku.emplace_back(DataSku{std::string(sku)});
  // From a count of 2, v = 3 gives 5 when adding and 3 when setting.
  product->total_purchase = isAdd ? SaturatingAdd(product->total_purchase, v) : v;
}

}  // namespace plumfall
