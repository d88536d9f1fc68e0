#pragma once
// Remote values for objects that the remote configuration does not know. Each value is in the preferences before its
// signal is raised, so an object made later reads it there.

#include <string>

#include "base/app_static.h"
#include "base/signal.h"

namespace plumfall {

struct RemoteSignals {
  using TextSignal = Signal<const std::string&>;

  // "mem_cf_ntfull_lic": for setCfNtFull of the AdMob and MAX adapters.
  static inline AppStatic<TextSignal> OnNativeFullClick;
  // "cf_ntfull_fb_excluse" and "cf_ntcl_fb_excluse": for the AdMob adapter.
  static inline AppStatic<TextSignal> OnNativeFullExclusion;
  static inline AppStatic<TextSignal> OnNativeCollapsibleExclusion;
  // "mem_ad_placement_low": for initIdLow of the lower-floor interstitial adapter.
  static inline AppStatic<TextSignal> OnLowerFloorIds;
  // "mem_list_ids_low": for initListIds of the ad-canvas provider.
  static inline AppStatic<TextSignal> OnAdCanvasIds;
  // "cf_count_show_aodiomob": for CfCountShowAudioMob of the audio-ad registry.
  static inline AppStatic<Signal<int>> OnAudioAdCount;
};

}  // namespace plumfall
