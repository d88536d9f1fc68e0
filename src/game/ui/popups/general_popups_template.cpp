/*
 * Builds the object trees of the general popups and stores their parts in the fields of the popup
 * classes. Most builders start from a shared frame, either the Showcase below or a dialog from ui,
 * add their content to it and hand over the buttons, texts and pictures as handles. Wording that
 * is fixed is attached by key, while texts whose handles are passed on empty wait to be filled.
 * RegisterGeneralPopups passes the builders to RegisterUI.
 */
#include "engine/animation/figure.h"
#include "engine/render/effects/particle_presets.h"
#include "game/data/wallet.h"
#include "game/ui/popups/popup_receive_gift.h"
#include "game/ui/popups/popups_template.h"
#include "game/ui/popups/ui_buy_more_heart.h"
#include "game/ui/popups/ui_confirm_popup.h"
#include "game/ui/popups/ui_decrease_heart.h"
#include "game/ui/popups/ui_new_devoz_popup.h"
#include "game/ui/popups/ui_no_ads_popup.h"
#include "game/ui/popups/ui_notify_popup.h"
#include "game/ui/popups/ui_take_break_popup.h"
#include "game/ui/ui_template.h"
#include "game/ui/widgets/widgets_template.h"
#include "kit/ads/native/native_slot_template.h"

