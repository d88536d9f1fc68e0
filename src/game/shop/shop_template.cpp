/*
 * Builds the shop's object trees: the page in the menu, the mini shop popup, the side buttons and
 * the scheduler's object. Each builder makes its widgets and stores handles to them in the
 * component that drives them, so moving or renaming a widget here does not disturb that component.
 * The strips and sections are built at once, whereas the cells for the pack lists are handed over
 * as templates, together with the pack types that they are to show.
 */
#include "game/shop/shop_template.h"

#include "game/data/record_fields.h"
#include "game/shop/packs/packs_template.h"
#include "game/shop/scheduler/iap_manager.h"
#include "game/shop/screens/pack_buttons.h"
#include "game/shop/screens/shop_panel.h"
#include "game/shop/screens/ui_minishop_popup.h"
#include "game/ui/sort_orders.h"
#include "game/ui/ui_template.h"
#include "game/ui/widgets/widgets_template.h"

namespace plumfall {
namespace {

using enum PackType;

// Halfway between the two orders. The integer division gives a value strictly between them only
// while they are at least 2 apart.
constexpr int kPackPopupOrder = (kScreenOrder + kPopupOrder) / 2;
constexpr float kPageWidth = 1000;
constexpr float kGap = 24;
constexpr int kCellColumns = 3;
// Three cells and the two gaps between them fill the page: (1000 - 48) / 3 is about 317.3. The 2
// is the number of gaps, so it must change along with kCellColumns.
constexpr Vec2 kShopCell{(kPageWidth - 2 * kGap) / kCellColumns, 440};
constexpr Vec2 kMiniShopCell{276, 396};
constexpr Vec2 kOfferButton{270, 116};
constexpr Vec2 kAwningTile{270, 250};

// Both the shop page and the mini shop copy these arrays, so a pack added here appears in both.
// Cell i shows entry i.
constexpr std::array kTicketPacks = {TicketPack1, TicketPack2, TicketPack3, TicketPack4, TicketPack5, TicketPack6};
constexpr std::array kGoldPacks = {GoldPack1, GoldPack2, GoldPack3, GoldPack4, GoldPack5, GoldPack6};

// The size is captured by value, because the template runs after this call has returned. Widths
// are taken from size.x, so one builder serves both shops: the gift is 276 - 50 = 226 wide in the
// mini shop and about 267 on the page.
template <class Cell>
Template CellTemplate(Vec2 size) {
  return [size](GameObject& root) {
    auto& cell = root.Add<Cell>();
    root.SetSize(size);
    ui::Art(root, "card", "theme/card").Stretch();
    ui::Icon(root, "glow", "fx/glow", size.x - 20).Tint(ui::kGold.WithAlpha(0.55f)).In(kTop, 0, -4);
    const auto gift = ui::ResCell(root, "resUI", {.size = size.x - 50, .background = false, .prefix = ""});
    cell.bigRes = gift.In(kTop, 0, -18);
    gift.Part<Image>("icon").Size(size.x - 80).At(0, 26);
    gift.Part<Text>("txtValue").At(kBottom, 0, 26)->format.fontSize = 60;
    // The buy button and the value burst are both given this one row, which ties them to the same
    // pack.
    GroupPack& row = cell.packs.emplace_back();
    AddBuyButton(row, root, {size.x - 44, 104}, 50).In(kBottom, 0, 28);
    AddValueBurst(row, root, 116, false).At(kTopRight, -44, -44);
  };
}

void BuildOfferCell(GameObject& root) {
  auto& cell = root.Add<PackShop>();
  root.SetSize({kPageWidth, 420});
  // Only a starting picture: ShopPanel::FillCells puts each offer's own background here through
  // SetBackground.
  cell.imgBackground = ui::Art(root, "imgBackground", "shop/card_blue").Stretch();
  const auto gifts = ui::Art(root, "gifts", "theme/rounded").Tint(ui::kCream).Dock(kTop, 240, {26, 26, 26, 0});
  ui::Art(gifts, "spotlight", "theme/rounded").Tint(ui::kGold.WithAlpha(0.4f)).Dock(kLeft, 236, {8, 8, 0, 8});
  // The spotlight begins 8 from the left and is 236 wide, so its middle is at 8 + 118 = 126, where
  // this gift is placed.
  const auto first = ui::ResCell(gifts, "bigRes", {.size = 220, .background = false, .prefix = ""});
  cell.bigRes = first.At(kLeft, 126, 0);
  cell.listResUI = ui::ResList(gifts, "listResUI", {.size = 140, .background = false}, 0).In(kRight, -8, -4);
  cell.txtTitle = ui::Label(root, "txtTitle", "", ui::kHeading).Width(600).Align(kLeft).At(kBottomLeft, 344, 88);
  GroupPack& row = cell.packs.emplace_back();
  AddBuyButton(row, root, kOfferButton, 54).In(kBottomRight, -26, 28);
  AddValueBurst(row, root, 130, true).At(kTopRight, -40, -22);
}

// A low card with a picture on the left, for the caller's two lines of text and button.
struct Strip {
  ui::Widget<Image> card;
  ui::Widget<Text> title;
  ui::Widget<Text> detail;
};

// Both texts are left empty for the caller. They start at 212, past the picture's right edge at
// 112 + 78 = 190, and end at 682, before a button of kOfferButton's width, which begins at 1000 -
// 26 - 270 = 704.
Strip AddStrip(GameObject& parent, std::string name, std::string_view card, std::string_view picture) {
  const auto plate = ui::Art(parent, std::move(name), card).Size(kPageWidth, 210);
  ui::Icon(plate, "picture", picture, 156).At(kLeft, 112, 8);
  const auto title = ui::Label(plate, "txtTitle", "", ui::kHeading.Sized(60)).Width(470).Align(kLeft);
  const auto detail = ui::Label(plate, "detail", "", ui::kCaption.Sized(36)).Size(470, 92).Align(kLeft);
  return {plate, title.In(kTopLeft, 212, -14), detail.In(kBottomLeft, 212, 26)};
}

// Sets the size as well as the place, so a caller that wants another width must set it afterwards,
// as the claim button does.
template <class T>
ui::Widget<T> AtStripEnd(ui::Widget<T> button) {
  return button.Size(kOfferButton.x, kOfferButton.y).In(kRight, -26, 6);
}

// The RemoveAdsPack sits on an outer holder and the pack cell on the card inside it, so the
// component can hide the cell first and then take the whole holder out of the list. Refresh uses
// basePack without a test, so the link made at the end is required.
void AddRemoveAdsStrip(GameObject& list) {
  const auto holder = ui::Make<RemoveAdsPack>(list, "RemoveAdsPack");
  const Strip strip = AddStrip(holder, "removeAdsCell", "shop/card_blue", "icons/no_ads");
  // The list lays out the holder and not the card within, so the holder must have the card's size,
  // 1000 by 210.
  holder.Object().SetSize(strip.card.Object().Size());
  auto& cell = strip.card.Object().Add<PackShop>();
  cell.txtTitle = strip.title;
  cell.des = {{strip.detail, strip.detail}};
  AtStripEnd(AddBuyButton(cell.packs.emplace_back(), strip.card, kOfferButton, 54));
  holder->basePack = cell;
}

// Sells nothing itself: the button opens the subscription's popup through the same component that
// the menu's starter pack button uses.
void AddSubscriptionStrip(GameObject& list) {
  const Strip strip = AddStrip(list, "subscription", "shop/card_purple", "icons/crown");
  ui::Keyed(strip.title, "pack_vip");
  ui::Keyed(strip.detail, "pack_vip_rewards");
  const auto button = AtStripEnd(ui::Keyed(ui::TextButton(strip.card, "vipButton", "", ui::Tone::Amber), "shop_view"));
  button.Part<Text>("label")->format.fontSize = 54;
  auto& opener = strip.card.Object().Add<UIButtonPackInMain>();
  opener.button = button;
  opener.packType = SubPack;
}

void AddFreeTicketStrip(ShopPanel& shop, GameObject& section) {
  const Strip strip = AddStrip(section, "freeDailyTicketObj", "shop/card_green", "icons/ticket");
  shop.freeDailyTicketObj = strip.card;
  ui::Keyed(strip.title, "shop_daily_ticket");
  // Gets no text key, unlike the title, because ShopPanel::UpdateFreeTicket writes the count into
  // it.
  shop.countFreeText = strip.detail;
  shop.countFreeText->format.fontSize = 48;
  const auto claim = AtStripEnd(ui::IconTextButton(strip.card, "claimTicketButton", "icons/ad", ""));
  shop.claimTicketButton = ui::Keyed(claim.Width(300), "shop_claim");
}

// Pack holders must be added directly to the section returned here. ShopPanel::MoveContentTo
// scrolls to a holder's parent, and that brings the heading into view only while the parent is the
// section.
GameObject& AddSection(GameObject& list, std::string name, std::string headingKey, ui::Tone tone) {
  const auto section = ui::Column(list, std::move(name), kGap).Padding({0, 70, 0, 0});
  ui::Keyed(ui::Ribbon(section, "heading", "", tone), std::move(headingKey)).Width(620);
  return section;
}

// Wide enough for the widest window.
void AddAwning(GameObject& page) {
  // Tiles -10 to 9 are centred on half steps, from 270 * -9.5 = -2565 to 2565, so the row reaches
  // 2700 to either side of the middle.
  constexpr int kTilesEachSide = 10;
  const auto awning = ui::Box(page, "awning").Dock(kTop, kAwningTile.y);
  for (int tile = -kTilesEachSide; tile < kTilesEachSide; ++tile) {
    // Each tile is 272 wide on a step of 270, so neighbours overlap by 2 and leave no seam.
    ui::Art(awning, "stripes", "shop/awning")
        .Width(kAwningTile.x + 2)
        .At(kAwningTile.x * (static_cast<float>(tile) + 0.5f), 0);
  }
}

void BuildMiniShop(UIMinishopPopup& popup, GameObject& /*root*/) {
  const ui::PopupParts frame = ui::DialogTitledLater(popup, {.width = 980});
  popup.btnClose = frame.closeButton;
  frame.closeButton->Object().name = "btnClose";
  popup.txtTitle = frame.title;
  ui::WalletRow(frame, {.hearts = false, .shortcuts = false});
  popup.ticketPackTypes.assign(kTicketPacks.begin(), kTicketPacks.end());
  popup.goldPackTypes.assign(kGoldPacks.begin(), kGoldPacks.end());
  popup.ticketPackPf = CellTemplate<TicketPack>(kMiniShopCell);
  // Three cells of 276 and two gaps of 18 take 864 of the popup's width of 980.
  popup.ticketPackHolder = ui::Grid(frame.panel, "ticketPackHolder", kCellColumns, kMiniShopCell, {18, kGap});
}

// The object must already carry a Button. The type given here replaces one set by the opener's
// constructor, and the opener comes back with its own type so that the caller can fill in its text
// handles.
template <class Opener>
Opener& AddOpener(GameObject& button, PackType type) {
  auto& opener = button.Add<Opener>();
  opener.button = button.Require<Button>();
  opener.packType = type;
  return opener;
}

// A side button's caption, for the code to write into.
Text& CaptionOf(GameObject& button) { return *ui::Place(button).Part<Text>("caption"); }

}  // namespace

void RegisterShopTemplates() {
  RegisterUI(BuildMiniShop);
  RegisterPackTemplates();
}

void AddOfferScheduler(GameObject& managers) {
  auto& scheduler = managers.AddChild("IAPManager").Add<IAPManager>();
  scheduler.dbPack = PackagedTable<Db_PackDataSO>(Db_PackDataSO::kPath);
  scheduler.holdPopupPack = ui::Make<Canvas>(scheduler.Object(), "holdPopupPack", kPackPopupOrder);
}

// Sections appear in the order in which they are added: offers, tickets, gold. The three pack
// lists stay without cells until ShopPanel::FillCells runs.
ShopPanel& BuildShop(GameObject& page, Margins bars) {
  auto& shop = page.Add<ShopPanel>();
  ui::Backdrop(page, "backdrop", "backdrops/orchard");
  // The list disappears under the awning, and above the tab bar.
  const auto view = ui::ScrollList(page, "scrollRect", 0).Stretch(bars);
  // Made after the list, since later siblings are drawn on top.
  AddAwning(page);
  shop.scrollRect = view;
  GameObject& list = *view->content;
  list.Require<LinearLayout>().padding = {0, 6, 0, 80};

  GameObject& offers = AddSection(list, "offers", "shop_offers", ui::Tone::Red);
  AddRemoveAdsStrip(offers);
  AddSubscriptionStrip(offers);
  shop.packShopHolder = ui::Column(offers, "packShopHolder", kGap);
  shop.packShopPf = BuildOfferCell;
  // Type and background are kept in one entry, because FillCells reads both by the cell's index.
  shop.packShopInfos = {{StarterPack, Sprite("shop/card_rose")},
                        {ExtraPack, Sprite("shop/card_blue")},
                        {ProPack, Sprite("shop/card_amber")},
                        {GiantPack, Sprite("shop/card_purple")}};

  GameObject& tickets = AddSection(list, "tickets", "shop_tickets", ui::Tone::Purple);
  AddFreeTicketStrip(shop, tickets);
  shop.ticketPackHolder = ui::Grid(tickets, "ticketPackHolder", kCellColumns, kShopCell, {kGap, kGap});
  shop.ticketPackPf = CellTemplate<TicketPack>(kShopCell);
  shop.ticketPacks.assign(kTicketPacks.begin(), kTicketPacks.end());

  GameObject& gold = AddSection(list, "gold", "shop_gold", ui::Tone::Green);
  shop.goldPackHolder = ui::Grid(gold, "goldPackHolder", kCellColumns, kShopCell, {kGap, kGap});
  shop.goldPackPf = CellTemplate<GoldPack>(kShopCell);
  shop.goldPacks.assign(kGoldPacks.begin(), kGoldPacks.end());
  return shop;
}

void AddOfferButtons(GameObject& leftColumn, GameObject& rightColumn, SideButtonMaker addButton) {
  AddOpener<BtnRemoveAdsFull>(addButton(leftColumn, "BtnRemoveAdsFull", "icons/no_ads", "no_ads_title"), RemoveAdsFull);
  GameObject& weekend = addButton(leftColumn, "BtnWeekendPack", "shop/offer_weekend", "");
  AddOpener<BtnWeekendPack>(weekend, WeekendPack).textTime = CaptionOf(weekend);

  // A column within a column: it takes over the outer spacing so that the buttons stay evenly
  // spaced.
  GameObject& group = ui::Column(rightColumn, "GroupPackage", rightColumn.Require<LinearLayout>().spacing);
  group.Add<GroupPackage>();
  AddOpener<UIButtonPackInMain>(addButton(group, "starterPackButton", "icons/gift", "pack_starter_short"), StarterPack);
  // Goes into the column itself, so it can stay when the group hides.
  GameObject& special = addButton(rightColumn, "specialPackButton", "shop/offer_piggy_bank", "");
  AddOpener<PackBtn>(special, SpecialPack).txtTime = CaptionOf(special);
}

}  // namespace plumfall
