/*
 * Lays out the splash and gives SplashLoadingCtr the bar, the marker and the text that its
 * ShowProgress writes to.
 */
#include "engine/theme/theme.h"
#include "kit/language/text_mutil.h"
#include "kit/startup/splash_loading_ctr.h"

namespace plumfall {

void BuildSplash(GameObject& root) {
  auto& self = root.Add<SplashLoadingCtr>();
  ui::Place(root).Stretch();
  ui::Backdrop(root, "backdrop", "backdrops/splash");
  // The middle of the screen is left to the banner.
  ui::Icon(root, "logo", "brand/logo").Size(860, 430).At({0.5f, 0.7f});

  const auto loading = ui::Box(root, "loading", 600, 56).At({0.5f, 0.11f}).Scale(1.25f);
  Localise(ui::Label(loading, "caption", {}, ui::kCaption).At(0, 92), "loading");
  self.imgFill = ui::ProgressBar(loading, "imgFill", ui::Tone::Amber);
  // The track is as wide as the marker's travel and the marker is anchored at its left, so offsets
  // from 0 to 585 take it from end to end.
  const auto track = ui::Box(loading, "markerTrack", SplashLoadingCtr::kMarkerTravel, 0);
  self.rect = ui::Icon(track, "rect", "fruits/orchard/plum", 120).At(kLeft);
  self.txtFill = ui::Label(loading, "txtFill", "0%", ui::kCaption).At(0, -84);
}

}  // namespace plumfall
