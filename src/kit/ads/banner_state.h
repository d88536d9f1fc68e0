#pragma once
// The banners that the game last asked for. The manager replays them, and adapters read them to re-show a banner.

#include <string>

#include "kit/ads/ad_types.h"

namespace plumfall {

struct BannerState {
  // The game wants a banner now.
  bool isShowBanner = false;
  // The network last asked to show. Only its banner may appear when a load ends.
  int bnCurrShow = -1;
  // Also set by a collapsible request, as are the orientation and the height.
  std::string memPlacementBn;
  App_Open_ad_Orien bnOrien = App_Open_ad_Orien::Orien_Portraid;
  int bnMaxH = kAutomaticAdSize;
  AD_BANNER_POS bnPos = AD_BANNER_POS::TOP;
  int bnWidth = 0;
  float bnDxCenter = 0;
  int bnNmFlagCl = 0;

  // Passes over every network but AdMob.
  bool isShowBNAdsMob = false;
  // The last request went through the rotation.
  bool isPreBannerWhenCloseNtCl = false;
  // 1 while a native collapsible ad stands in for the banner, which is to follow it.
  int statusShowBannerAfterCloseNtCl = 0;

  // The collapsible banner is the one in use.
  bool bnIsCl = false;
  bool isBannerClExpand = false;
  std::string memPlacementCl;
  AD_BANNER_POS bnCollapsePos = AD_BANNER_POS::TOP;
  int bnClWidth = 0;
  float bnClDxCenter = 0;

  std::string memPlacementRect;
  AD_BANNER_POS bnRectPos = AD_BANNER_POS::TOP;
  float bnRectWidth = 0;
  int rectMaxH = kAutomaticAdSize;
  float bnRectDxCenter = 0;
  float bnRectDyVertical = 0;
};

}  // namespace plumfall
