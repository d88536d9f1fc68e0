#pragma once
// The view of a native slot: fills itself from a real ad or from a house promotion, and passes taps to whichever it
// shows.

#include <memory>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "kit/ads/ad_types.h"
#include "kit/ads/native/native_ad_loader.h"
#include "kit/promotion/promo_game_ob.h"

namespace plumfall {

class Button;
class Image;
class Text;

enum class NativeContent { RealAd, Promotion };

class AdsNativeObject : public Component {
 public:
  // Shows the view and reports AD_LOAD_OK; without an ad, hides it and reports AD_LOAD_FAIL. It releases no record:
  // whoever attaches a new one to `adNative` releases the one that it replaces.
  virtual void pushNative2View(const std::string& placement, std::shared_ptr<NativeAd> ad, AdCallBack cb);
  // Needs at least one of the pictures.
  void pushPromoToNative(PromoGamePtr promotion, Sprite icon, Sprite content);

  // The ad that it was last filled from, which must not be destroyed while the view lives.
  [[nodiscard]] const std::shared_ptr<NativeAd>& ShownAd() const { return shownAd_; }
  [[nodiscard]] NativeContent adType() const { return adType_; }
  void switchAdType(NativeContent type);
  void setEnableClick(bool enabled);
  [[nodiscard]] bool isActiveIcon() const;
  void onclickGamePromo();

  NativeAdRecord adNative;
  // A real ad writes its own call to action over the label.
  bool isReplaceTxtCallAc = true;

  // Only the headline and the body are required.
  Handle<Text> headlineTxt;
  Handle<Text> bodyTxt;
  Handle<Text> callActionTxt;
  Handle<Text> advertiserTxt;
  Handle<Text> starRatingTxt;
  Handle<Text> storeTxt;
  Handle<Text> priceTxt;
  Handle<Image> contentImg;
  Handle<Image> iconImg;
  Handle<Image> adChoicesLogoImg;
  Handle<Image> starRatingImg;
  // The tap areas of a real ad and of a promotion, each on an object of its own.
  Handle<Button> boxCollider;
  Handle<Button> btntGame;

 private:
  void OnCreate() override;
  void RefreshTapAreas();

  NativeContent adType_ = NativeContent::RealAd;
  bool isEnableClick_ = true;
  std::shared_ptr<NativeAd> shownAd_;
  PromoGamePtr veVedaPromo_;
};

}  // namespace plumfall
