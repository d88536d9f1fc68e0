#pragma once
// The packs as the shop and the mini shop lay them out.

#include "game/shop/packs/mini_packs.h"

namespace plumfall {

// These two show the pack's one gift in `bigRes`.
class GoldPack : public KeptPack<> {};
class TicketPack : public KeptPack<> {};

// A wide card with all of an offer's gifts.
class PackShop : public KeptPack<> {
 public:
  void SetBackground(Sprite sprite) const;

  Handle<Image> imgBackground;

 private:
  void OnBuySuccess(const PackPurchase& purchase) override;
};

// Shows the cell and fills it with that pack; it hides itself again if the pack is not active.
void ShowPackIn(BasePack& cell, PackType type, const std::string& where);

// Sets a cell up as the shop's remove-ads offer, which leaves once ads are removed for good.
class RemoveAdsPack : public Component {
 public:
  PackType packType = PackType::RemoveAdsFull;
  Handle<BasePack> basePack;

 private:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }
  void Refresh() const;
};

}  // namespace plumfall
