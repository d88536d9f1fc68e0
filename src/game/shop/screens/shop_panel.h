#pragma once
// The shop tab of the main menu.

#include <vector>

#include "engine/scene/templates.h"
#include "game/shop/screens/shop_cells.h"
#include "game/ui/menu_tab_panel.h"

namespace plumfall {

class ScrollView;

struct ScrollRectExtensions {
  // The content's position at which the child stands at the top of the view, or as near it as the content reaches.
  [[nodiscard]] static Vec2 GetSnapToPositionToBringChildIntoView(ScrollView& view, const GameObject& child);
};

struct PackShopInfo {
  PackType packType;
  Sprite bgSprite;
};

class ShopPanel : public MenuTabPanel {
 public:
  static constexpr int kFreeTicketsPerDay = 2;

  void Initialize(ScreenUI& menu) override;
  void Active() override;

  void MoveContentToGoldPack() const { MoveContentTo(*goldPackHolder); }
  void MoveContentToTicketPack() const { MoveContentTo(*ticketPackHolder); }
  // One ticket for a rewarded ad.
  void ClaimTicket();
  void UpdateFreeTicket() const;

  // Each holder is a child of its section, which also has the heading.
  Template ticketPackPf;
  Handle<GameObject> ticketPackHolder;
  std::vector<PackType> ticketPacks;
  Template goldPackPf;
  Handle<GameObject> goldPackHolder;
  std::vector<PackType> goldPacks;
  Template packShopPf;
  Handle<GameObject> packShopHolder;
  std::vector<PackShopInfo> packShopInfos;

  Handle<ScrollView> scrollRect;
  Handle<GameObject> freeDailyTicketObj;
  Handle<Button> claimTicketButton;
  Handle<Text> countFreeText;

 private:
  void FillCells();
  void MoveContentTo(const GameObject& holder) const;

  std::vector<Handle<TicketPack>> listTicketPack_;
  std::vector<Handle<GoldPack>> listGoldPack_;
  std::vector<Handle<PackShop>> listPack_;
};

}  // namespace plumfall
