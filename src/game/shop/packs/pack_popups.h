#pragma once
// The popups that the scheduler shows. They differ in looks only: what a pack gives is in pack_delivery.h.

#include "engine/assets/sprite.h"
#include "game/shop/packs/base_pack.h"

namespace plumfall {

class Image;

struct GroupBackgroundPack {
  PackType type = PackType::StarterPack;
  Sprite bg;
  Sprite listRes;
};

// Takes its backgrounds by pack type.
class PackGeneral : public BasePack {
 public:
  Handle<Image> imgBg;
  Handle<Image> imgListRes;
  std::vector<GroupBackgroundPack> groupBackgroundPacks;
  GroupBackgroundPack defaultGroupSprite;

 private:
  void Fill(const std::vector<DataResource>& gifts) override;
};

class PackHalloween : public BasePack {};

class PackBattlePass : public BasePack {};

// Features the second gift, by its description and its icon index.
class PackBooster : public BasePack {
 public:
  Handle<Image> imgBooster;
  Handle<Text> txtValueBooster;

 private:
  void Fill(const std::vector<DataResource>& gifts) override;
};

// Counts the weekend down, and closes once bought or when the weekend ends.
class PackWeekend : public BasePack {
 public:
  std::vector<RES_type> listResIgnore;
  Handle<ListResUI> listSmallRes;
  Handle<Text> txtTime2;

 private:
  [[nodiscard]] bool IsOnOffer() const override;
  void Fill(const std::vector<DataResource>& gifts) override;
  void OnUpdate() override;
  void OnBuySuccess(const PackPurchase& purchase) override;
};

// Leaves as soon as ads are removed, by whatever purchase.
class PackNoAds24h : public BasePack {
  void OnStart() override;
  void FollowAds();
  void OnBuySuccess(const PackPurchase& purchase) override;
};

// Pauses the game while it is open.
class PackNoAdsFull : public BasePack {
 public:
  PackNoAdsFull();

  void Show() override;
  void Hide() override;

 private:
  bool hasPaused_ = false;
};

// The subscription, with its two legal links, shown only when the policy's address is set.
class SubPack : public BasePack {
 public:
  Handle<Button> btnPolicy;
  Handle<Button> btnTermOfUs;
  Handle<GameObject> legalLinks;  // the row holding both

 private:
  void Setup() override;
  void InitGroupPack(const GroupPack& group, const GroupPackData& row) override;
  void OnBuySuccess(const PackPurchase& purchase) override;
};

// A line of the subscription's benefits. The template fills it.
class SubPackGift : public Component {
 public:
  void Init(const DataResource& /*d*/) {}

  Handle<Image> imgIcon;
  Handle<Text> txtDes;
};

}  // namespace plumfall
