#pragma once
// The formats of ad that the ad services serve: the kit asks for them, and the desktop's stand-ins show them.

namespace plumfall {

enum class AdFormat {
  Banner,
  Collapsible,
  Rect,
  BannerNative,
  NativeCollapsible,
  Native,
  NativeFull,
  MultiNativeFull,
  AppOpen,
  Interstitial,
  Rewarded,
};

}  // namespace plumfall
