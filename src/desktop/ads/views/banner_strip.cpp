#include "desktop/ads/views/banner_strip.h"

#include "desktop/ads/views/banner_view.h"
#include "engine/render/screen.h"
#include "engine/scene/time_hold.h"
#include "engine/theme/theme.h"

namespace plumfall {
namespace {

constexpr int kSortingOrder = 24000;
// Over the splash, and under the popups that may open on it.
constexpr int kRectSortingOrder = 20500;
// Reaches the sides of any window.
constexpr float kDockWidth = 20000;
// The layout does not jump while one banner gives way to another.
constexpr float kShrinkAfterSeconds = 0.3f;

}  // namespace

void BannerStrip::OnLateUpdate() {
  BannerView* tallest = nullptr;
  const std::vector<BannerView*> views = dock->GetAllInChildren<BannerView>();
  for (BannerView* view : views) {
    if (!tallest || view->Height() >= tallest->Height()) tallest = view;
  }
  for (BannerView* view : views) view->SetCovered(view != tallest);

  const float wanted = tallest ? tallest->Height() : 0;
  secondsTooTall_ = wanted < Screen::FootReserve() ? secondsTooTall_ + TimeHold::RealDelta() : 0;
  if (wanted > Screen::FootReserve() || secondsTooTall_ > kShrinkAfterSeconds) {
    Screen::SetFootReserve(wanted);
    ui::Place(*dock).Height(wanted);
  }
}

void BuildBannerStrip(GameObject& root) {
  root.KeepAcrossScenes();
  root.Add<Canvas>(kSortingOrder);
  const auto dock = ui::Make<Image>(root, "dock").Size(kDockWidth, 0).Pivot(kTop).At(kBottom).Tint(ui::kInk);
  dock->raycastTarget = true;
  auto& strip = root.Add<BannerStrip>();
  strip.dock = dock;
  strip.middle = ui::Make<Canvas>(root, "middle", kRectSortingOrder).Stretch();
}

}  // namespace plumfall
