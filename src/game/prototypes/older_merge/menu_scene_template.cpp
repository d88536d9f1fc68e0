/*
 * Builds the older menu and registers it together with the map scenes. The menu is one canvas:
 * counters and map cards at the back, and over them a shop page, an inventory page and a gift
 * panel that start hidden and are opened by switching them on. Each shop row adds one entry to
 * several lists of the ShopManager, and the shared index ties a gift's data, panel, button and
 * controller together. All gift controllers put their prize under one holder in the gift panel,
 * which a touch on that panel clears.
 */
#include <array>

#include "engine/animation/figure.h"
#include "engine/scene/scenes.h"
#include "engine/theme/theme.h"
#include "game/data/config_assets.h"
#include "game/data/record_fields.h"
#include "game/prototypes/older_merge/gift_controller.h"
#include "game/prototypes/older_merge/inventory_page.h"
#include "game/prototypes/older_merge/older_merge_scenes.h"
#include "game/prototypes/older_merge/shop_manager.h"

namespace plumfall::older_merge {
namespace {

constexpr std::string_view kWatermelonIcon = "fruits/orchard/watermelon";
constexpr Vec2 kRowSize{300, 580};
// A prize 500 units across, centred here, reaches from -580 to -80. The opening is offset by 500
// from the same point, so its origin lies at -330 + 500 = 170.
constexpr Vec2 kPrizeHolder{0, -330};

struct GiftKind {
  const char* title;
  const char* description;
  int price;
  const char* picture;
  // What the gift may hold, from the likeliest down.
  std::array<const char*, 4> prizes;
};

// The order here is the order of the rows in the shop, and the index that a purchase passes on.
constexpr std::array<GiftKind, 3> kGifts = {
    GiftKind{"Small gift",
             "A friend from the orchard",
             100,
             "gifts/gift_green",
             {"avatars/blueberry", "avatars/cherry", "avatars/lemon", "avatars/kiwi"}},
    GiftKind{"Big gift",
             "A rarer friend",
             250,
             "gifts/gift_blue",
             {"avatars/tangerine", "avatars/dragon_fruit", "avatars/coconut", "avatars/peach"}},
    GiftKind{"Royal gift",
             "The rarest of them all",
             450,
             "gifts/gift_red",
             {"avatars/watermelon", "avatars/pineapple", "avatars/bluebird", "avatars/plum"}},
};
// Matched to GiftKind::prizes by position, so it needs a weight for each prize. The weights add up
// to 100 and can be read as percentages.
constexpr std::array kPrizeWeights = {40.0f, 30.0f, 20.0f, 10.0f};

// The lid springs off and the prize rises out of the box. About 100 units across, to be scaled up.
void BuildGiftOpening(GameObject& root) {
  const auto figure = ui::Make<Figure>(root, "opening");
  // The order of making is the order of drawing: the rays lie behind the prize, and the prize
  // behind the box that it rises from.
  ui::Icon(figure, "rays", "fx/rays", 190).Tint(ui::kGold.WithAlpha(0.8f)).At(0, 50);
  // GiftController::Open finds this part by its name and gives it the sprite. The clip below
  // spells the same name out as "Gift", so the two have to change together.
  ui::Icon(figure, std::string(GiftController::kPrizePart), "", 52).At(0, 10);
  const auto box = ui::Box(figure, "box", 70, 60).At(0, 0);
  ui::Art(box, "base", "building/gift_box_base").Size(64, 50).At(0, -6);
  ui::Art(box, "lid", "building/gift_box_lid").Size(70, 40).At(0, 22);
  // The box rocks until 0.4 seconds, then the lid flies off until 0.8 and fades during the second
  // half of its flight. The prize appears at 0.45, once the lid is moving, and has risen by 62 at
  // 1 second, which is 217 on the panel at the controller's scale of 3.5. The rays fade in between
  // 0.5 and 0.9.
  figure->AddClip("Open", 1.4f)
      .Rotate("box", {{0, 0}, {0.1f, 7}, {0.2f, -7}, {0.3f, 6}, {0.4f, 0}})
      .Move("lid", {{0.4f, 0}, {0.8f, {50, 70}, Ease::OutQuad}})
      .Rotate("lid", {{0.4f, 0}, {0.8f, -40}})
      .Fade("lid", {{0.6f, 1}, {0.8f, 0}})
      .Show("Gift", {{0, 0}, {0.45f, 1}})
      .Move("Gift", {{0.45f, 0}, {1, {0, 62}, Ease::OutBack}})
      .Scale("Gift", {{0.45f, 0.3f}, {1, 1, Ease::OutBack}})
      .Fade("rays", {{0, 0}, {0.5f, 0}, {0.9f, 1}})
      .Spin("rays", 40);
  figure->Play("Open");
}

void BuildSlot(GameObject& root) {
  root.Add<UIInventoryItem>();
  // The same size as a cell of the grid in BuildInventory.
  ui::Place(root).Size(150, 150);
  ui::Art(root, "slot", "theme/well").Stretch();
}

void BuildMapCard(GameObject& row, const MapInfo& map, size_t index, const SelectMapManager& maps) {
  const auto card = ui::Card(row, std::string(map.title)).Size(300, 380);
  const BackGroundData& theme =
      PackagedTable<BackgroundSO>(BackgroundSO::kPath).backGroundDatas.at(static_cast<size_t>(map.theme));
  const auto window = ui::Make<RectMask>(card, "window").Size(256, 256).At(kTop, 0, -150);
  // Taller than the window, which crops it: it spans -180 to 140 around the window's centre, of
  // which -128 to 128 is seen.
  ui::Make<Image>(window, "backdrop", theme.bg, ImageMode::Stretch).Size(256, 320).At(0, -20);
  ui::Art(window, "box", theme.box.Name()).Size(170, 150).At(0, -40);
  // A child of the card and not of the window, because it is 4 units larger on each side and the
  // mask would cut it off.
  ui::Art(card, "frame", "theme/rounded_outline").Size(264, 264).At(kTop, 0, -150).Tint(ui::kInk);
  ui::Label(card, "title", std::string(map.title), ui::kStrong).Width(270).At(kBottom, 0, 64);
  // Follows the order of kMaps, as a card picks its loader by index. A larger kMapCount needs a
  // further entry here, or the added places hold null pointers.
  static constexpr std::array<void (SelectMapManager::*)() const, kMapCount> kLoads = {
      &SelectMapManager::Map1, &SelectMapManager::Map2, &SelectMapManager::Map3};
  ui::Clickable(card)->onClick.Connect(&maps, [&maps, load = kLoads.at(index)] { (maps.*load)(); });
}

void BuildShopRow(GameObject& rows, ShopManager& shop, const GiftKind& kind, GameObject& holder) {
  // Read before the push, so it is the place that this gift is about to take: the second gift
  // finds one item, gets index 1, is named "row1" and calls PurchaseItem(1).
  const size_t index = shop.shopItemSO.size();
  // The builder keeps only the pointer to the picture's name. This is valid for later calls
  // because the names in kGifts are string literals.
  shop.shopItemSO.push_back({kind.title, kind.description, kind.price,
                             [picture = kind.picture](GameObject& gift) { ui::Icon(gift, "picture", picture, 200); }});
  const auto row = ui::Card(rows, "row" + std::to_string(index)).Size(kRowSize.x, kRowSize.y);
  auto& texts = row.Object().Add<ShopTemplate>();
  texts.titleTxt = ui::Label(row, "titleTxt", "", ui::kStrong.Sized(48)).Width(270).At(0, -38);
  texts.descriptionTxt = ui::Label(row, "descriptionTxt", "", ui::kSmall.Sized(32)).Size(250, 76).At(0, -114);
  const auto buy = ui::PriceButton(row, "purchaseButton", "", kWatermelonIcon).Size(260, 124).At(kBottom, 0, 74);
  texts.price = buy.Part<Text>("label");
  buy->onClick.Connect(&shop, [&shop, index] { shop.PurchaseItem(static_cast<int>(index)); });

  // Each row has a loot table of its own, while the holder is the same for all rows.
  auto& gift = row.Object().Add<GiftController>();
  gift.itemHolder = holder;
  gift.giftOpen = BuildGiftOpening;
  for (size_t i = 0; i < kind.prizes.size(); ++i) gift.lootTable.Add(Sprite(kind.prizes[i]), kPrizeWeights.at(i));

  // Pushed together, once per row, so that one index fits all the lists. A row that skipped one of
  // them would shift the entries of the rows after it.
  shop.shopPanels.emplace_back(texts);
  shop.shopPanelsGO.emplace_back(row);
  shop.myPurchaseButtons.emplace_back(buy);
  shop.giftController.emplace_back(gift);
}

// Above everything: the prize, and a touch anywhere closes it.
void BuildGiftPanel(GameObject& panel, GameObject& holder) {
  ui::Place(panel).Stretch();
  ui::Dim(panel);
  ui::Ribbon(panel, "title", "You got a gift!", ui::Tone::Purple).At(kTop, 0, -130);
  ui::Place(holder).At(kPrizeHolder.x, kPrizeHolder.y);
  // The holder was made before the dimming and the ribbon, which would otherwise cover the prize.
  holder.SetAsLastSibling();
  ui::Label(panel, "hint", "Tap to close", ui::kCaption).At(kBottom, 0, 70);
}

void BuildShop(GameObject& page, GameObject& giftPanel) {
  auto& shop = page.Add<ShopManager>();
  const auto frame = ui::PopupFrame(page, "Shop", {.width = 1020, .height = 900});
  frame.closeButton->onClick.Connect(&page, [&page] { page.SetActive(false); });
  shop.watermelonCount = ui::Counter(frame.panel, "watermelonCount", kWatermelonIcon).At(kTop, 0, -150);
  const auto rows = ui::Row(frame.panel, "rows", 20).At(0, -90);
  // Made before the rows, because each gift controller takes a handle to it.
  GameObject& holder = giftPanel.AddChild("itemHolder");
  for (const GiftKind& kind : kGifts) BuildShopRow(rows, shop, kind, holder);
  for (const Handle<GameObject>& row : shop.shopPanelsGO) row->SetActive(false);

  shop.giftRecivePanel = giftPanel;
  auto& closing = giftPanel.Add<GiftRecive>();
  closing.giftRecivePanel = giftPanel;
  // GiftRecive uses the controller only to reach its holder. Since the gifts share that holder,
  // the first controller is enough to clear any prize, but kGifts must not be empty.
  closing.giftController = shop.giftController.front();
  BuildGiftPanel(giftPanel, holder);
}

void BuildInventory(GameObject& page) {
  auto& inventory = page.Add<UIInventoryPage>();
  const auto frame = ui::PopupFrame(page, "Inventory", {.width = 960, .height = 700});
  frame.closeButton->onClick.Connect(&inventory, &UIInventoryPage::Hide);
  // Five cells of 150 and four gaps of 24 take 846 of the frame's width of 960, and the default
  // ten slots fill two rows. The panel and the template must be set before the page starts, as
  // OnStart uses both to make the slots.
  inventory.contentPanel = ui::Grid(frame.panel, "contentPanel", 5, {150, 150}, {24, 24}).At(0, -40);
  inventory.itemPredfab = BuildSlot;
}

// The logo, the best score and the maps, between the counter at the top and the buttons at the bottom.
GameObject& BuildMenuContent(GameObject& canvas, MenuHighScore& counters) {
  const auto content = ui::Make<ShrinkToFit>(canvas, "content").Size(1080, 1100).At(0, 100);
  content->clearance = {0, 560};
  ui::Art(content, "logo", "brand/logo").Size(640, 320).At(kTop, 0, -160);
  const auto best = ui::Card(content, "bestPlate").Size(520, 170).At(kTop, 0, -425);
  ui::Label(best, "caption", "Best score", ui::kStrong.Sized(42)).Width(460).At(0, 44);
  counters.highScoreText = ui::Label(best, "highScoreText", "0", ui::kNumber.Sized(88)).Size(460, 96).At(0, -20);
  ui::Ribbon(content, "chooseMap", "Choose a map", ui::Tone::Green).At(kTop, 0, -622);
  return content;
}

}  // namespace

void BuildOlderMenuScene(GameObject& scene) {
  const auto canvas = ui::Make<Canvas>(scene, "canvas");
  auto& counters = canvas.Object().Add<MenuHighScore>();
  // Lives on an object of the scene, so the reference that the map cards capture outlasts this
  // function.
  const auto& maps = scene.AddChild("SelectMapManager").Add<SelectMapManager>();
  ui::Backdrop(canvas, "backdrop", "backdrops/orchard");
  counters.CurrentWatermelon = ui::Counter(canvas, "CurrentWatermelon", kWatermelonIcon).At(kTopRight, -150, -90);
  GameObject& content = BuildMenuContent(canvas, counters);
  const auto row = ui::Row(content, "maps", 30).At(kBottom, 0, 190);
  for (size_t i = 0; i < kMaps.size(); ++i) BuildMapCard(row, kMaps[i], i, maps);

  GameObject& shopPage = ui::Box(canvas, "shopPage").Stretch().Hidden();
  GameObject& inventoryPage = ui::Box(canvas, "inventoryPage").Stretch().Hidden();
  GameObject& giftPanel = ui::Box(canvas, "giftRecivePanel").Hidden();
  const auto buttons = ui::Row(canvas, "buttons", 40).At(kBottom, 0, 190);
  ui::IconTextButton(buttons, "shopButton", "icons/shop", "Shop", ui::Tone::Green)
      .Width(420)
      ->onClick.Connect(&shopPage, [&shopPage] { shopPage.SetActive(true); });
  ui::IconTextButton(buttons, "inventoryButton", "icons/book", "Items")
      .Width(420)
      ->onClick.Connect(&inventoryPage, [&inventoryPage] { inventoryPage.SetActive(true); });
  // The pages were made before the buttons that refer to them, so they are moved to the front
  // here. The gift panel goes last because it opens over the shop.
  for (GameObject* page : {&shopPage, &inventoryPage, &giftPanel}) page->SetAsLastSibling();
  BuildShop(shopPage, giftPanel);
  BuildInventory(inventoryPage);
}

void RegisterOlderMergeScenes() {
  Scenes::Register(kOlderMenuScene, BuildOlderMenuScene);
  for (size_t i = 0; i < kMaps.size(); ++i) {
    // The maps get the indices 2, 3 and 4, in the order that SelectMapManager loads them, and the
    // menu gets 2 + 3 = 5. Capturing a reference is sound here, as it names an element of the
    // constant kMaps and not the loop variable.
    Scenes::Register(kFirstMapScene + static_cast<int>(i),
                     [&map = kMaps[i]](GameObject& scene) { BuildMapScene(scene, map); });
  }
}

}  // namespace plumfall::older_merge