namespace plumfall {
namespace {

constexpr Color kSunlight = Color::FromHex(0xffe27a, 0.85f);

// A prize in the limelight, without a frame: a ribbon, a shine and one button.
struct Showcase {
  ui::Widget<GameObject> stage;
  ui::Widget<Button> button;
};

// The stage is also mainPopUp, so the punch entrance scales the ribbon, shine, twinkles and button
// together, as they all hang below it. The button comes back unconnected: each caller stores it in
// the field of its own class.
Showcase AddShowcase(PopupUI& popup, std::string titleKey, std::string buttonName, std::string buttonKey) {
  ui::Veil(popup).Tint(ui::kDim.WithAlpha(0.86f));
  const auto stage = ui::Box(popup.Object(), "stage", 1000, 1200);
  popup.mainPopUp = stage;
  popup.animType = AnimShowPopUp::ScalePunch;
  ui::Shine(stage, "glowObj", 1100, kSunlight);
  ui::Make<ParticleSystem>(stage, "twinkles", particles::Twinkles({860, 700}));
  ui::Keyed(ui::Ribbon(stage, "title", {}), std::move(titleKey)).Scale(1.2f).At(kTop, 0, -100);
  return {stage, ui::Keyed(ui::TextButton(stage, std::move(buttonName), {}), std::move(buttonKey)).At(kBottom, 0, 80)};
}

void BuildReceiveGift(PopupReceiveGift& popup, GameObject&) {
  const Showcase showcase = AddShowcase(popup, "reward_title", "btnClose", "collect");
  // The visual sits on the stage itself, so its Show and Hide switch the ribbon, the shine and the
  // button along with the cells.
  auto& visual = showcase.stage.Object().Add<VisualShowGiftGeneral>();
  visual.btnClose = showcase.button;
  visual.resUI = ui::ResCellTemplate({.size = VisualShowGiftGeneral::kCellSize});
  // The cells are laid out within this box. At a pitch of 304, which is kCellSize plus a gap of
  // 24, it has room for about 3.16 columns and 2.5 rows before they have to shrink.
  visual.holder = ui::Box(showcase.stage, "holder", 960, 760);
  visual.wrapping = ui::Icon(showcase.stage, "wrapping", "icons/gift", 420);
  // The loop finds the icon by its object name, so the two strings must stay equal.
  ui::Loop(showcase.stage, 0.25f).Sway("wrapping", 7);
  popup.visualShowGifts.emplace_back(visual);
}

void BuildNewDevoz(UINewDevozPopup& popup, GameObject&) {
  const Showcase showcase = AddShowcase(popup, "new_fruit_title", "closeButton", "great");
  popup.closeButton = showcase.button;
  popup.devozImage = ui::Icon(showcase.stage, "devozImage", "fruits/unknown", 600);
  auto& figure = showcase.stage.Object().Add<Figure>();
  // Keeps the figure on the same clock as the popup's own tweens, which are unscaled too.
  figure.timeMode = TimeMode::Unscaled;
  // Both tracks hold their first key until 0.1 seconds and end together at 0.8, the length of the
  // clip, so the fruit stops turning just as it reaches full size. The builder defines the clips
  // but starts neither.
  figure.AddClip("Show", 0.8f)
      .Scale("devozImage", {{0.1f, 0}, {0.8f, 1, Ease::OutBack}})
      .Rotate("devozImage", {{0.1f, 200}, {0.8f, 0, Ease::OutCubic}});
  figure.AddClip("Idle", 2).Bob("devozImage", {0, 16}).Sway("devozImage", 4);
  popup.skeletonGraphic = figure;
}

void BuildConfirm(UIConfirmPopup& popup, GameObject&) {
  // Without a close button the two answers are the ways out that this builder offers. The title
  // and the description are handed over empty, while the answers have fixed keys.
  const auto frame = ui::DialogTitledLater(popup, {.closable = false});
  popup.titleText = frame.title;
  ui::Icon(frame.panel, "picture", "icons/question", 190);
  popup.descText = ui::Paragraph(frame.panel, "descText", {}, ui::kStrong.Colored(ui::kBrown));
  const auto answers = ui::Row(frame.panel, "answers", 28).Padding({0, 16, 0, 0});
  popup.noButton = ui::Keyed(ui::TextButton(answers, "noButton", {}, ui::Tone::Blue).Width(350), "no");
  popup.yesButton = ui::Keyed(ui::TextButton(answers, "yesButton", {}).Width(350), "yes");
}

void BuildDecreaseHeart(UIDecreaseHeart& popup, GameObject&) {
  const auto frame = ui::DialogTitledLater(popup);
  popup.titleText = frame.title;
  popup.closeButton = frame.closeButton;
  const auto well = ui::Well(frame.panel, "well");
  ui::LostHeart(well, 280);
  // The handle is the well and not the heart inside it, so whatever is done to lostHeart takes the
  // background along.
  popup.lostHeart = well.Object();
  popup.messageText = ui::Keyed(ui::Paragraph(frame.panel, "message", {}), "heart_warning_message");
  const auto confirm = ui::TextButton(frame.panel, "confirmButton", {}, ui::Tone::Red);
  popup.confirmButton = confirm;
  // The label within the button, handed over separately because the button is built without a
  // text.
  popup.confirmText = confirm.Part<Text>("label");
}

void BuildBuyMoreHeart(UIBuyMoreHeart& popup, GameObject&) {
  const auto frame = ui::DialogTitledLater(popup);
  popup.animType = AnimShowPopUp::ScaleBack;
  popup.title = frame.title;
  popup.close = frame.closeButton;
  // The order counts for whoever indexes it: 0 is the full heart and 1 the empty one.
  popup.statusSprs = {Sprite("icons/heart"), Sprite("icons/heart_empty")};
  ui::WalletRow(frame, {.hearts = false, .tickets = false});

  const auto well = ui::Well(frame.panel, "well").Size(748, 370);
  const auto row = ui::Row(well, "hearts", 4).At(0, 76);
  // One icon for each heart of a full wallet, in the order of the row. They all start out full and
  // share one object name, so the position in hearts is what tells them apart.
  for (int i = 0; i < Wallet::kFullHearts; ++i) popup.hearts.push_back(ui::Icon(row, "heart", "icons/heart", 136));
  ui::Keyed(ui::Label(well, "nextHeart", {}, ui::kSmall.Colored(ui::kBrown)), "next_heart").At(0, -36);
  popup.heartCDTexts = ui::Counter(well, "heartCDTexts", "icons/clock").Width(280).At(12, -112);

  const auto offers = ui::Row(frame.panel, "offers", 28).Padding({0, 22, 0, 0});
  const auto coins = ui::PriceButton(offers, "buyHeart5", {}).Width(360);
  const auto ad = ui::Keyed(ui::IconTextButton(offers, "buyHeart1", "icons/ad", {}).Width(360), "free");
  for (const auto& button : {coins, ad}) {
    // Each badge is a child of its button and moves with it. The label in turn is a child of the
    // icon, so it shares the tilt.
    const auto gain = ui::Icon(button, "gain", "icons/heart", 92).At(kTopRight, -26, -6).Rotate(-10);
    ui::Label(gain, "plusOne", "+1", ui::kCaption.Sized(38)).Width(80).At(0, 4);
  }
  popup.buyHeart5 = coins;
  popup.priceTexts = coins.Part<Text>("label");
  popup.buyHeart1 = ad;

  // On the veil, so that it fades with the popup. The panel moves up, clear of it.
  frame.panel.At(0, 110);
  popup.nativeAdObj = ui::Place(AddNativeAdSlot(frame.dim, E_PlacementNative::nt_shop).Object()).In(kBottom, 0, 30);
}

void BuildTakeBreak(UITakeBreakPopup& popup, GameObject&) {
  // Not closable, and no button is added below, so the closing has to come from code.
  const auto frame = ui::Dialog(popup, "take_break_title", {.closable = false});
  const auto well = ui::Well(frame.panel, "well");
  ui::Icon(well, "sleeper", "fruits/orchard/peach_happy", 310).At(-20, -4);
  ui::Label(well, "snore", "z Z", ui::kHeading).Width(140).At(190, 90).Rotate(18);
  // One loop drives both parts, which keeps the snore in step with the breathing.
  ui::Loop(well, 1.5f).Pulse("sleeper", {1.05f, 0.96f}).Bob("snore", {6, 12});
  ui::Keyed(ui::Paragraph(frame.panel, "message", {}), "take_break_message");
}

void BuildNoAds(UINoAdsPopup& popup, GameObject&) {
  const auto frame = ui::Dialog(popup, "no_ads_title");
  popup.animType = AnimShowPopUp::ScaleBack;
  popup.exitButton = frame.closeButton;
  const auto well = ui::Well(frame.panel, "well").Height(420);
  ui::Shine(well, "glowObj", 420);
  ui::Icon(well, "picture", "icons/no_ads", 300);
  ui::Keyed(ui::Paragraph(frame.panel, "message", {}), "no_ads_message");
  const auto buy = ui::TextButton(frame.panel, "noAdsButton", Localised("buy"));
  popup.noAdsButton = buy;
  // The same label that starts with the word for buying, so a price written here replaces that
  // word.
  popup.priceTxt = buy.Part<Text>("label");
}

// Sets neither mainPopUp nor veil, so PopupUI::AnimateIn has nothing to animate for it. Text and
// CanvasGroup both come from the one plate, and Require counts on NoticePlate having put the group
// there.
void BuildNotify(UiNotifyPopup& popup, GameObject& root) {
  const auto notice = ui::NoticePlate(root, "notify", Localised("no_fruits")).At(0, -160);
  popup.notify = notice.Object().Require<CanvasGroup>();
  popup.text = notice;
}

}  // namespace

// RegisterUI gets nothing but the builder, whose first parameter names the popup class. A new
// popup therefore needs a builder with its own class there and a line here.
void RegisterGeneralPopups() {
  RegisterUI(BuildReceiveGift);
  RegisterUI(BuildNewDevoz);
  RegisterUI(BuildConfirm);
  RegisterUI(BuildDecreaseHeart);
  RegisterUI(BuildBuyMoreHeart);
  RegisterUI(BuildTakeBreak);
  RegisterUI(BuildNoAds);
  RegisterUI(BuildNotify);
}

}  // namespace plumfall
