#pragma once
// The value that travels with a notice, and the names of the notices on the two buses.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace plumfall {

template <class T>
concept NoticePayload = std::integral<T> || std::is_enum_v<T>;

// Nothing, an integer, a flag or a member of an enumeration. Values of different types are never equal.
class NoticeValue {
 public:
  NoticeValue() = default;
  template <NoticePayload T>
  NoticeValue(T value) : type_(typeid(T)), value_(static_cast<int64_t>(value)) {}

  [[nodiscard]] bool IsNone() const { return type_ == typeid(void); }

  // Empty unless the value was sent as exactly that type.
  template <NoticePayload T>
  [[nodiscard]] std::optional<T> As() const {
    if (type_ != typeid(T)) return std::nullopt;
    return static_cast<T>(value_);
  }

  friend bool operator==(const NoticeValue&, const NoticeValue&) = default;

 private:
  std::type_index type_ = typeid(void);
  int64_t value_ = 0;
};

namespace notice {

// On Observer. The booster notices carry an EBoosterType; a cancel may carry nothing, and a refresh always does.
inline constexpr std::string_view kStartBooster = "START_BOOSTER";
inline constexpr std::string_view kFinishBooster = "FINISH_BOOSTER";
inline constexpr std::string_view kCancelBooster = "CANCEL_BOOSTER";
inline constexpr std::string_view kRefreshBooster = "REFRESH_BOOSTER";
inline constexpr std::string_view kPurchasedBooster = "PURCHASED_BOOSTER";
inline constexpr std::string_view kResourcesChanged = "resources_changed";
inline constexpr std::string_view kFinishEventRace = "finish_event_race";  // int: the race's finish state

// On both buses, with the pack's type as an int.
inline constexpr std::string_view kPurchaseSuccess = "purchase_success";

// On MasterObserver. The first four carry the new amount as an int.
inline constexpr std::string_view kGoldChange = "gold_change";
inline constexpr std::string_view kTicketChange = "ticket_change";
inline constexpr std::string_view kHeartChange = "heart_change";
inline constexpr std::string_view kHammerChange = "hammer_change";
inline constexpr std::string_view kPurchaseSuccessShopPack = "purchase_success_shop_pack";
inline constexpr std::string_view kPurchaseSuccessTicketPack = "purchase_success_ticket_pack";
inline constexpr std::string_view kStatePackRemoveAds24h = "state_pack_remove_ads_24h";  // bool: ads are still on
inline constexpr std::string_view kActivePack = "active_pack";                           // int
inline constexpr std::string_view kActivePackWeekend = "active_pack_weekend";            // bool
inline constexpr std::string_view kEndLeagues = "end_leagues";                           // bool

}  // namespace notice
}  // namespace plumfall
