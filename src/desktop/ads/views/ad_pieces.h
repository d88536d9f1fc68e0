#pragma once
// The pieces that all test ads are laid out from.

#include "desktop/ads/test_ad.h"
#include "engine/theme/theme.h"

namespace plumfall {

// The product's fruit before slowly turning rays, on a tile of its colour.
ui::Widget<Image> AddProductTile(GameObject& parent, const TestAdCreative& creative, Vec2 size);
// Rays that turn on real time.
void AddRays(GameObject& parent, float size);
// The amber mark that says what this is.
ui::Widget<Image> AddTestMark(GameObject& parent, AdFormat format, float height);
// It counts the click, and owns up to leading nowhere.
ui::Widget<Button> AddCallToAction(GameObject& parent, const TestAdListener& listener);
ui::Widget<Button> AddCloseAdButton(GameObject& parent);

// The events with which every ad appears.
void AnnounceImpression(const TestAdListener& listener);

}  // namespace plumfall
