#pragma once
// What analytics, attribution and the event log are told of a purchase. An error in a report is logged and goes no
// further, so that it never comes between a player and the goods.

#include <string>
#include <string_view>

namespace plumfall {

struct StoreProduct;

// The store id as it ends an event's name: underscores for dots, and the last 25 characters at most.
[[nodiscard]] std::string EventSuffix(std::string_view storeId);

void ReportPurchaseClick(std::string_view storeId);
void ReportPurchaseFailure(std::string_view storeId);
void ReportPurchase(const StoreProduct& product, std::string_view where);

}  // namespace plumfall
