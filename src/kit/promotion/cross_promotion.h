#pragma once
// Chooses which of the maker's other games to show on the promo button, in a row of tiles and in an empty native ad
// slot, and handles the clicks. The list, the click logs and the places in the rotations last between runs.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/app_static.h"
#include "base/signal.h"
#include "kit/promotion/promo_game_ob.h"

namespace plumfall {

class PromoClickLog;

enum class MyAdNativeOrient { Vertical, Horizontal };

class CrossPromotion {
 public:
  // What the attribution service is told with each click and impression: this campaign, and this parameter set to our
  // own application id.
  static constexpr const char* kCampaign = "cross_promo_campaign";
  static constexpr const char* kOwnAppParameter = "af_promo_appid";

  [[nodiscard]] static CrossPromotion& Instance() { return *instance_; }

  // Takes the remote value "cf_game_promo_android". One that does not read changes nothing.
  void parserPromo(std::string_view remoteList);
  // Forgets the button's clicks that are more than a day old. The button and the tiles ask it whenever they choose, so
  // that a game left running gives a clicked game back when a start would.
  static void checkOvertimePromoClick();

  PromoGamePtr getGamePromo();
  PromoGamePtr nextGamePromo();
  // A game whose icon is in the cache, unclicked if possible.
  [[nodiscard]] static PromoGamePtr getGameHasIcon();
  // The next row of tiles: at most that many games, unclicked ones first, without their native-slot pictures.
  static std::vector<PromoGamePtr> getListGamePromo(int count);
  void onClickPromoGame(PromoGamePtr game);

  PromoGamePtr getGame4Native(MyAdNativeOrient orient);
  PromoGamePtr nextPromo4Native();
  void onclickNativePromo(PromoGamePtr game);

  // For the attribution service, with the promoted game's appid.
  Signal<const std::string&> onClick;
  Signal<const std::string&> onImpression;

 private:
  void ReportClick(const PromoGameOb& game, const PromoClickLog& log, const char* eventName) const;

  static inline AppStatic<CrossPromotion> instance_;

  PromoGamePtr gamePromoCurr_;
  PromoGamePtr gameNtPromoCurr_;
  // The steady clock's seconds at this run's first request for a native slot, so that a clock set back cannot hold
  // one game there.
  std::optional<double> tMemPromo4Native_;
};

}  // namespace plumfall
