#pragma once
// The second ad: a native full-screen ad, an app-open ad or a lower-floor interstitial, stacked on an interstitial or a
// rewarded ad as that opens or closes.

#include <string>
#include <string_view>

#include "kit/ads/manager/full_screen_context.h"
#include "kit/ads/manager/rotation.h"

namespace plumfall {

// Whether two network names belong to one family, whose ads should not follow each other.
[[nodiscard]] bool checkAdShowIsSame(std::string_view namefg1, std::string_view fullgiftadnet);

struct SecondAdRequest {
  // The first ad's.
  std::string placement;
  int level = 0;
  AdKind firstAd = AdKind::Interstitial;
  bool isDuringPlay = false;
  bool isShowLoad = false;
  bool ischecknumover = false;
  bool isautoClosentfullwhenClick = true;
  // These two are set when it is stacked as the first ad opens.
  int delayMs = 0;
  std::string firstNetwork = {};
};

class SecondAd : FullScreenContext {
 public:
  static constexpr int kDelayMs = 2000;
  // The first ad waits this long when both would open at once.
  static constexpr float kFirstAdDelaySeconds = 0.1f;

  explicit SecondAd(const FullScreenContext& context) : FullScreenContext(context) {}

  [[nodiscard]] bool StacksAtOpen(AdKind firstAd) const;
  [[nodiscard]] bool StacksAtClose(AdKind firstAd) const;

  void showFull2(const SecondAdRequest& request, const AdStackRef& stack);
  void loadFull2(const std::string& firstPlacement, int level, AdCallBack cb);
  // The network of the second ad that would show. Empty for none, and for a native ad.
  [[nodiscard]] std::string full2WillShow(const std::string& placement, int level);
  [[nodiscard]] bool isFull24Show(const std::string& placement) const;

 private:
  [[nodiscard]] ShowGate checkShowFull2(int level, bool is4Load);
  [[nodiscard]] RotationWalk Walk() const;
  // Null for a code that names no second ad.
  [[nodiscard]] AdsBase* AdapterFor(int code) const;
  bool showFull2Circle(const std::string& placement, const SecondAdRequest& request, const AdStackRef& stack);
  bool ShowOn(int code, const std::string& placement, const SecondAdRequest& request, AdCallBack handler);
  void RecordShow(int code, bool isShowLoad);
  void OnState(const AdStackRef& stack, AdKind firstAd, AD_State state);

  LoadWaterfall waterfall_;
  int deltaloverCountFull2_ = ShowLedger::kFirstRequestCount;
};

}  // namespace plumfall
