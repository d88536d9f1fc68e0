#pragma once
// One full-screen format of a plug-in adapter: the floor waterfall, the show and the plug-in's events. What differs
// between formats and networks is in the descriptor.

#include <functional>
#include <set>
#include <string>

#include "kit/ad_networks/common/plugin_events.h"
#include "kit/ads/ads_base.h"

namespace plumfall {

struct FullScreenDescriptor {
  // Also decides the adapter's placement map, its lookup and its second-ad flag.
  PluginAdType type = PluginAdType::None;
  // Empty: any id is asked.
  std::function<bool(const std::string& id)> isUsableId;
  std::function<void(const std::string& placement, const std::string& id)> sendLoad;
  std::function<void(const PluginAdEvent&)> reportRevenue;
  // The last of the three events that count a paid impression, such as "show_ads_full_imp_0".
  std::string impressionEvent;
  // Empty: clicks are not counted.
  std::string clickEvent;
  std::string secondAdClickEvent;
};

struct FullScreenShow {
  // Sends the show command for the placement that was found, and gives the plug-in's answer.
  std::function<bool(const std::string& placement)> send;
  AdCallBack callback;
  bool isSecondAd = false;
  // A delayed show is accepted at once; a later refusal is then reported as a failure to show.
  float delaySeconds = 0;
  bool waitsBehindOverlay = false;
};

// A member of its adapter.
class FullScreenAds {
 public:
  // The wait of an app-open ad that is stacked on another.
  static constexpr float kStackingSeconds = 0.1f;

  FullScreenAds(AdsBase& adapter, FullScreenDescriptor descriptor);
  FullScreenAds(const FullScreenAds&) = delete;

  // The subscriptions are the adapter's.
  void Listen(PluginEvents& events);

  void Load(const std::string& name, AdCallBack cb);
  void TryLoad(AdPlacementFull& placement);
  // 0, 1 or AdsBase::kLoadedHigh.
  [[nodiscard]] int LoadedLevel(const std::string& name);
  // Gives up an ad that is loaded but not of high priority. True if the plug-in is to discard it too.
  [[nodiscard]] bool DiscardLowFloorAd(const std::string& name);
  bool Show(const std::string& name, FullScreenShow show);

  // The floors were rebuilt and no load has used them: a failure then starts again from the top.
  bool isNew = false;

 private:
  [[nodiscard]] AdPlacementFull* LookUp(const std::string& name, bool is4Show);
  [[nodiscard]] AdPlacementFull* Find(const std::string& ownName) const;
  // Null for a format that is never a second ad.
  [[nodiscard]] bool* SecondAdFlag() const;
  [[nodiscard]] bool IsSecondAd() const;
  [[nodiscard]] bool IsRewarded() const { return descriptor_.type == PluginAdType::Rewarded; }
  void ShowLater(const std::string& ownName, FullScreenShow show);

  void OnLoaded(const PluginAdEvent& event);
  void OnLoadFail(const PluginAdEvent& event);
  void OnShowed(const PluginAdEvent& event);
  void OnFailedToShow(const PluginAdEvent& event);
  void OnDismissed(const PluginAdEvent& event);
  void OnFinishShow(const PluginAdEvent& event);
  void OnClick(const PluginAdEvent& event);
  void OnReward(const PluginAdEvent& event);
  void OnPaid(const PluginAdEvent& event);
  void EndShow(const std::string& ownName, AD_State end);

  AdsBase& adapter_;
  FullScreenDescriptor descriptor_;
  // The placements between an accepted show and its end.
  std::set<std::string> onScreen_;
};

}  // namespace plumfall
