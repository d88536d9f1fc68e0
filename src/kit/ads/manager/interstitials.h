#pragma once
// The interstitial's gates, its preload and its rotation over the networks. Placements here have their prefix.

#include <string>

#include "kit/ads/manager/full_screen_context.h"
#include "kit/ads/manager/rotation.h"

namespace plumfall {

class SecondAd;

struct InterstitialRequest {
  std::string placement;
  int level = 0;
  // See AdsHelper::showFull.
  int typeShowOnPlaying = 0;
  bool isShowLoad = false;
  bool ischecknumover = false;
  bool isCheckDeltaTime = false;
  bool isAllowShow2 = false;
};

class Interstitials : FullScreenContext {
 public:
  Interstitials(const FullScreenContext& context, SecondAd& secondAd) : FullScreenContext(context), second_(secondAd) {}

  bool showFull(const InterstitialRequest& request, AdCallBack cb);
  void loadFull4ThisTurn(const std::string& placement, bool isSplash, int level, int typeImg, bool ischecknumover,
                         AdCallBack cb);
  [[nodiscard]] bool isFull4Show(const std::string& placement, bool isAll) const;
  [[nodiscard]] bool hasFullLoaded(const std::string& placement, bool incluseImg) const;
  [[nodiscard]] bool checkFullWillShow(const std::string& placement, bool isSplash, int level, bool isShowOnPlaying,
                                       bool ischecknumover);

 private:
  // A request that has passed the gates.
  struct Show : InterstitialRequest {
    // Picks a fixed list of image and native ads in place of the rotation.
    int typeShowImg = 0;
    // It stands in for an interstitial that is not due yet.
    bool isReplaceimgtime = false;
    AdStackRef stack;
  };

  [[nodiscard]] int RequestsPerShow(int level) const;
  [[nodiscard]] bool IsNextRequestDue(int level) const;
  [[nodiscard]] bool HasStarted(int level, int64_t sinceFirstOpen) const;
  [[nodiscard]] ShowGate checkShowFull(bool isSplash, int level, bool isCheckDeltaTime);
  [[nodiscard]] bool MayPreload(bool isSplash, int level, bool ischecknumover);

  // The level's band, if that has a circle of its own.
  [[nodiscard]] const StepLevelShowfull* BandInUse(int level) const;
  // A new band starts its rotation from the top.
  void EnterBand(int level);
  [[nodiscard]] RotationWalk Walk(int level) const;

  bool ShowAllowed(const Show& show);
  // The code of the network that took the show.
  std::optional<int> showFullCircle(const Show& show, bool isDelayShow);
  void RecordShow(const Show& show, int code);
  void MoveClocks(const Show& show);
  void OnState(const Show& show, AD_State state);

  SecondAd& second_;
  LoadWaterfall waterfall_;
  AdCallBack cbFullLoad_;
  int lvFullStepStart_ = -1;
  int lvFullStepEnd_ = -1;
};

}  // namespace plumfall
