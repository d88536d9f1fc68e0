#pragma once
// What a paid pack gives. None of it needs the pack's popup, which may be gone by the time the store answers.

#include <string>
#include <vector>

#include "base/signal.h"
#include "core/resources/data_resource.h"
#include "game/data/pack_types.h"

namespace plumfall {

class AbsIAPManager;

// The pack that opens the level-time window.
inline constexpr PackType kLevelTimePack = PackType::MiniPack;

struct PackPurchase {
  PackType type = PackType::StarterPack;
  // The row of the pack, and the catalogue id that was paid for.
  int idx = 0;
  std::string sku;
  std::string where;
  std::vector<DataResource> gifts;
};

// Puts the gifts into the pending rewards, shows them, applies what else comes with the pack and counts the purchase.
void GrantPack(AbsIAPManager& iapManager, const PackPurchase& purchase, const Action& onGiftsClosed = {});
// GrantPack; then removes a pack that has reached its cap, logs the purchase and raises "purchase_success".
void DeliverPack(AbsIAPManager& iapManager, const PackPurchase& purchase);
// DeliverPack for the row that sells that catalogue id, if any does.
void DeliverUnclaimed(AbsIAPManager& iapManager, const std::string& sku);

// 0 without a store front.
[[nodiscard]] double PriceOf(const PackPurchase& purchase);

}  // namespace plumfall
