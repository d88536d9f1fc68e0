#pragma once
// A gift of the older scene's shop, opened where the gift panel shows it, and the panel that a touch closes.

#include "core/util/weighted_random_list.h"
#include "engine/assets/sprite.h"
#include "engine/scene/templates.h"
#include "engine/ui/pointer.h"

namespace plumfall::older_merge {

class GiftController final : public Component {
 public:
  // The part of the opening template that shows the prize.
  static constexpr std::string_view kPrizePart = "Gift";
  // The prize as it lies under the holder: a picture of one unit, so scaled.
  static constexpr float kPrizeScale = 500;
  static constexpr Vec2 kOpeningOffset{0, 500};
  static constexpr float kOpeningScale = 3.5f;

  // Draws a prize and shows it under the holder, with the opening above it.
  void Open() const;

  WeightedRandomList<Sprite> lootTable;
  Handle<GameObject> itemHolder;
  // Has a part named after kPrizePart with an image.
  Template giftOpen;
};

class GiftRecive final : public Component, public PressHandler {
 public:
  Handle<GameObject> giftRecivePanel;
  Handle<GiftController> giftController;

 private:
  // Hides the panel and clears the holder.
  void OnPointerDown(const PointerData& event) override;
};

}  // namespace plumfall::older_merge
