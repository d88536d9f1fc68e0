#pragma once
// Where an install came from. The numbers are stored and sent to the backend.

namespace plumfall {

enum class MediaSourceType {
  googleadwords_int,
  mintegral_int,
  applovin_int,
  Facebook_Ads,
  unityads_int,
  af_cross_promotion,
  ironsource_int,
  bytedanceglobal_int,
  restricted,
  Apple_Search_Ads,
  UnKnown,
};

}  // namespace plumfall
