/*
 * Builds the placement lists that apply until others are stored, taking the unit ids from the
 * "ads" settings. AdMobUnit puts "admob." before a name and AdUnitSetting puts "ads." before that,
 * so "banner" is looked up as "ads.admob.banner". Entry then joins placement name, -1 and ids with
 * commas.
 */
#include "kit/ads/rules/ad_units.h"

#include "base/format.h"
#include "kit/ads/ads_base.h"
#include "platform/settings.h"

namespace plumfall {
namespace {

std::string AdMobUnit(std::string_view format) { return AdUnitSetting(Format("admob.{}", format)); }

std::string Entry(std::string_view name, std::string_view ids) { return Format("{},-1,{}", name, ids); }

}  // namespace

std::string AdUnitSetting(std::string_view name) { return Settings().GetString(Format("ads.{}", name)); }

std::string BuiltInPlacementList(AdFormat format) {
  switch (format) {
    case AdFormat::AppOpen:
      return Entry(AdsBase::PLOpenDefault, AdMobUnit("appOpen"));
    case AdFormat::Banner:
      return Entry(AdsBase::PLBnDefault, AdMobUnit("banner"));
    case AdFormat::Collapsible:
      return Entry(AdsBase::PLClDefault, AdMobUnit("collapsible"));
    case AdFormat::Rect:
      // Has no unit id, so the entry ends at its second comma.
      return Entry(AdsBase::PLRectDefault, "");
    case AdFormat::BannerNative:
      return Entry(AdsBase::PLBnDefault, AdMobUnit("bannerNative"));
    // Four placements, separated by "#", share one unit id.
    case AdFormat::NativeCollapsible:
      return Format("cl_default,-1,{0}#cl_default2,-1,{0}#cl_break1,-1,{0}#cl_break2,-1,{0}",
                    AdMobUnit("nativeCollapsible"));
    case AdFormat::Native:
      return Entry(AdsBase::PLNtDefault, AdMobUnit("native"));
    case AdFormat::NativeFull:
      return Entry(AdsBase::PLFullDefault, AdMobUnit("nativeFull"));
    case AdFormat::MultiNativeFull:
      // Three ids joined by "|": the nativeFull unit comes first and last, with the native unit
      // between them.
      return Entry(AdsBase::PLFullDefault, Format("{0}|{1}|{0}", AdMobUnit("nativeFull"), AdMobUnit("native")));
    case AdFormat::Interstitial:
      return Entry(AdsBase::PLFullDefault, AdMobUnit("interstitial"));
    case AdFormat::Rewarded:
      return Entry(AdsBase::PLGiftDefault, AdMobUnit("rewarded"));
  }
  return {};
}

}  // namespace plumfall
