#pragma once
// Presents one offer pack and sells it: the base of the pack popups and of the shop's cells.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "game/data/pack_tables.h"
#include "game/shop/scheduler/pack_delivery.h"

namespace plumfall {

class AbsIAPManager;
class Button;
class ListResUI;
class ResUI;
class Text;

// "01d:01h", "01h:01m" or "01:01".
[[nodiscard]] std::string PackCountdownText(int64_t leftMs);
// Writes what is left of a timed pack's window. False once that is over.
bool ShowPackCountdown(Text& text, const AbsIAPManager& iapManager, const DB_Pack& pack);
// A table's text in the player's language, if it is a key of the language table.
[[nodiscard]] std::string PackText(const std::string& key);

struct GroupDesPack {
  Handle<Text> txtDes;
  Handle<GameObject> holdDes;
};

// The widgets of one purchasable row. All but the first two may be absent.
struct GroupPack {
  Handle<Text> txtPrice;
  Handle<Button> buyButton;
  Handle<Text> txtOldPrice;
  Handle<Text> txtXValue;
  Handle<GameObject> objXValue;
  Handle<Text> txtSaleValue;
  Handle<GameObject> objSaleValue;
  // Marks for a product with VIP points, one that removes rewarded ads too, and one that removes any.
  Handle<GameObject> objVip;
  Handle<GameObject> objRemoveAds;
  Handle<GameObject> objRemoveAdsFull;
};

class BasePack : public Component {
 public:
  // Fills it, or closes it at once if the pack is not active. `place` is one of LogBuyPack.
  virtual void Initialize(AbsIAPManager& absIAP, PackType tp, const std::string& place);
  void ReInitialize();
  virtual void Show();
  // Destroys the popup, and lets the scheduler show the next.
  virtual void Hide();
  [[nodiscard]] bool IsClosed() const { return isDispose_; }
  void OnClickBuy(int index);

  // Set by the template. Any may be absent.
  Handle<Button> btnClose;
  Handle<Text> txtTitle;
  Handle<Text> txtTime;
  Handle<GameObject> holdTime;
  std::vector<GroupDesPack> des;
  std::vector<GroupPack> packs;
  // The first gift of the first row, and its other gifts (all of them, without a bigRes).
  Handle<ResUI> bigRes;
  Handle<ListResUI> listResUI;
  // The panel, which grows as it is shown.
  Handle<GameObject> popup;
  float growSeconds = 0.5f;
  Ease growEase = Ease::OutQuart;

  PackType type = PackType::StarterPack;
  std::string where;

 protected:
  // Once: connects the buttons.
  virtual void Setup();
  // The rest of the filling, for an active pack, given the gifts of its first row.
  virtual void Fill(const std::vector<DataResource>& gifts);
  virtual void InitGroupPack(const GroupPack& group, const GroupPackData& row);
  virtual void OnBuySuccess(const PackPurchase& purchase);
  // Closes without a word to the scheduler, so that the owner can show it again.
  void Deactivate();
  // Whether the pack may be sold now: the scheduler's answer, which a timed pack's window ends. The popup closes when
  // it is not, as it is filled, on every step after and at a tap on a buy button.
  [[nodiscard]] virtual bool IsOnOffer() const;

  Handle<AbsIAPManager> iapManager;

 private:
  void OnFixedUpdate() override;
  void ShowDescriptions() const;

  const DB_Pack* data_ = nullptr;
  bool hasSale_ = false;
  bool isSetup_ = false;
  bool isDispose_ = false;
};

}  // namespace plumfall
