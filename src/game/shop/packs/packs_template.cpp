/*
 * Builds the widget trees of the pack popups in code and stores their parts in the handles that
 * BasePack and its subclasses fill later. RegisterPackTemplates ties a name to a builder, which
 * runs when a template is made. A builder starts with AddFrame, which creates the pack's only row,
 * and then adds texts, gifts and the buy button to the panel. Which handles it leaves unset
 * matters as much as those it sets, because the filling code skips the optional ones that are
 * absent.
 */
#include "game/shop/packs/packs_template.h"

#include "base/format.h"
#include "engine/animation/figure.h"
#include "game/shop/packs/mini_packs.h"
#include "game/ui/ui_template.h"
#include "game/ui/widgets/widgets_template.h"

namespace plumfall {
namespace {

constexpr float kPanelWidth = 920;
// Leaves 65 on either side of the panel's 920.
constexpr float kInnerWidth = 790;
constexpr float kHeroHeight = 390;
constexpr float kLowHeroHeight = 300;
constexpr float kGiftSize = 146;
// Three small gifts take 438, which with a big gift of 250 makes 688 of the 790, so 102 remain for
// gaps and padding.
constexpr int kGiftColumns = 3;

// The parts of a popup that its builder goes on with.
struct OfferFrame {
  GameObject& panel;
  ui::Widget<Image> hero;
  ui::Widget<Image> picture;
};

ui::Widget<Text> AddTimePill(GameObject& hero, std::string name, float width) {
  const auto pill = ui::Counter(hero, std::move(name), "icons/clock", "").Width(width).At(kBottom, 16, 22);
  pill->format.fontSize = 42;
  return pill;
}

// A title over a picture that floats on a coloured card, with the first row's badges.
OfferFrame AddFrame(BasePack& pack, std::string_view card, std::string_view picture, float height = kHeroHeight) {
  // The title is only a placeholder until ReInitialize writes the pack's name.
  const ui::PopupParts frame = ui::PopupFrame(pack.Object(), " ", {.width = kPanelWidth});
  pack.popup = frame.panel;
  pack.txtTitle = frame.title;
  pack.btnClose = frame.closeButton;
  frame.closeButton->Object().name = "btnClose";

  // The card's name completes the sprite's path: "blue" gives "shop/card_blue".
  const auto hero = ui::Art(frame.panel, "hero", Format("shop/card_{}", card)).Size(kInnerWidth, height);
  const auto window = ui::Make<RectMask>(hero, "window").Stretch({20, 8, 20, 20});
  ui::Shine(window, "shine", 740, kWhite.WithAlpha(0.55f));
  const auto stage = ui::Make<Figure>(hero, "stage").At(0, 12);
  // The clip below finds this icon by the name "picture", so the two have to match. The height
  // follows the card: 360 on the usual one and 270 on the low one.
  const auto image = ui::Icon(stage, "picture", picture).Size(460, height - 30);
  // Keeps the picture floating when the game's clock is stopped, as PackNoAdsFull pauses the game
  // while it is open.
  stage->timeMode = TimeMode::Unscaled;
  stage->AddClip("Float", 2.4f).Pulse("picture", {1.04f, 1.04f});
  stage->Play("Float", Repeat::Loop);

  // The reference holds only until packs grows again, so the row is completed here and later
  // builders fetch it anew with packs.front().
  GroupPack& row = pack.packs.emplace_back();
  AddValueBurst(row, hero, 190, true).At(kTopRight, -84, -110);
  const auto tag = ui::Art(hero, "objSaleValue", "shop/sale_tag").Size(230, 88).In(kTopRight, 22, -40);
  row.objSaleValue = tag;
  row.txtSaleValue = ui::Label(tag, "txtSaleValue", "", ui::kHeading.Sized(56)).Stretch({44, 4, 16, 10});
  const auto time = AddTimePill(hero, "txtTime", 280);
  // Both handles come from the one pill, so a pack without a window hides the time together with
  // its clock.
  pack.txtTime = time;
  pack.holdTime = time;
  return {frame.panel, hero, image};
}

void AddDescriptions(BasePack& pack, GameObject& panel, int count = 1) {
  for (int line = 0; line < count; ++line) {
    const auto text = ui::Paragraph(panel, Format("des{}", line), "", line == 0 ? ui::kBody : ui::kSmall.Sized(40));
    // The text is its own holder, so an empty description takes the whole line away. The order of
    // the calls decides which of the table's lines a text gets.
    pack.des.push_back({text.Width(kInnerWidth), text});
  }
}

// A well that sets its children side by side.
ui::Widget<Image> AddGiftWell(GameObject& panel) {
  const auto well = ui::Well(panel, "gifts").Width(kInnerWidth);
  auto& row = well.Object().Add<LinearLayout>(Axis::Horizontal, 24);
  row.padding = {20, 22};
  // The well grows with the gifts it holds, while its width stays fixed.
  row.fit = ContentFit::Height;
  return well;
}

ui::Widget<ResUI> AddBigGift(GameObject& well, float size = 250) {
  return ui::ResCell(well, "bigRes", {.size = size, .background = false, .prefix = ""});
}

ui::Widget<ListResUI> AddSmallGifts(GameObject& well, std::string name = "listResUI") {
  return ui::ResList(well, std::move(name), {.size = kGiftSize}, 10, kGiftColumns);
}

// The buy button, under the crossed-out price of a sale.
void AddPrice(BasePack& pack, GameObject& panel) {
  // Needs the row that AddFrame made.
  GroupPack& row = pack.packs.front();
  const auto oldPrice = ui::Label(panel, "txtOldPrice", "", ui::kStrong.Colored(ui::kSoftBrown)).Fit(ContentFit::Width);
  // A child of the old price, so the line is hidden along with it when there is no sale.
  ui::Make<Image>(oldPrice, "strike").Stretch({-10, 36}).Height(7).Tint(ui::kRed).Rotate(7);
  row.txtOldPrice = oldPrice;
  AddBuyButton(row, panel, {580, 150}, 70);
}

// The usual popup: a line of text, the first gift large and the others small, and the price. Gives the gifts' well.
ui::Widget<Image> AddBundle(BasePack& pack, GameObject& panel) {
  AddDescriptions(pack, panel);
  const auto well = AddGiftWell(panel);
  pack.bigRes = AddBigGift(well);
  pack.listResUI = AddSmallGifts(well);
  AddPrice(pack, panel);
  // The well is handed back because PackGeneral changes its background by pack type.
  return well;
}

void BuildGeneral(PackGeneral& pack, std::string_view picture) {
  const OfferFrame frame = AddFrame(pack, "blue", picture);
  pack.imgBg = frame.hero;
  pack.imgListRes = AddBundle(pack, frame.panel);
  // Taken from the finished well, so that the default set is just what the template shows.
  const Sprite well = pack.imgListRes->sprite;
  pack.defaultGroupSprite = {.bg = frame.hero->sprite, .listRes = well};
  // PackGeneral::Fill looks a type up here and otherwise uses the default: SpecialPack gets a
  // green card on the usual well, SuperPack changes both, and an unlisted StarterPack keeps the
  // blue card.
  pack.groupBackgroundPacks = {{PackType::SpecialPack, Sprite("shop/card_green"), well},
                               {PackType::SuperPack, Sprite("shop/card_purple"), Sprite("theme/row_gold")},
                               {PackType::TicketOffer, Sprite("shop/card_amber"), well}};
}

void BuildPumpkin(PackHalloween& pack) { AddBundle(pack, AddFrame(pack, "night", "shop/offer_pumpkin").panel); }

void BuildChest(PackBattlePass& pack) { AddBundle(pack, AddFrame(pack, "rose", "ranking/chest_gold_open").panel); }

template <class Pack>
void BuildBooster(Pack& pack) {
  // One builder serves both, since the mini version derives from PackBooster and has the same
  // handles. Only the card's height differs, 300 against 390.
  constexpr bool kIsMini = std::same_as<Pack, PackMiniBooster>;
  const OfferFrame frame = AddFrame(pack, "amber", "shop/offer_boosters", kIsMini ? kLowHeroHeight : kHeroHeight);
  AddDescriptions(pack, frame.panel);
  const auto well = AddGiftWell(frame.panel);
  const auto booster = ui::Box(well, "booster", 230, 230);
  // Left without a picture here: PackBooster::Fill sets it from the second gift.
  pack.imgBooster = ui::Icon(booster, "imgBooster", "", 184).At(0, 20);
  pack.txtValueBooster =
      ui::Label(booster, "txtValueBooster", "", ui::kCaption.Sized(62)).Width(230).At(kBottom, 0, 41);
  ui::Icon(well, "plus", "icons/plus", 80);
  // Shows the first gift. listResUI stays unset, so the base has no list to fill and the second
  // gift appears only as the booster.
  pack.bigRes = AddBigGift(well, 230);
  AddPrice(pack, frame.panel);
}

void BuildWeekend(PackWeekend& pack) {
  const OfferFrame frame = AddFrame(pack, "green", "shop/offer_weekend");
  // Separate from the pill, which ReInitialize hides for a pack without a window of its own;
  // PackWeekend writes the weekend's time here.
  pack.txtTime2 = ui::Label(frame.panel, "txtTime2", "", ui::kBody).Width(kInnerWidth);
  const auto well = AddGiftWell(frame.panel);
  pack.bigRes = AddBigGift(well);
  // The small list is given the first gift too, so gold is named here to be left out of it.
  pack.listResIgnore = {RES_type::GOLD};
  pack.listSmallRes = AddSmallGifts(well, "listSmallRes");
  AddPrice(pack, frame.panel);
}

void BuildNoAds(PackNoAdsFull& pack) {
  const OfferFrame frame = AddFrame(pack, "blue", "icons/no_ads");
  // Replaces the frame's 460 by 360 with a square, which leaves room for the two fruits mirrored
  // at 262 on either side.
  frame.picture.Size(300);
  ui::Icon(frame.hero, "left", "fruits/orchard/lemon_happy", 190).At(-262, -62).Rotate(12);
  ui::Icon(frame.hero, "right", "fruits/orchard/tangerine_happy", 190).At(262, -62).Rotate(-12);
  // The pack has two description lines and no gift widgets, so BasePack::Fill finds nothing to
  // fill.
  AddDescriptions(pack, frame.panel, 2);
  AddPrice(pack, frame.panel);
}

void BuildNoAdsDay(PackNoAds24h& pack) {
  const OfferFrame frame = AddFrame(pack, "blue", "shop/offer_no_ads");
  AddDescriptions(pack, frame.panel);
  // There is no bigRes, so this list shows all the gifts, the first one included.
  pack.listResUI = ui::ResList(AddGiftWell(frame.panel), "listResUI", {.size = 170}, 24);
  AddPrice(pack, frame.panel);
}

GroupDesPack AddBenefit(GameObject& panel, std::string name, std::string_view picture) {
  const auto line = ui::Make<SubPackGift>(panel, std::move(name)).Size(kInnerWidth - 80, 70);
  line->imgIcon = ui::Icon(line, "imgIcon", picture, 80).In(kLeft);
  line->txtDes = ui::Label(line, "txtDes", "", ui::kStrong.Sized(48)).Stretch({104, 0, 0, 0}).Align(kLeft);
  // The holder is the whole line, so an empty description hides its icon as well.
  return {line->txtDes, line};
}

void BuildSubscription(SubPack& pack) {
  const OfferFrame frame = AddFrame(pack, "purple", "shop/offer_vip", kLowHeroHeight);
  // Two lines with icons stand in for AddDescriptions, and take the first two texts of the pack's
  // table in this order.
  pack.des = {AddBenefit(frame.panel, "des0", "icons/no_ads"), AddBenefit(frame.panel, "des1", "icons/gift")};
  const auto well = AddGiftWell(frame.panel);
  ui::Keyed(ui::Label(well, "giftCaption", "", ui::kBody).Size(340, 130), "pack_vip_gift");
  pack.listResUI = ui::ResList(well, "listResUI", {.size = 170, .prefix = ""});
  // Used in place of AddPrice, so there is no old price and InitGroupPack skips that part.
  AddBuyButton(pack.packs.front(), frame.panel, {640, 150}, 62);
  ui::Keyed(ui::Label(frame.panel, "desPolicy", "", ui::kSmall).Width(kInnerWidth), "pack_vip_terms");

  const auto links = ui::Row(frame.panel, "links", 30);
  // Makes a label with a keyed text and turns it into a button. Two links of 330 take 660 of the
  // 790, which leaves room for the gap between them.
  const auto addLink = [&](std::string name, std::string key) {
    const auto link = ui::Label(links, std::move(name), "", ui::kSmall.Sized(40).Colored(ui::kBlue)).Size(330, 60);
    return ui::Clickable(ui::Keyed(link, std::move(key)));
  };
  pack.btnPolicy = addLink("btnPolicy", "shop_privacy");
  pack.btnTermOfUs = addLink("btnTermOfUs", "shop_terms");
  // SubPack::Setup shows or hides the two links through this one row.
  pack.legalLinks = links;
}

void BuildMiniBoosterOffer(PackMiniBoosterOffer& pack) {
  const OfferFrame frame = AddFrame(pack, "amber", "", kLowHeroHeight);
  // The hero's own picture serves as the booster. It starts empty, and PackMiniBoosterOffer::Fill
  // chooses its sprite by pack type.
  pack.imgBooster = frame.picture.Size(230);
  // The order matters: the first entry also serves the types that are not listed.
  pack.groupPack = {{PackType::PackBoosterOfferHammer, Sprite("icons/booster_bomb")},
                    {PackType::PackBoosterOfferScissor, Sprite("icons/booster_clear")},
                    {PackType::PackBoosterOfferFreezeTime, Sprite("icons/booster_evolution")},
                    {PackType::PackBoosterOfferShuffle, Sprite("icons/booster_shake")}};
  pack.listResUI = ui::ResList(AddGiftWell(frame.panel), "listResUI", {.size = 170});
  AddPrice(pack, frame.panel);
}

// Gives the hero, whose right half is left free for a text.
GameObject& AddMiniBundle(PackMiniBundle& pack, std::string_view card, std::string_view picture) {
  const OfferFrame frame = AddFrame(pack, card, picture, kLowHeroHeight);
  // The picture now spans -340 to -120. A text 440 wide at 120 starts at -100, and one 470 wide at
  // 130 starts at -105, so both clear it.
  frame.picture.Size(220).At(-230, 0);
  const auto well = AddGiftWell(frame.panel);
  // PackMiniBundle::Fill puts gold in the large list and the rest in the small one. bigRes and
  // listResUI stay unset, or the base would show the gifts a second time.
  pack.listResBigGift = {RES_type::GOLD};
  pack.listLargeRes = ui::ResList(well, "listLargeRes", {.size = 250, .background = false, .prefix = ""});
  pack.listSmallRes = AddSmallGifts(well, "listSmallRes");
  AddPrice(pack, frame.panel);
  return frame.hero;
}

void BuildMiniTime(PackMiniAddTimeLevel& pack) {
  GameObject& hero = AddMiniBundle(pack, "blue", "icons/clock");
  pack.txtTime1 = ui::Label(hero, "txtTime1", "", ui::kNumber.Sized(140)).Width(440).At(120, 10);
}

void BuildMiniSafety(PackMiniSafetyBundle& pack) {
  GameObject& hero = AddMiniBundle(pack, "night", "icons/clock");
  // Set before the pack is ever filled. The same 60 goes into the text and, after a purchase, to
  // the callback.
  pack.timeBonus = 60;
  pack.txtTimeBonus = ui::GoldenName(hero, "txtTimeBonus", 58).Width(470).At(130, 10);
}

// The argument types come from the builder alone, so a plain literal can be passed for a
// string_view. Without type_identity_t the literal's own type would contradict the builder's and
// the call would not compile.
template <class Pack, class... Args>
void RegisterPack(const std::string& name, void (*build)(Pack&, Args...), std::type_identity_t<Args>... args) {
  // Everything is captured by value, as the builder runs after this call has returned. A
  // string_view copies no text, so what it points to has to last as long as the registration, as a
  // literal does.
  Templates::Register("UI/Packs/" + name, [=](GameObject& root) {
    root.name = TypeName<Pack>();
    build(root.Add<Pack>(), args...);
  });
}

}  // namespace

ui::Widget<Button> AddBuyButton(GroupPack& row, GameObject& parent, Vec2 size, float fontSize) {
  const auto button = ui::TextButton(parent, "buyButton", "").Size(size.x, size.y);
  row.buyButton = button;
  // The label inside the button is the price text that InitGroupPack writes, so it needs no text
  // here.
  row.txtPrice = button.Part<Text>("label");
  row.txtPrice->format.fontSize = fontSize;
  return button;
}

ui::Widget<Image> AddValueBurst(GroupPack& row, GameObject& parent, float size, bool withCaption) {
  // The burst is the holder of its value and caption, so a row with no value hides all three.
  const auto burst = ui::Icon(parent, "objXValue", "shop/sale_burst", size).Rotate(-10);
  row.objXValue = burst;
  // At size 190 the value is 68.4 high with a caption and 55.1 without. With a caption, the two
  // texts move to opposite sides of the middle, by 20.9 and 28.5.
  const auto value = ui::Label(burst, "txtXValue", "", ui::kCaption.Sized(size * (withCaption ? 0.36f : 0.29f)));
  row.txtXValue = value.Width(size * 0.78f).At(0, withCaption ? size * 0.11f : 2);
  if (withCaption) {
    const auto caption = ui::Label(burst, "caption", "", ui::kCaption.Sized(size * 0.19f)).Width(size * 0.62f);
    ui::Keyed(caption, "pack_value").At(0, -size * 0.15f);
  }
  return burst;
}

// Only records the builders under "UI/Packs/", so it has to run before one of these names is asked
// for. BuildGeneral serves five names that differ in the picture alone.
void RegisterPackTemplates() {
  RegisterPack("Starter", BuildGeneral, "shop/offer_starter");
  RegisterPack("Special", BuildGeneral, "shop/offer_piggy_bank");
  RegisterPack("Super", BuildGeneral, "shop/gold_pack_6");
  RegisterPack("Tickets", BuildGeneral, "shop/ticket_pack_5");
  RegisterPack("Bundle", BuildGeneral, "shop/offer_starter");
  RegisterPack("Pumpkin", BuildPumpkin);
  RegisterPack("Chest", BuildChest);
  // The type is spelled out because RegisterPack learns the pack's class from the builder it is
  // given.
  RegisterPack("Booster", BuildBooster<PackBooster>);
  RegisterPack("Weekend", BuildWeekend);
  RegisterPack("NoAds", BuildNoAds);
  RegisterPack("NoAds24h", BuildNoAdsDay);
  RegisterPack("Subscription", BuildSubscription);
  RegisterPack("MiniBooster", BuildBooster<PackMiniBooster>);
  RegisterPack("MiniBoosterOffer", BuildMiniBoosterOffer);
  RegisterPack("MiniTime", BuildMiniTime);
  RegisterPack("MiniSafety", BuildMiniSafety);
}

}  // namespace plumfall
