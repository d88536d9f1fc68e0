#pragma once
// Small offers for a screen to keep and show again: closing one only deactivates it, and leaves the queue alone.

#include <functional>

#include "game/shop/packs/pack_popups.h"

namespace plumfall {

class GoldenText;

template <class Pack = BasePack>
class KeptPack : public Pack {
 public:
  void Hide() override { this->Deactivate(); }
};

class PackMiniBooster : public KeptPack<PackBooster> {};

class PackMiniBoosterOffer : public KeptPack<> {
 public:
  struct BoosterPicture {
    PackType packType;
    Sprite spBooster;
  };

  Handle<Image> imgBooster;
  // The first one serves the types that are not listed.
  std::vector<BoosterPicture> groupPack;

 private:
  void Fill(const std::vector<DataResource>& gifts) override;
};

// Shows the gifts of some kinds large, and the others small.
class PackMiniBundle : public KeptPack<> {
 public:
  std::vector<RES_type> listResBigGift;
  Handle<ListResUI> listSmallRes;
  Handle<ListResUI> listLargeRes;

 protected:
  void Fill(const std::vector<DataResource>& gifts) override;
};

class PackMiniAddTimeLevel : public PackMiniBundle {
 public:
  Handle<Text> txtTime1;

 private:
  void Fill(const std::vector<DataResource>& gifts) override;
};

class PackMiniSafetyBundle : public PackMiniBundle {
 public:
  // Hears once: timeBonus when the gifts of a purchase have been shown, or 0 when the offer is closed.
  void SetCallback(std::function<void(int)> cb) { callback_ = std::move(cb); }
  void Hide() override;

  // Seconds.
  int timeBonus = 0;
  Handle<GoldenText> txtTimeBonus;

 private:
  void Fill(const std::vector<DataResource>& gifts) override;
  void OnBuySuccess(const PackPurchase& purchase) override;

  std::function<void(int)> callback_;
};

}  // namespace plumfall
